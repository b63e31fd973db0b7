/*
 * Makes random levels by trial: it builds every plank shape, lists the cells where each may stand,
 * draws a random set and keeps it if no two planks touch. GenerateLevel runs the whole chain, logs
 * the results, turns half of the first level's planks into snakes and draws it. CLICKED then steps
 * through the stored levels one by one. The steps depend on each other's results, prototypes
 * before placements and placements before levels, and the drawn lines need the grid cells.
 */
#include "GameContents/kits/board_game_kit/snakes/LevelGenerator.h"

#include "GameContents/kits/board_game_kit/Extensions.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <sstream>

namespace GameContents::BoardGameKit::Snakes {

// Twelve shapes, each plain and flipped, give 24 prototypes with IDs 0 to 23. Width 2 and height 3
// make type 4 and IDs 8 and 9. The IDs double as indexes into planksPositionsSet, so they must
// stay dense and start at zero.
void LevelGenerator::generatePlanks()
{
    PlanksSet.clear();
    for (int w = 1; w <= 4; ++w)
        for (int h = 2; h <= 4; ++h) {
            const int type = 3 * (w - 1) + (h - 2);
            PlanksSet.emplace_back(2 * type, type, w, h, false);
            PlanksSet.emplace_back(2 * type + 1, type, w, h, true);
        }
}

void LevelGenerator::generateCells()
{
    auto* sample = cellSample.Get();
    if (!sample) {
        engine::Log::Warning("[LevelGenerator] no cell sample: the grid is not drawn");
        return;
    }
    const engine::Vector3 origin = GetTransform()->Position();
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < M; ++j) {
            auto* copy = engine::Instantiate(sample->GetSceneObject(), GetTransform());
            if (!copy) continue;
            auto* tr = copy->GetTransform();
            float width = 1;
            if (auto* sr = copy->GetComponent<engine::SpriteRenderer>())
                if (sr->GetSprite()) width = sr->GetSprite()->GetBounds().Size().x;
            // Brings the cell to a width of one unit, to match the spacing below: a sprite 2 units
            // wide is scaled by 0.5.
            if (width > 0) tr->SetLocalScale(tr->LocalScale() * (1.0f / width));
            // Rows grow downwards, hence the minus sign: row 2, column 3 lies at (3, -2) from the
            // origin.
            tr->SetPosition(origin + engine::Vector3(float(j), float(-i), 0));
            // The name gives the row first, unlike Pair, which gives the column first.
            const std::string name = "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
            copy->SetName(name);
            copy->SetActive(true);
            if (tr->ChildCount() > 0)
                if (auto* text = tr->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()) text->SetText(name);
            cells[size_t(i)][size_t(j)] = tr;
        }
}

// Asks for room on all four sides, so the answer is the same for a plank and its flipped twin.
// Size 4 x 4 fits only at row 3, column 3, while 1 x 2 fits in rows 1 to 5 of each column, 35
// cells.
bool LevelGenerator::canBePlacedOnPos(const Plank& plank, int i, int j)
{
    const int w = plank.Size.x, h = plank.Size.y;
    return i - (h - 1) >= 0 && i + (h - 1) <= N - 1 && j - (w - 1) >= 0 && j + (w - 1) <= M - 1;
}

// Lists each prototype's possible placements under its ID. Levels hold pointers to these same
// objects, so a change to a placement shows in every level that uses it.
void LevelGenerator::generatePlanksPosSet()
{
    planksPositionsSet.assign(PlanksSet.size(), {});
    for (const Plank& prototype : PlanksSet) {
        if (prototype.ID < 0 || size_t(prototype.ID) >= planksPositionsSet.size()) continue;
        auto& placements = planksPositionsSet[size_t(prototype.ID)];
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < M; ++j)
                if (canBePlacedOnPos(prototype, i, j)) {
                    auto copy = std::make_shared<Plank>(Plank::CopyOf(prototype));
                    copy->Position = Pair(j, i);
                    placements.push_back(copy);
                }
    }
}

// Marks a level by the set of its plank IDs and types; order and position play no part. Planks 8
// and 9, both of type 4, give 256 + 512 + 16 = 784.
int64_t LevelGenerator::generateLevelID(const Level& level)
{
    int64_t id = 0;
    // The shift count wraps at 32, and bit 31 would spread into the upper half through the signed
    // conversion; generated IDs end at 23 and stay below that.
    auto bit = [](int count) { return int64_t(int32_t(uint32_t(1) << (uint32_t(count) & 31u))); };
    for (const auto& p : level) id |= bit(p->ID) | bit(p->Type);
    return id;
}

// Compares each pair of planks once, as straight lines between their end cells. Planks from (1, 5)
// to (3, 3) and from (3, 5) to (1, 3) cross at (2, 4) and fail the level.
bool LevelGenerator::isLeveCorrect(const Level& level)
{
    if (level.size() < 2) return true;
    const Pair finalCell(6, 0);
    using P = IntersectionChecker::Point;
    auto point = [](const Pair& c) { return P{float(c.x), float(c.y)}; };
    for (size_t a = 0; a < level.size(); ++a)
        for (size_t b = a + 1; b < level.size(); ++b) {
            const Plank& A = *level[a];
            const Plank& B = *level[b];
            const Pair aEnd = A.EndPos(), bEnd = B.EndPos();
            // A shared end would let one ride finish where another begins, or put two planks on
            // one cell.
            if (A.Position == B.Position || aEnd == bEnd || A.Position == bEnd || aEnd == B.Position) return false;
            // The final cell has to stay free, since reaching it ends the game.
            if (A.Position == finalCell || aEnd == finalCell || B.Position == finalCell || bEnd == finalCell) return false;
            if (IntersectionChecker::intersect(point(A.Position), point(aEnd), point(B.Position), point(bEnd))) return false;
        }
    return true;
}

