// The menus' catalogue made from the games and games.json's table: pages by mechanic, the
// all-games packs and age lists, the rooms, the titles; and the packer refusing a table or a
// hand-made asset that would put a tile before a game that is not there.
#include "tools/content-pack/Catalogue.h"
#include "tools/content-pack/ContentPack.h"

#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace velmora::tools {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Fills CatalogueGame by position, so a field added to or moved in that struct shifts these
// values. The third one is left empty for every game here; a game is shown and finishes unless the
// caller says otherwise.
CatalogueGame Game(const char* id, const char* mechanic, const char* title = "", bool endless = false, bool shown = true)
{
    return CatalogueGame{id, mechanic, "", title, endless, shown};
}

// Each game stands for one case: tap_b is listed before tap_a so that sorting by id shows, tap_toy
// is endless and has a title of its own, maze_1f2e3d4c has only a build id after its mechanic,
// maze_drag has a word there, and fake_1 is shown on no page.
const std::vector<CatalogueGame> kGames{Game("tap_b", "tap"),         Game("tap_a", "tap"),
                                        Game("tap_toy", "tap", "Fireworks", true), Game("maze_1f2e3d4c", "maze"),
                                        Game("maze_drag", "maze"),    Game("fake_1", "fakes", "", false, false)};

// Parses a fresh table on each call, so a test may change its copy without touching the next
// one's. The table fits kGames exactly: every mechanic of a shown game stands on one page, and the
// room's segments ask for 2 + 1 = 3 games where four finish.
Json Menu()
{
    // P2 differs from its bar in two ways the tests lean on: it names no picture, so one must come
    // from its mechanic, and its own "allGames" (toys) stands in place of the bar's (games).
    return Json::parse(R"({"background": "bg", "title": "title", "bestGames": {"title": "menu.best", "icon": "star"},
        "ages": ["2_3", "3_4"], "allGames": ["games", "toys"],
        "bars": [{"bar": "P", "title": "Play", "age": "2_3", "allGames": "games", "pages": [
                   {"pack": "P1", "title": "Path", "learningPath": true, "picture": "path"},
                   {"pack": "P2", "title": "Tap", "mechanics": ["tap"], "allGames": "toys"}]},
                 {"bar": "G", "title": "Games", "age": "3_4", "allGames": "games", "pages": [
                   {"pack": "G1", "title": "Maze", "mechanics": ["maze"], "picture": "mazes"}]}],
        "rooms": [{"room": 1, "mechanics": ["tap", "maze"], "segments": [2, 1]}]})");
}

std::map<std::string, std::string> Make(const Json& menu)
{
    // Every picture counts as packed except the one called "missing", which a refusal case puts
    // into the table. The last argument names the table, and the refusals are checked for
    // "games.json" in their text.
    return MakeCatalogue(menu, kGames, [](const std::string& path) { return path != "missing"; }, "games.json: \"menu\"");
}

// Returns the "fields" of one made asset. A path that was not made records a failure naming it and
// gives a null Json; EXPECT is used because gtest's ASSERT macros cannot leave a function that
// returns a value.
Json Fields(const std::map<std::string, std::string>& made, const std::string& path)
{
    auto found = made.find(path);
    EXPECT_NE(found, made.end()) << path;
    return found == made.end() ? Json() : Json::parse(found->second)["fields"];
}

// Keeps the list's order, so an ElementsAre on the result checks the order as well as the members.
// An entry without a string "gameId" throws and so fails the test.
std::vector<std::string> Ids(const Json& list)
{
    std::vector<std::string> ids;
    for (auto& entry : list) ids.push_back(entry["gameId"]);
    return ids;
}

