#include "shell/login/LoadingPopUp.h"

#include "shell/login/PopUpAnimation.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Login {

void LoadingPopUp::ShowSelf()
{
    if (auto* manager = _screenManager.Get()) manager->ShowScreen(this, {}, false);
}

engine::Task<> LoadingPopUp::RunWithLoading(engine::Task<> operation)
{
    const double start = engine::Time::UnscaledTime();
    ShowSelf();
    try {
        co_await operation;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadingPopUp] ") + e.what());
    }
    auto hide = HideLoading(start);
    co_await hide;
}

engine::Task<> LoadingPopUp::HideLoading(double start)
{
    engine::Ref<LoadingPopUp> self(this);
    // Measured unscaled, so a stopped game clock cannot keep the pop-up up.
    const double passed = engine::Time::UnscaledTime() - start;
    if (passed < MinimumSeconds)
        co_await engine::Tasks::Delay(float(MinimumSeconds - passed), engine::DelayType::UnscaledDeltaTime);
    if (!self) co_return;
    auto* manager = _screenManager.Get();
    if (!manager || manager->Current() != this) co_return;
    manager->Hide();
    // Frame by frame rather than with a predicate: captured handles in an awaited temporary
    // do not survive GCC 12's coroutines.
    engine::Ref<ScreenMgr::ScreenManager> managerRef(manager);
    while (self && managerRef && managerRef->Current() == self.Get()) co_await engine::Tasks::NextFrame();
}

void LoadingPopUp::OnAnimationIn()
{
    PopUpAnimation::In(_backgroundImage.Get(), _rootDialog.Get());
    OnAnimationInEnd();
}

void LoadingPopUp::OnAnimationOut()
{
    engine::Ref<LoadingPopUp> self(this);
    PopUpAnimation::Out(_backgroundImage.Get(), _rootDialog.Get(), [self] {
        if (auto* popup = self.Get()) popup->OnAnimationOutEnd();
    });
}

} // namespace Velmora::Login
