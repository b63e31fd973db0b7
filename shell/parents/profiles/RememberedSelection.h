#pragma once
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/UserProfilesService.h"

#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace Velmora {

// The parents' screens remember the child they show for the next start, once it is stored;
// not while that child stands in for the saved ones: it is shown, not remembered in their place.
inline engine::Task<> RememberSelection(std::shared_ptr<ILocalStorageService> storage,
                                        std::shared_ptr<IUserProfilesService> profiles, std::string uuid)
{
    if (!storage || !profiles || profiles->IsStandIn()) co_return;
    auto stored = storage->SetItem(UserProfilesService::SelectedProfileKey, uuid);
    co_await stored;
}

} // namespace Velmora