// Follows one table through all that is made from it. The results are const Json, where reading a
// key that is absent is a broken precondition in nlohmann and not a null, so sizes are asserted
// before entries are read.
TEST(Catalogue, PagesGatherTheShownGamesOfTheirMechanicsAndEveryListFollows)
{
    const auto made = Make(Menu());
    const Json bars = Fields(made, "GamesBarDatabase.asset");
    // Three is the sum of the room's segments, 2 + 1; the two endless_game markers in its list are
    // not counted.
    EXPECT_EQ(bars["LearningPathGamesCount"], 3);
    ASSERT_EQ(bars["_categoryBars"].size(), 2u);
    const Json play = bars["_categoryBars"][0];
    EXPECT_EQ(play["CategoryID"], "P");
    EXPECT_EQ(play["Pages"][0]["SubCategory"], "P1");
    EXPECT_TRUE(play["Pages"][0]["SkipSaveProgress"].get<bool>());
    // The learning path page has no mechanics, so its list is there but empty, and it is left out
    // of saved progress.
    EXPECT_TRUE(play["Pages"][0]["GameDatas"].empty());
    // kGames lists tap_b first, so this order can come only from sorting. The endless game stands
    // on the page like the others; fake_1 does not, as it is not shown.
    EXPECT_THAT(Ids(play["Pages"][1]["GameDatas"]), ElementsAre("tap_a", "tap_b", "tap_toy")) << "by id";
    EXPECT_THAT(Ids(bars["_categoryBars"][1]["Pages"][0]["GameDatas"]), ElementsAre("maze_1f2e3d4c", "maze_drag"));

    const Json view = Fields(made, "MainMenuViewData.asset");
    EXPECT_EQ(view["_gamesBarTitle"], "menu.best");
    EXPECT_EQ(view["CategoryBars"][0]["Pages"][0]["TypeCategory"], "LearningPath");
    EXPECT_FALSE(view["CategoryBars"][0]["Pages"][0]["_isShowProgress"].get<bool>());
    EXPECT_EQ(view["CategoryBars"][0]["Pages"][1]["_backgroundSprite"], "catalogue/menu/pages/tap") << "its mechanic's";
    EXPECT_EQ(view["CategoryBars"][1]["Pages"][0]["_backgroundSprite"], "mazes");

    EXPECT_THAT(Ids(Fields(made, "catalogue/EndlessGames.asset")["_dataEndlessesgames"]), ElementsAre("tap_toy"));
    // The tap games are in toys and not in games, because the page's own "allGames" wins over its
    // bar's. The maze page names none and takes the bar's.
    EXPECT_THAT(Ids(Fields(made, "catalogue/packs/toys.asset")["games"]), ElementsAre("tap_a", "tap_b", "tap_toy"));
    EXPECT_THAT(Ids(Fields(made, "catalogue/packs/games.asset")["games"]), ElementsAre("maze_1f2e3d4c", "maze_drag"));
    // An age list gathers the games of the bars of that age: bar P is 2_3 and holds the tap page,
    // bar G is 3_4 and holds the maze page.
    EXPECT_THAT(Ids(Fields(made, "catalogue/allgames/age_2_3.asset")["games"]), ElementsAre("tap_a", "tap_b", "tap_toy"));
    EXPECT_THAT(Ids(Fields(made, "catalogue/allgames/age_3_4.asset")["games"]), ElementsAre("maze_1f2e3d4c", "maze_drag"));

    // The room: the games that finish, in turn from each mechanic, a marker after each segment.
    const Json room = Fields(made, "catalogue/rooms/Room_1.asset");
    EXPECT_EQ(room["roomId"], "Room 1");
    EXPECT_EQ(room["scene"], "LearningPath/Rooms/Room_1.kern");
    // Segment one takes two games in turn, tap_a then maze_1f2e3d4c, and is closed by
    // endless_game_1; segment two takes tap_b and is closed by endless_game_2. tap_toy is passed
    // over because it does not finish, and maze_drag is simply not reached.
    EXPECT_THAT(Ids(room["games"]), ElementsAre("tap_a", "maze_1f2e3d4c", "endless_game_1", "tap_b", "endless_game_2"));
    EXPECT_THAT(Fields(made, "RoomsDatabase.asset")["roomsLearning"], ElementsAre("catalogue/rooms/Room_1"));

    const Json topics = Fields(made, "GameTopicDatabase.asset");
    // A game's topic is the title of its bar, here G's "Games", and not its page's title "Maze". A
    // game on no page has no topic.
    EXPECT_EQ(topics["gamesIdTopic"]["maze_drag"], "Games");
    EXPECT_FALSE(topics["gamesIdTopic"].contains("fake_1"));
    EXPECT_EQ(topics["gamesTopic"][0]["count"], 3);
    // The mechanics table covers hidden games too, unlike the topics above.
    EXPECT_EQ(Fields(made, "GameMechanicsDatabase.asset")["gamesIdTopic"]["fake_1"], "fakes");

    const Json titles = Json::parse(made.at("Localization/games.en.json"));
    EXPECT_EQ(titles["code"], "en");
    EXPECT_EQ(titles["strings"]["game.tap_toy"], "Fireworks") << "its own title";
    // The id less its mechanic's prefix leaves "drag", which is written with a capital. For
    // maze_1f2e3d4c nothing usable is left, so the page's title and a number stand in.
    EXPECT_EQ(titles["strings"]["game.maze_drag"], "Drag");
    EXPECT_EQ(titles["strings"]["game.maze_1f2e3d4c"], "Maze 1") << "a build id is no title";
    EXPECT_FALSE(titles["strings"].contains("game.fake_1"));
}

