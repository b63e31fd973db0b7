// The packed sample catalogue (build/resources, the content server and the main content
// catalog) answering the queries the menus, the rooms and the services ask of it.
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/games/CategoryService.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameMechanicsDatabase.h"
#include "shell/catalogue/GameTopicDatabase.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/PackedData.h"
#include "shell/catalogue/ReferenceDatabases.h"
#include "shell/catalogue/RegisterCatalogue.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/scenes/ThemesConfig.h"

#include "engine/assets/ResourceLocator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/testing/CaseNames.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class PackedCatalogueTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterCatalogue(engine->GetRegistry());
        auto list = engine::Resources::Load<engine::TextAsset>("games");
        ASSERT_TRUE(list) << "the packed games list";
        games.LoadData(list->Text());
        bars = Packed<GamesBarDatabase>("GamesBarDatabase");
        bars->Initialize();
        rooms = Packed<RoomsDatabase>("RoomsDatabase");
    }
    // A packed data asset that must read without a complaint.
    template <class T>
    std::shared_ptr<T> Packed(const std::string& path)
    {
        engine::LogCapture log;
        auto asset = Catalogue::LoadPackedData<T>(path);
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.level, engine::LogLevel::Info) << path << ": " << entry.message;
        return asset;
    }
    GamesDatabase games;
    std::shared_ptr<GamesBarDatabase> bars;
    std::shared_ptr<RoomsDatabase> rooms;
};

// The content folders of the sample games, by id, and whether each has a fixture.
std::map<std::string, bool> Samples()
{
    std::map<std::string, bool> samples;
    for (const auto& entry : fs::directory_iterator(engine::testing::SourceDir() / "content" / "games"))
        if (fs::exists(entry.path() / "game.json")) samples[entry.path().filename().string()] = fs::exists(entry.path() / "play.input");
    return samples;
}

// Listed for the loader, shown in no menu: the placeholder (the fallback of a listed game whose
// content cannot be had) and the game-session stand-ins (their scenes are the placeholder's
// component), which the app opens only when asked for by id.
const std::set<std::string> kNotShown{"fakes_1", "sort_by_size_1", "videos_1", "endless_drawing_page_1"};
// Packed for its own tests, listed nowhere: the lesson kit's fixture.
const std::set<std::string> kNotListed{"lesson_fixture"};

TEST_F(PackedCatalogueTest, TheGamesListIsEveryContentFolderButTheTestsOwn)
{
    const auto samples = Samples();
    std::set<std::string> listed;
    for (const auto& [id, game] : games.Games()) listed.insert(id);
    std::set<std::string> folders;
    for (const auto& [id, fixture] : samples)
        if (!kNotListed.contains(id)) folders.insert(id);
    EXPECT_EQ(listed, folders);
    const auto& sorting = games.GetGameData("sort_by_size_fruits");
    EXPECT_EQ(sorting.icon, "/sort_by_size/sort_by_size_fruits/sort_by_size_fruits.png");
    EXPECT_EQ(sorting.catalog, "/sort_by_size/sort_by_size_fruits/[platform]/sort_by_size_fruits.json");
}

TEST_F(PackedCatalogueTest, EveryGameButThePlaceholderCarriesOneOfTheMechanicIds)
{
    const std::set<std::string_view> known(GameMechanicsDatabase::MECHANICS_GAMES.begin(),
                                           GameMechanicsDatabase::MECHANICS_GAMES.end());
    std::set<std::string> mechanics;
    for (const auto& [id, game] : games.Games()) {
        mechanics.insert(game.mechanicsGame);
        if (id == "fakes_1") continue; // the placeholder plays nothing
        EXPECT_TRUE(known.contains(game.mechanicsGame)) << id << ": " << game.mechanicsGame;
    }
    EXPECT_GE(mechanics.size(), 43u) << "a sample of every game type but one";
    EXPECT_EQ(games.GetGameData("toolkit_steps").mechanicsGame, "cut_scene");
    EXPECT_EQ(games.GetGameData("toolkit_centred_tap").mechanicsGame, "tap");
    EXPECT_EQ(games.GetGameData("toolkit_drag_pairs").mechanicsGame, "find_a_match");
}

