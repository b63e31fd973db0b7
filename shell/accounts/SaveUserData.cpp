/*
 * Keeps the current room, learning room and story in one in-memory data set, and answers most
 * other calls with fixed values. The accessors reach their state through GetActiveData, which
 * alone decides the set they work on. Beyond them, CheckPassedLearningPatch adds up a profile's
 * progress and ClearAll deletes the save files from disk.
 */
#include "shell/accounts/SaveUserData.h"

#include "shell/catalogue/RoomLearningData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Velmora {

SaveUserData::SaveUserData() = default;
SaveUserData::~SaveUserData() = default;

// Both overloads must pick the same set: the setters use this one and the getters the const one,
// so a difference would make a value just set read back as another.
Data& SaveUserData::GetActiveData() { return _localData; }
const Data& SaveUserData::GetActiveData() const { return _localData; }

// The reference points into the active set, so a later SetCurrentRoomId changes what it shows;
// copy the text to keep it.
const std::string& SaveUserData::CurrentRoomId() const { return GetActiveData().currentRoomId; }
void SaveUserData::SetCurrentRoomId(std::string roomId) { GetActiveData().currentRoomId = std::move(roomId); }
const std::string& SaveUserData::CurrentLearningRoomId() const { return GetActiveData().currentLearningRoomId; }
void SaveUserData::SetCurrentLearningRoomId(std::string roomId) { GetActiveData().currentLearningRoomId = std::move(roomId); }
int SaveUserData::CurrentStoryId() const { return GetActiveData().currentStoryId; }
void SaveUserData::SetCurrentStoryId(int storyId) { GetActiveData().currentStoryId = storyId; }
bool SaveUserData::HasLocalProgress() const { return false; }

bool SaveUserData::CheckSaveGame(const std::string&, const std::string&) const { return false; }
void SaveUserData::SetSaveGame(const std::string&, const std::string&) {}
int SaveUserData::GetCountCompletedStoryGames(const std::string&, const std::vector<GameDataRoomLearning>&) const
{
    return 0;
}
// Counts games, not stories: stories with 3, 0 and 4 completed games give 7. No profile gives 0.
int SaveUserData::CheckPassedLearningPatch(const std::shared_ptr<Profile>& profile) const
{
    if (!profile) return 0;
    int sum = 0;
    for (const auto& story : profile->stories) sum += story.completedGames;
    return sum;
}
// The answer is true for any ids and does not depend on earlier SaveNewLable calls, which store
// nothing.
bool SaveUserData::CheckNewLabel(const std::string&, const std::string&) const { return true; }
void SaveUserData::SaveNewLable(const std::string&, const std::string&, bool) {}
bool SaveUserData::CheckTutorial(const std::string&, const std::string&) const { return false; }
void SaveUserData::SaveTutorial(const std::string&, const std::string&, bool) {}
std::vector<std::string> SaveUserData::GetIdRoomStory(const std::string&, int) { return {}; }

void SaveUserData::SelectProfile(const std::string&) {}
void SaveUserData::MigrateProfilesToLocal(const std::shared_ptr<Profile>&, const std::vector<std::shared_ptr<Profile>>&) {}
bool SaveUserData::IsOnboardingProfileIsNull() const { return true; }
// Agrees with IsOnboardingProfileIsNull, which is true; the two answers have to change together.
std::optional<Profile> SaveUserData::GetOnboardingProfile() const { return std::nullopt; }
void SaveUserData::UpdateOnboardingProfile(const Profile&) {}

SaveUserData::LoadResult SaveUserData::Load(const std::shared_ptr<Profile>&, const std::vector<std::shared_ptr<Profile>>&)
{
    return {};
}
void SaveUserData::Save() {}

// Only the files go; the room and story ids held in memory keep their values.
void SaveUserData::ClearAll()
{
    const auto& folder = engine::Application::PersistentDataPath();
    for (const char* name : {LocalDataFile, UserDataFile}) {
        std::error_code error;
        // The error_code overload does not throw on a file system error, so a failure on the first
        // file does not keep the second from being tried. A file that does not exist is no error
        // and logs nothing.
        std::filesystem::remove(folder / name, error);
        if (error) engine::Log::Error(std::string("SaveUserData: could not delete ") + name + ": " + error.message());
    }
}

void SaveUserData::OnFinish(std::shared_ptr<Profile>, std::vector<std::shared_ptr<Profile>>) {}

engine::Task<std::pair<bool, std::optional<std::string>>> SaveUserData::LoadRemote(bool)
{
    // The result is false with no text, whatever the argument.
    return engine::FromResult(std::pair<bool, std::optional<std::string>>(false, std::nullopt));
}

engine::Task<std::pair<bool, std::optional<std::string>>> SaveUserData::SendCompleteLocalProgress(std::shared_ptr<Profile>)
{
    return engine::FromResult(std::pair<bool, std::optional<std::string>>(false, std::nullopt));
}

} // namespace Velmora
