#pragma once
#include "shell/startup/ICoreEngineAPI.h"

#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace Velmora {
class AvatarDatabase;
class IUserProfilesService;
} // namespace Velmora

namespace PelloMi {

// The one answerer of ICoreEngineAPI, made on first use on an object of its own that is kept
// across scene loads and injected from the app-wide container. Once the app quits or the
// instance is destroyed, none is made again.
class CoreEngineAPI final : public engine::Behaviour, public ICoreEngineAPI, public engine::di::IInjectable {
public:
    static constexpr const char* FullName = "PelloMi.CoreEngineAPI";

    // Null (with a warning) once the app is shutting down.
    static CoreEngineAPI* Instance();

    void Inject(engine::di::Container& container) override;

    std::shared_ptr<engine::Texture2D> GetUserAvatar() override;
    std::string GetLocalizationDatabase() override { return {}; }

    std::shared_ptr<const Velmora::AvatarDatabase> _avatarDatabase;
    std::shared_ptr<Velmora::IUserProfilesService> _userProfilesService;

    const char* TypeName() const override { return "CoreEngineAPI"; }

protected:
    void OnDestroy() override;
};

} // namespace PelloMi
