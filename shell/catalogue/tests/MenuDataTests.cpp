/*
 * Checks the menu's data classes on small hand-made input, with no packed content. One fixture
 * parses an inline JSON document into a bars database, adds the endless games by hand and
 * initializes it; the bar, page and name tests all read that object. Lookups that stop at the
 * first match are set against a map that keeps the last one, so the input repeats a subcategory
 * and a game on purpose. The picture and game-kind tests build their own objects and leave the
 * shared bars alone.
 */
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/RegisterCatalogue.h"

#include "engine/assets/DataAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

// Two bars; L1 stands on both (the later page holds "m1"), "shared" on two pages.
constexpr const char* s_bars = R"({"type": "GamesBarDatabase", "fields": {
  "LearningPathGamesCount": 40,
  "_categoryBars": [
    {"CategoryID": 0, "Title": "Logic", "Pages": [
      {"SubCategory": 1, "Title": "Shapes", "GameDatas": [{"gameId": "shared"}, {"gameId": "l1_game"}]},
      {"SubCategory": 62, "Title": "Path", "GameDatas": [{"gameId": "path_game"}]}]},
    {"CategoryID": 5, "Title": "Music", "Pages": [
      {"SubCategory": 24, "Title": "Songs", "GameDatas": [{"gameId": "shared"}, {"gameId": "song"}]},
      {"SubCategory": 1, "Title": "Again", "SkipSaveProgress": true, "GameDatas": [{"gameId": "m1"}]}]}]}})";

class MenuDataTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the next line already reaches through its engine
        // member.
        EngineTest::SetUp();
        RegisterCatalogue(engine->GetRegistry());
        std::string error;
        bars = engine::DataAssets::Parse<GamesBarDatabase>(s_bars, &error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test dereferences a
        // null database.
        ASSERT_TRUE(bars) << error;
        // The JSON carries no endless games, so the list is attached here. Neither id stands on a
        // page, which means IsEndless can only find them through this list.
        bars->_endlessGames = std::make_shared<EndlessGameData>();
        bars->_endlessGames->_dataEndlessesgames = {{"draw_1"}, {"colour_2"}};
        bars->Initialize();
    }
    std::shared_ptr<GamesBarDatabase> bars;
};

TEST_F(MenuDataTest, TheDocumentGivesBarsPagesAndTheirFlags)
{
    EXPECT_EQ(bars->LearningPathGamesCount, 40);
    ASSERT_EQ(bars->CategoryBars().size(), 2u);
    EXPECT_EQ(bars->CategoryBars()[1].CategoryID, CategoryIDs::M);
    // The JSON gives only Title, so this pointer is filled during loading or initialization; the
    // assert guards the dereference below.
    ASSERT_TRUE(bars->CategoryBars()[0].TitleReactive);
    EXPECT_EQ(bars->CategoryBars()[0].TitleReactive->Value(), "Logic");
    // Pages are flattened in bar order without merging repeats: Shapes, Path, Songs, Again, at
    // indexes 0 to 3.
    ASSERT_EQ(bars->Pages().size(), 4u);
    EXPECT_TRUE(bars->Pages()[1].IsLearningPath());
    EXPECT_TRUE(bars->Pages()[3].SkipSaveProgress);
    // A database without a document keeps its default of 1505, so the 40 above must have come from
    // the JSON.
    EXPECT_EQ(GamesBarDatabase().LearningPathGamesCount, 1505);
}

TEST_F(MenuDataTest, PageListsAreBuiltOnceAndTheLaterPageOfASubCategoryIsMapped)
{
    const auto& pages = bars->Pages();
    const auto& map = bars->PageBySubCategory();
    // Subcategory 1 is on "Shapes" and then on "Again"; the map holds one page per key and the
    // later one replaces the earlier.
    EXPECT_EQ(map.at(SubCategoryIDs::L1).Title, "Again");
    // The bar is added after both page caches were read, which is what lets the checks below tell
    // cached answers from live ones.
    bars->AddBar(CategoryBar{CategoryIDs::V, "Late", nullptr, {CategoryPage{SubCategoryIDs::V1, "V", false, {}}}});
    EXPECT_EQ(&bars->Pages(), &pages);
    EXPECT_EQ(bars->Pages().size(), 4u) << "the cache is not rebuilt";
    EXPECT_FALSE(bars->PageBySubCategory().contains(SubCategoryIDs::V1));
    EXPECT_EQ(bars->GetCategoryIDBySubCategory(SubCategoryIDs::V1), CategoryIDs::V) << "the bars themselves are read";
}

struct NameCase {
    // Becomes the test's name, kept apart from the input because GoogleTest takes no empty names
    // or spaces there, as "" and "Room 3" would give.
    const char* name;
    const char* input;
    const char* categoryName;
    const char* subCategoryName;
};

class AnalyticsNameTest : public MenuDataTest, public ::testing::WithParamInterface<NameCase> {};

// Unlike the map, the name lookup stops at the first bar: "L1" gives "L1Shapes", never "L1Again".
TEST_P(AnalyticsNameTest, NamesComeFromTheFirstHoldingBar)
{
    const auto& c = GetParam();
    EXPECT_EQ(bars->GetCategoryName(c.input), c.categoryName);
    EXPECT_EQ(bars->GetSubCategoryName(c.input), c.subCategoryName);
}