TEST(Catalogue, AGamesTitleIsItsOwnOrTheWordsOfItsIdAfterItsMechanic)
{
    // Only the game differs between cases; the second argument of GameTitle is the same "fallback"
    // each time, so seeing that word means neither a title nor the id gave anything.
    struct Case {
        CatalogueGame game;
        const char* title;
    };
    // A mechanic of several words is taken off whole (sort_by_size_fruits gives "Fruits"), and a
    // build id after it is dropped as well. A plain number such as 13 stays. toolkit_steps does
    // not begin with its mechanic cut_scene, so all of its words are used.
    for (const Case& c : {Case{Game("sort_by_size_fruits", "sort_by_size"), "Fruits"},
                          Case{Game("association_beea28b9_workers", "association"), "Workers"},
                          Case{Game("counting_drag_number_13", "counting"), "Drag number 13"},
                          Case{Game("toolkit_steps", "cut_scene"), "Toolkit steps"},
                          Case{Game("odd_one_out_01672d28", "odd_one_out"), "fallback"},
                          Case{Game("tap_x", "tap", "Own"), "Own"}}) {
        SCOPED_TRACE(c.game.gameId);
        EXPECT_EQ(GameTitle(c.game, "fallback"), c.title);
    }
}

// Games of a page that have no title of their own and none in their ids are numbered in turn,
// so no two tiles of a pack read alike.
TEST(Catalogue, UntitledGamesOfAPackGetTitlesOfTheirOwn)
{
    // Adds two more mazes whose ids end in build ids, making three without words. They are
    // numbered in the page's order by id: 1f2e3d4c, 2a3b4c5d, 9e8d7c6b.
    std::vector<CatalogueGame> games = kGames;
    games.push_back(Game("maze_2a3b4c5d", "maze"));
    games.push_back(Game("maze_9e8d7c6b", "maze"));
    const auto made = MakeCatalogue(Menu(), games, [](const std::string&) { return true; }, "games.json: \"menu\"");
    const Json titles = Json::parse(made.at("Localization/games.en.json"))["strings"];
    EXPECT_EQ(titles["game.maze_1f2e3d4c"], "Maze 1");
    EXPECT_EQ(titles["game.maze_2a3b4c5d"], "Maze 2");
    EXPECT_EQ(titles["game.maze_9e8d7c6b"], "Maze 3");
    EXPECT_EQ(titles["game.maze_drag"], "Drag");
}

// A game no page shows keeps its own title for the screens that name it anyway; one without a
// title of its own gets none, and its id stands there.
TEST(Catalogue, AGameNoPageShowsKeepsItsOwnTitle)
{
    // The mechanic "videos" stands on no page of Menu(). Both added games must therefore be marked
    // as not shown, or the table would be refused because a shown game stands on no page.
    std::vector<CatalogueGame> games = kGames;
    CatalogueGame hidden = Game("videos_1", "videos");
    hidden.title = "Cartoon time";
    hidden.shown = false;
    games.push_back(hidden);
    CatalogueGame untitled = Game("videos_2", "videos");
    untitled.shown = false;
    games.push_back(untitled);
    const auto made = MakeCatalogue(Menu(), games, [](const std::string&) { return true; }, "games.json: \"menu\"");
    const Json titles = Json::parse(made.at("Localization/games.en.json"))["strings"];
    // value() is used since titles is const: an absent key then gives "" and a plain failed check.
    EXPECT_EQ(titles.value("game.videos_1", ""), "Cartoon time");
    EXPECT_FALSE(titles.contains("game.videos_2"));
    EXPECT_EQ(titles["game.maze_drag"], "Drag") << "a shown game's title is the page's";
}

