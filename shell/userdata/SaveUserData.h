#pragma once
#include "shell/accounts/LocalData.h"
#include "shell/accounts/Profile.h"
#include "shell/accounts/ProfileData.h"
#include "shell/catalogue/MenuIds.h"

#include "engine/async/Task.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/di/Deps.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::di {
class Container;
}

namespace Velmora {

struct CategoryPage;
struct GameDataRoomLearning;
class IApiGamesService;
class ICurrentGame;
class IInternetManager;
class IMaintenanceMode;
class IScreenBlocker;
class IUserAccountService;
class IUserProfilesService;
class RoomsDatabase;
struct SaveUserDataWritten;

// The device-side store of the child's progress: the local data set ("localdata.json", used
// while nobody is signed in) and the account data set ("userdata.json", used while a parent is
// signed in). Every query and update goes to the active set, chosen at each call.
class SaveUserData {
public:
    static constexpr const char* LocalDataFile = "localdata";
    static constexpr const char* UserDataFile = "userdata";

    // What Load found: the profiles to list and the uuid to select.
    struct LoadResult {
        std::vector<std::shared_ptr<Profile>> loadedProfiles;
        std::string loadedUuid;
        // The onboarding's profile stands in for the saved list (nobody is signed in): what is
        // listed is not the device's saved children, nor its selection theirs.
        bool standsIn = false;
    };

    using Dependencies =
        engine::di::Deps<engine::di::Optional<IApiGamesService>, engine::di::Optional<IUserAccountService>,
                         engine::di::Optional<RoomsDatabase>, engine::di::Optional<IScreenBlocker>,
                         engine::di::Optional<IInternetManager>, engine::di::Optional<IMaintenanceMode>,
                         engine::di::Container>;

    // Without services the store is signed out and uploads nothing.
    SaveUserData();
    SaveUserData(std::shared_ptr<IApiGamesService> apiGamesService, std::shared_ptr<IUserAccountService> userAccountService,
                 std::shared_ptr<RoomsDatabase> roomsDatabase, std::shared_ptr<IScreenBlocker> screenBlocker,
                 std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<IMaintenanceMode> maintenanceMode,
                 std::shared_ptr<ICurrentGame> currentGame);
    // From the container: the current game (the games service) is looked up when first needed,
    // since the games service reaches this store through the game loader and the category service.
    SaveUserData(std::shared_ptr<IApiGamesService> apiGamesService, std::shared_ptr<IUserAccountService> userAccountService,
                 std::shared_ptr<RoomsDatabase> roomsDatabase, std::shared_ptr<IScreenBlocker> screenBlocker,
                 std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<IMaintenanceMode> maintenanceMode,
                 engine::di::Container& container);
    virtual ~SaveUserData();

    // Run state of the menus and the in-game canvas; never saved.
    TypeRoom currentTypeRoom = TypeRoom::None;
    // A finished game counts as progress.
    bool saveProgressGame = true;
    // The learning-path reward to show; -1 for none.
    int indexReward = -1;
    bool endRoom = false;
    bool nextRoom = false;
    bool nextGame = false;

    // The account data set while a parent is signed in, else the local one.
    Data& GetActiveData();
    const Data& GetActiveData() const;

    // On the active data set; setting them writes nothing to disk.
    const std::string& CurrentRoomId() const;
    void SetCurrentRoomId(std::string roomId);
    const std::string& CurrentLearningRoomId() const;
    void SetCurrentLearningRoomId(std::string roomId);
    int CurrentStoryId() const;
    void SetCurrentStoryId(int storyId);
    // The device's completion record holds anything.
    bool HasLocalProgress() const;

    bool CheckSaveGame(const std::string& roomId, const std::string& gameId) const;
    // Records the game in the room; writes the active file only when the list changed.
    void SetSaveGame(const std::string& roomId, const std::string& gameId);
    int GetCountCompletedStoryGames(const std::string& roomId, const std::vector<GameDataRoomLearning>& games) const;
    // How many of a menu page's games are completed in the page's room (its sub-category's
    // name): the one count of a page that the menus and the parents' area show.
    int CountCompletedPageGames(const CategoryPage& page) const;
    // The sum of the profile's completed story games; 0 without a profile.
    int CheckPassedLearningPatch(const std::shared_ptr<Profile>& profile) const;
    // True (still new) unless false was stored for the profile and key.
    bool CheckNewLabel(const std::string& profileUuid, const std::string& idNewLabel) const;
    // Ignores an empty key; writes the active file.
    void SaveNewLable(const std::string& profileUuid, const std::string& idNewLable, bool value);
    bool CheckTutorial(const std::string& profileUuid, const std::string& idTutorial) const;
    void SaveTutorial(const std::string& profileUuid, const std::string& idTutorial, bool value);
    // The first `count` path games of the learning room, in room order.
    std::vector<std::string> GetIdRoomStory(const std::string& roomId, int count);

