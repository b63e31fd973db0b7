/*
 * Builds one merged save out of three copies, leaving the inputs untouched and doing no file
 * access itself. Both Merge overloads first pass the part their two save types share to
 * MergeShared, then settle their own fields. Plain values go through Pick, id lists through
 * MergeSet or MergeCounted, and lists of records through MergeKeyed, which pairs entries by key
 * and calls back for a pair held on both sides. MergeRecord handles a completion record, directly
 * for the local save and per cached account for the account save. A field that no function here
 * assigns keeps its default in the result.
 */
#include "shell/userdata/SaveUserDataMerge.h"

#include "shell/accounts/JsonCodec.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

namespace Velmora::SaveUserDataMerge {

namespace {

// Types with a usable == are compared directly; the others count as equal when their JSON text is
// equal, so a difference in a field the codec does not write goes unnoticed.
template <class T>
bool Same(const T& a, const T& b)
{
    if constexpr (requires { a == b; }) return a == b;
    else return Json::Write(a) == Json::Write(b);
}

// Two absent values are equal, an absent and a present one are not, and the contents are read only
// when both are there.
template <class T>
bool Same(const std::optional<T>& a, const std::optional<T>& b)
{
    return a.has_value() == b.has_value() && (!a || Same(*a, *b));
}

// std::vector can offer == without looking at its element type, so the requires test above could
// accept a vector of records that have none. Comparing element by element lets each one choose its
// own way.
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) { return Same(x, y); });
}

// A value this app changed is its own; one it left is the disk's.
template <class T>
T Pick(const T& base, const T& mine, const T& onDisk)
{
    // With base 3, mine 3 and 5 on disk the result is 5; with mine 4 it is 4, whatever the disk
    // holds. A value changed and then set back to base counts as left alone.
    return Same(mine, base) ? onDisk : mine;
}

// Every lookup below goes through a hash index: a record may hold a room of a hundred thousand
// games (or as many rooms), and a search of the list per id made its merge quadratic.
using IdSet = std::unordered_set<std::string_view>;
using IdCounts = std::unordered_map<std::string_view, int>;

// The keys are views into the strings of the list, so the list must outlive the result and stay
// unchanged meanwhile.
IdCounts Counts(const std::vector<std::string>& list)
{
    IdCounts counts;
    counts.reserve(list.size());
    for (const auto& id : list) ++counts[id];
    return counts;
}

int CountOf(const IdCounts& counts, std::string_view id)
{
    // find rather than [], which would not compile on a const map; an id that is not there counts
    // as 0.
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
}

// Lists without repeats: the disk's, less what this app removed, and what it added.
std::vector<std::string> MergeSet(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                                  const std::vector<std::string>& onDisk)
{
    const IdSet inBase(base.begin(), base.end()), inMine(mine.begin(), mine.end());
    // Views the strings of onDisk and mine, not those in merged: merged moves its strings when it
    // grows, which could leave views into it dangling.
    IdSet kept;
    kept.reserve(onDisk.size() + mine.size());
    std::vector<std::string> merged;
    auto keep = [&](const std::string& id) {
        if (kept.insert(id).second) merged.push_back(id);
    };
    // Base {a, b}, mine {a, c} and disk {a, b, d} give a, d, c: b goes because this app removed
    // it, d is the other app's, and c comes last. An id in base and mine but gone from the disk
    // stays gone.
    for (const auto& id : onDisk)
        if (!(inBase.contains(id) && !inMine.contains(id))) keep(id);
    for (const auto& id : mine)
        if (!inBase.contains(id)) keep(id);
    return merged;
}

// Lists that count repeats: the disk's, less as many of an id as this app removed, and every
// one it appended.
std::vector<std::string> MergeCounted(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                                      const std::vector<std::string>& onDisk)
{
    // Base [a, a, b], mine [a, b, c] and disk [a, a, b, b] give [a, b, b, c]. One a was removed
    // here, so the first a on the disk is skipped, and only c exceeds its count in base. If both
    // apps append the same id, both repeats are kept.
    const IdCounts inBase = Counts(base), inMine = Counts(mine);
    IdCounts removed;
    for (const auto& [id, count] : inBase)
        if (const int gone = count - CountOf(inMine, id); gone > 0) removed[id] = gone;
    std::vector<std::string> merged;
    for (const auto& id : onDisk) {
        auto it = removed.find(id);
        if (it != removed.end() && it->second > 0) --it->second;
        else merged.push_back(id);
    }
    IdCounts seen;
    for (const auto& id : mine)
        if (++seen[id] > CountOf(inBase, id)) merged.push_back(id);
    return merged;
}

