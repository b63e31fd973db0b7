// The tracing games' samples, each played by its own fixture to one finish: under the in-game
// canvas, with a shot mid-play whose objects are checked on it, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/GameController.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_6bb50eb2/GameController.h"
#include "GameContents/games/tracing/CorvaneCompany_tracing_840c8744/TapRooms.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/GameController.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/GameController.h"
#include "GameContents/games/tracing/LantorixManagement_tracing_d216cbd2/Rounds.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/core/Files.h"
#include "engine/input/InputSimulator.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/testing/HubRecorder.h"
#include "engine/testing/CaseNames.h"

#include <cmath>

namespace Velmora::Cli::test {
namespace {

using ArrowGame = GameContents::OblasterCompany_tracing_0457a44a::GameController;
using StrokeGame = GameContents::OblasterCompany_tracing_6bb50eb2::GameController;

class TracingSampleTest : public SampleFixtureTest {
protected:
    // The colour of the frame at an object's screen centre.
    static engine::Color32 PixelAt(const std::string& name)
    {
        auto* object = engine::SceneObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        auto rect = engine::testing::ScreenRectOf(object, false);
        EXPECT_TRUE(rect.has_value()) << name;
        if (!rect) return {};
        return engine::RenderTexture::ScreenBuffer()->Texel(rect->x + rect->width / 2, rect->y + rect->height / 2);
    }
};

// The path stage: the character stands on the road, the wave has dyed arrows yellow, and the
// finish waits at the end; then the six fires go out one by one and the game ends once.
TEST_F(TracingSampleTest, TheWaterArrowFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(frame, "Finish"));
        EXPECT_TRUE(engine::testing::Shows(frame, "Path"));
        auto* game = engine::SceneObject::FindObjectOfType<ArrowGame>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->Line(), nullptr);
        // The yellow wave: some arrow shows clearly more red and green than blue.
        int yellow = 0;
        for (auto* part : game->Line()->Parts()) {
            const auto c = PixelAt(part->Name());
            if (c.r > 200 && c.g > 200 && c.b < 150) ++yellow;
        }
        EXPECT_GE(yellow, 1) << "no arrow is dyed";
    };
    int mostFires = 0;
    const MidPlayShot shot{"tracing_arrow_water.png", "Character", check};
    PlayFixture("tracing_arrow_water", false, &shot, 6000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<ArrowGame>())
            if (auto live = game->TapItems()) mostFires = std::max(mostFires, int(live->size()));
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(mostFires, ArrowGame::TARGETS_NUMBER);
    EXPECT_EQ(log->Count("[GameOver]"), 1);
    EXPECT_EQ(log->Count("[OnDestroy]"), 1);
    ExpectNoSecondFinish();
}

TEST_F(TracingSampleTest, TheWaterArrowFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tracing_arrow_water", 12000); }

// The rocket flies off, then every balloon pops up and bursts.
TEST_F(TracingSampleTest, TheRocketArrowFixturePlaysItToOneFinish)
{
    auto check = [&] { EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), "Finish")); };
    int mostTargets = 0;
    const MidPlayShot shot{"tracing_arrow_rocket.png", "Character", check};
    PlayFixture("tracing_arrow_rocket", false, &shot, 6000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<ArrowGame>())
            if (auto live = game->TapItems()) mostTargets = std::max(mostTargets, int(live->size()));
    });
    EXPECT_EQ(mostTargets, 9);
    EXPECT_EQ(log->Count("[GameOver]"), 1);
    ExpectNoSecondFinish();
}