TEST_F(PackedCatalogueTest, EveryGameHasItsOwnIconOnTheContentServer)
{
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    std::set<std::string> icons;
    for (const auto& [id, game] : games.Games()) {
        auto png = engine::Files::Read(server / game.icon.substr(1));
        ASSERT_TRUE(png) << game.icon;
        icons.insert(*png);
    }
    EXPECT_EQ(icons.size(), games.Games().size()) << "no two games share a picture";
}

// Every sample with a fixture, and every other game but the loader's, stands on the one page of
// its mechanic, whose games are all of that mechanic and have content of their own; no page
// holds the placeholder or a game carrying its content.
TEST_F(PackedCatalogueTest, EveryShownGameStandsOnThePackOfItsMechanic)
{
    EXPECT_EQ(bars->CategoryBars().size(), 10u);
    std::map<std::string, std::vector<SubCategoryIDs>> pagesOf;
    std::map<std::string, std::set<SubCategoryIDs>> pagesOfMechanic;
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    for (const auto& page : bars->Pages()) {
        SCOPED_TRACE(page.Title);
        if (page.IsLearningPath()) {
            EXPECT_TRUE(page.GameDatas.empty());
            continue;
        }
        EXPECT_FALSE(page.GameDatas.empty()) << "a pack opens games";
        for (const auto& entry : page.GameDatas) {
            ASSERT_TRUE(games.Games().contains(entry.gameId)) << entry.gameId;
            const auto& game = games.GetGameData(entry.gameId);
            pagesOf[entry.gameId].push_back(page.SubCategory);
            pagesOfMechanic[game.mechanicsGame].insert(page.SubCategory);
            const fs::path folder = server / game.catalog.substr(1, game.catalog.find("[platform]") - 1) / "Android";
            EXPECT_FALSE(fs::exists(folder / "fakes_1_scenes_all.bundle")) << entry.gameId << " carries the placeholder";
        }
    }
    for (const auto& [mechanic, pages] : pagesOfMechanic) EXPECT_EQ(pages.size(), 1u) << mechanic << " stands on two pages";
    for (const auto& [id, fixture] : Samples()) {
        if (kNotListed.contains(id)) continue;
        const auto found = pagesOf.find(id);
        if (kNotShown.contains(id)) {
            EXPECT_EQ(found, pagesOf.end()) << id << " is the loader's, no child's";
            continue;
        }
        ASSERT_NE(found, pagesOf.end()) << id << (fixture ? ", a played sample," : "") << " stands on no page";
        EXPECT_EQ(found->second.size(), 1u) << id;
    }
    ASSERT_TRUE(bars->_endlessGames);
    for (const auto& game : bars->_endlessGames->DataEndlessesgames()) EXPECT_TRUE(games.Games().contains(game.gameId));
}

struct PackedPageCase {
    const char* gameId;
    SubCategoryIDs subCategory;
};

class PackedPageTest : public PackedCatalogueTest, public ::testing::WithParamInterface<PackedPageCase> {};

TEST_P(PackedPageTest, AGameOpensUnderItsPage)
{
    CategoryService service(nullptr, nullptr, bars, nullptr, nullptr, nullptr);
    service.Initialize();
    EXPECT_EQ(ToString(service.GetSubCategoryID(GetParam().gameId)), ToString(GetParam().subCategory));
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Table, PackedPageTest,
                         ::testing::Values(PackedPageCase{"association_30393576", SubCategoryIDs::L1},
                                           PackedPageCase{"comparison_fb2d63c4", SubCategoryIDs::L2},
                                           PackedPageCase{"tap_fireworks", SubCategoryIDs::P2},
                                           PackedPageCase{"find_a_match_drag", SubCategoryIDs::G1},
                                           PackedPageCase{"toolkit_drag_pairs", SubCategoryIDs::G1},
                                           PackedPageCase{"drawing_board", SubCategoryIDs::A1},
                                           PackedPageCase{"coloring_book", SubCategoryIDs::A2},
                                           PackedPageCase{"math_adf56eaf", SubCategoryIDs::T2},
                                           PackedPageCase{"sort_by_size_fruits", SubCategoryIDs::S3},
                                           PackedPageCase{"dancing_pop", SubCategoryIDs::M3},
                                           PackedPageCase{"toolkit_steps", SubCategoryIDs::Y3},
                                           PackedPageCase{"videos_player", SubCategoryIDs::Y4},
                                           // the loader's games stand on no page: L2, as any id no page lists
                                           PackedPageCase{"fakes_1", SubCategoryIDs::L2},
                                           PackedPageCase{"no_such_game", SubCategoryIDs::L2},
                                           PackedPageCase{"Drawing_board", SubCategoryIDs::L2}), engine::testing::NamedBy(&PackedPageCase::gameId));

