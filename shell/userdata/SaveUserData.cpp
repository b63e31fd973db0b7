/*
 * Keeps two progress sets in memory, one for the device and one for the signed-in account, and
 * stores each in its own JSON file. Queries and updates of progress pick the set by the sign-in
 * state, while the device's profiles and the onboarding profile stay in the local set. An update
 * changes memory first, then hands a snapshot to the background writer, which merges it with what
 * the file holds by then. That merge needs a base, the state this store last read or wrote, which
 * the frame thread and the writer share under a mutex. Load and ClearAll wait for pending writes
 * before they touch a file, then reset the base.
 */
#include "shell/userdata/SaveUserData.h"

#include "shell/userdata/ICurrentGame.h"
#include "shell/userdata/SaveUserDataMerge.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/catalogue/CategoryBar.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/services/IInternetManager.h"
#include "shell/accounts/JsonCodec.h"

#include "engine/async/Delay.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Velmora {

namespace {

std::string SaveUserDataLower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// `lowerId` must already be lower case; only the stored id is lowered here. "Game7" matches
// "game7", but would never match "Game7" passed as `lowerId`. The size check comes first and
// spares a string copy for most mismatches.
bool SaveUserDataSameId(const std::string& stored, const std::string& lowerId)
{
    return stored.size() == lowerId.size() && SaveUserDataLower(stored) == lowerId;
}

// "localdata" becomes localdata.json in the app's persistent data folder. Reads, writes and
// deletes must all take the path from here, since the wait for background writes is keyed by it.
std::filesystem::path SaveUserDataPath(const char* name)
{
    return engine::Application::PersistentDataPath() / (std::string(name) + ".json");
}

std::string RoomOfStory(int story) { return "Room " + std::to_string(story); }

// Room ids are compared exactly, case included, unlike game ids. The pointer goes into
// `data.games`, so it is valid only until that list changes.
const DataSaveGame* FindRoom(const Data& data, const std::string& roomId)
{
    for (const auto& entry : data.games)
        if (entry.roomId == roomId) return &entry;
    return nullptr;
}

// An empty text counts as blank too.
bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// A save file holds per-room game lists, a few profiles and one cached completion per account:
// years of play take well under a megabyte.
constexpr std::size_t SaveFileCap = std::size_t(16) << 20;

// Reads one save file; nothing when it is missing or damaged (kept aside, logged). A file this
// run may not read is not damaged: it is left as it is, said once (`unreadable` tells it was
// so already), and `unreadable` set, so that nothing is written over it.
template <class T, class Read>
std::optional<T> LoadSaveFile(const char* name, Read read, bool& unreadable)
{
    const auto path = SaveUserDataPath(name);
    // What is still being written is what is read.
    engine::BackgroundWrites::Wait(path);
    // A finish whose write was cut off between its temporary file and the rename is not lost.
    // Read with the file's cap and judged as the load below judges the file.
    engine::Files::TakeNewerTemporary(path, SaveFileCap, [&](std::string_view text) {
        try {
            // Run only to see whether the text parses; the result is dropped, and the file is read
            // again below.
            read(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }, "SaveUserData");
    auto stored = engine::Files::ReadStored(path, SaveFileCap, "SaveUserData");
    if (stored.outcome == engine::Files::StoredText::Outcome::Unreadable) {
        if (!unreadable)
            engine::Log::Error("SaveUserData: cannot read " + path.string() +
                               "; it is left as it is and this run's changes to it are kept in memory only");
        unreadable = true;
        return std::nullopt;
    }
    unreadable = false;
    if (!stored.IsRead()) return std::nullopt;
    try {
        T data = read(stored.text);
        // The learning room is derived from the story number, whatever the file says: story 3
        // gives "Room 3". The two therefore agree after each load.
        data.currentLearningRoomId = RoomOfStory(data.currentStoryId);
        return data;
    } catch (const std::exception&) {
        // The parser's message quotes the file, which holds children's names: not logged.
        engine::Files::KeepAside(path, "SaveUserData", "not a save file of this app");
        return std::nullopt;
    }
}

} // namespace

// For each file: what this store last wrote there (or read), and what a write on its way holds.
// Writes of one file are composed in turn on the writer thread, each over the one before it.
struct SaveUserDataWritten {
    template <class T>
    struct Of {
        // `stored` is the last state known to be on disk; `composing` is set from the moment a
        // write's text is made until its outcome arrives. A write composed in between must build
        // on the one before it, so Base() prefers `composing`.
        T stored;
        std::optional<T> composing;
        const T& Base() const { return composing ? *composing : stored; }
    };
    std::mutex mutex;
    Of<LocalData> local;
    Of<ProfileData> account;
};

// The shared record is made in each constructor, because Load, Write and ClearAll use it without a
// null check.
SaveUserData::SaveUserData() : _written(std::make_shared<SaveUserDataWritten>()) {}

SaveUserData::SaveUserData(std::shared_ptr<IApiGamesService> apiGamesService,
                           std::shared_ptr<IUserAccountService> userAccountService,
                           std::shared_ptr<RoomsDatabase> roomsDatabase, std::shared_ptr<IScreenBlocker> screenBlocker,
                           std::shared_ptr<IInternetManager> internetManager,
                           std::shared_ptr<IMaintenanceMode> maintenanceMode, std::shared_ptr<ICurrentGame> currentGame)
    : _apiGamesService(std::move(apiGamesService)),
      _userAccountService(std::move(userAccountService)),
      _roomsDatabase(std::move(roomsDatabase)),
      _screenBlocker(std::move(screenBlocker)),
      _internetManager(std::move(internetManager)),
      _maintenanceMode(std::move(maintenanceMode)),
      _currentGame(std::move(currentGame)),
      _written(std::make_shared<SaveUserDataWritten>())
{
}

// Passes no current game and keeps the container's address instead, so CurrentGameId() can resolve
// it later. The container is not owned and must outlive the store's use of it.
SaveUserData::SaveUserData(std::shared_ptr<IApiGamesService> apiGamesService,
                           std::shared_ptr<IUserAccountService> userAccountService,
                           std::shared_ptr<RoomsDatabase> roomsDatabase, std::shared_ptr<IScreenBlocker> screenBlocker,
                           std::shared_ptr<IInternetManager> internetManager,
                           std::shared_ptr<IMaintenanceMode> maintenanceMode, engine::di::Container& container)
    : SaveUserData(std::move(apiGamesService), std::move(userAccountService), std::move(roomsDatabase),
                   std::move(screenBlocker), std::move(internetManager), std::move(maintenanceMode), nullptr)
{
    _container = &container;
}

// The flag lives on the heap, so whoever holds a copy of the pointer can still read it after the
// store is destroyed.
SaveUserData::~SaveUserData() { *_alive = false; }

// The pointer is not owned, and a later call replaces it.
void SaveUserData::SetProfilesService(IUserProfilesService* userProfilesService)
{
    _userProfilesService = userProfilesService;
}

bool SaveUserData::IsLoggedIn() const { return _userAccountService && _userAccountService->IsLoggedIn(); }

// An empty string stands both for no account service and for an account without a uuid.
std::string SaveUserData::AccountUuid() const
{
    return _userAccountService ? _userAccountService->UUID().value_or(std::string()) : std::string();
}

bool SaveUserData::IsInternetWorking() const { return _internetManager && _internetManager->IsInternetWorking(); }

std::string SaveUserData::CurrentGameId() const
{
    // A game service given at construction wins. Otherwise the weak pointer is tried, and the
    // container is asked again whenever that has expired or was never set, so a failed lookup is
    // not remembered. The id is returned by value because the service may be released when this
    // returns.
    if (_currentGame) return _currentGame->CurrentGameId();
    auto currentGame = _resolvedCurrentGame.lock();
    if (!currentGame && _container) {
        currentGame = _container->TryResolve<ICurrentGame>();
        _resolvedCurrentGame = currentGame;
    }
    return currentGame ? currentGame->CurrentGameId() : std::string();
}

// Don't keep the reference across a sign-in or sign-out: it would go on pointing at the set that
// is no longer active. Write() also relies on getting this very object and not a copy.
Data& SaveUserData::GetActiveData()
{
    if (IsLoggedIn()) return _profileData;
    return _localData;
}

const Data& SaveUserData::GetActiveData() const
{
    if (IsLoggedIn()) return _profileData;
    return _localData;
}

const std::string& SaveUserData::CurrentRoomId() const { return GetActiveData().currentRoomId; }
// The change stays in memory until something else writes this set, such as SetSaveGame or Save.
void SaveUserData::SetCurrentRoomId(std::string roomId) { GetActiveData().currentRoomId = std::move(roomId); }
const std::string& SaveUserData::CurrentLearningRoomId() const { return GetActiveData().currentLearningRoomId; }
void SaveUserData::SetCurrentLearningRoomId(std::string roomId) { GetActiveData().currentLearningRoomId = std::move(roomId); }
int SaveUserData::CurrentStoryId() const { return GetActiveData().currentStoryId; }
void SaveUserData::SetCurrentStoryId(int storyId) { GetActiveData().currentStoryId = storyId; }

// Looks at the local set even while a parent is signed in. A list that is present but empty counts
// as no progress.
bool SaveUserData::HasLocalProgress() const
{
    const auto& record = _localData.completeData;
    return (record.games && !record.games->empty()) || (record.stories && !record.stories->empty()) ||
           (record.packGames && !record.packGames->empty());
}

// ---------------------------------------------------------------- writing

namespace {

// The set's file text: what the file holds now with this store's changes since `written` folded
// in; the set alone when the file is missing or is not a save file.
template <class T>
using WrittenOf = SaveUserDataWritten::Of<T> SaveUserDataWritten::*;

// Builds the function that the writer calls with the file's current text. `mine` is a snapshot, so
// the frame thread may go on changing the live set meanwhile, and `written` is shared, so the
// function still works if the store is destroyed first. `base` picks the local or the account half
// of the record.
template <class T>
engine::Files::Compose MergeInto(T mine, std::shared_ptr<SaveUserDataWritten> written, WrittenOf<T> base)
{
    return [mine = std::move(mine), written = std::move(written), base](const std::optional<std::string>& onDisk) {
        std::optional<T> disk;
        if (onDisk) {
            // Text that does not parse leaves `disk` empty, and the snapshot is then written
            // alone.
            try {
                disk = Json::Read<T>(*onDisk);
            } catch (const std::exception&) {
            }
        }
        // Taken only after the parse, which needs nothing shared, so the frame thread is not held
        // up by it.
        std::lock_guard lock(written->mutex);
        auto& file = (*written).*base;
        auto text = Json::Write(disk ? SaveUserDataMerge::Merge(file.Base(), mine, *disk) : mine);
        // From here until the outcome arrives, the next write of this file measures its changes
        // from this snapshot.
        file.composing = mine;
        return std::optional<std::string>(std::move(text));
    };
}

} // namespace

// Tells the sets apart by address, so `data` must be _localData or _profileData itself; a copy of
// the local set would be written to the account's file. Returns once the write is queued, and a
// failure is only logged.
void SaveUserData::Write(const Data& data)
{
    const bool local = &data == &_localData;
    // A file this run cannot read stays as it is: the set lives in memory until the run ends.
    if (local ? _localUnreadable : _accountUnreadable) return;
    const char* name = local ? LocalDataFile : UserDataFile;
    // Captures the name and not the store, since the outcome may arrive after the store is gone.
    auto outcome = [name](bool written) {
        if (!written)
            engine::Log::Error(std::string("SaveUserData: could not write ") + name + ".json; the change is kept in memory");
    };
    // `mine` is taken by value, which makes the snapshot. One copy goes into the merge and another
    // into the callback that records the outcome.
    auto write = [&](auto mine, auto base) {
        auto compose = MergeInto(mine, _written, base);
        return engine::BackgroundWrites::WriteMergedTracked(
            SaveUserDataPath(name), std::move(compose),
            [outcome, mine = std::move(mine), written = _written, base](bool stored) {
                outcome(stored);
                std::lock_guard lock(written->mutex);
                auto& file = (*written).*base;
                file.composing.reset();
                // The base becomes this store's own snapshot and not the merged text. Had the
                // merged text been kept, entries another app added would be in the base but not in
                // the next snapshot, and would look like deletions by this store.
                if (stored) file.stored = mine; // else the next write folds in these changes too
            });
    };
    if (local) _localWrite = write(_localData, &SaveUserDataWritten::local);
    else _accountWrite = write(_profileData, &SaveUserDataWritten::account);
}

engine::Task<> SaveUserData::WaitForWrites()
{
    // Holds copies of the handles as they are now, so a write queued later is not waited for. A
    // file that has not been written yet counts as done.
    auto stored = [local = _localWrite, account = _accountWrite] {
        return (!local || local->Done()) && (!account || account->Done());
    };
    if (stored()) co_return;
    auto wait = engine::Tasks::WaitUntil(stored);
    co_await wait;
}

void SaveUserData::WriteLocal() { Write(_localData); }
void SaveUserData::WriteAccount() { Write(_profileData); }

// ---------------------------------------------------------------- progress

namespace {
// Lowers the wanted id once and then compares it with each stored one, so ids that an older file
// holds in mixed case still match.
bool RoomHolds(const DataSaveGame& room, const std::string& gameId)
{
    const std::string id = SaveUserDataLower(gameId);
    return std::any_of(room.games.begin(), room.games.end(),
                       [&](const std::string& stored) { return SaveUserDataSameId(stored, id); });
}
} // namespace

bool SaveUserData::CheckSaveGame(const std::string& roomId, const std::string& gameId) const
{
    const DataSaveGame* room = FindRoom(GetActiveData(), roomId);
    return room && RoomHolds(*room, gameId);
}

// Adds the game's lowered id to the room, and creates the room's entry on its first game. A repeat
// such as "Game7" after "game7" returns early, so it neither grows the list nor causes a write.
void SaveUserData::SetSaveGame(const std::string& roomId, const std::string& gameId)
{
    Data& data = GetActiveData();
    const std::string id = SaveUserDataLower(gameId);
    auto room = std::find_if(data.games.begin(), data.games.end(),
                             [&](const DataSaveGame& entry) { return entry.roomId == roomId; });
    if (room == data.games.end()) {
        data.games.push_back({roomId, {id}});
    } else {
        if (std::any_of(room->games.begin(), room->games.end(),
                        [&](const std::string& stored) { return SaveUserDataSameId(stored, id); }))
            return;
        room->games.push_back(id);
    }
    Write(data);
}

int SaveUserData::CountCompletedPageGames(const CategoryPage& page) const
{
    // The room is found once for the page, not once for each of its games.
    const DataSaveGame* room = FindRoom(GetActiveData(), ToString(page.SubCategory));
    if (!room) return 0;
    int count = 0;
    // The bool adds 0 or 1. With a and c stored, a page of A, B and C gives 2. The count follows
    // the page, so stored games that the page does not list are left out.
    for (const auto& entry : page.GameDatas) count += RoomHolds(*room, entry.gameId);
    return count;
}

// Counts as CountCompletedPageGames does, but for a given room id and list; a room without an
// entry gives 0.
int SaveUserData::GetCountCompletedStoryGames(const std::string& roomId,
                                              const std::vector<GameDataRoomLearning>& games) const
{
    const DataSaveGame* room = FindRoom(GetActiveData(), roomId);
    if (!room) return 0;
    int count = 0;
    for (const auto& game : games) count += RoomHolds(*room, game.gameId);
    return count;
}

// Adds up the counts in the profile itself, not the store's game lists: stories with 3 and 4
// completed games give 7.
int SaveUserData::CheckPassedLearningPatch(const std::shared_ptr<Profile>& profile) const
{
    if (!profile) return 0;
    int sum = 0;
    for (const auto& story : profile->stories) sum += story.completedGames;
    return sum;
}

bool SaveUserData::CheckNewLabel(const std::string& profileUuid, const std::string& idNewLabel) const
{
    for (const auto& entry : GetActiveData().newLables) {
        if (entry.profileGuid != profileUuid) continue;
        auto value = entry.newLables.find(idNewLabel);
        // A key that is missing counts as new, as does a profile without an entry; only a stored
        // false clears the label.
        return value == entry.newLables.end() || value->second;
    }
    return true;
}

void SaveUserData::SaveNewLable(const std::string& profileUuid, const std::string& idNewLable, bool value)
{
    // Checked before the set is touched, so an empty key causes no write either.
    if (idNewLable.empty()) return;
    Data& data = GetActiveData();
    auto entry = std::find_if(data.newLables.begin(), data.newLables.end(),
                              [&](const DataSaveNewLables& e) { return e.profileGuid == profileUuid; });
    if (entry == data.newLables.end()) data.newLables.push_back({profileUuid, {{idNewLable, value}}});
    else entry->newLables[idNewLable] = value;
    Write(data);
}

bool SaveUserData::CheckTutorial(const std::string& profileUuid, const std::string& idTutorial) const
{
    for (const auto& entry : GetActiveData().tutorials) {
        if (entry.profileGuid != profileUuid) continue;
        auto value = entry.tutorials.find(idTutorial);
        // The default is the reverse of CheckNewLabel: a tutorial counts as seen only when true
        // was stored for this profile and key.
        return value != entry.tutorials.end() && value->second;
    }
    return false;
}

// Unlike SaveNewLable, this stores an empty key too, and it writes the file even when the value
// has not changed.
void SaveUserData::SaveTutorial(const std::string& profileUuid, const std::string& idTutorial, bool value)
{
    Data& data = GetActiveData();
    auto entry = std::find_if(data.tutorials.begin(), data.tutorials.end(),
                              [&](const DataSaveTutorial& e) { return e.profileGuid == profileUuid; });
    if (entry == data.tutorials.end()) data.tutorials.push_back({profileUuid, {{idTutorial, value}}});
    else entry->tutorials[idTutorial] = value;
    Write(data);
}

// Throws std::out_of_range when there is no rooms database. A `count` beyond the room's games is
// cut to what is there, so 5 asked of a room with 3 gives 3 ids; zero or a negative count gives
// none.
std::vector<std::string> SaveUserData::GetIdRoomStory(const std::string& roomId, int count)
{
    if (!_roomsDatabase) throw std::out_of_range("no learning rooms to look up " + roomId);
    const auto& games = _roomsDatabase->GetLearningRoom(roomId).GetGamesWithoutEndless();
    std::vector<std::string> ids;
    for (int i = 0; i < count && i < int(games.size()); ++i) ids.push_back(games[size_t(i)].gameId);
    return ids;
}

// ---------------------------------------------------------------- profiles of the device

void SaveUserData::SelectProfile(const std::string& uuid)
{
    _localData.profileUuid = uuid;
    WriteLocal();
}

// Replaces the device's list with copies of the given profiles, skipping null ones, so later
// changes to the shared objects do not reach the local set. Without a current profile, or when it
// has no uuid, the saved selection becomes empty.
void SaveUserData::MigrateProfilesToLocal(const std::shared_ptr<Profile>& currentProfile,
                                          const std::vector<std::shared_ptr<Profile>>& profiles)
{
    _localData.profileUuid = currentProfile ? currentProfile->uuid.value_or(std::string()) : std::string();
    _localData.profiles.clear();
    for (const auto& profile : profiles)
        if (profile) _localData.profiles.push_back(*profile);
    WriteLocal();
}

// A profile whose name is missing or only spaces counts as none here, although
// GetOnboardingProfile would still return it.
bool SaveUserData::IsOnboardingProfileIsNull() const
{
    const auto& profile = _localData.onboardingLocalProfile;
    return !profile || !profile->name || Blank(*profile->name);
}

std::optional<Profile> SaveUserData::GetOnboardingProfile() const { return _localData.onboardingLocalProfile; }

void SaveUserData::UpdateOnboardingProfile(const Profile& profile)
{
    _localData.onboardingLocalProfile = profile;
    WriteLocal();
}

// ---------------------------------------------------------------- files

SaveUserData::LoadResult SaveUserData::Load(const std::shared_ptr<Profile>& profile,
                                            const std::vector<std::shared_ptr<Profile>>& userProfiles)
{
    LoadResult result;
    // Read before LoadSaveFile, which overwrites the flag. The first failed read starts an empty
    // set; a second in a row keeps the set in memory, which by then may hold this run's progress.
    const bool localWasUnreadable = _localUnreadable;
    auto local = LoadSaveFile<LocalData>(LocalDataFile, Json::Read<LocalData>, _localUnreadable);
    // Loaded again in a run that could not read it: what the run kept in memory stands for it.
    if (!local && _localUnreadable && localWasUnreadable) local = _localData;
    if (!local) {
        if (!_localUnreadable) engine::Log::Warning("Local data save file not found");
        _localData = LocalData();
    } else {
        _localData = *local;
        bool done = false;
        // Signed in, the saved selection is used. Signed out, the onboarding profile, if there is
        // one, is listed alone and the saved profiles are left out.
        if (IsLoggedIn()) {
            result.loadedUuid = _localData.profileUuid;
        } else {
            const auto& onboarding = _localData.onboardingLocalProfile;
            result.loadedUuid = onboarding ? onboarding->uuid.value_or(std::string()) : std::string();
            if (onboarding) {
                result.loadedProfiles.push_back(std::make_shared<Profile>(*onboarding));
                result.standsIn = true;
                done = true;
            }
        }
        // The saved profiles are offered only when the caller has none of its own and no
        // onboarding profile was listed. In the same case the pack record is rebuilt from the
        // given profile, or from an empty map without one.
        if (!done && userProfiles.empty()) {
            for (const auto& p : _localData.profiles) result.loadedProfiles.push_back(std::make_shared<Profile>(p));
            auto packs = profile ? ReadPackGamesText(profile->packGames) : PackGamesMap();
            _localData.completeData.packGames = WritePackGamesText(packs);
        }
    }
    const bool accountWasUnreadable = _accountUnreadable;
    auto account = LoadSaveFile<ProfileData>(UserDataFile, Json::Read<ProfileData>, _accountUnreadable);
    if (!account && _accountUnreadable && accountWasUnreadable) account = _profileData;
    if (!account) {
        if (!_accountUnreadable) engine::Log::Warning("User profile data save file not found");
        _profileData = ProfileData();
    } else {
        _profileData = std::move(*account);
    }
    // The writer thread reads and changes the same record, so both halves are replaced under the
    // lock.
    std::lock_guard lock(_written->mutex);
    // The local base is the file as it was read, not _localData, whose pack record may have been
    // rebuilt above. That way the next write still sees the rebuilt record as a change.
    _written->local = {local ? *local : LocalData(), std::nullopt};
    _written->account = {_profileData, std::nullopt};
    return result;
}

void SaveUserData::Save()
{
    WriteLocal();
    WriteAccount();
}

// Deletes the files first, then empties the sets and the merge base. Memory is emptied even if a
// file could not be deleted; the failure is logged and that file's unreadable flag stays as it
// was.
void SaveUserData::ClearAll()
{
    for (const char* name : {LocalDataFile, UserDataFile}) {
        engine::BackgroundWrites::Wait(SaveUserDataPath(name)); // or a write still waiting brings it back
        if (!engine::Files::Remove(SaveUserDataPath(name), "SaveUserData"))
            engine::Log::Error(std::string("SaveUserData: could not delete ") + name + ".json: " + std::strerror(errno));
        else (std::string_view(name) == LocalDataFile ? _localUnreadable : _accountUnreadable) = false;
    }
    // Otherwise the next change would write everything back.
    _localData = LocalData();
    _profileData = ProfileData();
    std::lock_guard lock(_written->mutex);
    // The base must be emptied along with the sets, or the next write would compare the fresh sets
    // with records that were cleared on purpose.
    _written->local = {_localData, std::nullopt};
    _written->account = {_profileData, std::nullopt};
}

// Replaces the three lists outright and does not merge them. With a null source the target keeps
// what it has.
void SaveUserData::CopyFrom(Data& target, const Data* source)
{
    if (!source) {
        engine::Log::Error("[Data] source data is null");
        return;
    }
    target.games = source->games;
    target.tutorials = source->tutorials;
    target.newLables = source->newLables;
}

// Returns a new set and leaves _profileData alone. The cached completions are carried over because
// they may hold records that have not been uploaded yet; game lists, tutorials and labels start
// empty.
ProfileData SaveUserData::CreateNewWithoutProgress() const
{
    ProfileData fresh;
    fresh.newLabeslAccoundUuid = _profileData.newLabeslAccoundUuid;
    fresh.completeDataCache = _profileData.completeDataCache;
    return fresh;
}

} // namespace Velmora