// Each refusal names what is wrong, so the table is mended before anything is packed.
TEST(Catalogue, ATableThatDoesNotFitTheGamesIsRefused)
{
    // Each case makes one change to a table that is otherwise accepted, so the text in `says` can
    // be tied to that change.
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* says;
    };
    // Some changes need a second one to stay single-minded. In "a page without games" the maze
    // mechanic first moves to P2, or its games would be refused for standing on no page before the
    // empty G1 is met. In the last case the segments 3 + 2 ask for 5 games, while only four
    // finish: tap_a, tap_b and the two mazes.
    const std::vector<Case> cases{
        {"a mechanic on two pages", [](Json& m) { m["bars"][1]["pages"][0]["mechanics"].push_back("tap"); }, "stands on P2 already"},
        {"a shown game on no page", [](Json& m) { m["bars"].erase(1); }, "stands on no page"},
        {"a page without games", [](Json& m) { m["bars"][0]["pages"][1]["mechanics"].push_back("maze"); m["bars"][1]["pages"][0]["mechanics"] = {"books"}; },
         "a pack must open games"},
        {"two packs of one picture", [](Json& m) { m["bars"][1]["pages"][0]["picture"] = "path"; }, "is another pack's"},
        {"a picture not packed", [](Json& m) { m["bars"][1]["pages"][0]["picture"] = "missing"; }, "no picture \"missing\""},
        {"no such sub-category", [](Json& m) { m["bars"][1]["pages"][0]["pack"] = "G9"; }, "is no sub-category id"},
        {"a sub-category twice", [](Json& m) { m["bars"][1]["pages"][0]["pack"] = "P2"; }, "a second pack of it"},
        {"the learning path elsewhere", [](Json& m) { m["bars"][0]["pages"][0]["pack"] = "P3"; }, "the learning path is the pack P1"},
        {"no such bar", [](Json& m) { m["bars"][1]["bar"] = "Q"; }, "is no category id"},
        {"an age not listed", [](Json& m) { m["bars"][1]["age"] = "9_10"; }, "none of \"ages\""},
        {"an all-games pack not listed", [](Json& m) { m["bars"][0]["pages"][1]["allGames"] = "books"; }, "none of \"allGames\""},
        {"a room with too few games that finish", [](Json& m) { m["rooms"][0]["segments"] = {3, 2}; }, "games that finish, not 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table per case, so that one case's change does not carry over into the next.
        Json menu = Menu();
        c.change(menu);
        try {
            Make(menu);
            // Reached only when the table was taken. An exception of another type than
            // runtime_error is not caught here, and gtest then fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.says));
            EXPECT_THAT(e.what(), HasSubstr("games.json"));
        }
    }
}

// Packed with a table: every content folder is listed but those left out, the table's assets
// stand among the resources, and a hand-made asset or a room's play object that names a game
// no menu shows is refused.
class PackCatalogueTest : public engine::test::EngineTest {
protected:
    // Lays down the smallest source tree that packs with a table. The asserts are fatal, and gtest
    // does not run a test's body after a fatal failure in SetUp.
    void SetUp() override
    {
        EngineTest::SetUp();
        content = dataDir / "src";
        // Four content folders for three cases: tap_a and tap_b are shown, fake_1 is listed but on
        // no page, and kit_fixture is left out of the list. Each has no bundles, so only listing
        // and pictures are at work.
        for (const char* id : {"tap_a", "tap_b", "fake_1", "kit_fixture"}) {
            const std::string mechanic = std::string(id).starts_with("tap") ? "tap" : std::string(id) == "fake_1" ? "fakes" : "kit";
            ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / id / "game.json",
                                                   R"({"gameId": ")" + std::string(id) + R"(", "mechanic": ")" + mechanic +
                                                       R"(", "cdn": "", "bundles": []})"));
        }
        // The table in Pack names pics/tap and pics/path, and a table whose picture is not packed
        // is refused, so both must exist before the first pack.
        ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "pics" / "tap.art.json", R"({"width": 4, "height": 4})"));
        ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "pics" / "path.art.json", R"({"width": 4, "height": 4})"));
    }
    // Writes games.json and packs the tree once. `extra` goes in just before the object's last
    // brace, so it must begin with a comma. The false result leaves the reason in `error`.
    bool Pack(const std::string& extra = "")
    {
        // The table has no "games" list: the games come from the content folders. The room's
        // segments 1 + 1 use up exactly tap_a and tap_b, the two games that are sure to be there.
        const std::string list = R"({"placeholderContent": "fake_1", "notListed": ["kit_fixture"], "notShown": ["fake_1"],
            "menu": {"background": "pics/tap", "title": "pics/tap", "bestGames": {"title": "t", "icon": "pics/tap"},
            "ages": ["2_3"], "allGames": ["games"], "bars": [{"bar": "P", "title": "Play", "age": "2_3", "allGames": "games",
            "pages": [{"pack": "P1", "title": "Path", "learningPath": true, "picture": "pics/path"},
                      {"pack": "P2", "title": "Tap", "mechanics": ["tap"], "picture": "pics/tap"}]}],
            "rooms": [{"room": 1, "mechanics": ["tap"], "segments": [1, 1]}]})" + extra + "}";
        EXPECT_TRUE(engine::Files::WriteAtomic(content / "games.json", list));
        ::testing::internal::CaptureStderr();
        // The options go by position: content, server, resources. What the packer writes to stderr
        // is captured and dropped, so that its warnings do not clutter the test's output.
        const bool ok = PackContent(PackOptions{content, dataDir / "server", dataDir / "resources"}, error);
        ::testing::internal::GetCapturedStderr();
        return ok;
    }
    fs::path content;
    std::string error;
};