TEST_F(PackedCatalogueTest, AnalyticsNamesAndEndlessGamesOfThePackedBars)
{
    struct Case {
        const char* input;
        const char* categoryName;
        const char* subCategoryName;
    };
    for (const Case& c : {Case{"", "", ""}, Case{"Room 3", "P1 Learning Path", "Room 3"}, Case{"L1", "LLogic", "L1Association"},
                          Case{"a1", "AArt", "A1Drawing"}, Case{"m2", "MMusic", "M2Songs"},
                          Case{"P1", "PPlay and Learn", "P1Learning Path"}, Case{"menu", "menu", "menu"}}) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(bars->GetCategoryName(c.input), c.categoryName);
        EXPECT_EQ(bars->GetSubCategoryName(c.input), c.subCategoryName);
    }
    EXPECT_EQ(bars->GetCategoryIDBySubCategory("y4"), CategoryIDs::Y);
    // The games that never finish, left by back: leaving counts as finishing them.
    for (const char* endless : {"tap_fireworks", "musical_instruments_piano", "drawing_board", "find_a_match_group2_rounds"})
        EXPECT_TRUE(bars->IsEndless(endless)) << endless;
    for (const char* finishing : {"Tap_fireworks", "tap_pipes", "find_a_match_drag", "musical_instruments_melody"})
        EXPECT_FALSE(bars->IsEndless(finishing)) << finishing;
}

// Each room takes the games of its topic that finish, in turn from each of its mechanics, with
// a reward marker after every segment; its scene's play objects open games of that topic too.
TEST_F(PackedCatalogueTest, TheRoomsOfThePath)
{
    ASSERT_EQ(rooms->roomsLearning.size(), 8u);
    auto catalogText = engine::Files::Read(engine::testing::BinaryDir() / "content" / "aa" / "catalog.json");
    ASSERT_TRUE(catalogText) << "the packed main content catalog";
    auto catalog = engine::ResourceLocator::Parse(*catalogText, "catalog.json");
    ASSERT_TRUE(catalog);
    const std::map<int, std::set<std::string>> topics{
        {1, {"tap", "find_a_match"}}, {2, {"association", "odd_one_out", "comparison"}}, {3, {"puzzles", "maze"}},
        {4, {"counting", "math"}}, {5, {"phonics", "spelling", "word_family"}},
        {6, {"sort_by_color", "sort_by_size", "sort_by_type", "sort_by_silhouette", "sort_by_amount"}},
        {7, {"songs", "musical_instruments", "listen_and_show"}}, {8, {"tracing", "sequencing", "coding"}}};
    size_t pathGames = 0;
    for (size_t i = 0; i < rooms->roomsLearning.size(); ++i) {
        auto& room = *rooms->roomsLearning[i];
        SCOPED_TRACE(room.roomId);
        EXPECT_EQ(room.roomId, "Room " + std::to_string(i + 1));
        EXPECT_EQ(room.GetRoomId(), int(i + 1));
        EXPECT_EQ(&rooms->GetLearningRoom("room " + std::to_string(i + 1)), &room);
        EXPECT_EQ(room.GetEndlessGames().size(), 3u);
        EXPECT_GE(room.GetGamesWithoutEndless().size(), 6u);
        pathGames += room.GetGamesWithoutEndless().size();
        for (const auto& game : room.GetGamesWithoutEndless()) {
            ASSERT_TRUE(games.Games().contains(game.gameId)) << game.gameId;
            EXPECT_TRUE(topics.at(int(i + 1)).contains(games.GetGameData(game.gameId).mechanicsGame)) << game.gameId;
            EXPECT_FALSE(bars->IsEndless(game.gameId)) << game.gameId << " never finishes";
            EXPECT_FALSE(kNotShown.contains(game.gameId)) << game.gameId;
        }
        std::vector<std::shared_ptr<engine::ResourceLocation>> found;
        EXPECT_TRUE(catalog->Locate(room.scene, "Scene", found)) << room.scene;
        EXPECT_TRUE(room.icon && room.imageEndPopUp);
    }
    EXPECT_EQ(bars->LearningPathGamesCount, int(pathGames));
    std::vector<std::string> first;
    for (const auto& entry : rooms->roomsLearning[0]->games) first.push_back(entry.gameId);
    first.resize(6);
    EXPECT_THAT(first, ElementsAre("tap_apple_count", "find_a_match_carried_centred_tap", "tap_burst", "find_a_match_carried_colours",
                                   "endless_game_1", "tap_candies"));
}