using ::engine::testing::PrintTo; // cases print by their fields
// A listed name is the id joined to the title, so "24" converts to M1 and yields "M1Songs". Room
// ids get a fixed category name though no page lists them. K3 is a real subcategory on no page and
// "menu" is none at all; both come back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, AnalyticsNameTest,
                         ::testing::Values(NameCase{"Empty", "", "", ""},
                                           NameCase{"RoomId", "Room 3", "P1 Learning Path", "Room 3"},
                                           NameCase{"Listed", "L1", "LLogic", "L1Shapes"},
                                           NameCase{"LowerCase", "m1", "MMusic", "M1Songs"},
                                           NameCase{"ByNumber", "24", "MMusic", "M1Songs"},
                                           NameCase{"LearningPath", "P1", "LLogic", "P1Path"},
                                           NameCase{"Unlisted", "K3", "K3", "K3"},
                                           NameCase{"NoSubCategory", "menu", "menu", "menu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuDataTest, SubCategoriesConvertIgnoringCaseAndEndlessGamesMatchExactly)
{
    EXPECT_EQ(GamesBarDatabase::ConvertStringToEnum("p1"), SubCategoryIDs::P1);
    EXPECT_EQ(GamesBarDatabase::ConvertStringToEnum("L2"), SubCategoryIDs::L2);
    // Digits are taken as the enum's number, hence the cast to compare it.
    EXPECT_EQ(int(GamesBarDatabase::ConvertStringToEnum("65")), 65);
    EXPECT_EQ(GamesBarDatabase::ConvertStringToEnum("Room 1"), SubCategoryIDs::NONE);
    EXPECT_EQ(int(SubCategoryIDs::P1), 62);
    EXPECT_EQ(int(SubCategoryIDs::L1), 1);
    EXPECT_EQ(bars->GetCategoryIDBySubCategory("l1"), CategoryIDs::L) << "the first bar wins";
    // An absent subcategory gives an empty optional, not some default category, so callers have to
    // check before using it.
    EXPECT_EQ(bars->GetCategoryIDBySubCategory(SubCategoryIDs::K3), std::nullopt);
    EXPECT_TRUE(bars->IsEndless("draw_1"));
    EXPECT_FALSE(bars->IsEndless("Draw_1"));
    EXPECT_FALSE(GamesBarDatabase().IsEndless("draw_1")) << "no endless list";
}

TEST_F(MenuDataTest, PicturesFallBackToTheMenuDefaults)
{
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    auto own = engine::Sprite::Create(texture, {0, 0, 2, 2});
    MainMenuViewData view;
    // The two defaults are cut differently from each other and from the page's own sprite, so a
    // mix-up between them can show.
    view._defaultBackgroundSprite = engine::Sprite::Create(texture, {0, 0, 1, 1});
    view._defaultTitleSprite = engine::Sprite::Create(texture, {0, 0, 1, 2});
    GamePageData page;
    EXPECT_TRUE(page.IsShowProgress());
    // The page holds no sprite yet; the default is looked up in the view passed to the call, and a
    // sprite of its own then takes precedence.
    EXPECT_EQ(page.GetBackgroundSprite(view), view.DefaultBackgroundSprite());
    page._backgroundSprite = own;
    EXPECT_EQ(page.GetBackgroundSprite(view), own);
    EXPECT_EQ(GameBarData().GetTitleSprite(view), view.DefaultTitleSprite());
    EXPECT_EQ(GameBarData(CategoryIDs::A, own, {}).GetTitleSprite(view), own);
}

TEST_F(MenuDataTest, GameKindsComeFromTheFirstCategoryHoldingTheGame)
{
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    auto packOf = [](std::vector<GameDataRoomAllGames> games) {
        auto pack = std::make_shared<RoomAllGamesData>();
        pack->games = std::move(games);
        return pack;
    };
    CategoryesGame kinds;
    kinds._defaultIcon = engine::Sprite::Create(texture, {0, 0, 1, 1});
    // "book_2" sits in the second pack here and again under music, so one id exercises both the
    // scan past the first pack and the choice between categories.
    Category books{CategoryGame::Book, engine::Sprite::Create(texture, {0, 0, 1, 1}),
                   {packOf({{"a", false}}), packOf({{"book_2", true}})}};
    Category music{CategoryGame::Music, engine::Sprite::Create(texture, {0, 0, 1, 1}), {packOf({{"book_2", false}})}};
    // Order decides: with music first, "book_2" would resolve to Music.
    kinds._categories = {books, music};
    EXPECT_TRUE(books.ContainsGame("book_2")) << "every pack is scanned";
    EXPECT_FALSE(books.ContainsGame("Book_2"));
    EXPECT_EQ(kinds.GetCategory("book_2"), CategoryGame::Book);
    EXPECT_EQ(kinds.GetCategoryTexture("book_2"), books.CategoryIcon);
    // No category in the list is of kind Game, so this value can only be the fallback, paired with
    // the default icon below.
    EXPECT_EQ(kinds.GetCategory("unlisted"), CategoryGame::Game);
    EXPECT_EQ(kinds.GetCategoryTexture("unlisted"), kinds._defaultIcon);
}

} // namespace
} // namespace Velmora
