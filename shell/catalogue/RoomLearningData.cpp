/*
 * Works out a room's rewards from its single ordered list, in which markers stand between the
 * games. GetEndlessGames turns the markers into segments counted in games alone, and the reward
 * queries search those by the number of completed games. Segments are rebuilt on each call, but
 * the list without markers is kept, so games must be complete before it is first asked for.
 */
#include "shell/catalogue/RoomLearningData.h"

#include "shell/catalogue/CatalogueText.h"

#include <stdexcept>

namespace Velmora {

namespace {
constexpr const char* s_rewardMarker = "endless_game";

int LastMatch(const std::vector<RewardSegment>& segments, int n)
{
    // With segments (0, 3) and (3, 5), n = 3 gives 0, n = 4 gives 1, and n = 0 or 6 gives -1.
    int found = -1;
    for (size_t k = 0; k < segments.size(); ++k)
        if (segments[k].first < n && segments[k].second >= n) found = int(k);
    return found;
}
} // namespace

bool GameDataRoomLearning::IsRewardMarker() const { return gameId.find(s_rewardMarker) != std::string::npos; }

int RoomLearningData::GetRoomId() const
{
    // Takes the first run of digits only; a number too large for int makes std::stoi throw
    // std::out_of_range.
    const auto first = roomId.find_first_of("0123456789");
    if (first == std::string::npos) throw std::invalid_argument("the room id \"" + roomId + "\" holds no number");
    const auto last = roomId.find_first_not_of("0123456789", first);
    return std::stoi(roomId.substr(first, last == std::string::npos ? std::string::npos : last - first));
}

const std::vector<GameDataRoomLearning>& RoomLearningData::GetGamesWithoutEndless()
{
    if (gamesWithoutEndless.empty())
        for (const auto& game : games)
            if (!game.IsRewardMarker()) gamesWithoutEndless.push_back(game);
    return gamesWithoutEndless;
}

std::vector<RewardSegment> RoomLearningData::GetEndlessGames() const
{
    std::vector<RewardSegment> segments;
    int seen = 0;
    int start = 0;
    // Game, game, marker, game, marker gives (0, 2) and (2, 3). Games after the last marker belong
    // to no segment.
    for (const auto& game : games) {
        if (!game.IsRewardMarker()) {
            ++seen;
            continue;
        }
        segments.emplace_back(start, seen);
        start = seen;
    }
    return segments;
}

std::vector<int> RoomLearningData::GetIndexShowReward(int currentIndexGame) const
{
    std::vector<int> earned;
    const auto segments = GetEndlessGames();
    // With those segments, 2 completed games give {0} and 3 give {0, 1}.
    for (size_t k = 0; k < segments.size(); ++k)
        if (segments[k].second <= currentIndexGame) earned.push_back(int(k));
    return earned;
}

int RoomLearningData::GetIndexReward(int currentIndexGame) const { return LastMatch(GetEndlessGames(), currentIndexGame); }

RewardSegment RoomLearningData::GetEndelssGameIndex(int currentIndexGame) const
{
    const auto segments = GetEndlessGames();
    const int k = LastMatch(segments, currentIndexGame);
    return k < 0 ? RewardSegment{0, 0} : segments[size_t(k)];
}

RoomLearningData& RoomsDatabase::GetLearningRoom(const std::string& id) const
{
    const std::string wanted = Catalogue::ToLower(id);
    // Null entries are skipped.
    for (const auto& room : roomsLearning)
        if (room && Catalogue::ToLower(room->roomId) == wanted) return *room;
    throw std::out_of_range("no learning room \"" + id + "\"");
}

} // namespace Velmora
