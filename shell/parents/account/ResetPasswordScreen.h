#pragma once
#include "shell/parents/account/AccountScreen.h"

#include "engine/async/Task.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

namespace Velmora {
class IInternetManager;
class IResetPasswordService;
class IScreenBlocker;
} // namespace Velmora

namespace Velmora::Parents {

// What the three password-reset screens share: their services, the server's messages in an
// alert, and a step of the reset service run under the screen blocker.
class ResetPasswordScreen : public AccountScreen, public engine::di::IInjectable {
public:
    engine::Ref<engine::Button> _submitButton;
    engine::Ref<engine::Button> _backButton;

    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IResetPasswordService> _resetPasswordService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;

    void Construct(std::shared_ptr<IInternetManager> internetManager,
                   std::shared_ptr<IResetPasswordService> resetPasswordService,
                   std::shared_ptr<IScreenBlocker> screenBlocker);
    void Inject(engine::di::Container& container) override;
    void OnErrorOccured(const std::string& error);

protected:
    template <class V>
    void ResetFields(V& v)
    {
        ScreenFields(v);
        v("_submitButton", _submitButton)("_backButton", _backButton);
    }
    // Awaits one step with the block request `tag` held; false when it failed or threw.
    static engine::Task<bool> RunStep(std::shared_ptr<IScreenBlocker> blocker, std::string tag, engine::Task<bool> step);
    // Back to the service's first state, and to the e-mail screen.
    void BackToEmail();
    // The service's error messages while the screen is enabled.
    void ListenToErrors(bool listen);
};

} // namespace Velmora::Parents
