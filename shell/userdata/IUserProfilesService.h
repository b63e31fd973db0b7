#pragma once
#include "shell/accounts/ApiResult.h"
#include "shell/accounts/Profile.h"

#include "engine/async/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {

// The child profiles of the device or of the signed-in account, and the selected one.
// Profiles are compared by identity, so they are held by shared pointer.
class IUserProfilesService {
public:
    virtual ~IUserProfilesService() = default;
    // The selected child profile, or null.
    virtual std::shared_ptr<Profile> Current() const = 0;
    virtual const std::vector<std::shared_ptr<Profile>>& Profiles() const = 0;
    // Offline or signed out: changes are made on the device only.
    virtual bool IsLocalMode() const = 0;
    virtual engine::Task<bool> CreateProfileAsync(std::string name, std::string birthday, std::string avatar) = 0;
    virtual engine::Task<bool> TryMigrateLocalProfilesAsync() = 0;
    virtual engine::Task<bool> UpdateProfileAsync(std::string uuid, std::string name, std::string birthday,
                                                  std::string avatar) = 0;
    virtual engine::Task<bool> DeleteProfileAsync(std::string uuid) = 0;
    virtual engine::Task<bool> DownloadProfilesAsync() = 0;
    // Not supported here: the statistics come from the profiles endpoint.
    virtual ProfileStats GetStats(const std::string& uuid) = 0;
    // Replaces the list and selects the remembered or first profile before it returns.
    virtual void LoadProfiles(const std::optional<std::vector<Profile>>& profiles) = 0;
    virtual void MigrateProfilesToLocal() = 0;
    virtual void AddProfile(std::shared_ptr<Profile> profile) = 0;
    virtual void SelectProfile(const std::string& uuid) = 0;
    virtual void ClearLocalProfiles() = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    // True while the list and the selection only stand in for the device's saved ones (the
    // onboarding's child shown before any sign-in): nothing writes them over the saved ones.
    virtual bool IsStandIn() const { return false; }
};

} // namespace Velmora