TEST_F(PackCatalogueTest, TheListAndTheTablesAssetsComeFromTheContentFolders)
{
    ASSERT_TRUE(Pack()) << error;
    const auto list = Json::parse(*engine::Files::Read(dataDir / "resources" / "games.json"));
    // fake_1 is in the list although no menu shows it; "notShown" keeps a game off the pages, and
    // only "notListed" keeps it out of games.json.
    EXPECT_THAT(Ids(list["games"]), ElementsAre("fake_1", "tap_a", "tap_b")) << "every folder but the one left out";
    const auto bars = Json::parse(*engine::Files::Read(dataDir / "resources" / "GamesBarDatabase.asset"));
    EXPECT_THAT(Ids(bars["fields"]["_categoryBars"][0]["Pages"][1]["GameDatas"]), ElementsAre("tap_a", "tap_b"));
    EXPECT_TRUE(fs::exists(dataDir / "resources" / "catalogue" / "rooms" / "Room_1.asset"));
    EXPECT_TRUE(fs::exists(dataDir / "resources" / "Localization" / "games.en.json"));

    // A hand-made asset of the table's is a second source of it.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "RoomsDatabase.asset", R"({"type": "RoomsDatabase"})"));
    EXPECT_FALSE(Pack());
    EXPECT_THAT(error, HasSubstr("a second source"));
}

// Three games of one page whose art paints the same fish, one of them with an icon of its own:
// the own icon keeps its fish, the others take their art's next things in the page's order, and
// the record says for each how its picture was chosen.
TEST_F(PackCatalogueTest, NoTwoTilesOfAPageShowOnePictureAndTheRecordSaysHowEachWasChosen)
{
    // Two fish and one crab, so counting gives the art an order: fish first, crab second.
    const std::string art = R"({"width": 8, "height": 8, "shapes": [{"emoji": "fish"}, {"emoji": "fish"}, {"emoji": "crab"}]})";
    for (const char* id : {"tap_a", "tap_b", "tap_c"})
        ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / id / "Textures" / "sea.art.json", art));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "tap_a" / "icon.art.json",
                                           R"({"width": 8, "height": 8, "shapes": [{"rect": [0, 0, 8, 8], "color": "#FFFFFF"},
                                               {"emoji": "fish", "at": [4, 4], "size": 8}]})"));
    // Replaces the game.json from SetUp to name the icon. tap_c has no folder in SetUp, so its
    // game.json is written here too; its art alone would not make it a game.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "tap_a" / "game.json",
                                           R"({"gameId": "tap_a", "mechanic": "tap", "cdn": "", "icon": "icon.art.json", "bundles": []})"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "tap_c" / "game.json",
                                           R"({"gameId": "tap_c", "mechanic": "tap", "cdn": "", "bundles": []})"));
    ASSERT_TRUE(Pack()) << error;
    const auto record = Json::parse(*engine::Files::Read(dataDir / "icon-choices.json"))["icons"];
    // A null `fallback` or `passedOver` means that the record must have no such key, since value()
    // below then gives its null default. tap_a's icon holds the fish, so tap_b passes it over for
    // the crab, and tap_c, with both gone, comes to the default list's star.
    struct Case {
        const char* id;
        const char* picture;
        const char* reason;
        const char* fallback;
        Json passedOver;
    } cases[] = {
        {"tap_a", "fish", "icon: icon.art.json", nullptr, nullptr},
        {"tap_b", "crab", "art: Textures/sea.art.json", "also painted", Json::array({"fish"})},
        {"tap_c", "star", "default", "by number", Json::array({"fish", "crab"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto& entry = record[c.id];
        EXPECT_EQ(entry.value("page", ""), "P2");
        EXPECT_EQ(entry.value("picture", ""), c.picture);
        EXPECT_EQ(entry.value("reason", ""), c.reason);
        EXPECT_EQ(entry.value("fallback", Json()), c.fallback ? Json(c.fallback) : Json());
        EXPECT_EQ(entry.value("passedOver", Json()), c.passedOver);
    }
    EXPECT_FALSE(record["fake_1"].contains("page")) << "shown on no page";

    // Without its own icon, the page's first game shows its art's most painted thing, and the
    // record says that the choice fell back to it.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "games" / "tap_a" / "game.json",
                                           R"({"gameId": "tap_a", "mechanic": "tap", "cdn": "", "bundles": []})"));
    ASSERT_TRUE(Pack()) << error;
    // icon.art.json is still in the folder; it stops being the icon because game.json no longer
    // names it.
    const auto again = Json::parse(*engine::Files::Read(dataDir / "icon-choices.json"))["icons"]["tap_a"];
    EXPECT_EQ(again.value("picture", ""), "fish");
    EXPECT_EQ(again.value("fallback", ""), "most painted");
}

