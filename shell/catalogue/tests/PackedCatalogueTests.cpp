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
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"

#include <gmock/gmock.h>

#include <map>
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
    std::set<std::string> PageGames()
    {
        std::set<std::string> listed;
        for (const auto& page : bars->Pages())
            for (const auto& game : page.GameDatas) listed.insert(game.gameId);
        return listed;
    }

    GamesDatabase games;
    std::shared_ptr<GamesBarDatabase> bars;
    std::shared_ptr<RoomsDatabase> rooms;
};

TEST_F(PackedCatalogueTest, TheGamesListHoldsTheSamplesThePagesAndAGameOfEveryMechanic)
{
    EXPECT_GE(games.Games().size(), 780u);
    for (const char* id : {"fakes_1", "sort_by_size_1", "endless_drawing_page_1", "videos_1", "toolkit_steps"})
        EXPECT_TRUE(games.Games().contains(id)) << id;
    for (int n = 1; n <= 30; ++n) EXPECT_TRUE(games.Games().contains("endless_drawing_page_" + std::to_string(n))) << n;
    for (int n = 1; n <= 90; ++n) EXPECT_TRUE(games.Games().contains("endless_coloring_page_" + std::to_string(n))) << n;
    std::set<std::string> mechanics, contentFolders;
    for (const auto& [id, game] : games.Games()) {
        mechanics.insert(game.mechanicsGame);
        contentFolders.insert(game.cdn);
    }
    for (auto mechanic : GameMechanicsDatabase::MECHANICS_GAMES) EXPECT_TRUE(mechanics.contains(std::string(mechanic))) << mechanic;
    EXPECT_EQ(contentFolders, (std::set<std::string>{"", "v2/"}));
    const auto& sorting = games.GetGameData("sort_by_size_1");
    EXPECT_EQ(sorting.icon, "/v2/sort_by_size/sort_by_size_1/sort_by_size_1.png");
    EXPECT_EQ(sorting.catalog, "/v2/sort_by_size/sort_by_size_1/[platform]/sort_by_size_1.json");
}