TEST_F(TracingSampleTest, TheRocketArrowFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tracing_arrow_rocket", 12000); }

// A figure half traced: its first stroke filled in the iteration's colour over the pale
// template, the second still waiting.
void ExpectHalfTraced()
{
    auto* game = engine::SceneObject::FindObjectOfType<StrokeGame>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Figure(), nullptr);
    EXPECT_EQ(game->Figure()->PartCount(), 1);
    const auto& frame = *engine::RenderTexture::ScreenBuffer();
    EXPECT_TRUE(engine::testing::Shows(frame, "Character0_part0"));
    ASSERT_FALSE(game->CurrentSteps().empty());
    ASSERT_TRUE(game->GetLoader() && game->GetLoader()->MainConfig());
    const auto& first = *game->CurrentSteps().front();
    const auto middle = (first.Start() + first.End()) * 0.5f;
    const auto seen = frame.Texel(int(middle.x), int(middle.y));
    const auto colour = game->GetLoader()->MainConfig()->ColorAt(game->ColorRow(game->IterationIndex())).Character();
    EXPECT_NEAR(seen.r / 255.0f, colour.r, 0.08f) << "the first stroke shows in the iteration's colour";
    EXPECT_NEAR(seen.g / 255.0f, colour.g, 0.08f);
    EXPECT_NEAR(seen.b / 255.0f, colour.b, 0.08f);
    // The second stroke is still the pale template (beside its guide's dots).
    const auto& second = *game->CurrentSteps()[1];
    const auto along = (second.End() - second.Start()).Normalized();
    const auto later = (second.Start() + second.End()) * 0.5f + engine::Vector2{along.y, -along.x} * 18.0f;
    const auto pale = frame.Texel(int(later.x), int(later.y));
    EXPECT_FALSE(std::abs(pale.r / 255.0f - colour.r) < 0.08f && std::abs(pale.g / 255.0f - colour.g) < 0.08f &&
                 std::abs(pale.b / 255.0f - colour.b) < 0.08f);
}

// A word picture shown beside one figure while it is traced: its object and a colour of its own.
struct WordPicture {
    std::string name;
    engine::Color32 colour;
};

struct StrokeSample {
    std::string id;
    int iterations;
    std::vector<int> colourRows;
    std::vector<WordPicture> pictures = {}; // one a figure, in order
};

class StrokeSampleTest : public TracingSampleTest, public ::testing::WithParamInterface<StrokeSample> {};

// Each figure is traced stroke by stroke; the filled strokes show in the shot; the loader asked
// for the sprites, then the voices, then the three configurations; the game ends once.
TEST_P(StrokeSampleTest, TheFixturePlaysItToOneFinish)
{
    const auto& sample = GetParam();
    bool checked = false;
    std::vector<int> rows;
    std::vector<std::string> requested;
    // Each word picture beside its own figure, the others hidden: shot once its figure waits.
    std::vector<bool> pictureShot(sample.pictures.size(), false);
    bool twoPictures = false;
    const auto expectOnlyPicture = [&](size_t i) {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        ExpectWordPicture(frame, sample.pictures[i].name, sample.pictures[i].colour);
        const auto picture = engine::testing::ScreenRectOf(engine::SceneObject::Find(sample.pictures[i].name));
        const auto figure = engine::testing::ScreenRectOf(engine::SceneObject::Find("Character" + std::to_string(i)), false);
        ASSERT_TRUE(picture && figure);
        EXPECT_FALSE(engine::testing::Overlap(*picture, *figure)) << sample.pictures[i].name << " stands beside its figure";
    };
    const MidPlayShot shot{sample.id + "-half-traced.png", "Character0_part0", [&] {
                               checked = true;
                               ExpectHalfTraced();
                               if (!sample.pictures.empty()) {
                                   pictureShot[0] = true;
                                   expectOnlyPicture(0);
                               }
                           }};
    PlayFixture(sample.id, false, &shot, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<StrokeGame>();
        if (!game || !game->CurrentIteration()) return;
        int shown = 0;
        for (const auto& p : sample.pictures) shown += engine::SceneObject::Find(p.name) != nullptr;
        twoPictures = twoPictures || shown > 1;
        const size_t i = size_t(game->IterationIndex());
        auto* drop = engine::SceneObject::Find("DropMark");
        // The figure's first drop mark grown in: the blinds are open on the new figure.
        if (i > 0 && i < pictureShot.size() && !pictureShot[i] && drop && drop->GetTransform()->LocalScale().x > 0.99f &&
            game->Figure() && game->Figure()->PartCount() == 0 && engine::SceneObject::Find("Steps" + std::to_string(i))) {
            pictureShot[i] = true;
            Shoot(sample.id + "-figure-" + std::to_string(i) + ".png");
            expectOnlyPicture(i);
        }
        const int row = game->ColorRow(game->IterationIndex());
        if (rows.empty() || rows.back() != row || int(rows.size()) < game->IterationIndex() + 1) {
            if (int(rows.size()) < game->IterationIndex() + 1) rows.push_back(row);
        }
        if (game->GetLoader()) requested = game->GetLoader()->Requested();
    });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(twoPictures) << "one word picture at a time";
    for (size_t i = 0; i < pictureShot.size(); ++i) {
        EXPECT_TRUE(pictureShot[i]) << sample.pictures[i].name;
    }
    EXPECT_EQ(rows, sample.colourRows);
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_EQ(log->Count("Sounds of " + std::to_string(sample.id == "numbers_tracing" ? 1 : sample.iterations) +
                         " iteration are loaded!"), 1);
    ASSERT_GE(requested.size(), 3u);
    EXPECT_EQ(requested[0], sample.id + "/Textures/" + std::string(sample.id == "numbers_tracing" ? "" :
                                                                   sample.id == "letters_tracing" ? "capital/" : "square/") +
                                "line_1.png");
    const std::vector<std::string> configs(requested.end() - 3, requested.end());
    EXPECT_EQ(configs, (std::vector<std::string>{sample.id + "/Configs/ItemConfig.asset", "Common/Configs/Config.asset",
                                                 "Common/Blueprints/RigboneCursor.blueprint"}));
    ExpectNoSecondFinish();
}

