// The sort-by-amount kit's pieces and its first type's game on a scene made in code on an
// overlay canvas (world units are screen pixels); touches by the input simulator.
#include "GameContents/sort_by_amount_kit/GameController.h"

#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

namespace GameContents::SortByAmountKit::test {
namespace {

TEST(SceneKeysTest, TheFolderTwoLevelsUpNamesTheGameAndItsType)
{
    struct Case {
        std::string path, gameType, localPath;
    };
    const std::string root = "Root/";
    const Case cases[] = {
        {"Assets/sort_by_amount_type1/Scenes/Main.kern", "sortbyamount", "Root/sort_by_amount_type1"},
        {"Assets/Sport/Scenes/Main.kern", "", "Root/Sport"},
        {"a_b_c/Scenes/Main.kern", "ab", "Root/a_b_c"},
    };
    for (const Case& c : cases) {
        const auto keys = TapKit::Loader::KeysFromScenePath(c.path, root);
        EXPECT_EQ(keys.gameType, c.gameType) << c.path;
        EXPECT_EQ(keys.localPath, c.localPath) << c.path;
        EXPECT_EQ(keys.commonPath, "Root/Common") << c.path;
    }
    EXPECT_EQ(TapKit::Loader::KeysFromScenePath("Main.kern", root).localPath, "") << "too short a path gives no keys";
}

TEST(AmountDataTest, TheThemeIsReadByExactSpelling)
{
    EXPECT_EQ(MiniGameData::TypeOf("sport"), MiniGameData::Type::Sport);
    EXPECT_EQ(MiniGameData::TypeOf("Sport"), MiniGameData::Type::Food);
    EXPECT_EQ(MiniGameData::TypeOf("vegetables"), MiniGameData::Type::Vegetables);
    EXPECT_EQ(MiniGameData::TypeOf("toys"), MiniGameData::Type::Toys);
}

} // namespace
} // namespace GameContents::SortByAmountKit::test