TEST_F(PackedCatalogueTest, EveryGameButThePlaceholderCarriesOneOfTheMechanicIds)
{
    const std::set<std::string_view> known(GameMechanicsDatabase::MECHANICS_GAMES.begin(),
                                           GameMechanicsDatabase::MECHANICS_GAMES.end());
    for (const auto& [id, game] : games.Games()) {
        if (id == "fakes_1") continue; // the placeholder of games not downloaded yet plays nothing
        EXPECT_TRUE(known.contains(game.mechanicsGame)) << id << ": " << game.mechanicsGame;
    }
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

TEST_F(PackedCatalogueTest, EveryGameStandsOnAPageButTheKitSamples)
{
    EXPECT_EQ(bars->CategoryBars().size(), 14u);
    EXPECT_EQ(bars->Pages().size(), 66u);
    const auto listed = PageGames();
    for (const auto& id : listed) EXPECT_TRUE(games.Games().contains(id)) << id << " is on a page, not in the list";
    std::vector<std::string> unlisted;
    for (const auto& [id, game] : games.Games())
        if (!listed.contains(id)) unlisted.push_back(id);
    // The samples of the game types with no menu page yet are opened by themselves; the math
    // lessons stand on a Math page, and the drag game on the pairs page, where the whole-app road
    // finds it.
    EXPECT_THAT(unlisted, ElementsAre("alchemy_bee", "alchemy_cauldron", "alchemy_chameleon", "alchemy_notes",
                                      "archeology_dig", "association_30393576", "association_beea28b9_animals",
                                      "association_beea28b9_workers", "association_c0cb30b3", "books_swipe",
                                      "coding_3f1286d3_road", "coding_3f1286d3_tube", "coloring_book",
                                      "coloring_book_gallery", "coloring_book_stages", "coloring_by_number",
                                      "coloring_fill_shape", "coloring_fill_shape_rounds", "coloring_pick_colour",
                                      "comparison_fb2d63c4", "connect_the_dots_letters", "connect_the_dots_stars",
                                      "connect_the_dots_voices", "cooking_burger", "cooking_lemonade",
                                      "cooking_mixing_box", "cooking_pizza", "counting_balloons",
                                      "counting_drag_number", "counting_drag_number_13",
                                      "counting_drag_number_tasks", "counting_fences", "counting_jungle",
                                      "counting_plus_minus", "counting_plus_minus_fruits", "counting_stones",
                                      "counting_tap_to_count", "cut_scene_book", "dancing_pop", "drawing_board",
                                      "drawing_book", "drawing_book_gallery", "drawing_outlines",
                                      "dress_up_17dc08d1", "dress_up_8d747677", "dress_up_bf5a9315",
                                      "dress_up_e196be0e", "dress_up_f5ca9c03", "fill_the_row_2a0b93b5",
                                      "fill_the_row_41ae5c23", "fill_the_row_41ae5c23_letters",
                                      "fill_the_row_7d3c7151", "fill_the_row_9e678b6b", "find_a_match_carried_centred_tap",
                                      "find_a_match_carried_colours", "find_a_match_carried_colours_b",
                                      "find_a_match_carried_fish_feed", "find_a_match_carried_maze",
                                      "find_a_match_carried_shooter", "find_a_match_cloud_clips",
                                      "find_a_match_cloud_frame", "find_a_match_cloud_sort",
                                      "find_a_match_doors_hinted", "find_a_match_episode", "find_a_match_fish_feed",
                                      "find_a_match_group2_colours", "find_a_match_group2_rounds",
                                      "find_a_match_group2_steps", "find_a_match_group2_taps",
                                      "find_a_match_letters", "find_a_match_maze", "find_a_match_pointer_pairs",
                                      "find_a_match_reacting", "find_a_match_second", "find_a_match_shooter",
                                      "find_a_match_slim_drag", "find_a_match_slim_taps",
                                      "find_a_match_sort_by_colour", "find_a_match_tap", "find_a_match_tasks_player",
                                      "flash_cards_0b1a6174", "flash_cards_24750a89", "flash_cards_416afefb",
                                      "flash_cards_7a903468", "flash_cards_80d66d54", "introduction_box",
                                      "introduction_boxes", "introduction_clock", "introduction_directions_hands",
                                      "introduction_farm", "introduction_fruit", "introduction_hamster",
                                      "introduction_house", "introduction_letter", "introduction_letter_cards",
                                      "introduction_letters_words", "introduction_lift", "introduction_number_demo",
                                      "introduction_numbers", "introduction_professions", "introduction_scripted",
                                      "introduction_shapes", "introduction_space", "introduction_space_cards",
                                      "introduction_tap_count", "introduction_tap_objects", "introduction_transport",
                                      "letters_tracing", "listen_and_show_07c9aebf", "listen_and_show_0a3c4bbd",
                                      "listen_and_show_17c596fa_body", "listen_and_show_17c596fa_face",
                                      "listen_and_show_185684a8", "listen_and_show_32b45f58",
                                      "listen_and_show_4c57131b", "listen_and_show_9f34a1fe",
                                      "listen_and_show_cb0131a2", "listen_and_show_cfd13d5e",
                                      "listen_and_show_f7a37be0", "maze_drag", "maze_drag_picture", "maze_tap",
                                      "mix_fire_rescue", "mix_picture_puzzle", "mix_pipes",
                                      "musical_instruments_bells", "musical_instruments_dj",
                                      "musical_instruments_drums", "musical_instruments_flute",
                                      "musical_instruments_guitar", "musical_instruments_melody",
                                      "musical_instruments_music_player", "musical_instruments_piano",
                                      "musical_instruments_piano_dance", "musical_instruments_piano_notes",
                                      "musical_instruments_saxophone", "musical_instruments_strings",
                                      "musical_instruments_tune_player", "numbers_tracing", "odd_one_out_01672d28",
                                      "odd_one_out_55c9d88a", "odd_one_out_6a42702c", "phonics_card_flip",
                                      "phonics_hidden_letter", "platformer_5076e449", "platformer_c02eaac0",
                                      "platformer_e1156487", "platformer_eaeedd30", "platformer_f03372e9",
                                      "puzzles_board", "puzzles_catch", "puzzles_doctor", "puzzles_drag",
                                      "puzzles_farm", "puzzles_mix", "puzzles_ocean", "puzzles_picture",
                                      "puzzles_rotate", "puzzles_shelf", "quest_dragon_235", "quest_dragon_236",
                                      "quest_dragon_237", "quest_dragon_238", "quest_dragon_239",
                                      "quest_pony_bridges", "quest_pony_clouds", "quest_pony_four",
                                      "quest_pony_garage", "quest_pony_taps", "quest_sled", "quest_sled_four",
                                      "sequencing_columns", "sequencing_numbers", "sequencing_story_cards",
                                      "sequencing_walk_path", "shapes_tracing", "songs_falling_notes",
                                      "songs_karaoke", "sort_by_amount_columns", "sort_by_amount_jungle",
                                      "sort_by_amount_sport", "sort_by_amount_toys", "sort_by_amount_type1",
                                      "sort_by_amount_type2", "sort_by_color_app_audio", "sort_by_color_armed",
                                      "sort_by_color_cars", "sort_by_color_colour_six", "sort_by_color_fish_feed",
                                      "sort_by_color_maze", "sort_by_color_pairs", "sort_by_color_pipes",
                                      "sort_by_color_quick_repeat", "sort_by_color_shelves", "sort_by_color_shooter",
                                      "sort_by_color_shooter_hint", "sort_by_silhouette_cards",
                                      "sort_by_silhouette_cards_fd4a474b", "sort_by_silhouette_dynamic_list",
                                      "sort_by_silhouette_fun_games", "sort_by_silhouette_geography",
                                      "sort_by_silhouette_last_game", "sort_by_silhouette_letters",
                                      "sort_by_silhouette_puzzle", "sort_by_silhouette_rounds",
                                      "sort_by_silhouette_shelf", "sort_by_silhouette_sorting",
                                      "sort_by_silhouette_two_batches", "sort_by_size_boxes",
                                      "sort_by_size_clothing", "sort_by_size_fruits", "sort_by_size_ocean",
                                      "sort_by_size_shapes", "sort_by_size_toys", "sort_by_size_truck",
                                      "sort_by_type_activation", "sort_by_type_association",
                                      "sort_by_type_colour_games", "sort_by_type_pairs", "sort_by_type_pieces",
                                      "sort_by_type_tap_cloud", "sort_by_type_tap_ordered", "sort_by_type_tap_sets",
                                      "sort_by_type_three_kinds", "sort_by_type_transport", "sort_by_type_two_sides",
                                      "sort_by_type_waste", "spelling_all_letters", "spelling_answers",
                                      "spelling_single_letter", "spot_the_difference_2bf5f661",
                                      "spot_the_difference_9f7a40f2", "table_games_snakes",
                                      "table_games_snakes_f9208219", "table_games_tic_tac_toe",
                                      "table_games_tic_tac_toe_again", "tap_apple_count", "tap_apples",
                                      "tap_bee_flowers", "tap_bird_tree", "tap_burst", "tap_burst_endless_game",
                                      "tap_cake_factory", "tap_candies", "tap_cards", "tap_chameleon", "tap_coins",
                                      "tap_colours", "tap_covers_fun", "tap_covers_numbers", "tap_cupcakes",
                                      "tap_cups", "tap_cups_endless", "tap_dress_up", "tap_eggs", "tap_falling_sort",
                                      "tap_fireworks", "tap_fishing", "tap_fishing_bar", "tap_flowers_catch",
                                      "tap_food", "tap_gifts", "tap_leaves", "tap_letters", "tap_pills", "tap_pipes",
                                      "tap_pizza", "tap_presents", "tap_rain", "tap_spell", "tap_star_catch",
                                      "tap_sun_clouds", "tap_whack", "tap_whack_endless_game", "toolkit_centred_tap",
                                      "toolkit_drag_pairs", "toolkit_steps", "tracing_arrow_rocket",
                                      "tracing_arrow_water", "tracing_letter_rounds", "tracing_tap_rooms",
                                      "tracing_tile_road", "tracing_words", "videos_player", "washing_animal",
                                      "washing_car", "washing_five_tools", "washing_fruit", "word_family_puzzle"));
    ASSERT_TRUE(bars->_endlessGames);
    EXPECT_EQ(bars->_endlessGames->DataEndlessesgames().size(), 120u);
    for (const auto& game : bars->_endlessGames->DataEndlessesgames()) EXPECT_TRUE(games.Games().contains(game.gameId));
}

struct PackedPageCase {
    const char* gameId;
    SubCategoryIDs subCategory;
};

class PackedPageTest : public PackedCatalogueTest, public ::testing::WithParamInterface<PackedPageCase> {};

TEST_P(PackedPageTest, AGameOpensUnderItsFirstPage)
{
    CategoryService service(nullptr, nullptr, bars, nullptr, nullptr, nullptr);
    service.Initialize();
    EXPECT_EQ(ToString(service.GetSubCategoryID(GetParam().gameId)), ToString(GetParam().subCategory));
}

INSTANTIATE_TEST_SUITE_P(Table, PackedPageTest,
                         ::testing::Values(PackedPageCase{"fakes_1", SubCategoryIDs::L1},
                                           // also on the outdoors bar's first page
                                           PackedPageCase{"association_1", SubCategoryIDs::L1},
                                           PackedPageCase{"comparison_5", SubCategoryIDs::L2},
                                           PackedPageCase{"endless_drawing_page_1", SubCategoryIDs::A1},
                                           PackedPageCase{"endless_coloring_page_90", SubCategoryIDs::A2},
                                           // M2 stands on the music and the videos bars
                                           PackedPageCase{"dancing_1", SubCategoryIDs::M2},
                                           PackedPageCase{"videos_1", SubCategoryIDs::V1},
                                           PackedPageCase{"math_adf56eaf", SubCategoryIDs::T3},
                                           PackedPageCase{"toolkit_steps", SubCategoryIDs::L2},
                                           PackedPageCase{"no_such_game", SubCategoryIDs::L2},
                                           PackedPageCase{"Fakes_1", SubCategoryIDs::L2}));

TEST_F(PackedCatalogueTest, AnalyticsNamesAndEndlessGamesOfThePackedBars)
{
    struct Case {
        const char* input;
        const char* categoryName;
        const char* subCategoryName;
    };
    for (const Case& c : {Case{"", "", ""}, Case{"Room 3", "P1 Learning Path", "Room 3"}, Case{"L1", "LLogic", "L1Pairs"},
                          Case{"a1", "AArt", "A1Drawing"}, Case{"m2", "MMusic", "M2Dancing"},
                          Case{"P1", "PPlay and Learn", "P1Learning Path"}, Case{"menu", "menu", "menu"}}) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(bars->GetCategoryName(c.input), c.categoryName);
        EXPECT_EQ(bars->GetSubCategoryName(c.input), c.subCategoryName);
    }
    EXPECT_EQ(bars->PageBySubCategory().at(SubCategoryIDs::M2).Title, "Music videos") << "the later page";
    EXPECT_EQ(bars->GetCategoryIDBySubCategory("m2"), CategoryIDs::M) << "the first bar";
    EXPECT_TRUE(bars->IsEndless("endless_drawing_page_1"));
    EXPECT_TRUE(bars->IsEndless("endless_coloring_page_90"));
    EXPECT_FALSE(bars->IsEndless("Endless_drawing_page_1"));
    EXPECT_FALSE(bars->IsEndless("drawing_1"));
}