struct PackedRewardCase {
    int room;
    int completed;
    std::vector<int> shown;
    int reward;
    RewardSegment segment;
};

class PackedRoomRewardTest : public PackedCatalogueTest, public ::testing::WithParamInterface<PackedRewardCase> {};

TEST_P(PackedRoomRewardTest, RewardsEarnedAfterCompletedGames)
{
    const auto& c = GetParam();
    auto& room = rooms->GetLearningRoom("Room " + std::to_string(c.room));
    EXPECT_EQ(room.GetIndexShowReward(c.completed), c.shown);
    EXPECT_EQ(room.GetIndexReward(c.completed), c.reward);
    EXPECT_EQ(room.GetEndelssGameIndex(c.completed), c.segment);
}

// Room 1's segments are (0, 4), (4, 8), (8, 12); room 2's (0, 3), (3, 6), (6, 8).
INSTANTIATE_TEST_SUITE_P(Table, PackedRoomRewardTest,
                         ::testing::Values(PackedRewardCase{1, 0, {}, -1, {0, 0}}, PackedRewardCase{1, 1, {}, 0, {0, 4}},
                                           PackedRewardCase{1, 4, {0}, 0, {0, 4}}, PackedRewardCase{1, 5, {0}, 1, {4, 8}},
                                           PackedRewardCase{1, 8, {0, 1}, 1, {4, 8}}, PackedRewardCase{1, 12, {0, 1, 2}, 2, {8, 12}},
                                           PackedRewardCase{1, 13, {0, 1, 2}, -1, {0, 0}}, PackedRewardCase{2, 3, {0}, 0, {0, 3}},
                                           PackedRewardCase{2, 4, {0}, 1, {3, 6}}, PackedRewardCase{2, 8, {0, 1, 2}, 2, {6, 8}}), engine::testing::NamedByValue());