TEST_F(PackCatalogueTest, AHandMadeAssetOrAPlayObjectNamingAGameNoMenuShowsIsRefused)
{
    // Two ways for no menu to show a game: fake_1 has a folder but is kept off the pages, and
    // tap_z does not exist at all. Both are refused with the same words.
    for (const char* id : {"fake_1", "tap_z"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "themes" / "New.asset",
                                               R"({"type": "RoomEndlessData", "fields": {"games": [{"gameId": ")" +
                                                   std::string(id) + R"("}]}})"));
        EXPECT_FALSE(Pack());
        EXPECT_THAT(error, HasSubstr("names the game \"" + std::string(id) + "\", which no menu shows"));
    }
    // The same asset with a shown game packs, so the refusals above were for the id alone. It also
    // has to be put right here, or every later pack in this test would be refused for it.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "resources" / "themes" / "New.asset",
                                           R"({"type": "RoomEndlessData", "fields": {"games": [{"gameId": "tap_b"}]}})"));
    ASSERT_TRUE(Pack()) << error;

    // A room's play object opens a game of the room's mechanics, or the pack is refused.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "main" / "Room_1.kern", R"({"objects": [{"name": "Room", "components": [
        {"type": "UIObjectLearningPath", "fields": {"eventName": "cut_scene"}},
        {"type": "UIObjectLearningPath", "fields": {"eventName": "fake_1"}}]}]})"));
    // The address is the scene path that the made Room_1.asset holds, which is how these play
    // objects come to be checked against room 1.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "main" / "catalog.json", R"({"folder": "learning_path", "bundles": [
        {"name": "room_1.bundle", "entries": [{"file": "Room_1.kern", "address": "LearningPath/Rooms/Room_1.kern", "type": "Scene"}]}]})"));
    EXPECT_FALSE(Pack());
    EXPECT_THAT(error, HasSubstr("a play object opens \"fake_1\""));

    // Each of the room's two rewards is a play object that opens a game.
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "main" / "Room_1.kern", R"({"objects": [{"name": "Room", "components": [
        {"type": "UIObjectLearningPath", "fields": {"eventName": "cut_scene"}},
        {"type": "UIObjectLearningPath", "fields": {"eventName": "tap_a"}}]}]})"));
    // cut_scene is not counted as opening a game, so one of the two objects is left, while the
    // segments [1, 1] give the room two rewards.
    EXPECT_FALSE(Pack());
    EXPECT_THAT(error, HasSubstr("1 play objects open a game, for the room's 2 rewards"));
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "main" / "Room_1.kern", R"({"objects": [{"name": "Room", "components": [
        {"type": "UIObjectLearningPath", "fields": {"eventName": "tap_a"}},
        {"type": "UIObjectLearningPath", "fields": {"eventName": "tap_b"}}]}]})"));
    EXPECT_TRUE(Pack()) << error;
}

} // namespace
} // namespace velmora::tools