// Lists of records, one per key: the disk's records, each merged with this app's of the same
// key; those this app removed (and the other did not change) go, those it added come after.
// A key held twice in a list stands for its first record there.
template <class T, class Key, class MergeOne>
std::vector<T> MergeKeyed(const std::vector<T>& base, const std::vector<T>& mine, const std::vector<T>& onDisk, Key key,
                          MergeOne mergeOne)
{
    using K = std::decay_t<std::invoke_result_t<Key&, const T&>>;
    // Maps each key to the address of its first record, since emplace leaves an existing key
    // alone. The addresses point into the caller's lists, which must not change during the merge.
    auto firsts = [&](const std::vector<T>& list) {
        std::unordered_map<K, const T*> at;
        at.reserve(list.size());
        for (const auto& entry : list) at.emplace(key(entry), &entry);
        return at;
    };
    const auto inBase = firsts(base), inMine = firsts(mine), inDisk = firsts(onDisk);
    auto find = [](const std::unordered_map<K, const T*>& at, const K& k) -> const T* {
        auto it = at.find(k);
        return it == at.end() ? nullptr : it->second;
    };
    std::vector<T> merged;
    std::unordered_set<K> inMerged;
    // The key is read back from merged because entry has been moved from by then. A mergeOne
    // callback must therefore return a record with the same key, or the check for repeats misses
    // it.
    auto add = [&](T entry) {
        merged.push_back(std::move(entry));
        inMerged.insert(key(merged.back()));
    };
    for (const auto& disk : onDisk) {
        const K k = key(disk);
        if (inMerged.contains(k)) continue;
        const T* was = find(inBase, k);
        const T* now = find(inMine, k);
        // was is null when the record is not in base, so each mergeOne has to supply an empty base
        // of its own.
        if (now) add(mergeOne(was, *now, disk));
        else if (!was) add(disk); // the other app's
        // else this app removed it
    }
    for (const auto& now : mine) {
        const K k = key(now);
        // Records the disk also holds were settled in the first loop; what is left is new here or
        // gone from the disk. A record changed here since base comes back even though the other
        // app removed it.
        if (inMerged.contains(k) || inDisk.contains(k)) continue;
        const T* was = find(inBase, k);
        if (was && Same(*was, now)) continue; // the other app removed it, this one left it
        add(now);
    }
    return merged;
}

// Starts from the disk's map, takes out the keys this app dropped since base, then writes over it
// only the entries this app added or changed. An untouched entry cannot undo the other app's
// change.
template <class Map>
Map MergeFlags(const Map& base, const Map& mine, const Map& onDisk)
{
    Map merged = onDisk;
    for (const auto& [key, value] : base)
        if (!mine.contains(key)) merged.erase(key);
    for (const auto& [key, value] : mine) {
        auto was = base.find(key);
        if (was == base.end() || was->second != value) merged[key] = value;
    }
    return merged;
}

// The larger count wins only when both sides moved: base 3, mine 5, disk 4 gives 5. If just one
// side moved, its value stands even when lower: base 5, mine 2, disk 5 gives 2.
int MergeCount(int base, int mine, int onDisk)
{
    if (mine == base) return onDisk;
    if (onDisk == base) return mine;
    return std::max(mine, onDisk);
}

// Whether an optional list is there at all: as this app left it, or as it made it.
template <class T>
bool Present(const std::optional<T>& base, const std::optional<T>& mine, const std::optional<T>& onDisk)
{
    return Pick(base.has_value(), mine.has_value(), onDisk.has_value());
}

// An optional list is merged only if Present says it should exist, so one that stays absent is not
// turned into an empty list. Inside the merge, an absent input counts as empty.
CompleteData MergeRecord(const CompleteData& base, const CompleteData& mine, const CompleteData& onDisk)
{
    CompleteData merged;
    merged.profileUUID = Pick(base.profileUUID, mine.profileUUID, onDisk.profileUUID);
    merged.currentStoryId = Pick(base.currentStoryId, mine.currentStoryId, onDisk.currentStoryId);
    // Static, so that the lambdas below can return it by reference without capturing it; a local
    // empty list would leave them with a dangling reference.
    static const std::vector<std::string> noGames;
    auto games = [](const std::optional<std::vector<std::string>>& list) -> const std::vector<std::string>& {
        return list ? *list : noGames;
    };
    if (Present(base.games, mine.games, onDisk.games))
        merged.games = MergeCounted(games(base.games), games(mine.games), games(onDisk.games));
    if (Present(base.stories, mine.stories, onDisk.stories)) {
        static const std::vector<StoryData> none;
        merged.stories = MergeKeyed(
            base.stories ? *base.stories : none, mine.stories ? *mine.stories : none,
            onDisk.stories ? *onDisk.stories : none, [](const StoryData& s) { return s.id; },
            [](const StoryData* was, const StoryData& now, const StoryData& disk) {
                // Everything but the count is this app's version of the story. The count starts
                // from 0 when base has no such story.
                StoryData story = now;
                story.completedGames = MergeCount(was ? was->completedGames : 0, now.completedGames, disk.completedGames);
                return story;
            });
    }
    if (Present(base.packGames, mine.packGames, onDisk.packGames)) {
        const auto was = ReadPackGamesText(base.packGames), now = ReadPackGamesText(mine.packGames),
                   disk = ReadPackGamesText(onDisk.packGames);
        // The maps index their rooms themselves.
        auto list = [](const PackGamesMap& map, const std::string& room) -> const std::vector<std::string>& {
            const auto* games = map.Find(room);
            return games ? *games : noGames;
        };
        PackGamesMap packs;
        // A room on the disk is skipped only if base had it and this app no longer does; otherwise
        // its ids are merged with their repeats.
        for (const auto& [room, ids] : disk)
            if (now.Contains(room) || !was.Contains(room)) packs[room] = MergeCounted(list(was, room), list(now, room), ids);
        // Rooms the disk lacks are merged against an empty disk list, so only ids appended since
        // base get in: was [a] and now [a, b] give [b].
        for (const auto& [room, ids] : now)
            if (!disk.Contains(room)) packs[room] = MergeCounted(list(was, room), ids, {});
        merged.packGames = WritePackGamesText(packs);
    }
    return merged;
}