    // The device's copy of the child profiles (always the local data set).
    void SelectProfile(const std::string& uuid);
    void MigrateProfilesToLocal(const std::shared_ptr<Profile>& currentProfile,
                                const std::vector<std::shared_ptr<Profile>>& profiles);
    bool IsOnboardingProfileIsNull() const;
    std::optional<Profile> GetOnboardingProfile() const;
    void UpdateOnboardingProfile(const Profile& profile);

    // Reads both files.
    LoadResult Load(const std::shared_ptr<Profile>& profile, const std::vector<std::shared_ptr<Profile>>& userProfiles);
    // Writes both files.
    void Save();
    // Deletes both save files where they exist and starts both data sets afresh.
    virtual void ClearAll();
    // The profiles service registers itself when it is made.
    void SetProfilesService(IUserProfilesService* userProfilesService);

    // Records the finished game and, signed in, uploads it; returns before the upload ends.
    void OnFinish(std::shared_ptr<Profile> profile, std::vector<std::shared_ptr<Profile>> profiles);
    // Rebuilds the account data set from the server: (ok, error text).
    engine::Task<std::pair<bool, std::optional<std::string>>> LoadRemote(bool useCachedData);
    // Uploads what was played on the device while nobody was signed in: (ok, error text).
    engine::Task<std::pair<bool, std::optional<std::string>>> SendCompleteLocalProgress(std::shared_ptr<Profile> profile);

    // The upload steps, public for the tests of the finish road.
    void SaveToLocalComplete();
    CompleteData CreateCompleteData(const std::shared_ptr<Profile>& profile);
    void CacheCompleteData(const CompleteData& data);
    // Removes the account's entry only while it still holds `posted` (none: whatever it holds).
    void RemoveCacheCompleteData(const CompleteData* posted = nullptr);
    engine::Task<std::pair<bool, std::optional<std::string>>> TryToSyncProgress(
        std::vector<std::shared_ptr<Profile>> profiles);
    // The account's cache entry reconciled with the server's profiles; none when nothing is left.
    CompleteDataCached* RefreshCahcedData(const std::vector<std::shared_ptr<Profile>>& profiles);

    const LocalData& GetLocalData() const { return _localData; }
    const ProfileData& GetProfileData() const { return _profileData; }

    // How long the finish road waits for the internet before it leaves a record cached, and how
    // often the sync posts a record the server keeps refusing.
    static constexpr float OfflineWaitSeconds = 30.0f;
    static constexpr int SyncTries = 3;

private:
    bool IsLoggedIn() const;
    std::string AccountUuid() const;
    bool IsInternetWorking() const;
    std::string CurrentGameId() const;
    void WriteLocal();
    void WriteAccount();
    // Hands the set's file to the writer thread; the frame thread never waits for the disk.
    void Write(const Data& data);
    // Ends (frame by frame) once the last write of each file is on the disk or has failed.
    engine::Task<> WaitForWrites();
    // Copies the game lists of `source` into `target`; room ids and the story stay.
    static void CopyFrom(Data& target, const Data* source);
    ProfileData CreateNewWithoutProgress() const;
    CompleteDataCached* FindCacheEntry();
    engine::Task<> FinishRoutine(std::shared_ptr<Profile> profile, std::vector<std::shared_ptr<Profile>> profiles);
    engine::Task<> Resave(CompleteData record);
    // Waits for the internet, looking every millisecond, for at most OfflineWaitSeconds; true when it is back.
    engine::Task<bool> WaitForInternet();
    void AddMaintenanceRequest();

    std::shared_ptr<IApiGamesService> _apiGamesService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<RoomsDatabase> _roomsDatabase;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<ICurrentGame> _currentGame;
    // Held weakly: the games service owns, through its loader, a path back to this store.
    mutable std::weak_ptr<ICurrentGame> _resolvedCurrentGame;
    engine::di::Container* _container = nullptr;
    IUserProfilesService* _userProfilesService = nullptr;
    LocalData _localData;
    ProfileData _profileData;
    // The last write of each file; none before the first.
    std::optional<engine::BackgroundWrites::Tracked> _localWrite, _accountWrite;
    // The file of the set could not be read at load (permissions): it is left as it is and the
    // set is kept in memory only.
    bool _localUnreadable = false, _accountUnreadable = false;
    // What this store last read from or wrote to each file: another app on the same data folder
    // may write the files too, and what it changed since is folded in at each write.
    std::shared_ptr<SaveUserDataWritten> _written;
    // Keeps the store's routines from touching it once it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Velmora