TEST_F(PackedCatalogueTest, MenuViewKindsAndThemes)
{
    auto view = Packed<MainMenuViewData>("MainMenuViewData");
    ASSERT_EQ(view->CategoryBars.size(), 10u);
    EXPECT_TRUE(view->DefaultBackgroundSprite() && view->DefaultTitleSprite() && view->GamesBarIcon());
    const auto& path = view->CategoryBars[1].Pages[0];
    EXPECT_EQ(path.SubCategory, SubCategoryIDs::P1);
    EXPECT_EQ(path.TypeCategory, TypeRoom::LearningPath);
    EXPECT_FALSE(path.IsShowProgress());
    EXPECT_EQ(view->CategoryBars[0].GetTitleSprite(*view), view->DefaultTitleSprite());
    // One picture per pack, each its own: no two packs look alike.
    std::set<std::string> pictures;
    size_t pages = 0;
    for (const auto& bar : view->CategoryBars)
        for (const auto& page : bar.Pages) {
            ++pages;
            ASSERT_TRUE(page._backgroundSprite) << ToString(page.SubCategory) << " shows the default picture";
            const auto texture = page._backgroundSprite->GetTexture();
            ASSERT_TRUE(texture);
            std::string pixels;
            for (int y = 0; y < texture->Height(); y += 7)
                for (int x = 0; x < texture->Width(); x += 7) {
                    const auto c = texture->Texel(x, y);
                    pixels += {char(c.r), char(c.g), char(c.b)};
                }
            EXPECT_TRUE(pictures.insert(pixels).second) << ToString(page.SubCategory) << " shares its picture";
        }
    EXPECT_EQ(pages, bars->Pages().size());

    auto kinds = Packed<CategoryesGame>("CategoryesGame");
    ASSERT_EQ(kinds->_categories.size(), 4u);
    EXPECT_EQ(kinds->GetCategory("books_swipe"), CategoryGame::Book);
    EXPECT_EQ(kinds->GetCategory("dancing_pop"), CategoryGame::Music);
    EXPECT_EQ(kinds->GetCategory("videos_player"), CategoryGame::Play);
    EXPECT_EQ(kinds->GetCategory("sort_by_size_fruits"), CategoryGame::Game);
    EXPECT_EQ(kinds->GetCategory("maze_drag"), CategoryGame::Game);
    // Every shown game stands in one of the all-games packs, so it wears its kind's badge.
    for (const auto& page : bars->Pages())
        for (const auto& entry : page.GameDatas) EXPECT_NE(kinds->GetCategoryTexture(entry.gameId), kinds->_defaultIcon) << entry.gameId;
    EXPECT_EQ(kinds->GetCategoryTexture("fakes_1"), kinds->_defaultIcon);
    for (const char* age : {"catalogue/allgames/age_2_3", "catalogue/allgames/age_3_4", "catalogue/allgames/age_4_5",
                            "catalogue/allgames/age_5_6"}) {
        auto list = Packed<RoomAllGamesData>(age);
        ASSERT_TRUE(list) << age;
        EXPECT_FALSE(list->games.empty()) << age;
        for (const auto& game : list->games) EXPECT_TRUE(games.Games().contains(game.gameId) && !kNotShown.contains(game.gameId));
    }

    auto themes = Packed<ThemesConfig>("ThemesConfig");
    for (Theme* theme : {&themes->DefaultTheme, &themes->AlternativeTheme}) {
        EXPECT_EQ(theme->SceneMainMenu.Name(), "MainMenu");
        EXPECT_EQ(theme->MainRoomLearningPath.Name(), "LearningPathRoom");
        EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>(theme->BgMelodyResourcesPath)) << theme->BgMelodyResourcesPath;
        ASSERT_TRUE(theme->NewGamesEndlessData);
        for (const auto& game : theme->NewGamesEndlessData->games)
            EXPECT_TRUE(games.Games().contains(game.gameId) && !kNotShown.contains(game.gameId)) << game.gameId;
    }
    EXPECT_EQ(themes->DefaultTheme.BgMelodyResourcesPath, "sounds/menu-melody");
    EXPECT_NE(themes->AlternativeTheme.BgMelodyResourcesPath, "sounds/menu-melody");
    EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>("sfx/click"));
}

// A page's title names its topic in the menu and in the parents' progress rows: two pages of
// one title would be two rows nobody can tell apart.
TEST_F(PackedCatalogueTest, EveryPageOfThePackedBarsHasATitleOfItsOwn)
{
    std::map<std::string, int> titles;
    for (const auto& page : bars->Pages()) ++titles[page.Title];
    EXPECT_EQ(titles.size(), bars->Pages().size());
    for (const auto& [title, count] : titles) EXPECT_EQ(count, 1) << title;
    EXPECT_EQ(titles.count("Coloring"), 0u) << "one spelling";
}