void MergeShared(Data& merged, const Data& base, const Data& mine, const Data& onDisk)
{
    merged.games = MergeKeyed(base.games, mine.games, onDisk.games, [](const DataSaveGame& g) { return g.roomId; },
                              [&](const DataSaveGame* was, const DataSaveGame& now, const DataSaveGame& disk) {
                                  static const std::vector<std::string> none;
                                  // Without a base record the base list is empty, so each game
                                  // held here counts as added and the result is the union with the
                                  // disk's.
                                  return DataSaveGame{now.roomId, MergeSet(was ? was->games : none, now.games, disk.games)};
                              });
    merged.tutorials = MergeKeyed(base.tutorials, mine.tutorials, onDisk.tutorials,
                                  [](const DataSaveTutorial& t) { return t.profileGuid; },
                                  [](const DataSaveTutorial* was, const DataSaveTutorial& now, const DataSaveTutorial& disk) {
                                      return DataSaveTutorial{now.profileGuid,
                                                              MergeFlags(was ? was->tutorials : decltype(now.tutorials){},
                                                                         now.tutorials, disk.tutorials)};
                                  });
    merged.newLables = MergeKeyed(base.newLables, mine.newLables, onDisk.newLables,
                                  [](const DataSaveNewLables& l) { return l.profileGuid; },
                                  [](const DataSaveNewLables* was, const DataSaveNewLables& now, const DataSaveNewLables& disk) {
                                      return DataSaveNewLables{now.profileGuid,
                                                               MergeFlags(was ? was->newLables : decltype(now.newLables){},
                                                                          now.newLables, disk.newLables)};
                                  });
    merged.currentRoomId = Pick(base.currentRoomId, mine.currentRoomId, onDisk.currentRoomId);
    merged.currentLearningRoomId = Pick(base.currentLearningRoomId, mine.currentLearningRoomId, onDisk.currentLearningRoomId);
    merged.currentStoryId = Pick(base.currentStoryId, mine.currentStoryId, onDisk.currentStoryId);
}

} // namespace

LocalData Merge(const LocalData& base, const LocalData& mine, const LocalData& onDisk)
{
    LocalData merged;
    MergeShared(merged, base, mine, onDisk);
    merged.profileUuid = Pick(base.profileUuid, mine.profileUuid, onDisk.profileUuid);
    // Picked as one value: a change to it here takes this app's whole value, with nothing merged
    // inside it.
    merged.profiles = Pick(base.profiles, mine.profiles, onDisk.profiles);
    merged.onboardingLocalProfile = Pick(base.onboardingLocalProfile, mine.onboardingLocalProfile, onDisk.onboardingLocalProfile);
    merged.completeData = MergeRecord(base.completeData, mine.completeData, onDisk.completeData);
    return merged;
}

ProfileData Merge(const ProfileData& base, const ProfileData& mine, const ProfileData& onDisk)
{
    ProfileData merged;
    MergeShared(merged, base, mine, onDisk);
    merged.newLabeslAccoundUuid = Pick(base.newLabeslAccoundUuid, mine.newLabeslAccoundUuid, onDisk.newLabeslAccoundUuid);
    merged.completeDataCache = MergeKeyed(
        base.completeDataCache, mine.completeDataCache, onDisk.completeDataCache,
        [](const CompleteDataCached& c) { return c.accountUUID; },
        [](const CompleteDataCached* was, const CompleteDataCached& now, const CompleteDataCached& disk) {
            // An account cached on both sides but not in base is merged against an empty record,
            // so the games of both are added up.
            return CompleteDataCached{now.accountUUID, MergeRecord(was ? was->data : CompleteData{}, now.data, disk.data)};
        });
    return merged;
}

} // namespace Velmora::SaveUserDataMerge
