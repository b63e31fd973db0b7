#pragma once
#include "shell/games/IUserProgressService.h"

#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace Velmora {
class IUserProfilesService;
class SaveUserData;
} // namespace Velmora

namespace Velmora::Progress {

// Hands every finish of the event hub to the user data store. It subscribes at start, before
// any in-game canvas, so the store hears of a finish before the end panel shows.
class UserProgressService final : public IUserProgressService,
                                  public engine::di::IInitializable,
                                  public engine::IDisposable {
public:
    // Without a profile service (before sign-in exists) the store is told of no profile.
    using Dependencies = engine::di::Deps<engine::di::Optional<IUserProfilesService>, SaveUserData>;
    using Interfaces = engine::di::Contracts<IUserProgressService, engine::di::IInitializable, engine::IDisposable>;

    UserProgressService(std::shared_ptr<IUserProfilesService> userProfilesService,
                        std::shared_ptr<SaveUserData> saveUserData);
    ~UserProgressService() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnFinish();

    std::shared_ptr<IUserProfilesService> _userProfilesService;
    std::shared_ptr<SaveUserData> _saveUserData;
};

} // namespace Velmora::Progress
