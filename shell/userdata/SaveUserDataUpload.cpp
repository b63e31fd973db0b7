// The road of a finished game to the server: the local completion record, the upload cache,
// the reconciliation with the server's profiles and the retries.
#include "shell/userdata/SaveUserData.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiGamesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/catalogue/OpenLearningRoom.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/accounts/JsonCodec.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>

namespace Velmora {

namespace {

using UploadResult = std::pair<bool, std::optional<std::string>>;

// A blocker request is withdrawn with the tag it was raised under, so add and remove must name the
// same one.
constexpr const char* s_resaveTag = "SaveUserData.Resave";
constexpr const char* s_syncTag = "SaveUserData.TryToSyncProgress";
constexpr const char* s_maintenanceTag = "SaveUserData";
constexpr const char* s_unexpectedError = "Unexpected error occurred";

// Story 4 becomes "Room 4". The text serves both to look up learning rooms and as the room id in
// the saved games, so the two uses have to stay alike.
std::string UploadRoomOfStory(int story) { return "Room " + std::to_string(story); }

// The result is never empty: a missing response, a missing error and an empty error all give the
// fixed text. Callers that test for an empty error can rely on that.
std::string ErrorText(const ApiResult<std::string>& answer)
{
    if (answer.response && answer.response->error && !answer.response->error->empty()) return *answer.response->error;
    return s_unexpectedError;
}

bool IsMaintenance(const ApiResult<std::string>& answer)
{
    return answer.response && answer.response->status == ErrorCodes::ServiceDownForMaintenance;
}

// Compares the written text, so the same ids in another order make a different record. The cache
// clean-up uses this to tell whether an entry is still exactly what was posted.
bool SameRecord(const CompleteData& a, const CompleteData& b)
{
    return Json::Write(a) == Json::Write(b);
}

void AppendUnique(std::vector<std::string>& list, const std::string& id)
{
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// Folds a later completion of the same account into the cached one, so neither is lost:
// stories by their highest count, packs and games as unions.
void MergeCompleteData(CompleteData& into, const CompleteData& later)
{
    // An absent list in later leaves into as it is, and one is created in into only when there is
    // something to fold in. The child's id is not touched, so callers must pass two records of the
    // same child, as CacheCompleteData does.
    if (later.games) {
        if (!into.games) into.games.emplace();
        for (const auto& id : *later.games) AppendUnique(*into.games, id);
    }
    if (later.stories) {
        if (!into.stories) into.stories.emplace();
        for (const auto& story : *later.stories) {
            auto same = std::find_if(into.stories->begin(), into.stories->end(),
                                     [&](const StoryData& s) { return s.id == story.id; });
            if (same == into.stories->end()) into.stories->push_back(story);
            else same->completedGames = std::max(same->completedGames, story.completedGames);
        }
    }
    if (later.packGames) {
        auto packs = ReadPackGamesText(into.packGames);
        for (const auto& [room, games] : ReadPackGamesText(later.packGames)) {
            auto& list = packs[room];
            for (const auto& id : games) AppendUnique(list, id);
        }
        into.packGames = WritePackGamesText(packs);
    }
    // Zero means no current story, which is also what RefreshCahcedData sets when no story is
    // left, so it must not overwrite a real one.
    if (later.currentStoryId != 0) into.currentStoryId = later.currentStoryId;
}

} // namespace

void SaveUserData::AddMaintenanceRequest()
{
    if (_maintenanceMode) _maintenanceMode->AddEnableRequest(s_maintenanceTag);
}

// Polls until there is a connection and returns true at once if there already is one. False means
// either that OfflineWaitSeconds have passed or that this object is gone, so the caller must not
// touch members after it without checking its own alive flag.
engine::Task<bool> SaveUserData::WaitForInternet()
{
    // The copy keeps the flag readable after this object is destroyed. The coroutines here take
    // one before their first wait and check it before using members again.
    auto alive = _alive;
    const double since = engine::Time::UnscaledTime();
    while (!IsInternetWorking()) {
        if (engine::Time::UnscaledTime() - since >= double(OfflineWaitSeconds)) co_return false;
        // Unscaled time, like the timeout above, so the wait still ends when game time is slowed
        // or stopped.
        auto pause = engine::Tasks::Delay(0.001f, engine::DelayType::UnscaledDeltaTime);
        co_await pause;
        if (!*alive) co_return false;
    }
    co_return true;
}

// The pointer leads into the cache vector, so adding or erasing an entry can invalidate it. Look
// it up again after a wait instead of keeping it.
CompleteDataCached* SaveUserData::FindCacheEntry()
{
    const std::string account = AccountUuid();
    for (auto& entry : _profileData.completeDataCache)
        if (entry.accountUUID == account) return &entry;
    return nullptr;
}

// ---------------------------------------------------------------- the finish

void SaveUserData::OnFinish(std::shared_ptr<Profile> profile, std::vector<std::shared_ptr<Profile>> profiles)
{
    // Returns without waiting for the upload. The profile and the list are moved into the
    // coroutine's own parameters, so they stay alive however long it runs.
    FinishRoutine(std::move(profile), std::move(profiles)).Forget();
}

// Runs in a fixed order: save locally, build the record, wait for the disk, send what the cache
// still holds, then cache and post the new completion. Retries come last, and only for a failure
// that is neither maintenance nor a lost connection.
engine::Task<> SaveUserData::FinishRoutine(std::shared_ptr<Profile> profile, std::vector<std::shared_ptr<Profile>> profiles)
{
    auto alive = _alive;
    if (saveProgressGame) {
        SetSaveGame(CurrentRoomId(), CurrentGameId());
        SaveToLocalComplete();
    }
    // Taken now: the room and the game may change while the record is being written.
    const bool loggedIn = IsLoggedIn();
    // Filled exactly when there is a login and a profile, and both are checked again before it is
    // dereferenced. CreateCompleteData also adds the game to the profile's packs, so it must run
    // only once per finish.
    std::optional<CompleteData> made;
    if (loggedIn && profile) made = CreateCompleteData(profile);
    if (saveProgressGame) {
        // The play counts once its record is on the disk: a kill from here on keeps it.
        auto stored = WaitForWrites();
        co_await stored;
        if (!*alive) co_return;
    }
    if (!loggedIn) {
        engine::Log::Info("Not logged in - do not send Complete!");
        co_return;
    }
    if (!profile) {
        engine::Log::Warning("SaveUserData: no child profile is selected; the completion is not sent");
        co_return;
    }
    CompleteData record = std::move(*made);

    auto sync = TryToSyncProgress(profiles);
    auto [synced, error] = co_await sync;
    if (!*alive) co_return;
    // A sync that failed without an error text, for example because the cache was empty or the
    // connection stayed away, does not stop here: the new completion goes on to be cached and
    // posted.
    if (!synced && error && !error->empty()) {
        // The new completion waits in the cache for the next finish instead of being lost.
        CacheCompleteData(record);
        // TryToSyncProgress reports maintenance as the status number in text form, so the
        // comparison is between texts.
        if (*error == std::to_string(ErrorCodes::ServiceDownForMaintenance)) {
            AddMaintenanceRequest();
        } else {
            auto dialog = Native::NativeDialogUtils::ShowDialogAsync("", *error, Native::NativeDialogUtils::s_OK);
            co_await dialog;
        }
        co_return;
    }

    // Cached before the post, so that a failed or interrupted request still leaves the completion
    // in the cache. The entry is taken out only once the server has accepted it.
    CacheCompleteData(record);
    // What is posted is the account's whole entry: a finish that overlaps an earlier one's post
    // has been merged into it.
    CompleteData posted = FindCacheEntry() ? FindCacheEntry()->data : record;
    ApiResult<std::string> answer;
    if (IsInternetWorking() && _apiGamesService) {
        auto post = _apiGamesService->Complete(posted);
        answer = co_await post;
        if (!*alive) co_return;
    }
    if (answer.success) {
        engine::Log::Info("Complete status: " + std::to_string(answer.response ? answer.response->status : 0));
        // Passing the posted copy lets the removal notice a completion merged in during the
        // request.
        RemoveCacheCompleteData(&posted);
        co_return;
    }
    if (IsMaintenance(answer)) {
        AddMaintenanceRequest();
        co_return;
    }
    engine::Log::Error("Failed to save progress: " + ErrorText(answer));
    // Without a connection nothing is retried now and the entry simply stays cached. After
    // maintenance the return above skips the retries too.
    if (IsInternetWorking()) {
        auto resave = Resave(std::move(posted));
        co_await resave;
    }
}

// Posts the same record up to three times behind the screen blocker. It stops early on success, on
// maintenance, when the connection does not come back or when this object is gone; unless a post
// succeeds, the cache entry stays.
engine::Task<> SaveUserData::Resave(CompleteData record)
{
    auto alive = _alive;
    // A local copy, because the request is withdrawn after the loop, when this object and its
    // members may no longer exist.
    auto blocker = _screenBlocker;
    engine::Log::Error("Trying to save progres again!");
    if (blocker) blocker->AddShowRequest(s_resaveTag);
    try {
        for (int attempt = 1; attempt <= 3 && _apiGamesService; ++attempt) {
            auto online = WaitForInternet();
            // False may also mean that the object was destroyed during the wait. Breaking out is
            // fine either way, since only locals are used after the loop.
            if (!co_await online) break;
            auto post = _apiGamesService->Complete(record);
            auto answer = co_await post;
            if (!*alive) break;
            if (answer.success) {
                RemoveCacheCompleteData(&record);
                break;
            }
            if (IsMaintenance(answer)) {
                AddMaintenanceRequest();
                break;
            }
            engine::Log::Error("Failed to resave progress: " + ErrorText(answer));
            // The pause grows with the attempt: 2 seconds after the first failure, 4 after the
            // second.
            auto pause = engine::Tasks::Delay(2.0f * float(attempt), engine::DelayType::UnscaledDeltaTime);
            co_await pause;
            if (!*alive) break;
        }
    } catch (...) {
        // An exception from a request would otherwise skip the removal below and leave the screen
        // blocked. It is thrown on after the clean-up.
        if (blocker) blocker->RemoveShowRequest(s_resaveTag);
        throw;
    }
    if (blocker) blocker->RemoveShowRequest(s_resaveTag);
}

// Adds the current game to the local record and queues the write, which FinishRoutine then waits
// for. With no current room nothing is recorded, not even the game.
void SaveUserData::SaveToLocalComplete()
{
    const std::string roomId = CurrentRoomId();
    if (roomId.empty()) return;
    const std::string gameId = CurrentGameId();
    CompleteData& record = _localData.completeData;
    if (currentTypeRoom == TypeRoom::LearningPath && saveProgressGame) {
        int count = 0;
        // With no learning room open the count stays 0, which can create a story entry but cannot
        // lower an existing one.
        if (auto room = OpenLearningRoom::room)
            count = GetCountCompletedStoryGames(roomId, room->GetGamesWithoutEndless());
        const int story = CurrentStoryId();
        record.currentStoryId = story;
        if (!record.stories) record.stories.emplace();
        auto entry = std::find_if(record.stories->begin(), record.stories->end(),
                                  [&](const StoryData& s) { return s.id == story; });
        // The stored count only rises: with 5 stored, a count of 3 changes nothing and 6 replaces
        // it.
        if (entry == record.stories->end()) record.stories->push_back({story, count});
        else if (entry->completedGames < count) entry->completedGames = count;
    } else if (currentTypeRoom == TypeRoom::KidsZone || currentTypeRoom == TypeRoom::Educators) {
        auto packs = ReadPackGamesText(record.packGames);
        // Repeats are kept on purpose: playing the same game twice lists it twice, and the merge
        // of save files counts them.
        packs[roomId].push_back(gameId);
        record.packGames = WritePackGamesText(packs);
    }
    if (!record.games) record.games.emplace();
    record.games->push_back(gameId);
    WriteLocal();
}

// Describes a single finish from the account's room and story, while SaveToLocalComplete adds to
// the local save's running record. On the learning path with saving off, it carries only the child
// and the game.
CompleteData SaveUserData::CreateCompleteData(const std::shared_ptr<Profile>& profile)
{
    CompleteData record;
    record.profileUUID = profile ? profile->uuid : std::nullopt;
    const std::string roomId = _profileData.currentRoomId;
    const std::string gameId = CurrentGameId();
    if (currentTypeRoom == TypeRoom::LearningPath) {
        if (saveProgressGame) {
            const int story = _profileData.currentStoryId;
            int count = 0;
            if (auto room = OpenLearningRoom::room)
                count = GetCountCompletedStoryGames(roomId, room->GetGamesWithoutEndless());
            engine::Log::Info("Completed story games: " + std::to_string(count));
            record.currentStoryId = story;
            record.stories = std::vector<StoryData>{{story, count}};
        }
    } else if (!roomId.empty() && profile) {
        auto packs = ReadPackGamesText(profile->packGames);
        packs[roomId].push_back(gameId);
        // Changes the caller's profile too, so the game shows in its packs before any server
        // answer. The record then carries the profile's whole pack text, not just this game.
        profile->packGames = WritePackGamesText(packs);
        record.packGames = profile->packGames;
    }
    record.games = std::vector<std::string>{gameId};
    return record;
}

// Keeps at most one entry for the signed-in account: a first completion is added, one of the same
// child is merged, and one of another child takes its place. Adding can move the entries, so
// pointers from FindCacheEntry taken earlier must not be used afterwards.
void SaveUserData::CacheCompleteData(const CompleteData& data)
{
    CompleteDataCached* entry = FindCacheEntry();
    if (!entry) {
        _profileData.completeDataCache.push_back({AccountUuid(), data});
    } else if (entry->data.profileUUID == data.profileUUID) {
        MergeCompleteData(entry->data, data);
    } else {
        // One entry per account: a completion of another child replaces it.
        engine::Log::Error("Cached copmlete data was overriden!");
        entry->data = data;
    }
    WriteAccount();
}

// With null the account's entry goes whatever it holds. Otherwise it goes only if it still equals
// what was posted: if {a} was posted and the entry has grown to {a, b}, it stays, so b is not
// lost.
void SaveUserData::RemoveCacheCompleteData(const CompleteData* posted)
{
    const std::string account = AccountUuid();
    auto& cache = _profileData.completeDataCache;
    auto entry = std::find_if(cache.begin(), cache.end(), [&](const CompleteDataCached& e) { return e.accountUUID == account; });
    if (entry == cache.end()) return;
    // A completion merged in while the post was under way has not reached the server yet.
    if (posted && !SameRecord(entry->data, *posted)) return;
    cache.erase(entry);
    WriteAccount();
}

// ---------------------------------------------------------------- the sync of the cache

engine::Task<std::pair<bool, std::optional<std::string>>> SaveUserData::TryToSyncProgress(
    std::vector<std::shared_ptr<Profile>> profiles)
{
    // The result pairs success with an optional error: true means sent, false with no error means
    // nothing to send, no connection or no tries left, and false with a text means maintenance.
    // Checking for work before the blocker goes up avoids blocking the screen for nothing.
    if (_profileData.completeDataCache.empty() || !RefreshCahcedData(profiles)) co_return UploadResult(false, std::nullopt);
    auto alive = _alive;
    auto blocker = _screenBlocker;
    if (blocker) blocker->AddShowRequest(s_syncTag);
    engine::Log::Info("Sync progress start");
    bool synced = false;
    std::optional<std::string> error;
    try {
        for (int attempt = 1; attempt <= SyncTries && _apiGamesService; ++attempt) {
            auto online = WaitForInternet();
            if (!co_await online) break;
            if (!*alive) co_return UploadResult(false, std::nullopt);
            // Looked up and trimmed again on each attempt, since the wait gave other code the
            // chance to change the cache, and an older pointer might no longer be valid.
            CompleteDataCached* entry = RefreshCahcedData(profiles);
            if (!entry) break;
            // Copied because another account may sign in while the request is under way; the
            // removal below must hit the account that was posted, not the current one.
            const std::string account = entry->accountUUID;
            CompleteData posted = entry->data;
            auto post = _apiGamesService->Complete(posted);
            auto answer = co_await post;
            if (!*alive) co_return UploadResult(false, std::nullopt);
            if (answer.success) {
                auto& cache = _profileData.completeDataCache;
                // An entry that grew during the post no longer equals posted and stays for a later
                // sync, though this one still counts as successful.
                std::erase_if(cache, [&](const CompleteDataCached& e) {
                    return e.accountUUID == account && SameRecord(e.data, posted);
                });
                WriteAccount();
                synced = true;
                break;
            }
            if (IsMaintenance(answer)) {
                error = std::to_string(ErrorCodes::ServiceDownForMaintenance);
                break;
            }
            engine::Log::Error("Failed to sync progress: " + ErrorText(answer));
            // No pause after the last try, as nothing would follow it.
            if (attempt == SyncTries) break;
            auto pause = engine::Tasks::Delay(1.0f, engine::DelayType::UnscaledDeltaTime);
            co_await pause;
            if (!*alive) co_return UploadResult(false, std::nullopt);
        }
    } catch (...) {
        if (blocker) blocker->RemoveShowRequest(s_syncTag);
        throw;
    }
    engine::Log::Info("Sync progress end");
    if (blocker) blocker->RemoveShowRequest(s_syncTag);
    co_return UploadResult(synced, error);
}

// Trims the signed-in account's entry in place to what goes beyond the matching profile, and
// returns null if there is no entry or nothing worth sending is left. Running it twice on the same
// profile gives the same entry, which matters because the sync calls it once up front and again
// before each post. It writes the account file only when it drops the entry.
CompleteDataCached* SaveUserData::RefreshCahcedData(const std::vector<std::shared_ptr<Profile>>& profiles)
{
    CompleteDataCached* entry = FindCacheEntry();
    if (!entry) return nullptr;
    CompleteData& record = entry->data;
    // Stays null when no listed profile has the record's child. Nothing is then known to compare
    // with, so no story is dropped and the games of each are counted from 0.
    const Profile* profile = nullptr;
    for (const auto& p : profiles)
        if (p && p->uuid == record.profileUUID) profile = p.get();

    if (record.stories) {
        auto& stories = *record.stories;
        // Goes backwards because erasing shifts the later stories down; walking forwards would
        // skip the one after each erased story. The test runs before the decrement, so the
        // unsigned index does not wrap inside the loop.
        for (size_t i = stories.size(); i-- > 0;) {
            StoryData& cached = stories[i];
            int known = 0;
            if (profile) {
                auto server = std::find_if(profile->stories.begin(), profile->stories.end(),
                                           [&](const Story& s) { return s.id == cached.id; });
                if (server != profile->stories.end()) {
                    // A story the profile already has at the same or a higher count adds nothing:
                    // with 5 there and 4 cached it is removed.
                    if (server->completedGames >= cached.completedGames) {
                        stories.erase(stories.begin() + std::ptrdiff_t(i));
                        continue;
                    }
                    known = server->completedGames;
                }
            }
            RoomLearningData* room = nullptr;
            try {
                if (_roomsDatabase) room = &_roomsDatabase->GetLearningRoom(UploadRoomOfStory(cached.id));
            } catch (const std::exception&) {
                engine::Log::Warning("SaveUserData: no learning room " + UploadRoomOfStory(cached.id) +
                                     "; its story is sent as it is");
            }
            // A story whose room cannot be found keeps its count, but no game ids are added for
            // it.
            if (!room) continue;
            const auto& games = room->GetGamesWithoutEndless();
            // The count is used as a position in the room's list, so it is capped to keep the
            // index below in range.
            cached.completedGames = std::min(cached.completedGames, int(games.size()));
            if (!record.games) record.games.emplace();
            // Adds the ids between the known count and the cached one. With 2 known, 4 cached and
            // three games in the room, the cap gives 3 and only games[2] is added. The max keeps a
            // negative count from becoming an index.
            for (int n = std::max(known, 0); n < cached.completedGames; ++n) AppendUnique(*record.games, games[size_t(n)].gameId);
        }
        if (stories.empty()) record.currentStoryId = 0;
    }

    bool packsChanged = false;
    // Begins with the profile's packs and adds what only the cache has. With [a] in the profile
    // and [a, b] cached, the room becomes [a, b] and b also joins the record's games.
    auto merged = profile ? ReadPackGamesText(profile->packGames) : PackGamesMap();
    for (const auto& [room, games] : ReadPackGamesText(record.packGames)) {
        if (games.empty()) continue;
        auto& list = merged[room];
        for (const auto& id : games) {
            if (std::find(list.begin(), list.end(), id) != list.end()) continue;
            list.push_back(id);
            if (!record.games) record.games.emplace();
            AppendUnique(*record.games, id);
            packsChanged = true;
        }
    }
    // The text sent is the full union rather than just the additions. With no additions the field
    // is cleared, which the check below reads as no packs to send.
    if (packsChanged) record.packGames = WritePackGamesText(merged);
    else record.packGames.reset();

    const bool noStory = !record.stories || record.stories->empty();
    // Game ids alone do not keep an entry: without a story or a pack left it is dropped, even if
    // games is filled.
    if (noStory && !record.packGames) {
        engine::Log::Info("Cached complete data is outdated");
        // A copy is needed because entry points into the vector being erased from, and erase_if
        // moves elements while it compares them.
        const std::string account = entry->accountUUID;
        std::erase_if(_profileData.completeDataCache, [&](const CompleteDataCached& e) { return e.accountUUID == account; });
        WriteAccount();
        return nullptr;
    }
    return entry;
}

// ---------------------------------------------------------------- sign-in and registration

engine::Task<std::pair<bool, std::optional<std::string>>> SaveUserData::LoadRemote(bool useCachedData)
{
    auto alive = _alive;
    // The sync below reads its cache from this new _profileData, so what CreateNewWithoutProgress
    // carries over decides what can still be sent.
    _profileData = CreateNewWithoutProgress();
    std::vector<std::shared_ptr<Profile>> profiles;
    if (_userProfilesService) profiles = _userProfilesService->Profiles();
    auto sync = TryToSyncProgress(profiles);
    auto [synced, error] = co_await sync;
    if (!*alive) co_return UploadResult(false, std::nullopt);
    // Maintenance ends the load here. A sync that merely had nothing to send or could not connect
    // goes on.
    if (!synced && error && !error->empty()) co_return UploadResult(false, error);
    // Once cached progress has reached the server, the profiles held in memory are older than the
    // server's, so they are downloaded even if the caller asked for the cached ones.
    if (synced && useCachedData) {
        useCachedData = false;
        engine::Log::Info("Cached complete data synced - reloading profiles");
    }
    if (!useCachedData) {
        bool downloaded = false;
        if (_userProfilesService) {
            auto download = _userProfilesService->DownloadProfilesAsync();
            downloaded = co_await download;
            if (!*alive) co_return UploadResult(false, std::nullopt);
        }
        // Also reached when there is no profiles service at all, since nothing was downloaded then
        // either.
        if (!downloaded) {
            engine::Log::Error("Failed to update profile data!");
            co_return UploadResult(false, std::string("Failed to update profile data!"));
        }
    }
    const std::string account = AccountUuid();
    // The labels belong to one account; they are kept when the same account signs in again and
    // cleared for any other.
    if (_profileData.newLabeslAccoundUuid != account) {
        _profileData.newLabeslAccoundUuid = account;
        _profileData.newLables.clear();
    }
    if (auto current = _userProfilesService ? _userProfilesService->Current() : nullptr) {
        _profileData.currentStoryId = current->currentStoryId;
        // The current room follows from the story, so story 3 sets both the current room and the
        // learning room to "Room 3".
        _profileData.currentRoomId = UploadRoomOfStory(current->currentStoryId);
        _profileData.currentLearningRoomId = _profileData.currentRoomId;
        for (const auto& story : current->stories) {
            std::vector<std::string> games;
            // A room missing from the catalogue costs only that story its list of games; the
            // others are still filled in.
            try {
                games = GetIdRoomStory(UploadRoomOfStory(story.id), story.completedGames);
            } catch (const std::exception&) {
                engine::Log::Warning("SaveUserData: no learning room " + UploadRoomOfStory(story.id) + "; its games are not listed");
                continue;
            }
            _profileData.games.push_back({UploadRoomOfStory(story.id), std::move(games)});
        }
        for (const auto& [room, games] : ReadPackGamesText(current->packGames))
            _profileData.games.push_back({room, games});
    }
    // Written once, after the lists are complete. With no current profile the load still succeeds,
    // with no stories or packs added.
    WriteAccount();
    co_return UploadResult(true, std::nullopt);
}

engine::Task<std::pair<bool, std::optional<std::string>>> SaveUserData::SendCompleteLocalProgress(
    std::shared_ptr<Profile> profile)
{
    auto alive = _alive;
    // Having nothing to send counts as success, so callers need no special case for it.
    if (!HasLocalProgress()) {
        engine::Log::Info("There is no local progress to save");
        co_return UploadResult(true, std::nullopt);
    }
    // A reference, so what is filled in below also becomes part of _localData and is there for the
    // copy and the writes after a successful post.
    CompleteData& record = _localData.completeData;
    record.profileUUID = profile ? profile->uuid : std::nullopt;
    const auto& onboarding = _localData.onboardingLocalProfile;
    // For the profile made during onboarding, games and stories are rebuilt from the profile
    // itself instead of from what the local record had gathered.
    if (profile && onboarding && profile->uuid == onboarding->uuid) {
        if (!record.packGames) record.packGames = WritePackGamesText({});
        if (!record.stories) record.stories.emplace();
        // emplace replaces a list that is already there with an empty one, so the ids from before
        // are gone and only the profile's pack games get in.
        record.games.emplace();
        for (const auto& [room, games] : ReadPackGamesText(profile->packGames))
            for (const auto& id : games) AppendUnique(*record.games, id);
        record.stories->clear();
        for (const auto& story : profile->stories) record.stories->push_back({story.id, story.completedGames});
    }
    ApiResult<std::string> answer;
    if (_apiGamesService) {
        auto post = _apiGamesService->Complete(record);
        answer = co_await post;
        if (!*alive) co_return UploadResult(false, std::nullopt);
    }
    if (answer.success) {
        // Copied before both writes, so that the files on disk include the result.
        CopyFrom(_profileData, &_localData);
        WriteAccount();
        WriteLocal();
        if (profile) {
            // Brings the profile in memory up to date with the packs just sent, without a new
            // download. Ids it already lists are not repeated.
            auto packs = ReadPackGamesText(profile->packGames);
            for (const auto& [room, games] : ReadPackGamesText(_localData.completeData.packGames)) {
                auto& list = packs[room];
                for (const auto& id : games) AppendUnique(list, id);
            }
            profile->packGames = WritePackGamesText(packs);
        }
        co_return UploadResult(true, std::nullopt);
    }
    engine::Log::Error("Failed to send local progress");
    // Unlike FinishRoutine, this raises no maintenance request; the caller gets the status number
    // as text and has to act on it.
    if (IsMaintenance(answer)) co_return UploadResult(false, std::to_string(ErrorCodes::ServiceDownForMaintenance));
    co_return UploadResult(false, ErrorText(answer));
}

} // namespace Velmora
