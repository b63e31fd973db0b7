/*
 * Declares the parents' settings tab: Fields exposes the widgets by name, Inject fetches the
 * services, and the public handlers react to the widgets. OnEnable may run many times, whereas
 * Start attaches the listeners and OnDestroy detaches toggle listeners. Only the newsletter change
 * has to wait for a server, which is why it has a coroutine besides its plain handler.
 */
#pragma once
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
class Button;
class SceneObject;
class Toggle;
} // namespace engine

namespace Velmora {
class IApiUserService;
class IInternetManager;
class IMaintenanceMode;
class IThemesService;
class IUserAccountService;
namespace Rest {
class RestApiService;
}
} // namespace Velmora

namespace Velmora::Parents {

// Background music, the system's notification settings, the thematic mode (when the theme has
// one) and, signed in, the promotional e-mails kept on the server.
class TabSettings : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* s_maintenanceTag = "TabSettings";

    engine::Ref<engine::Toggle> _bgMusicToggle;
    engine::Ref<engine::Button> _notificationsButton;
    engine::Ref<engine::SceneObject> _christmasToggleParent;
    engine::Ref<engine::Toggle> _christmasMode;
    engine::Ref<engine::Toggle> _getPromotionalOffersViaEmaillToggle; // its row is its parent
    // Active while a newsletter request runs; also switched off once the REST service is ready for
    // a signed-in user.
    engine::Ref<engine::SceneObject> _tabBlocker;

    // Any of these services may be null, so the methods check a pointer before using it.
    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<Rest::RestApiService> _restApiService;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<IThemesService> _thematicService;
    std::shared_ptr<IUserAccountService> _userAccountService;

    void Inject(engine::di::Container& container) override;
    void EnableLoggedInSettings(bool enable);
    void OnBgMusicChange(bool value);
    void OnClickNotifications();
    void ChengeAlternativeTheme(bool enable);
    void OnGetPromotionalOffersViaEmaillToggle(bool value);
    // The toggle's handler starts this and forgets the task, so failures are reported by dialogs
    // and not to a caller.
    engine::Task<> UpdatePromotionalOffers(bool value);

    const char* TypeName() const override { return "TabSettings"; }
    template <class V>
    void Fields(V& v)
    {
        v("_bgMusicToggle", _bgMusicToggle)("_notificationsButton", _notificationsButton)(
            "_christmasToggleParent", _christmasToggleParent)("_christmasMode", _christmasMode)(
            "_getPromotionalOffersViaEmaillToggle", _getPromotionalOffersViaEmaillToggle)("_tabBlocker", _tabBlocker);
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> WaitForRestClient();
    void ResetPromotionalToggle();
    // False as well when there is no account service.
    bool SignedIn() const;
    bool _wired = false;
};

} // namespace Velmora::Parents