TEST_F(PackedCatalogueTest, ReferenceTablesAndTheirEnglishTexts)
{
    auto avatars = Packed<AvatarDatabase>("AvatarDatabase");
    ASSERT_FALSE(avatars->avatars.empty());
    EXPECT_EQ(avatars->GetAvatar(size_t(0)).name, "wenbrook");
    for (auto type : {AvatarTypes::CircleMax, AvatarTypes::CircleMin, AvatarTypes::Rectangle})
        EXPECT_TRUE(avatars->GetAvatar("wenbrook", type));
    EXPECT_FALSE(Packed<AgeRangeDatabaseScriptable>("AgeRangeDatabaseScriptable")->Values().empty());
    EXPECT_FALSE(Packed<TopicsDatabaseScriptable>("TopicsDatabaseScriptable")->Values().empty());
    auto topics = Packed<GameTopicDatabase>("GameTopicDatabase");
    EXPECT_EQ(topics->TopicOf("DRAWING_BOARD"), "Art");
    EXPECT_EQ(topics->TopicOf("association_30393576"), "Logic");
    EXPECT_EQ(topics->TopicOf("fakes_1"), "") << "no topic of the placeholder";
    EXPECT_EQ(Packed<GameMechanicsDatabase>("GameMechanicsDatabase")->gamesIdTopic.at("sort_by_size_fruits"), "sort_by_size");
    EXPECT_EQ(Packed<GameMechanicsDatabase>("GameMechanicsDatabase")->gamesIdTopic.at("fakes_1"), "fakes");

    engine::Localization texts;
    for (const char* file : {"Localization/catalogue.en", "Localization/games.en"}) {
        auto table = engine::Files::Read(engine::Resources::Find(file));
        ASSERT_TRUE(table) << file;
        ASSERT_TRUE(texts.LoadTable(*table)) << file;
    }
    auto themes = Packed<ThemesConfig>("ThemesConfig");
    std::vector<std::string> keys{Packed<MainMenuViewData>("MainMenuViewData")->GamesBarTitle(),
                                  themes->DefaultTheme.NewGamesEndlessData->title,
                                  themes->AlternativeTheme.NewGamesEndlessData->title};
    for (const auto& room : rooms->roomsLearning)
        keys.insert(keys.end(), {room->title, room->textEndPopUp, room->age, room->topics});
    for (const auto& key : keys) EXPECT_NE(texts.Translate(key), "") << key;
    // Every game a pack shows has a title to stand under its tile: words a parent reads, not a
    // folder's number, and none alike on one page.
    for (const auto& page : bars->Pages()) {
        std::set<std::string> seen;
        for (const auto& entry : page.GameDatas) {
            const auto title = texts.TryTranslate("game." + entry.gameId);
            ASSERT_TRUE(title) << entry.gameId;
            EXPECT_EQ(title->find_first_of("0123456789_"), std::string::npos) << entry.gameId << ": " << *title;
            std::string lower = *title;
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_TRUE(seen.insert(lower).second) << entry.gameId << ": \"" << *title << "\" twice on one page";
        }
    }
    EXPECT_EQ(texts.Translate("game.sort_by_size_fruits"), "Fruits");
    EXPECT_EQ(texts.Translate("game.association_30393576"), "Who lives where") << "its own title, not its folder's";
}

// The words of a title as the packer reads them: lower case, "'s" and punctuation left off.
std::set<std::string> WordsOf(const std::string& title)
{
    std::set<std::string> words;
    std::string word;
    auto end = [&] {
        if (word.size() > 2 && word.ends_with("'s")) word.resize(word.size() - 2);
        if (!word.empty()) words.insert(word);
        word.clear();
    };
    for (unsigned char c : title) {
        if (std::isalnum(c) || (c == '\'' && !word.empty())) word += char(std::tolower(c));
        else end();
    }
    end();
    return words;
}

// The emoji an art file paints, and whether it paints a text.
std::pair<std::set<std::string>, bool> PicturesOf(const fs::path& file)
{
    std::set<std::string> emoji;
    bool text = false;
    auto bytes = engine::Files::Read(file);
    const auto art = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
    if (art.is_object())
        for (const auto& shape : art.value("shapes", nlohmann::json::array())) {
            if (shape.contains("emoji") && shape["emoji"].is_string()) emoji.insert(shape["emoji"].get<std::string>());
            text = text || shape.contains("text");
        }
    return {emoji, text};
}

