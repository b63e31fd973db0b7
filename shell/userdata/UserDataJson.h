#pragma once
// The JSON forms of the user data store's records: written indented with null, 0, false and
// empty texts left out; read in any order with missing members at their defaults. A member of
// the wrong type throws nlohmann::json::exception. Internal to the user data store.
#include "shell/accounts/CompleteData.h"
#include "shell/accounts/LocalData.h"
#include "shell/accounts/Profile.h"
#include "shell/accounts/ProfileData.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::UserDataJson {

// Completed games per room, as kept in the `packGames` text of profiles and completion records.
using PackGames = std::map<std::string, std::vector<std::string>>;

// A missing, empty or unreadable text gives an empty map.
PackGames ReadPackGames(const std::optional<std::string>& text);
// Compact JSON text.
std::string WritePackGames(const PackGames& packs);

nlohmann::json Write(const Profile& profile);
Profile ReadProfile(const nlohmann::json& json);
nlohmann::json Write(const CompleteData& data);
CompleteData ReadCompleteData(const nlohmann::json& json);

std::string Write(const LocalData& data);
std::string Write(const ProfileData& data);
// Throws for text that is not such a record.
LocalData ReadLocalData(const std::string& text);
ProfileData ReadProfileData(const std::string& text);

} // namespace Velmora::UserDataJson