TEST_P(StrokeSampleTest, TheFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 12000); }

// Each room's items are tapped once; the second tap on the first item plays nothing; the game
// ends at the third room's fanfare.
TEST_F(TracingSampleTest, TheTapRoomsFixturePlaysItToOneFinish)
{
    using Rooms = GameContents::CorvaneCompany_tracing_840c8744::GameController;
    auto check = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* item : {"R0_Item0", "R0_Item1", "R0_Item2"}) EXPECT_TRUE(engine::testing::Shows(frame, item)) << item;
    };
    const MidPlayShot shot{"tracing_tap_rooms.png", "R0_Item2", check};
    int lastRoom = 0;
    PlayFixture("tracing_tap_rooms", false, &shot, 6000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<Rooms>()) lastRoom = game->currentRoom;
    });
    EXPECT_EQ(lastRoom, 3);
    EXPECT_EQ(log->Count("Click"), 10) << "nine items and one second tap";
    EXPECT_EQ(log->Count("END: tap"), 9);
    ExpectNoSecondFinish();
}

TEST_F(TracingSampleTest, TheTapRoomsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tracing_tap_rooms", 12000); }

// Letter after letter on the one figure; each traced letter coloured in the preview; a letter met
// again is read once; the blinds between the words; one finish.
TEST_F(TracingSampleTest, TheWordsFixturePlaysItToOneFinish)
{
    using Words = GameContents::OblasterCompany_tracing_40aa751c::GameController;
    int parses = 0;
    std::vector<std::string> requested;
    auto check = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(frame, "Character_part0"));
        EXPECT_TRUE(engine::testing::Shows(frame, "Word"));
        // The word's letters still to trace read on the stage: the word a child is writing.
        auto* word = engine::SceneObject::Find("Word");
        ASSERT_TRUE(word);
        for (int i = 0; i < word->GetTransform()->ChildCount(); ++i) {
            auto* letter = word->GetTransform()->GetChild(i)->GetSceneObject();
            const auto rect = engine::testing::ScreenRectOf(letter);
            ASSERT_TRUE(rect) << "letter " << i;
            EXPECT_TRUE(engine::testing::Reads(frame, *rect, 3.0f, "the word's letter " + std::to_string(i)));
        }
    };
    const MidPlayShot shot{"tracing_words-half-traced.png", "Character_part0", check};
    PlayFixture("tracing_words", false, &shot, 6000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<Words>()) {
            parses = std::max(parses, game->Parses());
            if (game->GetLoader()) requested = game->GetLoader()->Requested();
        }
    });
    EXPECT_EQ(parses, 3) << "t, o and l, each read once";
    EXPECT_EQ(log->Count("[GoToNextWord]"), 1);
    EXPECT_EQ(log->Count("[INTRO sound]"), 2);
    ASSERT_GE(requested.size(), 3u);
    EXPECT_EQ(requested[0], "Common/Configs/Config.asset");
    EXPECT_EQ(requested[1], "tracing_words/ItemConfig.asset");
    EXPECT_EQ(requested[2], "tracing_words/Textures/letter_small_t/full.png");
    EXPECT_EQ(requested[3], "tracing_words/Textures/letter_small_t/line_1.png");
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    ExpectNoSecondFinish();
}

