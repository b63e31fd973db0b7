#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdSaveSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/storage/NrbfRecord.h"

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

} // namespace

std::filesystem::path Path()
{
    return engine::Application::PersistentDataPath().string() + "/score.data";
}

std::optional<PlayerData> LoadPlayer()
{
    auto path = Path();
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
    if (!engine::Files::WriteAtomic(path, Record(int32_t(score))))
        engine::Log::Error("BirdSaveSystem: could not write " + path.string() + "; the stored best score stays");
}

} // namespace GameContents::LantorixManagment_tap_ee367c62::BirdSaveSystem
