// Child profiles, devices and game completions of the signed-in account.
#include "tools/devserver/Handlers.h"
#include "tools/devserver/Secrets.h"

#include <algorithm>
#include <map>
#include <set>

namespace velmora::devserver {
namespace {

constexpr int64_t kMaxProfiles = 3;
const char* const kGamesSection = "gamesStat";

// What a profile keeps at most, so that no account grows without bound: its stories and pack
// rooms are read back as documents, and so stay within their members' bound; a game id is a
// short name. A completion past any of them is refused and changes nothing.
constexpr size_t kMaxStories = MaxJsonMembers;
constexpr size_t kMaxPackRooms = MaxJsonMembers;
constexpr size_t kMaxPackGames = 2000; // in all its rooms
constexpr size_t kMaxStatGames = 2000;
constexpr size_t kMaxIdBytes = 256;

void CheckId(const std::string& id, const char* what)
{
    if (id.size() > kMaxIdBytes) throw BadRequest(std::string("a ") + what + " id is " + std::to_string(kMaxIdBytes) + " bytes at most");
}

// Stories keep the highest count per room; rooms the profile lacks are added.
std::string MergeStories(const std::string& current, const Json* incoming)
{
    Json stories = ParseBounded(current);
    if (!stories.is_array()) stories = Json::array();
    if (!incoming) return stories.dump();
    if (!incoming->is_array()) throw BadRequest("\"stories\" must be a list");
    std::map<int64_t, size_t> at; // a story's place in the list, by its id
    for (size_t i = 0; i < stories.size(); ++i) at.emplace(stories[i].value("id", int64_t(-1)), i);
    for (const Json& story : *incoming) {
        if (!story.is_object() || !story.contains("id") || !story["id"].is_number_integer() ||
            (story.contains("completedGames") && !story["completedGames"].is_number_integer()))
            throw BadRequest("each story needs a whole-number \"id\" and \"completedGames\"");
        int64_t id = story["id"].get<int64_t>();
        int64_t completed = story.value("completedGames", int64_t(0));
        auto [it, added] = at.emplace(id, stories.size());
        if (added)
            stories.push_back({{"id", id}, {"completedGames", completed}});
        else if (stories[it->second].value("completedGames", int64_t(0)) < completed)
            stories[it->second]["completedGames"] = completed;
    }
    if (stories.size() > kMaxStories) throw BadRequest("a profile keeps " + std::to_string(kMaxStories) + " stories at most");
    return stories.dump();
}

// Pack games are a compact JSON object of room id to game ids: the union per room, in first-seen order.
Json ReadPackGames(const std::optional<std::string>& text, bool strict)
{
    if (!text || text->empty()) return Json::object();
    Json packs = ParseBounded(*text);
    bool valid = packs.is_object();
    if (valid)
        for (const auto& [room, games] : packs.items()) {
            if (!games.is_array()) valid = false;
            else
                for (const Json& game : games) valid = valid && game.is_string();
        }
    if (valid) return packs;
    if (strict) throw BadRequest("\"packGames\" must be a JSON object of room ids to lists of game ids");
    return Json::object();
}

std::optional<std::string> MergePackGames(const std::optional<std::string>& current, const std::optional<std::string>& incoming)
{
    Json packs = ReadPackGames(current, false);
    Json added = ReadPackGames(incoming, true);
    if (added.empty()) return current;
    std::map<std::string, std::set<std::string>> seen; // each room's games, to find one at once
    size_t games = 0;
    for (const auto& [room, list] : packs.items())
        for (const Json& game : list) games += seen[room].insert(game.get<std::string>()).second;
    for (const auto& [room, list] : added.items()) {
        CheckId(room, "room");
        Json& kept = packs[room];
        if (!kept.is_array()) kept = Json::array();
        std::set<std::string>& known = seen[room];
        for (const Json& game : list) {
            CheckId(game.get_ref<const std::string&>(), "game");
            if (!known.insert(game.get<std::string>()).second) continue;
            kept.push_back(game);
            ++games;
        }
        if (kept.size() > MaxJsonMembers)
            throw BadRequest("a pack room keeps " + std::to_string(MaxJsonMembers) + " games at most");
    }
    if (packs.size() > kMaxPackRooms || games > kMaxPackGames)
        throw BadRequest("a profile keeps " + std::to_string(kMaxPackRooms) + " pack rooms and " + std::to_string(kMaxPackGames) +
                         " pack games at most");
    return packs.dump();
}

} // namespace

ApiAnswer CreateProfile(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    ProfileRow profile;
    profile.uuid = NewUuid();
    profile.name = body.Text("name");
    profile.birthdate = body.Text("birthdate");
    profile.avatar = body.Text("avatar");
    if (context.store.ProfileCount(caller.account.uuid) >= kMaxProfiles) return Refuse(ProfilesLimitExceeded);
    context.store.InsertProfile(caller.account.uuid, profile);
    return Success(ProfileJson(profile));
}

ApiAnswer GetProfiles(ApiContext& context, const ApiRequest&)
{
    const Caller& caller = *context.caller;
    return Success(ProfilesJson(context.store.Profiles(caller.account.uuid)));
}

ApiAnswer GetStats(ApiContext& context, const ApiRequest&)
{
    const Caller& caller = *context.caller;
    Json stats = Json::object();
    for (const auto& [profile, sections] : context.store.Stats(caller.account.uuid)) {
        Json& entry = stats[profile];
        entry = Json::object();
        entry[kGamesSection] = Json::object();
        for (const auto& [section, games] : sections)
            for (const auto& [game, count] : games) entry[section][game] = count;
    }
    return Success(stats);
}

ApiAnswer UpdateProfile(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    std::optional<ProfileRow> profile = context.store.Profile(caller.account.uuid, request.id);
    if (!profile) return Refuse(ProfileNotFound);
    // Members left out of the body keep their values.
    if (auto name = body.Text("name")) profile->name = name;
    if (auto birthdate = body.Text("birthdate")) profile->birthdate = birthdate;
    if (auto avatar = body.Text("avatar")) profile->avatar = avatar;
    context.store.UpdateProfile(*profile);
    return Success(ProfileJson(*profile));
}

ApiAnswer DeleteProfile(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    if (!context.store.Profile(caller.account.uuid, request.id)) return Refuse(ProfileNotFound);
    if (context.store.ProfileCount(caller.account.uuid) <= 1) return Refuse(CantDeleteLastProfile);
    context.store.DeleteProfile(request.id);
    return Success(ProfilesJson(context.store.Profiles(caller.account.uuid)));
}

ApiAnswer GetDevices(ApiContext& context, const ApiRequest&)
{
    const Caller& caller = *context.caller;
    return Success(DevicesJson(context.store.Devices(caller.account.uuid)));
}

ApiAnswer DeleteDevice(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    if (!context.store.DeleteDevice(caller.account.uuid, request.id))
        return Refuse(CommonBadRequest, "No device with this id is signed in to the account");
    return Success("The device was signed out");
}

ApiAnswer CompleteGame(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    std::string profileUuid = body.RequiredText("profileUUID");
    std::vector<std::string> games = body.TextList("games");
    std::optional<int64_t> currentStoryId = body.Int("currentStoryId");
    std::optional<std::string> packGames = body.Text("packGames");
    std::optional<ProfileRow> profile = context.store.Profile(caller.account.uuid, profileUuid);
    if (!profile) return Refuse(ProfileNotFound);
    profile->stories = MergeStories(profile->stories, body.Member("stories"));
    if (currentStoryId && *currentStoryId != 0) profile->currentStoryId = *currentStoryId;
    profile->packGames = MergePackGames(profile->packGames, packGames);
    for (const std::string& game : games) CheckId(game, "game");
    context.store.UpdateProfile(*profile);
    for (const std::string& game : games) context.store.AddToStat(profileUuid, kGamesSection, game, 1);
    // Refused, the call's transaction is rolled back with its counts.
    if (context.store.StatGames(profileUuid, kGamesSection) > kMaxStatGames)
        return Refuse(CommonBadRequest, "a profile counts " + std::to_string(kMaxStatGames) + " games at most");
    return Success("The completion was saved");
}

} // namespace velmora::devserver