TEST_F(TracingSampleTest, TheWordsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tracing_words", 12000); }

// Both roads on screen with the rabbit's first tiles lit; a wrong tile flashes; the queued hops
// and the slide take every tile; both characters run home; one finish.
TEST_F(TracingSampleTest, TheTileRoadFixturePlaysItToOneFinish)
{
    using Road = GameContents::OblasterCompany_tracing_12f26bfb::GameController;
    int mostQueued = 0;
    bool flashed = false;
    auto check = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* shown : {"R1_T1_active", "R1_T4_item", "R2_T0_item", "R2_T4_item", "Char", "Char2"})
            EXPECT_TRUE(engine::testing::Shows(frame, shown)) << shown;
    };
    // Mid-play: the second tile of the first road lit, the items of both roads standing.
    const MidPlayShot shot{"tracing_tile_road.png", "R1_T1_active", check};
    PlayFixture("tracing_tile_road", false, &shot, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Road>();
        if (!game) return;
        mostQueued = std::max(mostQueued, game->Queued(1));
        for (const auto& tile : game->Tiles(1)) flashed = flashed || tile->OnTaped();
    });
    EXPECT_TRUE(flashed) << "the wrong tile flashed";
    EXPECT_GE(mostQueued, 2) << "tiles tapped ahead queue the hops";
    EXPECT_EQ(log->Count("[GameOver]"), 1);
    ExpectNoSecondFinish();
}

TEST_F(TracingSampleTest, TheTileRoadFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tracing_tile_road", 12000); }

// The I of the first round traced in one movement: its second stroke is finished by the drag that
// went on from the first; each round's cell turns to the finished colour; one finish.
TEST_F(TracingSampleTest, TheLetterRoundsFixturePlaysItToOneFinish)
{
    using Letters = GameContents::LantorixManagement_tracing_d216cbd2::DotElmnt;
    // The I as in ice cream: its picture (the cone) beside the letter while it is traced.
    auto check = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(frame, "Hole_0_0"));
        EXPECT_TRUE(engine::testing::Shows(frame, "Dot"));
        ExpectWordPicture(frame, "IceCreamPicture", {0xEC, 0xC4, 0x84});
        const auto picture = engine::testing::ScreenRectOf(engine::SceneObject::Find("IceCreamPicture"));
        const auto letter = engine::testing::ScreenRectOf(engine::SceneObject::Find("Letter_0"));
        ASSERT_TRUE(picture && letter);
        EXPECT_FALSE(engine::testing::Overlap(*picture, *letter)) << "beside the letter";
        // The stencil cell's letter reads on its tile.
        EXPECT_TRUE(engine::testing::ReadsNow("Cell_0"));
    };
    const MidPlayShot shot{"tracing_letter_rounds.png", "Hole_0_0", check};
    // The dash's round shows its snake while the dash waits to be traced.
    bool snakeShot = false;
    PlayFixture("tracing_letter_rounds", false, &shot, 6000, [&] {
        auto* dot = engine::SceneObject::Find("Dot");
        if (snakeShot || !engine::SceneObject::Find("Hole_1_0") || !dot || dot->GetTransform()->LocalScale().x < 0.99f) return;
        snakeShot = true;
        const auto& frame = Shoot("tracing_letter_rounds-dash.png");
        ExpectWordPicture(frame, "SnakePicture", {0xBC, 0xD4, 0x4C});
        EXPECT_EQ(engine::SceneObject::Find("IceCreamPicture"), nullptr) << "the I's picture went with its round";
    });
    EXPECT_TRUE(snakeShot);
    EXPECT_EQ(log->Count("Down False"), 3) << "two presses and the carried one";
    EXPECT_FALSE(Letters::isDrag);
    ExpectNoSecondFinish();
}