// Draws whole levels and throws away those that fail, up to maxAttemptsPerLevel times for each.
// The result can hold fewer than LEVELS_COUNT levels, or none.
std::vector<Level> LevelGenerator::generateRandomLevels()
{
    generatedLevelsID.clear();
    std::vector<Level> result;
    // A level takes each prototype at most once, so it cannot hold more planks than there are
    // prototypes.
    const int count = std::min<int>(PLANKS_COUNT, int(PlanksSet.size()));
    if (count < PLANKS_COUNT)
        engine::Log::Warning("[LevelGenerator] " + std::to_string(PLANKS_COUNT) + " planks asked, " +
                             std::to_string(PlanksSet.size()) + " prototypes: levels of " + std::to_string(count));
    for (int l = 0; l < LEVELS_COUNT; ++l) {
        bool made = false;
        for (int attempt = 0; attempt < maxAttemptsPerLevel && !made; ++attempt) {
            // Taking the first planks of a shuffled list gives a random choice without repeats.
            // The shuffle breaks the match between list position and ID, so placements are looked
            // up by ID.
            Extensions::Shuffle(PlanksSet);
            Level candidate;
            for (int k = 0; k < count; ++k) {
                const Plank& prototype = PlanksSet[size_t(k)];
                const auto& placements = planksPositionsSet[size_t(prototype.ID)];
                if (placements.empty()) continue;
                candidate.push_back(placements[size_t(engine::Random::Range(0, int(placements.size())))]);
            }
            const int64_t id = generateLevelID(candidate);
            // The ID is computed before the candidate is moved away and entered only on success,
            // so a rejected candidate does not block a later one.
            if (isLeveCorrect(candidate) && !generatedLevelsID.count(id)) {
                result.push_back(std::move(candidate));
                generatedLevelsID.insert(id);
                made = true;
            }
        }
        if (!made) {
            // The settings allow no further new correct level: stop with what was made.
            engine::Log::Warning("[LevelGenerator] no new correct level after " + std::to_string(maxAttemptsPerLevel) +
                                 " attempts: " + std::to_string(result.size()) + " of " + std::to_string(LEVELS_COUNT) +
                                 " levels made");
            break;
        }
    }
    return result;
}

std::vector<Level> LevelGenerator::GenerateLevels()
{
    generatePlanks();
    generateCells();
    generatePlanksPosSet();
    // Only the random search is timed, not the building of the grid and the lists.
    const auto start = std::chrono::steady_clock::now();
    auto levels = generateRandomLevels();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::ostringstream line;
    line << "Time 2: " << seconds;
    engine::Log::Info(line.str());
    return levels;
}

// Returns the first level made, ready to play, or an empty one when none could be made.
Level LevelGenerator::GenerateLevel()
{
    readyLevels = GenerateLevels();
    std::string text;
    for (size_t l = 0; l < readyLevels.size(); ++l) {
        text += "Level " + std::to_string(l + 1) + "\n";
        for (const auto& p : readyLevels[l]) text += p->GetExportDescription() + "\n";
    }
    engine::Log::Info(text);
    if (readyLevels.empty()) return {};
    // This copies the list but not the planks: the shuffle leaves the stored order alone, while
    // the snake marks below also reach the stored level.
    Level first = readyLevels[0];
    Extensions::Shuffle(first);
    // Half, rounded down, become snakes: 6 of 12, or 3 of 7. The shuffle just before makes the
    // choice random.
    for (size_t k = 0; k < first.size() / 2; ++k) first[k]->IsSnake = true;
    drawLines(first);
    return first;
}

void LevelGenerator::drawLines(const Level& level)
{
    // Lines are made only once, one for each plank of the first level drawn; later calls move them
    // and keep their first names.
    if (debugLines.empty() && lineSample) {
        for (const auto& p : level) {
            auto* copy = engine::Instantiate(lineSample->GetSceneObject(), GetTransform());
            if (!copy) continue;
            copy->SetActive(true);
            copy->GetTransform()->SetLocalPosition({0, 0, 0});
            copy->SetName("Line -> plank: " + p->ToString());
            // A copy without a line renderer still takes a slot, which the loop below passes over,
            // so lines and planks keep the same index.
            debugLines.emplace_back(copy->GetComponent<engine::LineRenderer>());
        }
    }
    // A cell off the board or never drawn gives the zero point instead of failing.
    auto at = [this](const Pair& c) -> engine::Vector3 {
        if (c.y < 0 || c.y >= N || c.x < 0 || c.x >= M) return {};
        auto* cell = cells[size_t(c.y)][size_t(c.x)].Get();
        return cell ? cell->Position() : engine::Vector3{};
    };
    for (size_t k = 0; k < level.size() && k < debugLines.size(); ++k) {
        auto* line = debugLines[k].Get();
        if (!line) continue;
        line->SetPositionCount(2);
        line->SetPosition(0, at(level[k]->Position));
        line->SetPosition(1, at(level[k]->EndPos()));
    }
}

// Draws the stored level at levelIndex and moves on by one. Past the last level it warns and
// leaves the index where it is.
void LevelGenerator::CLICKED()
{
    if (levelIndex < 0 || size_t(levelIndex) >= readyLevels.size()) {
        engine::Log::Warning("[LevelGenerator] no level " + std::to_string(levelIndex) + " to draw: " +
                             std::to_string(readyLevels.size()) + " made");
        return;
    }
    drawLines(readyLevels[size_t(levelIndex)]);
    ++levelIndex;
}

} // namespace GameContents::BoardGameKit::Snakes
