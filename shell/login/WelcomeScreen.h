/*
 * Declares a screen that knows nothing of what follows it: it raises LoginClicked or
 * GetStartedClicked, and the subscriber decides where to go. The storage service arrives through
 * Inject.
 */
#pragma once
#include "shell/screens/SlideScreen.h"

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
class Button;
}

namespace Velmora {
class ILocalStorageService;
}

namespace Velmora::Login {

// The first screen of a parent who is not signed in: sign in, or get started.
class WelcomeScreen : public ScreenMgr::SlideScreen, public engine::di::IInjectable {
public:
    // The stored value turns true at the first start click, so true means that the button was
    // pressed before.
    static constexpr const char* FirstRunKey = "IsFirstRun";

    engine::Ref<engine::Button> _buttonLogin;
    engine::Ref<engine::Button> _buttonStart;
    engine::Event<> LoginClicked;
    engine::Event<> GetStartedClicked;

    void Construct(std::shared_ptr<ILocalStorageService> localStorageService);
    void Inject(engine::di::Container& container) override;

    const char* TypeName() const override { return "WelcomeScreen"; }
    template <class V>
    void Fields(V& v)
    {
        // The base screen's fields are visited first, then the two buttons.
        SlideScreen::Fields(v);
        v("_buttonLogin", _buttonLogin)("_buttonStart", _buttonStart);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLogin() { LoginClicked.Raise(); }
    void OnStart() { GetStarted().Forget(); }
    engine::Task<> GetStarted();

    // May be null; the start click then skips the flag and still raises its event.
    std::shared_ptr<ILocalStorageService> _localStorageService;
};

} // namespace Velmora::Login
