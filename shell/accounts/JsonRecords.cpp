/*
 * Writes the account records as JSON text, and converts the completed-games map to and from the
 * compact text that a record holds in packGames. ReadPackGames and WritePackGames do the work for
 * both record types and for the free functions, so they share one format. The readers differ on
 * bad text: Profile::PackGames lets the error through, while ReadPackGamesText, which
 * CompleteData::PackGames calls, gives an empty map.
 */
#include "shell/accounts/AccountRequests.h"
#include "shell/accounts/AccountResponses.h"
#include "shell/accounts/CompleteData.h"
#include "shell/accounts/Device.h"
#include "shell/accounts/JsonCodec.h"
#include "shell/accounts/LoginRegisterResponse.h"
#include "shell/accounts/Profile.h"
#include "shell/accounts/UserSettingsData.h"

namespace Velmora {

namespace {

PackGamesMap ReadPackGames(const std::string& text)
{
    Json::Value json = Json::Parse(text);
    PackGamesMap map;
    // JSON null counts as no rooms, while a number, text or array is an error.
    if (json.is_null()) return map;
    if (!json.is_object()) throw Json::ReadError("Error reading pack games: " + std::string(json.type_name()) + " where an object was expected");
    for (auto it = json.begin(); it != json.end(); ++it) {
        std::vector<std::string> games;
        Json::FromJson(it.value(), games, it.key());
        // Each new room goes to the end of the map, so {"b":["1"],"a":[]} is kept as b, then a.
        map[it.key()] = std::move(games);
    }
    return map;
}

std::string WritePackGames(const PackGamesMap& map)
{
    // Starting from an explicit object makes an empty map come out as {} and not null.
    Json::Value json = Json::Value::object();
    // A map's rooms are unique.
    for (const auto& [room, games] : map) Json::AppendMember(json, room, Json::ToJson(games));
    return Json::Dump(json, false);
}

} // namespace

#define VELMORA_JSON_TO_STRING(Record) \
    std::string Record::ToString() const { return Json::Write(*this); }
// A record that declares ToString needs its own line in this list, or calls to it will not link.
VELMORA_JSON_TO_STRING(Story)
VELMORA_JSON_TO_STRING(Profile)
VELMORA_JSON_TO_STRING(StoryData)
VELMORA_JSON_TO_STRING(CompleteData)
VELMORA_JSON_TO_STRING(Device)
VELMORA_JSON_TO_STRING(UserSettingsData)
VELMORA_JSON_TO_STRING(LoginRegisterResponse)
VELMORA_JSON_TO_STRING(ChangeEmailResponse)
VELMORA_JSON_TO_STRING(DeleteUserResponse)
VELMORA_JSON_TO_STRING(CheckStatus)
VELMORA_JSON_TO_STRING(LoginWithData)
VELMORA_JSON_TO_STRING(LoginWithToken)
VELMORA_JSON_TO_STRING(RegisterData)
VELMORA_JSON_TO_STRING(GetConfirmationCodeData)
VELMORA_JSON_TO_STRING(CheckConfirmationCodeData)
VELMORA_JSON_TO_STRING(SetPasswordWithConfirmationCodeData)
VELMORA_JSON_TO_STRING(SetPasswordUserData)
VELMORA_JSON_TO_STRING(DeleteUserData)
VELMORA_JSON_TO_STRING(ChangeEmailData)
VELMORA_JSON_TO_STRING(ChangeEmailConfirmData)
VELMORA_JSON_TO_STRING(CreateProfileData)
#undef VELMORA_JSON_TO_STRING

PackGamesMap Profile::PackGames() const
{
    // An empty string is not valid JSON, so it is answered before the parser sees it.
    if (!packGames || packGames->empty()) return {};
    return ReadPackGames(*packGames);
}

void Profile::SetPackGames(const PackGamesMap& map) { packGames = WritePackGames(map); }

PackGamesMap CompleteData::PackGames() const { return ReadPackGamesText(packGames); }

void CompleteData::SetPackGames(const PackGamesMap& map) { packGames = WritePackGames(map); }

PackGamesMap ReadPackGamesText(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return {};
    // The catch covers the whole read: when one room raises an error, the rooms read before it are
    // dropped too.
    try {
        return ReadPackGames(*text);
    } catch (const std::exception&) {
        return {};
    }
}

std::string WritePackGamesText(const PackGamesMap& map) { return WritePackGames(map); }

} // namespace Velmora