TEST_F(TracingSampleTest, TheLetterRoundsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tracing_letter_rounds", 12000); }

// A sample opened with a script that only waits, so that the test plays it by hand.
class TracingByHandTest : public TracingSampleTest {
protected:
    void TearDown() override
    {
        hub.reset();
        TracingSampleTest::TearDown();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    void OpenWaiting(const std::string& id, const std::function<bool()>& ready)
    {
        folder = engine::test::MakeTempDir("velmora-tracing");
        const auto script = folder / "wait.input";
        engine::Files::WriteAtomic(script, "seed 3\nwait 5800\n");
        StartFixture(id, script);
        if (HasFatalFailure()) return;
        hub = std::make_unique<HubTesting::HubRecorder>();
        ASSERT_TRUE(StepUntil(ready, 900));
    }
    std::filesystem::path folder;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// A wrong tile locks its road for the wrong sound's length and its flash blocks both roads for
// 1.1 s; tiles tapped ahead queue the hops, 0.7 s each; only road 1 is hinted.
TEST_F(TracingByHandTest, TheTileRoadLocksPerRoadBlocksBothWhileFlashingAndQueuesHops)
{
    using Road = GameContents::OblasterCompany_tracing_12f26bfb::GameController;
    using TileItem = GameContents::OblasterCompany_tracing_12f26bfb::Item;
    Road* game = nullptr;
    OpenWaiting("tracing_tile_road", [&] {
        game = engine::SceneObject::FindObjectOfType<Road>();
        return game && game->Started() && game->Tiles(2).size() == 5u;
    });
    ASSERT_NE(game, nullptr);
    auto item = [&](int road, int i) { return game->Tiles(road)[size_t(i)]->View()->GetComponent<TileItem>(); };
    game->Tap(item(1, 2));
    EXPECT_TRUE(game->Tiles(1)[2]->OnTaped());
    game->Tap(item(2, 0));
    EXPECT_EQ(game->Step(2), 0) << "the flash on road 1 blocks road 2 too";
    Step(70);
    EXPECT_FALSE(game->Tiles(1)[2]->OnTaped()) << "the flash lasts 1.1 s";
    game->Tap(item(2, 1));
    EXPECT_TRUE(game->Tiles(2)[1]->OnTaped()) << "road 2 has its own lock";
    Step(70);
    game->Tap(item(1, 0));
    game->Tap(item(1, 1));
    game->Tap(item(1, 2));
    EXPECT_EQ(game->Step(1), 3);
    EXPECT_EQ(game->Queued(1), 3) << "the hops queue up";
    Step(43);
    EXPECT_EQ(game->Queued(1), 2) << "one landing after 0.7 s";
    Step(90);
    EXPECT_EQ(game->Queued(1), 0);
    // Idle: the hand goes to road 1's next tile.
    ASSERT_TRUE(StepUntil([&] { return game->GetHint() && game->GetHint()->IsShown(); }, 9 * 60));
    const auto at = game->GetHint()->Cursor()->GetTransform()->Position();
    EXPECT_EQ(at, game->Tiles(1)[3]->Position());
}

// A room completes 0.1 s after the last "tap" animation ends and then waits the fanfare; a second
// click on a tapped item does nothing but log.
TEST_F(TracingByHandTest, ARoomCompletesAfterItsLastTapAnimationAndTheFanfare)
{
    using Rooms = GameContents::CorvaneCompany_tracing_840c8744::GameController;
    using RoomItem = GameContents::CorvaneCompany_tracing_840c8744::TapItem;
    Rooms* game = nullptr;
    OpenWaiting("tracing_tap_rooms", [&] {
        game = engine::SceneObject::FindObjectOfType<Rooms>();
        return game && hub->Count("showRepeat") == 1;
    });
    ASSERT_NE(game, nullptr);
    std::vector<RoomItem*> items;
    for (const char* name : {"R0_Item0", "R0_Item1", "R0_Item2"})
        items.push_back(engine::SceneObject::Find(name)->GetComponent<RoomItem>());
    engine::PointerEventData click(nullptr);
    for (auto* item : items) item->OnPointerClick(click);
    items[0]->OnPointerClick(click);
    EXPECT_EQ(log->Count("Click"), 4);
    int endFrame = -1;
    ASSERT_TRUE(StepUntil([&] {
        if (endFrame < 0 && log->Count("END: tap") == 3) endFrame = engine::Time::FrameCount();
        return game->currentRoom == 1;
    }, 300));
    // 0.1 s check plus the fanfare's 0.6 s.
    EXPECT_NEAR(engine::Time::FrameCount() - endFrame, 42, 3);
}

// A drag that ends on the first hole and lifts during the snap does not go on with the next dot:
// the child presses it anew. Every stroke blinks at its start, and the hand demonstrates after 8 s.
TEST_F(TracingByHandTest, ALiftedFingerDoesNotCarryTheDragToTheNextDot)
{
    using Dot = GameContents::LantorixManagement_tracing_d216cbd2::DotElmnt;
    using Stroke = GameContents::LantorixManagement_tracing_d216cbd2::LetterSubElmnt;
    using Helper = GameContents::LantorixManagement_tracing_d216cbd2::LetterType2Helper;
    OpenWaiting("tracing_letter_rounds", [&] {
        auto* dot = engine::SceneObject::Find("Dot");
        return dot && dot->ActiveInHierarchy() && dot->GetTransform()->LocalScale().x > 0.99f;
    });
    auto* first = engine::SceneObject::Find("Stroke_0_0")->GetComponent<Stroke>();
    EXPECT_EQ(first->Blinks(), 1) << "one blink as the stroke starts";
    auto* helper = engine::SceneObject::Find("Helper_0_0")->GetComponent<Helper>();
    ASSERT_TRUE(StepUntil([&] { return helper->Shown() == 1; }, 9 * 60)) << "the hand shows after 8 s";
    engine::InputSimulator::Drag({960, 800}, {960, 540}, 20);
    ASSERT_TRUE(StepUntil([&] { return engine::SceneObject::Find("Stroke_0_1") &&
                                       engine::SceneObject::Find("Stroke_0_1")->ActiveInHierarchy(); }, 120));
    Step(30);
    EXPECT_EQ(log->Count("Down False"), 1) << "no press was handed to the second dot";
    EXPECT_TRUE(Dot::dropped);
    auto* second = engine::SceneObject::Find("Stroke_0_1")->GetComponent<Stroke>();
    EXPECT_TRUE(second->GetSceneObject()->ActiveInHierarchy()) << "the second stroke waits for its own press";
    engine::InputSimulator::Drag({960, 540}, {960, 280}, 20);
    ASSERT_TRUE(StepUntil([&] { return !second->GetSceneObject()->ActiveInHierarchy(); }, 120));
    EXPECT_EQ(log->Count("Down False"), 2);
}

// Idle for 8 s after the task voice: the hand taps at the step's start and follows the step to
// its end; a touch on the drop mark stops it, and a repeat press during the voice starts no other.
TEST_F(TracingByHandTest, TheStrokeHandDemonstratesTheCurrentStepWhenIdle)
{
    StrokeGame* game = nullptr;
    OpenWaiting("numbers_tracing", [&] {
        game = engine::SceneObject::FindObjectOfType<StrokeGame>();
        return game && game->Voice() && game->Voice()->id != GameContents::TapKit::TaskVoice::kNoVoice;
    });
    const int voice = game->Voice()->id;
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(game->Voice()->id, voice) << "the voice that plays goes on";
    ASSERT_TRUE(StepUntil([&] { return game->Voice()->id == GameContents::TapKit::TaskVoice::kNoVoice; }, 120));
    Step(8 * 60 - 5);
    ASSERT_NE(game->GetHint(), nullptr);
    EXPECT_FALSE(game->GetHint()->IsShown());
    ASSERT_TRUE(StepUntil([&] { return game->GetHint()->IsShown(); }, 20));
    auto& step = *game->CurrentSteps().front();
    auto* cursor = game->GetHint()->Cursor()->GetTransform();
    EXPECT_EQ(cursor->Position(), (engine::Vector3{step.Start().x, step.Start().y, 0}));
    // 0.8 s, then the step's length / 500 seconds to its end.
    Step(int(60 * (0.8f + step.Length() / 500)) + 3);
    EXPECT_NEAR(cursor->Position().x, step.End().x, 1.0f);
    auto* drop = engine::SceneObject::Find("DropMark");
    engine::InputSimulator::TouchDown(0, {drop->GetTransform()->Position().x, drop->GetTransform()->Position().y});
    Step();
    EXPECT_FALSE(game->GetHint()->IsShown()) << "a touch on the drop mark stops the hand";
    engine::InputSimulator::TouchUp(0);
    Step();
}

// A content whose type has no entry in the table loads nothing and says so.
TEST_F(TracingSampleTest, AStrokeContentOfAnUnknownTypeLoadsNothing)
{
    GameTemplateData data;
    data.id = "colours_tracing";
    data.mechanics = "tracing";
    GameContents::OblasterCompany_tracing_6bb50eb2::StrokeLoader loader(data);
    EXPECT_TRUE(loader.Requested().empty());
    EXPECT_TRUE(log->Contains("no game type \"colours\""));
    EXPECT_TRUE(log->Contains("Game Type: tracing : colours"));
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Strokes, StrokeSampleTest,
                         ::testing::Values(StrokeSample{"numbers_tracing", 3, {9, 0, 1}},
                                           // L as in lion (its mane), c as in cat (its yellow face).
                                           StrokeSample{"letters_tracing", 2, {4, 4},
                                                        {{"Picture0", {0x84, 0x5C, 0x54}}, {"Picture1", {0xFC, 0xC4, 0x24}}}},
                                           StrokeSample{"shapes_tracing", 3, {1, 1, 1}}),
                         [](const auto& info) { return info.param.id; });

} // namespace
} // namespace Velmora::Cli::test
