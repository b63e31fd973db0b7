// Child profiles, devices and game completions of the signed-in account.
#include "tools/devserver/Handlers.h"
#include "tools/devserver/Secrets.h"

#include <algorithm>

namespace velmora::devserver {
namespace {

constexpr int64_t kMaxProfiles = 3;
const char* const kGamesSection = "gamesStat";

// Stories keep the highest count per room; rooms the profile lacks are added.
std::string MergeStories(const std::string& current, const Json* incoming)
{
    Json stories = ParseBounded(current);
    if (!stories.is_array()) stories = Json::array();
    if (!incoming) return stories.dump();
    if (!incoming->is_array()) throw BadRequest("\"stories\" must be a list");
    for (const Json& story : *incoming) {
        if (!story.is_object() || !story.contains("id") || !story["id"].is_number_integer() ||
            (story.contains("completedGames") && !story["completedGames"].is_number_integer()))
            throw BadRequest("each story needs a whole-number \"id\" and \"completedGames\"");
        int64_t id = story["id"].get<int64_t>();
        int64_t completed = story.value("completedGames", int64_t(0));
        auto it = std::find_if(stories.begin(), stories.end(), [&](const Json& s) { return s.value("id", int64_t(-1)) == id; });
        if (it == stories.end())
            stories.push_back({{"id", id}, {"completedGames", completed}});
        else if (it->value("completedGames", int64_t(0)) < completed)
            (*it)["completedGames"] = completed;
    }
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
    for (const auto& [room, games] : added.items()) {
        Json& list = packs[room];
        if (!list.is_array()) list = Json::array();
        for (const Json& game : games)
            if (std::find(list.begin(), list.end(), game) == list.end()) list.push_back(game);
    }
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
    context.store.UpdateProfile(*profile);
    for (const std::string& game : games) context.store.AddToStat(profileUuid, kGamesSection, game, 1);
    return Success("The completion was saved");
}

} // namespace velmora::devserver