// What a parent meets first is a tile's picture: it must show the thing its game's title names
// or the thing the child handles in it, as the packer's record of each choice says, never a
// picture that was merely free; a bare colour disc or a keycap says nothing. And the titles of
// the shown games tell every game apart.
TEST_F(PackedCatalogueTest, EveryShownTileShowsWhatItsTitleOrItsArtNamesAndNoTwoTitlesAreAlike)
{
    const std::set<std::string> saysNothing{"red_circle", "orange_circle", "yellow_circle", "green_circle", "blue_circle",
                                            "purple_circle", "red_square", "blue_square", "green_square", "yellow_square",
                                            "red_triangle", "diamond", "letters", "numbers", "arrow_left", "arrow_right",
                                            "arrow_up", "arrow_down"};
    auto record = engine::Files::Read(engine::testing::BinaryDir() / "icon-choices.json");
    ASSERT_TRUE(record) << "the packer's record of the icons";
    const auto icons = nlohmann::json::parse(*record, nullptr, false).value("icons", nlohmann::json::object());
    engine::Localization texts;
    auto table = engine::Files::Read(engine::Resources::Find("Localization/games.en"));
    ASSERT_TRUE(table && texts.LoadTable(*table));
    const fs::path sources = engine::testing::SourceDir() / "content" / "games";
    std::map<std::string, std::string> titleOwner;
    int shown = 0;
    for (const auto& page : bars->Pages())
        for (const auto& entry : page.GameDatas) {
            const std::string& id = entry.gameId;
            SCOPED_TRACE(id);
            ++shown;
            const auto title = texts.TryTranslate("game." + id);
            ASSERT_TRUE(title);
            std::string lower = *title;
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            const auto [other, fresh] = titleOwner.emplace(lower, id);
            EXPECT_TRUE(fresh) << "\"" << *title << "\" is also " << other->second << "'s title";

            ASSERT_TRUE(icons.contains(id)) << "no record of its icon";
            const auto& choice = icons[id];
            EXPECT_EQ(choice.value("title", ""), *title) << "chosen by the title it is shown under";
            const std::string reason = choice.value("reason", ""), picture = choice.value("picture", "");
            if (reason.starts_with("title: ")) {
                EXPECT_TRUE(WordsOf(*title).contains(reason.substr(7))) << reason << " is no word of \"" << *title << "\"";
                EXPECT_FALSE(saysNothing.contains(picture)) << picture;
            } else if (reason.starts_with("art: ")) {
                const auto [painted, text] = PicturesOf(sources / id / reason.substr(5));
                EXPECT_TRUE(painted.contains(picture)) << reason << " paints no " << picture;
                EXPECT_FALSE(saysNothing.contains(picture)) << picture;
            } else if (reason.starts_with("icon: ")) {
                const fs::path file = sources / id / reason.substr(6);
                ASSERT_TRUE(fs::exists(file)) << reason;
                if (file.string().ends_with(".art.json")) {
                    const auto [painted, text] = PicturesOf(file);
                    const bool aThing = std::any_of(painted.begin(), painted.end(),
                                                    [&](const std::string& e) { return !saysNothing.contains(e); });
                    EXPECT_TRUE(painted.empty() || aThing || text) << reason << ": only discs or keycaps";
                }
            } else {
                ADD_FAILURE() << "\"" << *title << "\": its picture is " << reason << "'s " << picture
                              << ", named by neither its title nor its art";
            }
        }
    EXPECT_GT(shown, 250);
    // The pictures a parent once met on the wrong tiles.
    EXPECT_EQ(icons["tap_chameleon"].value("picture", ""), "lizard");
    EXPECT_EQ(icons["cooking_pizza"].value("picture", ""), "pizza");
    EXPECT_EQ(icons["tap_pizza"].value("picture", ""), "pizza");
    EXPECT_EQ(icons["cooking_burger"].value("picture", ""), "hamburger");
    EXPECT_EQ(icons["counting_drag_number_13"].value("reason", ""), "title: apples");
}

