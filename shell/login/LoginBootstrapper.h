/*
 * Declares the installer that links the login scene's objects with its state machine. The
 * references are filled before the container is built, InstallBindings reads them, and the machine
 * made during the build is stored here until OnDestroy lets go of it.
 */
#pragma once
#include "shell/statemachine/IState.h"

#include "engine/core/Ref.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SceneInstaller.h"

#include <memory>


namespace Velmora::ScreenMgr {
class ScreenManager;
}

namespace Velmora::Login {
class DevicesPopUp;
class EnterChildNameScreen;
class ForgotPasswordScreen;
class LoginScreen;
class SelectChildAgeScreen;
class SelectChildAvatarScreen;
class SelectTopicsScreen;
class SignUpController;
class SignUpScreen;
class WelcomeScreen;
} // namespace Velmora::Login

namespace Velmora::StateMachine {

// The login scene's installer: binds its screens, builds the flow's states and machine, and
// has the scene controller start it. The machine is disposed with the scene.
class LoginBootstrapper : public engine::di::SceneInstaller {
public:
    engine::Ref<engine::di::SceneContext> _context;
    engine::Ref<ScreenMgr::ScreenManager> _screenManager;
    engine::Ref<Login::SignUpController> _signUpController;
    engine::Ref<Login::SignUpScreen> _signUpScreen;
    engine::Ref<Login::LoginScreen> _loginScreen;
    engine::Ref<Login::ForgotPasswordScreen> _forgotPasswordScreen;
    engine::Ref<Login::WelcomeScreen> _welcomeScreen;
    engine::Ref<Login::SelectChildAgeScreen> _selectChildAgeScreen;
    engine::Ref<Login::EnterChildNameScreen> _enterChildNameScreen;
    engine::Ref<Login::SelectChildAvatarScreen> _selectChildAvatarScreen;
    engine::Ref<Login::SelectTopicsScreen> _selectTopicsScreen;
    engine::Ref<Login::DevicesPopUp> _devicesPopUp;

    // Has to run after the screen references are set: it reads them at once, and one set later
    // would not be bound.
    void InstallBindings(engine::di::Container& container) override;
    // Null until the container's build has made the scene controller, and again after OnDestroy.
    // The pointer does not own the machine, so it must not be kept beyond the scene.
    IStateMachine<StateId>* Machine() const { return _stateMachine.get(); }

    const char* TypeName() const override { return "LoginBootstrapper"; }
    template <class V>
    void Fields(V& v)
    {
        v("_context", _context)("_screenManager", _screenManager)("_signUpController", _signUpController)(
            "_signUpScreen", _signUpScreen)("_loginScreen", _loginScreen)("_forgotPasswordScreen", _forgotPasswordScreen)(
            "_welcomeScreen", _welcomeScreen)("_selectChildAgeScreen", _selectChildAgeScreen)(
            "_enterChildNameScreen", _enterChildNameScreen)("_selectChildAvatarScreen", _selectChildAvatarScreen)(
            "_selectTopicsScreen", _selectTopicsScreen)("_devicesPopUp", _devicesPopUp);
    }

protected:
    void OnDestroy() override;

private:
    // Shared with the scene controller, which is built from the same pointer. It is made at run
    // time and so is not among the Fields.
    std::shared_ptr<IStateMachine<StateId>> _stateMachine;
};

} // namespace Velmora::StateMachine
