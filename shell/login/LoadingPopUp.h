/*
 * Shows a pop-up while a task runs and hands the task's result back. Both RunWithLoading forms
 * note the time, show the pop-up, await the operation, log a std::exception rather than pass it
 * on, and then await HideLoading with the noted time, so the caller goes on only when the hiding
 * is over.
 */
#pragma once
#include "shell/screens/BaseScreen.h"

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Velmora::Login {

// Covers an awaited operation: shown around it, hidden after at least half a second.
class LoadingPopUp : public ScreenMgr::BaseScreen {
public:
    static constexpr double MinimumSeconds = 0.5;

    engine::Ref<ScreenMgr::ScreenManager> _screenManager;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _rootDialog;

    engine::Task<> RunWithLoading(engine::Task<> operation);
    template <class T>
    engine::Task<T> RunWithLoading(engine::Task<T> operation);
    // Waits out what is left of MinimumSeconds since start: after an operation of 0.2 s that is
    // 0.3 s, after one of 0.8 s nothing.
    engine::Task<> HideLoading(double start);

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    const char* TypeName() const override { return "LoadingPopUp"; }
    template <class V>
    void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("_screenManager", _screenManager)("_backgroundImage", _backgroundImage)("_rootDialog", _rootDialog);
    }

private:
    void ShowSelf();
};

template <class T>
engine::Task<T> LoadingPopUp::RunWithLoading(engine::Task<T> operation)
{
    const double start = engine::Time::UnscaledTime();
    ShowSelf();
    // T needs a default value: it is what the caller gets when the operation throws, 0 for an int.
    T result{};
    try {
        result = co_await operation;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadingPopUp] ") + e.what());
    }
    auto hide = HideLoading(start);
    co_await hide;
    co_return result;
}

} // namespace Velmora::Login
