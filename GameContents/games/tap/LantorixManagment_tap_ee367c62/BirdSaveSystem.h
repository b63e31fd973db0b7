#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace GameContents::LantorixManagment_tap_ee367c62 {

// The bird game's best score.
struct PlayerData {
    explicit PlayerData(int score) : Score(int32_t(score)) {}
    int32_t Score;
};

// The best score of all plays, kept in "score.data" in the persistent data folder as one
// PlayerData record of the binary remoting format.
namespace BirdSaveSystem {

std::filesystem::path Path();
// Nothing when there is no file, or when it is not exactly the record SavePlayer writes
// (logged; the next save replaces it).
std::optional<PlayerData> LoadPlayer();
// Replaces the file atomically; a failed write is logged and the old file stays.
void SavePlayer(int score);

} // namespace BirdSaveSystem
} // namespace GameContents::LantorixManagment_tap_ee367c62