TEST_F(PackedCatalogueTest, TheRoomsOfThePath)
{
    ASSERT_EQ(rooms->roomsLearning.size(), 8u);
    auto catalogText = engine::Files::Read(engine::testing::BinaryDir() / "content" / "aa" / "catalog.json");
    ASSERT_TRUE(catalogText) << "the packed main content catalog";
    auto catalog = engine::ResourceLocator::Parse(*catalogText, "catalog.json");
    ASSERT_TRUE(catalog);
    for (size_t i = 0; i < rooms->roomsLearning.size(); ++i) {
        auto& room = *rooms->roomsLearning[i];
        SCOPED_TRACE(room.roomId);
        EXPECT_EQ(room.roomId, "Room " + std::to_string(i + 1));
        EXPECT_EQ(room.GetRoomId(), int(i + 1));
        EXPECT_EQ(&rooms->GetLearningRoom("room " + std::to_string(i + 1)), &room);
        EXPECT_EQ(room.GetGamesWithoutEndless().size(), 12u);
        const auto markers = room.GetEndlessGames().size();
        EXPECT_TRUE(markers == 2 || markers == 3) << markers;
        for (const auto& game : room.GetGamesWithoutEndless()) EXPECT_TRUE(games.Games().contains(game.gameId)) << game.gameId;
        std::vector<std::shared_ptr<engine::ResourceLocation>> found;
        EXPECT_TRUE(catalog->Locate(room.scene, "Scene", found)) << room.scene;
        EXPECT_TRUE(room.icon && room.imageEndPopUp);
    }
    std::vector<std::string> first;
    for (const auto& entry : rooms->roomsLearning[0]->games) first.push_back(entry.gameId);
    first.resize(6);
    EXPECT_THAT(first, ElementsAre("fakes_1", "sort_by_size_1", "endless_game_1", "endless_drawing_page_1", "endless_game_2",
                                   "videos_1"));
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

// Room 1's segments are (0, 2), (2, 3), (3, 12); room 2's (0, 4), (4, 8), (8, 12); room 3's
// (0, 6), (6, 12).
INSTANTIATE_TEST_SUITE_P(Table, PackedRoomRewardTest,
                         ::testing::Values(PackedRewardCase{1, 0, {}, -1, {0, 0}}, PackedRewardCase{1, 1, {}, 0, {0, 2}},
                                           PackedRewardCase{1, 2, {0}, 0, {0, 2}}, PackedRewardCase{1, 3, {0, 1}, 1, {2, 3}},
                                           PackedRewardCase{1, 4, {0, 1}, 2, {3, 12}}, PackedRewardCase{1, 12, {0, 1, 2}, 2, {3, 12}},
                                           PackedRewardCase{1, 13, {0, 1, 2}, -1, {0, 0}}, PackedRewardCase{2, 4, {0}, 0, {0, 4}},
                                           PackedRewardCase{2, 5, {0}, 1, {4, 8}}, PackedRewardCase{3, 7, {0}, 1, {6, 12}},
                                           PackedRewardCase{3, 12, {0, 1}, 1, {6, 12}}));

TEST_F(PackedCatalogueTest, MenuViewKindsAndThemes)
{
    auto view = Packed<MainMenuViewData>("MainMenuViewData");
    ASSERT_EQ(view->CategoryBars.size(), 14u);
    EXPECT_TRUE(view->DefaultBackgroundSprite() && view->DefaultTitleSprite() && view->GamesBarIcon());
    const auto& path = view->CategoryBars[1].Pages[0];
    EXPECT_EQ(path.SubCategory, SubCategoryIDs::P1);
    EXPECT_EQ(path.TypeCategory, TypeRoom::LearningPath);
    EXPECT_FALSE(path.IsShowProgress());
    EXPECT_NE(path.GetBackgroundSprite(*view), view->DefaultBackgroundSprite());
    EXPECT_EQ(view->CategoryBars[0].GetTitleSprite(*view), view->DefaultTitleSprite());

    auto kinds = Packed<CategoryesGame>("CategoryesGame");
    ASSERT_EQ(kinds->_categories.size(), 4u);
    EXPECT_EQ(kinds->GetCategory("books_1"), CategoryGame::Book);
    EXPECT_EQ(kinds->GetCategory("dancing_3"), CategoryGame::Music);
    EXPECT_EQ(kinds->GetCategory("videos_1"), CategoryGame::Play);
    EXPECT_EQ(kinds->GetCategory("sort_by_size_1"), CategoryGame::Game);
    EXPECT_EQ(kinds->GetCategoryTexture("maze_1"), kinds->_defaultIcon);
    EXPECT_NE(kinds->GetCategoryTexture("books_1"), kinds->_defaultIcon);

    auto themes = Packed<ThemesConfig>("ThemesConfig");
    for (Theme* theme : {&themes->DefaultTheme, &themes->AlternativeTheme}) {
        EXPECT_EQ(theme->SceneMainMenu.Name(), "MainMenu");
        EXPECT_EQ(theme->MainRoomLearningPath.Name(), "LearningPathRoom");
        EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>(theme->BgMelodyResourcesPath)) << theme->BgMelodyResourcesPath;
        ASSERT_TRUE(theme->NewGamesEndlessData);
        for (const auto& game : theme->NewGamesEndlessData->games) EXPECT_TRUE(games.Games().contains(game.gameId));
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
    EXPECT_GT(titles.size(), 60u);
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
    EXPECT_EQ(topics->TopicOf("FAKES_1"), "Logic");
    EXPECT_EQ(topics->TopicOf("endless_coloring_page_3"), "Art");
    EXPECT_EQ(Packed<GameMechanicsDatabase>("GameMechanicsDatabase")->gamesIdTopic.at("sort_by_size_1"), "sort_by_size");

    engine::Localization texts;
    auto table = engine::Files::Read(engine::Resources::Find("Localization/catalogue.en"));
    ASSERT_TRUE(table);
    ASSERT_TRUE(texts.LoadTable(*table));
    auto themes = Packed<ThemesConfig>("ThemesConfig");
    std::vector<std::string> keys{Packed<MainMenuViewData>("MainMenuViewData")->GamesBarTitle(),
                                  themes->DefaultTheme.NewGamesEndlessData->title,
                                  themes->AlternativeTheme.NewGamesEndlessData->title};
    for (const auto& room : rooms->roomsLearning)
        keys.insert(keys.end(), {room->title, room->textEndPopUp, room->age, room->topics});
    for (const auto& key : keys) EXPECT_NE(texts.Translate(key), "") << key;
}

} // namespace
} // namespace Velmora
