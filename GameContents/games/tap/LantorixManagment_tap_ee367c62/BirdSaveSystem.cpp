#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdSaveSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/NrbfRecord.h"

#include <map>
#include <mutex>
#include <optional>
#include <system_error>

namespace GameContents::LantorixManagment_tap_ee367c62::BirdSaveSystem {
namespace {

namespace nrbf = engine::nrbf;

constexpr const char* kClassName = "GameContents.LantorixManagment.tap.Common.Scripts.PlayerData";
constexpr const char* kLibrary = "Common.LantorixManagment.tap.ee367c62-ca1a-44f9-8b7c-9d107f2f8f7b, Version=0.0.0.0, "
                                 "Culture=neutral, PublicKeyToken=null";
constexpr const char* kScore = "Score";

std::string Record(int32_t score)
{
    return nrbf::Write({kClassName, kLibrary, {nrbf::Member::Int32(kScore, score)}});
}

// Only the one record this game writes is taken: the file names classes, and nothing the file
// says may decide what is read into what.
std::optional<int32_t> ScoreOf(const std::string& bytes)
{
    auto root = nrbf::ReadRoot(bytes);
    if (!root || root->className != kClassName || root->members.size() != 1) return std::nullopt;
    auto score = root->members[0].name == kScore ? root->members[0].AsInt32() : std::nullopt;
    if (!score || Record(*score) != bytes) return std::nullopt;
    return score;
}

// Score files this run may not read (permissions): left as they are and never written over; the
// run's best score is kept here instead.
struct HeldScores {
    std::mutex mutex;
    std::map<std::string, std::optional<int32_t>> scores;
};
HeldScores& Held()
{
    static HeldScores held;
    return held;
}

// The run's score when `path` is such a file (said once), or none when it is not.
std::optional<std::optional<int32_t>*> HeldInMemory(const std::filesystem::path& path)
{
    auto& held = Held();
    std::lock_guard lock(held.mutex);
    auto it = held.scores.find(path.string());
    if (it == held.scores.end()) {
        if (!engine::Files::CannotBeRead(path)) return std::nullopt;
        it = held.scores.emplace(path.string(), std::nullopt).first;
        engine::Log::Error("BirdSaveSystem: cannot read " + path.string() +
                           "; it is left as it is and this run's best score is kept in memory only");
    }
    return &it->second;
}

} // namespace

std::filesystem::path Path()
{
    return engine::Application::PersistentDataPath().string() + "/score.data";
}

std::optional<PlayerData> LoadPlayer()
{
    auto path = Path();
    if (auto held = HeldInMemory(path)) {
        if (!**held) return std::nullopt;
        return PlayerData(***held);
    }
    // One score record takes a few bytes.
    auto stored = engine::Files::ReadStored(path, 4096, "BirdSaveSystem");
    if (stored.outcome == engine::Files::StoredText::Outcome::Missing) {
        engine::Log::Error("file not founded");
        return std::nullopt;
    }
    if (stored.outcome == engine::Files::StoredText::Outcome::Refused) return std::nullopt; // kept aside, said
    auto score = stored.IsRead() ? ScoreOf(stored.text) : std::nullopt;
    if (!score) {
        engine::Log::Warning("BirdSaveSystem: " + path.string() + " holds no best score record; the next save replaces it");
        return std::nullopt;
    }
    return PlayerData(*score);
}

void SavePlayer(int score)
{
    auto path = Path();
    if (auto held = HeldInMemory(path)) {
        **held = int32_t(score);
        return;
    }
    if (!engine::Files::WriteAtomic(path, Record(int32_t(score))))
        engine::Log::Error("BirdSaveSystem: could not write " + path.string() + "; the stored best score stays");
}

} // namespace GameContents::LantorixManagment_tap_ee367c62::BirdSaveSystem
