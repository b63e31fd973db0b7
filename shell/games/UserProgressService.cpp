/*
 * Listens for the hub's finish from Initialize to Dispose and passes it to the store with the
 * current profile and the profile list.
 */
#include "shell/games/UserProgressService.h"

#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"

#include "protocol/GameEventManager.h"

namespace Velmora::Progress {

UserProgressService::UserProgressService(std::shared_ptr<IUserProfilesService> userProfilesService,
                                         std::shared_ptr<SaveUserData> saveUserData)
    : _userProfilesService(std::move(userProfilesService)), _saveUserData(std::move(saveUserData))
{
}

// The hub was given this object's address, so the subscription has to end with the object.
UserProgressService::~UserProgressService() { Dispose(); }

void UserProgressService::Initialize()
{
    // Removing first keeps a repeated Initialize from subscribing twice, which would report one
    // finish as two.
    GameEventManager::OnFinish().Remove(this, &UserProgressService::OnFinish);
    GameEventManager::OnFinish().Add(this, &UserProgressService::OnFinish);
}

void UserProgressService::Dispose() { GameEventManager::OnFinish().Remove(this, &UserProgressService::OnFinish); }

void UserProgressService::OnFinish()
{
    if (!_userProfilesService) {
        _saveUserData->OnFinish(nullptr, {});
        return;
    }
    _saveUserData->OnFinish(_userProfilesService->Current(), _userProfilesService->Profiles());
}

} // namespace Velmora::Progress
