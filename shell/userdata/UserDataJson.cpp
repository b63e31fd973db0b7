/*
 * Turns the user data records into JSON text and back by way of nlohmann::json trees. The Write
 * and Read functions come in pairs that must agree on key spelling; the Put helpers leave default
 * values out, and the readers built on Member give those defaults back. LocalData and ProfileData
 * share one block of members through WriteData and ReadData, then add their own. Reading a whole
 * record throws on members of the wrong type, while the pack games text falls back to an empty
 * map.
 */
#include "shell/userdata/UserDataJson.h"

#include "engine/core/JsonDepth.h"

#include <stdexcept>

namespace Velmora::UserDataJson {

using nlohmann::json;

namespace {

// Only an unset value is left out: an engaged empty text is written as "" and so stays distinct
// from unset when OptionalText reads it back.
void PutText(json& out, const char* key, const std::optional<std::string>& value)
{
    if (value) out[key] = *value;
}
// A plain string has no unset state, so empty is left out and Text gives it back as empty.
void PutText(json& out, const char* key, const std::string& value)
{
    if (!value.empty()) out[key] = value;
}
void PutInt(json& out, const char* key, int value)
{
    // Int returns 0 for a missing member, so dropping 0 loses nothing.
    if (value != 0) out[key] = value;
}

// Null reads as absent, as a missing member does.
const json* Member(const json& in, const char* key)
{
    // On a value that is not an object, find gives end(), so a list item such as 5 reads as a
    // record with its members missing.
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return nullptr;
    return &*it;
}
std::optional<std::string> OptionalText(const json& in, const char* key)
{
    const json* m = Member(in, key);
    if (!m) return std::nullopt;
    return m->get<std::string>();
}
std::string Text(const json& in, const char* key) { return OptionalText(in, key).value_or(std::string()); }
int Int(const json& in, const char* key)
{
    const json* m = Member(in, key);
    // get<int> converts numbers and booleans, so 3.7 reads as 3 and true as 1; a text throws.
    return m ? m->get<int>() : 0;
}

json WriteStories(const std::vector<StoryData>& stories)
{
    json out = json::array();
    for (const auto& s : stories) {
        json item = json::object();
        PutInt(item, "id", s.id);
        PutInt(item, "completedGames", s.completedGames);
        out.push_back(std::move(item));
    }
    return out;
}
std::vector<StoryData> ReadStories(const json& in, const char* key)
{
    std::vector<StoryData> out;
    const json* m = Member(in, key);
    if (!m) return out;
    // get_ref throws unless the member is an array; looping over the json value itself would also
    // accept an object or a single number as items.
    for (const auto& item : m->get_ref<const json::array_t&>()) out.push_back({Int(item, "id"), Int(item, "completedGames")});
    return out;
}

std::vector<std::string> ReadTexts(const json& in, const char* key)
{
    const json* m = Member(in, key);
    if (!m) return {};
    return m->get<std::vector<std::string>>();
}
// The member must be an object whose values are true or false; {"a":1} throws rather than reading
// as true.
std::map<std::string, bool> ReadFlags(const json& in, const char* key)
{
    const json* m = Member(in, key);
    if (!m) return {};
    return m->get<std::map<std::string, bool>>();
}

// The three lists are written even when empty, and the flag maps keep their false entries, so a
// flag set to false stays distinct from one never set.
void WriteData(json& out, const Data& data)
{
    json games = json::array();
    for (const auto& g : data.games) {
        json item = json::object();
        PutText(item, "roomId", g.roomId);
        item["games"] = g.games;
        games.push_back(std::move(item));
    }
    out["games"] = std::move(games);
    json tutorials = json::array();
    for (const auto& t : data.tutorials) {
        json item = json::object();
        PutText(item, "profileGuid", t.profileGuid);
        item["tutorials"] = t.tutorials;
        tutorials.push_back(std::move(item));
    }
    out["tutorials"] = std::move(tutorials);
    json labels = json::array();
    for (const auto& l : data.newLables) {
        json item = json::object();
        PutText(item, "profileGuid", l.profileGuid);
        item["newLables"] = l.newLables;
        labels.push_back(std::move(item));
    }
    out["newLables"] = std::move(labels);
    PutText(out, "_currentRoomId", data.currentRoomId);
    PutText(out, "currentLearningRoomId", data.currentLearningRoomId);
    PutInt(out, "CurrentStoryId", data.currentStoryId);
}

// Appends to the lists, so data must come in freshly constructed; the two room ids and the story
// id are overwritten.
void ReadData(const json& in, Data& data)
{
    if (const json* games = Member(in, "games"))
        for (const auto& item : games->get_ref<const json::array_t&>())
            data.games.push_back({Text(item, "roomId"), ReadTexts(item, "games")});
    if (const json* tutorials = Member(in, "tutorials"))
        for (const auto& item : tutorials->get_ref<const json::array_t&>())
            data.tutorials.push_back({Text(item, "profileGuid"), ReadFlags(item, "tutorials")});
    if (const json* labels = Member(in, "newLables"))
        for (const auto& item : labels->get_ref<const json::array_t&>())
            data.newLables.push_back({Text(item, "profileGuid"), ReadFlags(item, "newLables")});
    data.currentRoomId = Text(in, "_currentRoomId");
    data.currentLearningRoomId = Text(in, "currentLearningRoomId");
    data.currentStoryId = Int(in, "CurrentStoryId");
}

json ParseObject(const std::string& text)
{
    if (!engine::JsonDepthWithin(text)) throw std::runtime_error("nested too deeply");
    json document = json::parse(text);
    // Text such as [1] parses well, but Member would find nothing in it and a record of defaults
    // would come back as if it had been read.
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    return document;
}

// With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
// would throw and the whole record would go unwritten.
std::string Dump(const json& document) { return document.dump(2, ' ', false, json::error_handler_t::replace); }

} // namespace

PackGames ReadPackGames(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return {};
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends at the next check.
    auto document = json::parse(*text, nullptr, false);
    if (!document.is_object()) return {};
    PackGames packs;
    for (const auto& [room, games] : document.items()) {
        if (games.is_null()) {
            // Indexing alone adds the room with an empty list, so a null room is kept.
            packs[room];
            continue;
        }
        if (!games.is_array()) return {};
        auto& list = packs[room];
        for (const auto& id : games) {
            // One bad entry drops the whole map, not just its room: {"a":["x"],"b":[1]} gives an
            // empty map although a was already read.
            if (!id.is_string()) return {};
            list.push_back(id.get<std::string>());
        }
    }
    return packs;
}

std::string WritePackGames(const PackGames& packs)
{
    return json(packs).dump(-1, ' ', false, json::error_handler_t::replace);
}

json Write(const Profile& profile)
{
    json out = json::object();
    PutText(out, "uuid", profile.uuid);
    PutText(out, "name", profile.name);
    PutText(out, "birthdate", profile.birthdate);
    PutText(out, "avatar", profile.avatar);
    PutInt(out, "currentStoryId", profile.currentStoryId);
    std::vector<StoryData> stories;
    // Copied into StoryData so that profiles and completion records share WriteStories and one
    // item form.
    for (const auto& s : profile.stories) stories.push_back({s.id, s.completedGames});
    out["stories"] = WriteStories(stories);
    PutText(out, "packGames", profile.packGames);
    PutText(out, "pushToken", profile.pushToken);
    return out;
}

Profile ReadProfile(const json& in)
{
    Profile profile;
    profile.uuid = OptionalText(in, "uuid");
    profile.name = OptionalText(in, "name");
    profile.birthdate = OptionalText(in, "birthdate");
    profile.avatar = OptionalText(in, "avatar");
    profile.currentStoryId = Int(in, "currentStoryId");
    for (const auto& s : ReadStories(in, "stories")) profile.stories.push_back({s.id, s.completedGames});
    profile.packGames = OptionalText(in, "packGames");
    profile.pushToken = OptionalText(in, "pushToken");
    return profile;
}

json Write(const CompleteData& data)
{
    json out = json::object();
    PutText(out, "profileUUID", data.profileUUID);
    // Games and stories are optional lists: unset leaves the key out, while a set but empty list
    // is written as [].
    if (data.games) out["games"] = *data.games;
    if (data.stories) out["stories"] = WriteStories(*data.stories);
    PutInt(out, "currentStoryId", data.currentStoryId);
    PutText(out, "packGames", data.packGames);
    return out;
}

CompleteData ReadCompleteData(const json& in)
{
    CompleteData data;
    data.profileUUID = OptionalText(in, "profileUUID");
    // ReadTexts gives an empty list for a missing member, so presence is checked first to keep
    // data.games unset in that case.
    if (Member(in, "games")) data.games = ReadTexts(in, "games");
    if (Member(in, "stories")) data.stories = ReadStories(in, "stories");
    data.currentStoryId = Int(in, "currentStoryId");
    data.packGames = OptionalText(in, "packGames");
    return data;
}

std::string Write(const LocalData& data)
{
    json out = json::object();
    WriteData(out, data);
    PutText(out, "_profileUuid", data.profileUuid);
    json profiles = json::array();
    for (const auto& p : data.profiles) profiles.push_back(Write(p));
    out["_profiles"] = std::move(profiles);
    out["_completeData"] = Write(data.completeData);
    if (data.onboardingLocalProfile) out["_onboardingLocalProfile"] = Write(*data.onboardingLocalProfile);
    return Dump(out);
}

std::string Write(const ProfileData& data)
{
    json out = json::object();
    WriteData(out, data);
    PutText(out, "NewLabeslAccoundUuid", data.newLabeslAccoundUuid);
    json cache = json::array();
    for (const auto& entry : data.completeDataCache) {
        json item = json::object();
        PutText(item, "accountUUID", entry.accountUUID);
        item["data"] = Write(entry.data);
        cache.push_back(std::move(item));
    }
    out["CompleteDataCache"] = std::move(cache);
    return Dump(out);
}

LocalData ReadLocalData(const std::string& text)
{
    // A throw here or below leaves the caller with no record at all, since data is returned only
    // at the end.
    json in = ParseObject(text);
    LocalData data;
    ReadData(in, data);
    data.profileUuid = Text(in, "_profileUuid");
    if (const json* profiles = Member(in, "_profiles"))
        for (const auto& item : profiles->get_ref<const json::array_t&>()) data.profiles.push_back(ReadProfile(item));
    if (const json* complete = Member(in, "_completeData")) data.completeData = ReadCompleteData(*complete);
    if (const json* onboarding = Member(in, "_onboardingLocalProfile")) data.onboardingLocalProfile = ReadProfile(*onboarding);
    return data;
}

ProfileData ReadProfileData(const std::string& text)
{
    json in = ParseObject(text);
    ProfileData data;
    ReadData(in, data);
    data.newLabeslAccoundUuid = Text(in, "NewLabeslAccoundUuid");
    if (const json* cache = Member(in, "CompleteDataCache"))
        for (const auto& item : cache->get_ref<const json::array_t&>()) {
            CompleteDataCached entry;
            entry.accountUUID = Text(item, "accountUUID");
            // An entry without data stays in the cache with a default record, so the count and
            // order of entries are kept.
            if (const json* d = Member(item, "data")) entry.data = ReadCompleteData(*d);
            data.completeDataCache.push_back(std::move(entry));
        }
    return data;
}

} // namespace Velmora::UserDataJson