// Tiles of one page that differ only by their colour are not told apart: no two tiles of a page
// show one picture (the packer's record names each: the emoji of a made icon, what a game's own
// icon paints), and no shown game's picture was picked by its number, whatever the record says
// of how far the choice fell back.
TEST_F(PackedCatalogueTest, NoTwoTilesOfAPageShowOnePictureAndNoneIsPickedByNumber)
{
    auto record = engine::Files::Read(engine::testing::BinaryDir() / "icon-choices.json");
    ASSERT_TRUE(record) << "the packer's record of the icons";
    const auto icons = nlohmann::json::parse(*record, nullptr, false).value("icons", nlohmann::json::object());
    int pages = 0;
    for (const auto& page : bars->Pages()) {
        const std::string pack = ToString(page.SubCategory);
        SCOPED_TRACE(pack + " " + page.Title);
        std::map<std::string, std::string> shownBy;
        for (const auto& entry : page.GameDatas) {
            const auto& choice = icons.value(entry.gameId, nlohmann::json::object());
            const std::string picture = choice.value("picture", "");
            EXPECT_EQ(choice.value("page", ""), pack) << entry.gameId << ": chosen for its page";
            EXPECT_NE(choice.value("fallback", ""), "by number") << entry.gameId << ": " << picture << " by its number";
            if (picture.empty()) continue; // a picture of its own, painted by hand
            const auto [other, fresh] = shownBy.emplace(picture, entry.gameId);
            EXPECT_TRUE(fresh) << entry.gameId << " and " << other->second << " both show " << picture;
        }
        pages += !page.GameDatas.empty();
    }
    EXPECT_GT(pages, 40);
    // The tiles a parent once met alike or off their game.
    EXPECT_NE(icons["drawing_outlines"].value("picture", ""), "books");
    std::set<std::string> fish;
    for (const char* id : {"sort_by_color_app_audio", "sort_by_color_fish_feed", "sort_by_color_quick_repeat"})
        fish.insert(icons[id].value("picture", ""));
    EXPECT_EQ(fish.size(), 3u) << "three fish games, three pictures";
}

// A tile's picture as an eye tells it from another's: on a grid over the tile, each cell where
// something stands out from the tile's own ground, with that thing's mean colour there.
std::vector<std::optional<engine::Color32>> LookOf(const engine::Texture2D& tile)
{
    constexpr int kGrid = 24;
    const int w = tile.Width(), h = tile.Height();
    const auto pixels = tile.GetPixels32(); // rows from the bottom
    auto distance = [](engine::Color32 a, engine::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    const engine::Color32 ground = pixels[size_t(h / 2) * size_t(w) + size_t(w / 16)]; // inside the tile's left edge
    std::vector<std::optional<engine::Color32>> cells(kGrid * kGrid);
    for (int cy = 0; cy < kGrid; ++cy)
        for (int cx = 0; cx < kGrid; ++cx) {
            int all = 0, inked = 0, r = 0, g = 0, b = 0;
            for (int y = cy * h / kGrid; y < (cy + 1) * h / kGrid; ++y)
                for (int x = cx * w / kGrid; x < (cx + 1) * w / kGrid; ++x) {
                    const auto p = pixels[size_t(y) * size_t(w) + size_t(x)];
                    ++all;
                    if (p.a < 128 || distance(p, ground) < 48) continue;
                    ++inked, r += p.r, g += p.g, b += p.b;
                }
            if (inked * 3 >= all && inked > 0)
                cells[size_t(cy * kGrid + cx)] = engine::Color32(uint8_t(r / inked), uint8_t(g / inked), uint8_t(b / inked));
        }
    return cells;
}

// Of the cells where either tile shows something, the share where both show it in one colour.
double Alike(const std::vector<std::optional<engine::Color32>>& a, const std::vector<std::optional<engine::Color32>>& b)
{
    int either = 0, both = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!a[i] && !b[i]) continue;
        ++either;
        if (a[i] && b[i] && std::abs(a[i]->r - b[i]->r) + std::abs(a[i]->g - b[i]->g) + std::abs(a[i]->b - b[i]->b) < 72) ++both;
    }
    return either ? double(both) / either : 1.0;
}

// The same, judged on the tiles' pictures as the page shows them: two tiles of one page whose
// things stand in one place in one colour (a fish on a yellow tile and a fish on a blue one) are
// one picture to a child.
TEST_F(PackedCatalogueTest, NoTwoTilesOfAPageLookAlikeButForTheirGround)
{
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    for (const auto& page : bars->Pages()) {
        SCOPED_TRACE(page.Title);
        std::vector<std::pair<std::string, std::vector<std::optional<engine::Color32>>>> looks;
        for (const auto& entry : page.GameDatas) {
            const auto tile = engine::testing::LoadPicture(server / games.GetGameData(entry.gameId).icon.substr(1));
            ASSERT_TRUE(tile) << entry.gameId;
            looks.emplace_back(entry.gameId, LookOf(*tile));
        }
        for (size_t i = 0; i < looks.size(); ++i)
            for (size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_LT(Alike(looks[i].second, looks[j].second), 0.9) << looks[i].first << " and " << looks[j].first << " look alike";
    }
}

} // namespace
} // namespace Velmora
