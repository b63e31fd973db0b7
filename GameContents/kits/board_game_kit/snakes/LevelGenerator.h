#pragma once
#include "GameContents/kits/board_game_kit/snakes/Board.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace GameContents::BoardGameKit::Snakes {

// The authoring tool that makes random levels of the built-in levels' form and writes them to
// the log; nothing in the game calls it. A scene may bind GenerateLevel and CLICKED to controls.
class LevelGenerator : public engine::Behaviour {
public:
    static constexpr int M = 7;
    static constexpr int N = 7;

    std::vector<Plank> PlanksSet;
    engine::Ref<engine::Transform> cellSample;
    engine::Ref<engine::Transform> lineSample;
    std::vector<std::vector<PlankPtr>> planksPositionsSet;
    std::vector<Level> readyLevels;
    std::array<std::array<engine::Ref<engine::Transform>, M>, N> cells{};
    std::vector<engine::Ref<engine::LineRenderer>> debugLines;
    int levelIndex = 0;
    int LEVELS_COUNT = 1;
    int PLANKS_COUNT = 8;
    std::set<int64_t> generatedLevelsID;
    // Attempts at one new correct level before the run gives up on it and keeps what it made.
    int maxAttemptsPerLevel = 1000000;

    template <class V>
    void Fields(V& v)
    {
        v("cellSample", cellSample)("lineSample", lineSample)("LEVELS_COUNT", LEVELS_COUNT)("PLANKS_COUNT", PLANKS_COUNT)(
            "maxAttemptsPerLevel", maxAttemptsPerLevel);
    }

    Level GenerateLevel();
    // The same for a control bound in the scene, which takes no result.
    void GenerateLevelFromControl() { GenerateLevel(); }
    std::vector<Level> GenerateLevels();
    void CLICKED();

    void generatePlanks();
    void generateCells();
    void generatePlanksPosSet();
    static bool canBePlacedOnPos(const Plank& plank, int i, int j);
    std::vector<Level> generateRandomLevels();
    static int64_t generateLevelID(const Level& level);
    static bool isLeveCorrect(const Level& level);
    void drawLines(const Level& level);
};

} // namespace GameContents::BoardGameKit::Snakes
