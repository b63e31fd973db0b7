// The pony and dragon quest samples, each played by its own fixture to one finish: under the
// in-game canvas, with a shot mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest235.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest237.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest239.h"
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Stations.h"
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Events.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/TargetItem.h"
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Stations.h"
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Events.h"
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Stations.h"
#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/PonyController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "protocol/testing/HubRecorder.h"

#include <algorithm>
#include <cstdlib>

namespace Velmora::Cli::test {
namespace {

// Gives the quest tests their own suite name over the shared fixture. Besides the one-shot
// callback, these tests hang counting delegates on the quests' event channels before play and take
// them off straight after it. The counts tell how often a station opened, a piece came home or the
// game ended; the shot shows how the scene looked at one chosen moment.
class QuestSampleTest : public SampleFixtureTest {};

TEST_F(QuestSampleTest, TapsFixtureWalksTheUnicornToBedAndOneFinish)
{
    namespace Taps = GameContents::MirrowenCompany_quest_1f923d58;
    const std::string id = "quest_pony_taps";
    // Created before play begins so that the messages to the shell are recorded from the start;
    // they can be looked up by frame or counted by name.
    HubTesting::HubRecorder hub;
    bool shot = false;
    int scrolls = 0, quietFrames = 0, framesSeen = 0;
    // The layer's x in the previous call, which tells a moving layer from a standing one.
    float lastLayer = 0;
    // The delegate refers to a local counter while the channel belongs to the quest's Events and
    // outlives the test, so it has to be removed before this function returns.
    engine::Delegate<> countScroll([&scrolls] { ++scrolls; });
    Taps::Events::OnScrollMove.AddListener(countScroll);
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* layer = engine::SceneObject::Find("Quests");
        if (!layer) return;
        // The voice state goes to the shell in every frame of the game.
        const auto frame = hub.At(engine::Time::FrameCount());
        // The voice is playing: the megaphone is shown exactly once in this frame and the repeat
        // key is hidden at least once. Two megaphone messages in one frame would not match.
        const bool playing = std::count(frame.begin(), frame.end(), "showMegafone") == 1 &&
                             std::count(frame.begin(), frame.end(), "hideRepeat") >= 1;
        // The mirror state, with the voice silent: megaphone hidden exactly once, repeat key
        // shown.
        const bool silent = std::count(frame.begin(), frame.end(), "hideMegafone") == 1 &&
                            std::count(frame.begin(), frame.end(), "showRepeat") >= 1;
        // Frames before the first megaphone message are left out of the tally; they would
        // otherwise count as frames without a voice state.
        if (hub.Count("showMegafone") == 0) return; // before the game's first frame
        ++framesSeen;
        // A frame that matches neither pair left the shell without a full voice state, for
        // instance when a megaphone message came without its repeat partner.
        if (!playing && !silent) ++quietFrames;
        const float x = layer->GetTransform()->Position().x;
        // Halfway through the first scroll: the turtle comes in while the unicorn walks.
        if (!shot && x < -5.5f && x < lastLayer) {
            // The layer must be past -5.5 and still moving left. Going from -5.4 to -5.6 passes,
            // while standing at -5.6 does not, because x then equals lastLayer.
            shot = true;
            // The frame is drawn before the screen buffer is read, so that the rectangles and
            // pixels checked below belong to the same moment.
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                        "quest_pony_taps-walk.png"));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            auto* pony = engine::SceneObject::Find("Pony");
            auto* turtle = engine::SceneObject::Find("Turtle");
            ASSERT_TRUE(pony && turtle);
            EXPECT_TRUE(engine::testing::Shows(screen, pony)) << "the unicorn walks on the road";
            EXPECT_TRUE(engine::testing::Shows(screen, turtle)) << "the second station comes in";
            auto ponyRect = engine::testing::ScreenRectOf(pony);
            auto turtleRect = engine::testing::ScreenRectOf(turtle);
            ASSERT_TRUE(ponyRect && turtleRect);
            // Compares the unicorn's right edge with the turtle's left edge, so even touching
            // boxes fail.
            EXPECT_LT(ponyRect->x + ponyRect->width, turtleRect->x) << "the turtle is still ahead";
            // The unicorn its skeleton draws walks on the road: lifted into the sky, it is told.
            ExpectToldWhenPutBack("Pony", pony->GetTransform()->LocalPosition() + engine::Vector3{0, 400, 0},
                                  "Canvas/Pony (the skeleton Skeletons/pony.json) at ");
            // The drop is measured in world units on the transform, not on the drawn frame, so it
            // holds for a car that is no longer visible.
            EXPECT_LT(engine::SceneObject::Find("Car")->GetTransform()->Position().y, -6.0f)
                << "the car has ridden off and dropped out of view";
        }
        // Stored last, after the comparison above has used the older value.
        lastLayer = x;
    });
    // Taken off before the early return below; otherwise a fatal failure would leave the channel
    // holding a delegate that refers to dead locals.
    Taps::Events::OnScrollMove.RemoveListener(countScroll);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the first scroll";
    EXPECT_EQ(scrolls, 3) << "one scroll after each station";
    // Keeps the next check from passing emptily: zero frames without a voice state means something
    // only if many frames were looked at.
    EXPECT_GT(framesSeen, 600);
    EXPECT_EQ(quietFrames, 0) << "the shell heard the voice state in every frame";
    EXPECT_EQ(GameSceneKey(),
              "Assets/GameContents/MirrowenCompany_quest_1f923d58/quest_pony_taps/Scenes/Main.kern");
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, TapsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_pony_taps", 14000); }

TEST_F(QuestSampleTest, GarageFixtureParksTheCarDocksBothPiecesAndFinishesOnce)
{
    namespace Garage = GameContents::MirrowenCompany_quest_a481f821;
    const std::string id = "quest_pony_garage";
    HubTesting::HubRecorder hub;
    bool shot = false;
    // -1 means that the bee event has not come yet; frame numbers themselves are not negative.
    int beeFrame = -1, parkedFrames = 0;
    // Notes the frame of the event rather than a count, because the check that follows concerns
    // the frame right after it. A second event would move the mark.
    engine::Delegate<> bee([&beeFrame] { beeFrame = engine::Time::FrameCount(); });
    Garage::Events::OnFlyBee.AddListener(bee);
    bool heardAfterBee = false;
    PlayFixture(id, false, nullptr, 10000, [&] {
        // Looks at one frame only: with the event in frame 900, the messages of frame 901 are
        // searched for a single megaphone message.
        if (beeFrame >= 0 && engine::Time::FrameCount() == beeFrame + 1) {
            const auto frame = hub.At(engine::Time::FrameCount());
            heardAfterBee = std::count(frame.begin(), frame.end(), "showMegafone") == 1;
        }
        auto* carObj = engine::SceneObject::Find("Car");
        auto* car = carObj ? carObj->GetComponent<Garage::FirstQuest>() : nullptr;
        // The counter is reached only when the tests before it let it through, so it counts calls
        // with the car parked. The first 19 return and the twentieth takes the shot.
        if (shot || !car || !car->finish || ++parkedFrames < 20) return;
        // Parked: the car stands in the garage, the ball still waits ahead.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_pony_garage-parked.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        auto* garage = engine::SceneObject::Find("Garage");
        EXPECT_TRUE(engine::testing::Shows(screen, carObj)) << "the car stands out";
        EXPECT_TRUE(engine::testing::Shows(screen, "Pony"));
        // Overlap alone would accept a car half in the doorway, so the x positions are compared
        // further down as well.
        auto carRect = engine::testing::ScreenRectOf(carObj);
        auto garageRect = engine::testing::ScreenRectOf(garage);
        ASSERT_TRUE(carRect && garageRect);
        EXPECT_TRUE(engine::testing::Overlap(*carRect, *garageRect)) << "the car is in the garage";
        // A docked car shares the garage's x; the small tolerance leaves room for float rounding.
        EXPECT_NEAR(carObj->GetTransform()->Position().x, garage->GetTransform()->Position().x, 1e-3);
    });
    Garage::Events::OnFlyBee.RemoveListener(bee);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture parked the car";
    // Shows that the bee event came at all, apart from what was heard after it.
    EXPECT_GE(beeFrame, 0);
    EXPECT_TRUE(heardAfterBee) << "the voice controller hears the bee before the station: the next voice is heard";
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, GarageFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_pony_garage", 14000); }

TEST_F(QuestSampleTest, CloudsFixtureOpensTheLockDocksBothCloudsAndFinishesOnce)
{
    namespace Clouds = GameContents::MirrawenCompany_quest_8c068137;
    const std::string id = "quest_pony_clouds";
    HubTesting::HubRecorder hub;
    bool shot = false, heardAfterBee = false, fingerSoon = false;
    // One counts the calls since the bee arrived and sets the moment of the shot; the other marks
    // the bee event and sets the two windows checked at the top of the callback.
    int arrivedFrames = 0, beeFrame = -1;
    engine::Delegate<> pressed([&beeFrame] { beeFrame = engine::Time::FrameCount(); });
    Clouds::Events::OnFlyBee.AddListener(pressed);
    PlayFixture(id, false, nullptr, 10000, [&] {
        const int now = engine::Time::FrameCount();
        // This check sits above the early return for the shot, so it goes on working after the
        // shot has been taken.
        if (beeFrame >= 0 && now == beeFrame + 1) {
            const auto frame = hub.At(now);
            heardAfterBee = std::count(frame.begin(), frame.end(), "showMegafone") == 1;
        }
        // Watches the 59 frames after the event: with the event in frame 1000 these are 1001 to
        // 1059. One sighting of the active finger is remembered for the rest of the run.
        if (beeFrame >= 0 && now > beeFrame && now < beeFrame + 60) {
            if (auto* finger = engine::SceneObject::Find("Finger"); finger && finger->ActiveInHierarchy()) fingerSoon = true;
        }
        auto* beeObj = engine::SceneObject::Find("Bee");
        // Each step allows for a missing object or component, since the callback also runs while
        // the bee is not in the scene yet.
        auto* bee = beeObj ? beeObj->GetComponent<GameContents::Quests::ObstacleBeeController>() : nullptr;
        if (shot || !bee || !bee->Arrived() || ++arrivedFrames < 20) return;
        // The bee has flown in and waits for its tap over the orange cloud.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_pony_clouds-bee.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, beeObj)) << "the bee is seen";
        EXPECT_TRUE(engine::testing::Shows(screen, "OrangeCloud"));
        EXPECT_TRUE(engine::testing::Shows(screen, "Pony"));
        auto beeRect = engine::testing::ScreenRectOf(beeObj);
        auto ponyRect = engine::testing::ScreenRectOf(engine::SceneObject::Find("Pony"));
        ASSERT_TRUE(beeRect && ponyRect);
        // Ahead means that the bee's left edge lies beyond the unicorn's right edge. The next line
        // asks the same upwards, with the bee's lower edge over the unicorn's top.
        EXPECT_GT(beeRect->x, ponyRect->x + ponyRect->width) << "the bee waits ahead of the unicorn";
        EXPECT_GT(beeRect->y, ponyRect->y + ponyRect->height) << "and above it";
    });
    Clouds::Events::OnFlyBee.RemoveListener(pressed);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the bee flew in";
    // The voice and hint controllers hear the bee before the orange cloud (the scene enables them
    // first): the next task voice is heard, and the orange hint waits out a whole countdown.
    EXPECT_TRUE(heardAfterBee);
    // This would also hold had no bee event come; the check before it, which needs such an event,
    // rules that out.
    EXPECT_FALSE(fingerSoon);
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, CloudsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_pony_clouds", 14000); }

TEST_F(QuestSampleTest, BridgesFixturePlacesEveryPieceAndFinishesOnce)
{
    namespace Bridges = GameContents::MirrowenCompany_quest_6bf2dea2;
    const std::string id = "quest_pony_bridges";
    bool shot = false;
    int standing = 0, placed = 0;
    // One delegate serves all five channels, so placed is their sum. The transform passed along is
    // not needed for counting.
    engine::Delegate<engine::Transform*> count([&placed](engine::Transform*) { ++placed; });
    // The same five channels are listed again after play for removal. A hole added here must be
    // added there too, or its channel keeps a delegate that refers to a dead counter.
    for (auto* hole : {&Bridges::Events::OnHoleFirstQuestDone, &Bridges::Events::OnHole_1_Quest_2_Done,
                       &Bridges::Events::OnHole_2_Quest_2_Done, &Bridges::Events::OnHole_1_Quest_3_Done,
                       &Bridges::Events::OnHole_2_Quest_3_Done})
        hole->AddListener(count);
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* platformObj = engine::SceneObject::Find("Platform2");
        auto* platform = platformObj ? platformObj->GetComponent<Bridges::Bridge_2_Quest_2>() : nullptr;
        // Waits for the fortieth call with the second platform finished, so the picture is taken
        // some time after the docking and not in the middle of it.
        if (shot || !platform || !platform->finish || ++standing < 40) return;
        // Both platforms placed: the unicorn stands between the gap and the nest.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_pony_bridges-platforms.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Pony", "Platform1", "Platform2", "HoleB2"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        auto up = engine::testing::ScreenRectOf(platformObj);
        auto nest = engine::testing::ScreenRectOf(engine::SceneObject::Find("HoleB2"));
        ASSERT_TRUE(up && nest);
        EXPECT_TRUE(engine::testing::Overlap(*up, *nest)) << "the second platform lies on the nest";
        // The second's lift left the first on its pit: docked there, clear of the flowers below.
        auto* lowObj = engine::SceneObject::Find("Platform1");
        auto* pitObj = engine::SceneObject::Find("HoleB1");
        ASSERT_TRUE(lowObj && pitObj);
        // Compared in world height: had the second platform's lift carried the first along, the
        // two positions would differ here even if the boxes still overlapped.
        EXPECT_NEAR(lowObj->GetTransform()->Position().y, pitObj->GetTransform()->Position().y, 1e-3f);
        auto low = engine::testing::ScreenRectOf(lowObj);
        auto pit = engine::testing::ScreenRectOf(pitObj);
        ASSERT_TRUE(low && pit);
        EXPECT_TRUE(engine::testing::Overlap(*low, *pit)) << "the first platform lies on its pit";
        int flowers = 0;
        for (int i = 0; i < 9; ++i) {
            auto* flower = engine::SceneObject::Find("Flower" + std::to_string(i));
            // A flower that is missing or inactive yields no rectangle and is skipped by the next
            // line, so the loop can ask for all nine names whatever the scene shows at the moment.
            auto rect = flower && flower->ActiveInHierarchy() ? engine::testing::ScreenRectOf(flower) : std::nullopt;
            // Flowers outside the frame are skipped as well; counting them would let the final
            // check pass without one in view.
            if (!rect || !engine::testing::Overlap(*rect, {0, 0, screen.Width(), screen.Height()})) continue;
            ++flowers;
            EXPECT_FALSE(engine::testing::Overlap(*low, *rect)) << "the first platform hides Flower" << i;
        }
        // Needed because the loop checks nothing when every flower is skipped.
        EXPECT_GT(flowers, 0) << "the flowers below the road are in view";
    });
    // Must name the same channels as the registration above, and comes before the early return so
    // that a failed run is cleaned up too.
    for (auto* hole : {&Bridges::Events::OnHoleFirstQuestDone, &Bridges::Events::OnHole_1_Quest_2_Done,
                       &Bridges::Events::OnHole_2_Quest_2_Done, &Bridges::Events::OnHole_1_Quest_3_Done,
                       &Bridges::Events::OnHole_2_Quest_3_Done})
        hole->RemoveListener(count);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "both platforms were placed";
    // One delegate call for each of the five holes; a piece reported twice would push the sum past
    // five.
    EXPECT_EQ(placed, 5) << "every piece once";
    // The end panel faded in over the unicorn in its bed (the fixture's shot of it holds its keys
    // on open ground): the unicorn whole beside them.
    auto* pony = engine::SceneObject::Find("Pony");
    ASSERT_TRUE(pony);
    // Takes the unicorn from its skeleton as drawn, so the rectangle below follows the pose it has
    // at the end of the game.
    const auto drawn = velmora::content::testing::DrawnSkeletonOf(pony);
    ASSERT_TRUE(drawn);
    const auto ponyRect = velmora::content::testing::DrawnRectOf(*drawn->skeleton, drawn->toScreen, true);
    ASSERT_TRUE(ponyRect);
    // Goes through the canvas keys by name and place, so a failure tells which key covers the
    // unicorn and where the unicorn is.
    for (const auto& [key, place] : CanvasButtons())
        EXPECT_FALSE(engine::testing::Overlap(*ponyRect, place)) << "the unicorn at " << engine::testing::RectText(*ponyRect) << " behind the " << key;
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, BridgesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_pony_bridges", 16000); }

TEST_F(QuestSampleTest, FourStationsFixtureCrossesEveryStationInTurnAndFinishesOnce)
{
    namespace Four = GameContents::MirrowenCompany_quest_3610ba89;
    const std::string id = "quest_pony_four";
    // The names land here in the order in which the events fire, so one comparison at the end
    // checks both the order and the absence of repeats.
    std::vector<std::string> heard;
    using Channel = GameContents::Quests::Registration<>;
    // Pairs each channel with the word it leaves in the list. The fourth station's end is taken
    // from its hole's event, unlike the first three, which have finish events here.
    const std::vector<std::pair<Channel*, std::string>> watched = {
        {&Four::Events::OnQuest_1_Start, "q1"}, {&Four::Events::OnQuest_1_Finish, "q1 done"},
        {&Four::Events::OnQuest_2_Start, "q2"}, {&Four::Events::OnQuest_2_Finish, "q2 done"},
        {&Four::Events::OnQuest_3_Start, "q3"}, {&Four::Events::OnQuest_3_Finish, "q3 done"},
        {&Four::Events::OnQuest_4_Start, "q4"}, {&Four::Events::OnHole_4_Done, "q4 done"},
        {&Four::Events::OnTaskFinish, "end"},   {&Four::Events::OnPonySleep, "sleep"}};
    // Held by pointer so that each delegate keeps its address while the vector grows; the same
    // objects are needed again for removal.
    std::vector<std::unique_ptr<engine::Delegate<>>> listeners;
    for (const auto& [channel, name] : watched) {
        // The init-capture gives each delegate its own copy of the name, while the list is shared
        // by reference. Capturing the structured binding directly is not allowed before C++20.
        listeners.push_back(std::make_unique<engine::Delegate<>>([&heard, name = name] { heard.push_back(name); }));
        channel->AddListener(*listeners.back());
    }
    int scrolls = 0;
    engine::Delegate<> countScroll([&scrolls] { ++scrolls; });
    Four::Events::OnScrollMove.AddListener(countScroll);
    bool shot = false;
    int keyFrames = 0;
    PlayFixture(id, false, nullptr, 10000, [&] {
        auto* keyObj = engine::SceneObject::Find("CloudKey");
        auto* key = keyObj ? keyObj->GetComponent<engine::Button>() : nullptr;
        // Counts the calls in which the cloud's key can be pressed and waits for the twentieth.
        // Missing objects end the test early, since the first stations play without this state.
        if (shot || !key || !key->Interactable() || ++keyFrames < 20) return;
        // The third station: the first plank lies in its gap, the cloud holds out its key.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_pony_four-station3.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Pony", "Piece3", "Hole3", "Piece13", "CloudKey", "Car"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        auto piece = engine::testing::ScreenRectOf(engine::SceneObject::Find("Piece3"));
        auto hole = engine::testing::ScreenRectOf(engine::SceneObject::Find("Hole3"));
        ASSERT_TRUE(piece && hole);
        EXPECT_TRUE(engine::testing::Overlap(*piece, *hole)) << "the first plank lies in its gap";
        // The order of the two keys is a rule of this station: at the moment the cloud's key is on
        // offer, the car's must still refuse a press.
        EXPECT_FALSE(engine::SceneObject::Find("CarKey")->GetComponent<engine::Button>()->Interactable())
            << "the car's key waits for the cloud's";
    });
    // Both vectors were filled in the same order, so index i pairs each channel with its own
    // delegate.
    for (size_t i = 0; i < watched.size(); ++i) watched[i].first->RemoveListener(*listeners[i]);
    Four::Events::OnScrollMove.RemoveListener(countScroll);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the third station gave the cloud's key";
    // The whole sequence is compared, so a station that opened early, opened twice or was skipped
    // fails, and so does an ending that came before the last hole was done.
    EXPECT_EQ(heard, (std::vector<std::string>{"q1", "q1 done", "q2", "q2 done", "q3", "q3 done", "q4", "q4 done",
                                               "end", "sleep"}))
        << "each station opens once, in turn, after the one before is done";
    EXPECT_EQ(scrolls, 4) << "one scroll after each station";
    // Read after play has ended, which requires the game's objects still to be there; the same
    // goes for the three blocks below.
    auto* car = engine::SceneObject::Find("Car")->GetComponent<Four::Car_Quest_3>();
    EXPECT_EQ(car->turn, 0) << "the car's key was turned three times";
    for (const char* name : {"Block0", "Block1", "Block2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::SceneObject::Find(name)->GetComponent<Four::BlockBase>()->finish);
    }
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, FourStationsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_pony_four", 16000); }

namespace Sled = GameContents::Quest_drag_to_target_e54f403b;

// The names of the sled quest's panels, oldest first.
std::vector<std::string> SledPanels()
{
    // Without the canvas the list comes back empty, so the tests can ask in frames where the sled
    // scene is not there yet.
    auto* obj = engine::SceneObject::Find("ScrollCanvas");
    auto* canvas = obj ? obj->GetComponent<Sled::ScrollCanvas>() : nullptr;
    std::vector<std::string> names;
    // An empty entry is written as a dash instead of being dropped, so the size of the result
    // stays the number of panels in the list.
    if (canvas)
        for (auto& p : canvas->panels) names.push_back(p ? p->GetSceneObject()->Name() : "-");
    return names;
}

// Reports false while the seat object or its component is absent, not just while the seat is
// empty, so the callbacks can poll it from the first frame.
bool SledSeatFilled(const char* name)
{
    auto* obj = engine::SceneObject::Find(name);
    auto* seat = obj ? obj->GetComponent<Sled::TargetItem>() : nullptr;
    return seat && seat->Filled();
}

TEST_F(QuestSampleTest, SledFixtureLoadsTheSledCarriesItsItemsToTheHouseAndFinishesOnce)
{
    bool shot = false;
    int loadedFrames = 0, changeFrame = -1;
    PlayFixture("quest_sled", false, nullptr, 10000, [&] {
        // The first frame in which the log holds this line is kept; the test for a negative value
        // stops later frames from overwriting it.
        if (changeFrame < 0 && log->Contains("Gift!!!!!!!!!!!!!!!")) changeFrame = engine::Time::FrameCount();
        // The second seat stands for a full sled. Waiting for the twentieth call with it filled
        // leaves the item time to settle before the shot.
        if (shot || !SledSeatFilled("SledSlot2") || ++loadedFrames < 20) return;
        // Both items ride on the sled below the first stage.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_sled-loaded.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Gift", "Bear", "SledPart1", "SledPart2", "Scenery1", "Field1"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        // The fir stood in the sky above the snow field at y 250.
        ExpectToldWhenPutBack("Scenery1", {-700, 250, 0}, "Scenery1 at (130,651 262x245) stands on the ground but ends at y 651");
        auto gift = engine::testing::ScreenRectOf(engine::SceneObject::Find("Gift"));
        auto seat = engine::testing::ScreenRectOf(engine::SceneObject::Find("SledSlot1"));
        ASSERT_TRUE(gift && seat);
        // The filled flag is the game's own record; this compares it with where the gift is
        // actually placed on the screen.
        EXPECT_TRUE(engine::testing::Overlap(*gift, *seat)) << "the gift sits on the sled";
        // The second stage's panel already exists while the first is being played.
        EXPECT_EQ(SledPanels(), (std::vector<std::string>{"1", "2"}));
        auto* hint = engine::SceneObject::Find("Hints")->GetComponent<GameContents::CountingKit::HintDragController>();
        ASSERT_TRUE(hint) << "the idle hand is the counting kit's dragging hand";
        EXPECT_TRUE(hint->toLastSibling) << "registered to go on top of its siblings before each hand";
        // Compares transforms by identity: the hand must point at the second place, which was the
        // free one after the first item had been seated.
        EXPECT_EQ(hint->toTransform.Get(), engine::SceneObject::Find("SledPlace2")->GetTransform())
            << "last armed on transforms after the first placement: the bear to the free seat";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the sled was loaded";
    EXPECT_GE(changeFrame, 0) << "the stage changed";
    EXPECT_EQ(log->Count("Game Complite!!!"), 1);
    // Two items seated twice, first on the sled and then at the house: 2 + 2 = 4.
    EXPECT_EQ(log->Count("SetOnSlot"), 4);
    EXPECT_EQ(SledPanels(), (std::vector<std::string>{"1", "2"})) << "two stages: no panel dropped";
    EXPECT_FALSE(SledSeatFilled("SledSlot1")) << "the sled was unloaded at the house";
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, SledFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_sled", 12000); }

TEST_F(QuestSampleTest, SledFourFixtureDropsTheOldestPanelFromTheFourthStageOnAndFinishesOnce)
{
    // fourthSeen makes the check run once, in the first call where the panel appears;
    // firstGoneWithFourth keeps what was found then.
    bool shot = false, firstGoneWithFourth = false, fourthSeen = false;
    int loadedFrames = 0;
    // The highest number of panels met in a call. It catches a surplus panel that is gone again by
    // the end.
    size_t mostPanels = 0;
    PlayFixture("quest_sled_four", false, nullptr, 10000, [&] {
        const auto panels = SledPanels();
        mostPanels = std::max(mostPanels, panels.size());
        // For example {1, 2, 3} followed by {2, 3, 4} sets the flag to true. A call that saw {1,
        // 2, 3, 4} would fix it at false for good, even if the first panel went a frame later, and
        // would also raise mostPanels to 4.
        if (!fourthSeen && std::find(panels.begin(), panels.end(), "4") != panels.end()) {
            fourthSeen = true;
            firstGoneWithFourth = std::find(panels.begin(), panels.end(), "1") == panels.end();
        }
        // A filled second seat is not enough to know the stage, as the sled is loaded more than
        // once. The sweet hanging under the first place marks this load. The order of the tests
        // matters, because the sweet must exist before its parent is read.
        if (shot || !SledSeatFilled("SledSlot2") || !engine::SceneObject::Find("Candy") ||
            engine::SceneObject::Find("Candy")->GetTransform()->Parent()->GetSceneObject()->Name() != "SledPlace1" ||
            ++loadedFrames < 20)
            return;
        // The third stage: the sweet and the ball on the sled, the first house gone.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_sled_four-third.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Candy", "Ball", "SledPart1", "SledPart2", "Scenery3"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        // The shot is taken in the third stage, and the fourth panel is already set up by then, in
        // the same way as the two-stage quest has its second panel ready.
        EXPECT_EQ(SledPanels(), (std::vector<std::string>{"2", "3", "4"}));
        // Gone from the game's scene, not only from the list (the shell's gate has a key "1").
        int oldest = 0;
        // Searches the whole active scene below its roots, so a panel taken off the list but left
        // in the scene would still be found by its name.
        for (auto* root : engine::SceneManager::GetActiveScene()->GetRootSceneObjects())
            for (auto* t : root->GetComponentsInChildren<engine::Transform>(true)) oldest += t->GetSceneObject()->Name() == "1";
        EXPECT_EQ(oldest, 0) << "the oldest panel went when the fourth was set up";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the third stage loaded the sled";
    EXPECT_TRUE(firstGoneWithFourth) << "the slide after the fourth was set up dropped the first";
    EXPECT_EQ(mostPanels, 3u) << "never more than three panels between frames";
    // The second panel has gone as well by the end, which leaves the last two stages.
    EXPECT_EQ(SledPanels(), (std::vector<std::string>{"3", "4"}));
    // Twice the 4 of the two-stage quest, as the sled is loaded and unloaded twice.
    EXPECT_EQ(log->Count("SetOnSlot"), 8);
    EXPECT_EQ(log->Count("Game Complite!!!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, SledFourFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_sled_four", 14000); }

TEST_F(QuestSampleTest, Dragon238FixtureHitsThreeColoursSeatsFiveNumbersFindsThreePairsAndFinishesOnce)
{
    namespace Dragons = GameContents::MirrowenCompany_quest_0c7e8747;
    const std::string id = "quest_dragon_238";
    HubTesting::HubRecorder hub;
    bool shot = false;
    // Counters for the dragon being sent off, the numbers coming home, the pairs found and the
    // game ending. Their expected values differ, so each needs a delegate of its own.
    int goes = 0, homes = 0, pairs = 0, overs = 0;
    engine::Delegate<> go([&goes] { ++goes; });
    engine::Delegate<> home([&homes] { ++homes; });
    engine::Delegate<int> pair([&pairs](int) { ++pairs; });
    engine::Delegate<> over([&overs] { ++overs; });
    // This quest reports through channels whose names carry the number 236. The other dragon
    // quests listen to some of the same ones for different pieces, so what a count stands for
    // depends on the quest being played.
    Dragons::Events236::OnTask_1_Go236.AddListener(go);
    Dragons::Events236::OnQuest_2_Home.AddListener(home);
    Dragons::Events236::OnHelp238Task_3_One.AddListener(pair);
    Dragons::Events236::OnGameOver236.AddListener(over);
    bool cardsChecked = false;
    PlayFixture(id, false, nullptr, 10000, [&] {
        // The crystal cards centred: the gear board the landscape carried away is off the screen,
        // not over the dragon or cut by the left edge.
        auto cardTwo = engine::SceneObject::Find("2b") ? engine::testing::ScreenRectOf(engine::SceneObject::Find("2b"))
                                                        : std::nullopt;
        // True once the card's middle is within one pixel of x 1020: a box at x 930 with width 181
        // gives 930 + 90 = 1020. The division drops the half pixel, which the tolerance covers.
        if (!cardsChecked && cardTwo && std::abs(cardTwo->x + cardTwo->width / 2 - 1020) <= 1) {
            // A second latch beside the one for the cannon's shot. The two moments are
            // independent, and neither early return may keep the other from being checked.
            cardsChecked = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                        "quest_dragon_238-cards.png"));
            EXPECT_TRUE(engine::testing::ShowsNow("Dragon"));
            EXPECT_TRUE(engine::testing::ShowsNow("Cards"));
            // The cards' question marks read on the cards, not on the trees through them.
            for (const char* card : {"1b", "4b", "6b"}) EXPECT_TRUE(engine::testing::ReadsNow(card, 3.0f)) << card;
            // The frame's area in pixels, against which the pieces of the earlier board are
            // measured.
            const engine::RectInt screenRect{0, 0, 1920, 1080};
            for (const char* name : {"Hole0", "Hole1", "Hole2", "Hole3", "Hole4", "Column"}) {
                SCOPED_TRACE(name);
                auto left = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
                // The piece must still have a rectangle: the check is that it has moved out of
                // view, not that it has been destroyed.
                ASSERT_TRUE(left);
                EXPECT_FALSE(engine::testing::Overlap(*left, screenRect)) << "an earlier board's piece is still on the screen";
            }
        }
        auto* cannonObj = engine::SceneObject::Find("CannonTask");
        auto* cannon = cannonObj ? cannonObj->GetComponent<Dragons::Quest_1_238_Controller>() : nullptr;
        // At least one hit and the task not yet finished, so the targets are still up and the
        // cannon still aims.
        if (shot || !cannon || !cannon->isActive || cannon->index < 1 || cannon->finish) return;
        // One hit made: the cannon aims at the targets beside the dragon, the megaphone open.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_dragon_238-cannon.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Dragon", "Gan", "TargetBlue", "TargetGreen", "TargetPink", "Ammo", "Megafon"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        // The target's pole ended above the grass at y 60.
        ExpectToldWhenPutBack("Pole", {500, 60, 0}, "Pole at ");
        auto dragon = engine::testing::ScreenRectOf(engine::SceneObject::Find("Dragon"));
        auto gan = engine::testing::ScreenRectOf(engine::SceneObject::Find("Gan"));
        auto pink = engine::testing::ScreenRectOf(engine::SceneObject::Find("TargetPink"));
        ASSERT_TRUE(dragon && gan && pink);
        // These three compare left edges, then the cannon's right edge with the target's left,
        // then lower edges, so together they fix the layout without tying it to exact positions.
        EXPECT_LT(dragon->x, gan->x) << "the dragon stands left of its cannon";
        EXPECT_LT(gan->x + gan->width, pink->x) << "and the targets wait to the right";
        EXPECT_GT(pink->y, gan->y) << "above it";
        // The ball that shows the colour to shoot waits beside the cannon, clear of the play key.
        auto ammo = engine::testing::ScreenRectOf(engine::SceneObject::Find("Ammo"));
        auto play = engine::testing::ScreenRectOf(engine::SceneObject::Find("Megafon"));
        ASSERT_TRUE(ammo && play);
        // Checked by box on top of being drawn, since two things may both be visible and still
        // cover part of each other.
        EXPECT_FALSE(engine::testing::Overlap(*ammo, *play)) << "the ball covers the play key";
        EXPECT_FALSE(engine::testing::Overlap(*ammo, *gan)) << "nor the cannon";
    });
    // Each delegate goes back to the channel it was put on, before the early return, as they refer
    // to counters on this function's stack.
    Dragons::Events236::OnTask_1_Go236.RemoveListener(go);
    Dragons::Events236::OnQuest_2_Home.RemoveListener(home);
    Dragons::Events236::OnHelp238Task_3_One.RemoveListener(pair);
    Dragons::Events236::OnGameOver236.RemoveListener(over);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the cannon hit a target";
    EXPECT_TRUE(cardsChecked) << "the crystal cards came to the middle";
    EXPECT_EQ(goes, 1) << "the dragon was sent off once";
    EXPECT_EQ(homes, 5) << "every number once";
    EXPECT_EQ(pairs, 3);
    // The game-over event itself came once, apart from what the shell was told about the finish.
    EXPECT_EQ(overs, 1);
    // Counts over the whole run, not a single frame; one such message at some point of the game is
    // enough to fail.
    EXPECT_EQ(hub.Count("showRepeat"), 0) << "the dragon quests keep to their own megaphone";
    EXPECT_EQ(GameSceneKey(), "Assets/GameContents/MirrowenCompany_quest_0c7e8747/quest_dragon_238/Scenes/Main.kern");
    // Takes the fixture's id, unlike the check for a second finish that follows it.
    ExpectNoInputAfterTheFinish(id);
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, Dragon235FixtureOrdersTheColumnsCopiesBothRowsFeedsTheStonesAndFinishesOnce)
{
    namespace Dragons = GameContents::MirrowenCompany_quest_0c7e8747;
    const std::string id = "quest_dragon_235";
    HubTesting::HubRecorder hub;
    bool shot = false;
    // downFrame holds a frame number and starts at -1 for not yet; the others are plain counts.
    int downFrame = -1, goes = 0, tables = 0, eaten = 0, overs = 0;
    // Marks when the columns are about to sink. The shot is timed from this frame, because the
    // ordered columns can be seen only for a while.
    engine::Delegate<> down([&downFrame] { downFrame = engine::Time::FrameCount(); });
    engine::Delegate<> go([&goes] { ++goes; });
    engine::Delegate<> table([&tables] { ++tables; });
    engine::Delegate<Dragons::Item_q3*> eat([&eaten](Dragons::Item_q3*) { ++eaten; });
    engine::Delegate<> over([&overs] { ++overs; });
    Dragons::Events::OnTask_1_ColumnDown.AddListener(down);
    Dragons::Events::OnTask_1_Go.AddListener(go);
    // One delegate on both tables' channels, so the count is the sum of the two and must be 2 at
    // the end.
    Dragons::Events::OnTask_21_Finish.AddListener(table);
    Dragons::Events::OnTask_22_Finish.AddListener(table);
    Dragons::Events::OnTask_3_Eat.AddListener(eat);
    Dragons::Events::OnGameOver.AddListener(over);
    PlayFixture(id, false, nullptr, 10000, [&] {
        // Timed by frame number and not by counting calls: with the event in frame 500 the shot
        // falls in frame 520 at the earliest.
        if (shot || downFrame < 0 || engine::Time::FrameCount() < downFrame + 20) return;
        // The columns stand shortest to tallest, bouncing before they sink.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_dragon_235-columns.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // Empty for the first column, which has nothing to its left to be compared with.
        std::optional<engine::RectInt> last;
        for (const char* name : {"Column0", "Column1", "Column2", "Column3"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
            auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
            ASSERT_TRUE(rect);
            if (last) {
                // Compared with the previous column's right edge, so the columns may neither
                // overlap nor touch. Checking neighbours is enough, since both relations carry
                // over from one pair to the next.
                EXPECT_GT(rect->x, last->x + last->width) << "right of the shorter one";
                EXPECT_GT(rect->height, last->height);
            }
            // Moves on only after the comparison, so the next column is measured against this one.
            last = rect;
        }
        EXPECT_TRUE(engine::testing::Shows(screen, "Dragon"));
        auto dragon = engine::testing::ScreenRectOf(engine::SceneObject::Find("Dragon"));
        auto first = engine::testing::ScreenRectOf(engine::SceneObject::Find("Column0"));
        ASSERT_TRUE(dragon && first);
        EXPECT_LT(dragon->x, first->x) << "the dragon stands left of the columns";
        // The later task's buttons must not be in the frame yet; its table is brought in once the
        // columns are done.
        EXPECT_FALSE(engine::testing::Shows(screen, "Table1Button1")) << "the number tables wait off the screen";
    });
    // The table delegate was put on two channels and so has to be taken off both.
    Dragons::Events::OnTask_1_ColumnDown.RemoveListener(down);
    Dragons::Events::OnTask_1_Go.RemoveListener(go);
    Dragons::Events::OnTask_21_Finish.RemoveListener(table);
    Dragons::Events::OnTask_22_Finish.RemoveListener(table);
    Dragons::Events::OnTask_3_Eat.RemoveListener(eat);
    Dragons::Events::OnGameOver.RemoveListener(over);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the columns were put in order";
    EXPECT_EQ(goes, 1);
    EXPECT_EQ(tables, 2) << "both tables copied";
    // The eaten event comes once for each stone: 3 x 3 = 9.
    EXPECT_EQ(eaten, 9) << "three waves of three";
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(hub.Count("showRepeat"), 0) << "the dragon quests keep to their own megaphone";
    EXPECT_EQ(GameSceneKey(), "Assets/GameContents/MirrowenCompany_quest_0c7e8747/quest_dragon_235/Scenes/Main.kern");
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, Dragon235FixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_dragon_235", 14000); }

TEST_F(QuestSampleTest, Dragon236FixtureSeatsTheBlocksAndBallsFliesTheMachineAndFinishesOnce)
{
    namespace Dragons = GameContents::MirrowenCompany_quest_0c7e8747;
    const std::string id = "quest_dragon_236";
    HubTesting::HubRecorder hub;
    bool shot = false;
    int blocks = 0, balls = 0, overs = 0, closing = 0;
    // Blocks and balls come home on separate channels, so the two tasks are counted apart.
    engine::Delegate<> block([&blocks] { ++blocks; });
    engine::Delegate<> ball([&balls] { ++balls; });
    engine::Delegate<> over([&overs] { ++overs; });
    engine::Delegate<> close([&closing] { ++closing; });
    Dragons::Events236::OnQuest_1_Home.AddListener(block);
    Dragons::Events236::OnQuest_2_Home.AddListener(ball);
    Dragons::Events236::OnGameOver236.AddListener(over);
    Dragons::Events236::OnTask_3_Finish236.AddListener(close);
    // The frame in which the second block was first seen at home, or -1 until then.
    int twoFrame = -1;
    PlayFixture(id, false, nullptr, 10000, [&] {
        // Kept from the first call that finds two blocks home, so the moment stays fixed when the
        // count later reaches three.
        if (blocks == 2 && twoFrame < 0) twoFrame = engine::Time::FrameCount();
        // Twenty frames for the second block to settle. The fixture must not seat the third one
        // before that, or the checks on it below would fail.
        if (shot || twoFrame < 0 || engine::Time::FrameCount() < twoFrame + 20) return;
        // Two blocks upright in their holes; the third still lies askew above the last hole.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_dragon_236-blocks.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Dragon", "Size0", "Size1", "Size2", "SizeHole2"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            auto item = engine::testing::ScreenRectOf(engine::SceneObject::Find("Size" + std::to_string(i)));
            auto hole = engine::testing::ScreenRectOf(engine::SceneObject::Find("SizeHole" + std::to_string(i)));
            ASSERT_TRUE(item && hole);
            // Stricter than an overlap: the block's box has to lie inside the hole's, so a block
            // that is turned or off its place does not pass.
            EXPECT_TRUE(engine::testing::Inside(*item, *hole)) << "a block home sits in its hole";
        }
        auto last = engine::testing::ScreenRectOf(engine::SceneObject::Find("Size2"));
        auto lastHole = engine::testing::ScreenRectOf(engine::SceneObject::Find("SizeHole2"));
        ASSERT_TRUE(last && lastHole);
        // Shows that the block has not been seated, while the drawn check above shows that both it
        // and its hole are in view.
        EXPECT_FALSE(engine::testing::Overlap(*last, *lastHole)) << "the third block still lies where it was";
    });
    Dragons::Events236::OnQuest_1_Home.RemoveListener(block);
    Dragons::Events236::OnQuest_2_Home.RemoveListener(ball);
    Dragons::Events236::OnGameOver236.RemoveListener(over);
    Dragons::Events236::OnTask_3_Finish236.RemoveListener(close);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "two blocks were home";
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(balls, 4);
    EXPECT_EQ(overs, 1);
    // This quest does raise the closing event, once; the lock and key quest listens to the same
    // channel and expects none.
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(hub.Count("showRepeat"), 0);
    EXPECT_EQ(GameSceneKey(), "Assets/GameContents/MirrowenCompany_quest_0c7e8747/quest_dragon_236/Scenes/Main.kern");
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, Dragon236FixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_dragon_236", 14000); }

TEST_F(QuestSampleTest, Dragon237FixtureOpensTheLocksBuildsTheKeySeatsTheItemsAndFinishesOnce)
{
    namespace Dragons = GameContents::MirrowenCompany_quest_0c7e8747;
    const std::string id = "quest_dragon_237";
    HubTesting::HubRecorder hub;
    bool shot = false;
    // Five separate tallies: keys in their locks, items in their places, the game's end, the
    // closing voice and the finished key.
    int keys = 0, items = 0, overs = 0, closingVoices = 0, stripsDone = 0;
    engine::Delegate<> key([&keys] { ++keys; });
    engine::Delegate<> item([&items] { ++items; });
    engine::Delegate<> over([&overs] { ++overs; });
    engine::Delegate<> closing([&closingVoices] { ++closingVoices; });
    engine::Delegate<> strips([&stripsDone] { ++stripsDone; });
    // The channels that report blocks and balls in the other dragon quest carry keys and items
    // here.
    Dragons::Events236::OnQuest_1_Home.AddListener(key);
    Dragons::Events236::OnQuest_2_Home.AddListener(item);
    Dragons::Events236::OnGameOver236.AddListener(over);
    Dragons::Events236::OnTask_3_Finish236.AddListener(closing);
    Dragons::Events236::OnTask_2_Finish236.AddListener(strips);
    int twoFrame = -1;
    PlayFixture(id, false, nullptr, 10000, [&] {
        if (keys == 2 && twoFrame < 0) twoFrame = engine::Time::FrameCount();
        // Forty frames instead of the twenty used for the blocks, because a key that is home must
        // also have finished fading and shrinking before it is measured.
        if (shot || twoFrame < 0 || engine::Time::FrameCount() < twoFrame + 40) return;
        // Two keys in their locks, faded and small; the third still waits below its lock.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_dragon_237-locks.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // The suffix is part of these objects' names and the lookup needs it. The heart and
        // diamond keys are left out of the list, since a key at home can no longer be seen.
        for (const char* name : {"Dragon", "LockHeart(Clone)", "LockDiamond(Clone)", "LockStar(Clone)", "KeyStar(Clone)"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        auto* heart = engine::SceneObject::Find("KeyHeart(Clone)");
        ASSERT_TRUE(heart);
        // Read from the image's colour, because a fully faded key leaves no pixels to look for.
        // The object itself still exists, so its box can be checked against the lock.
        EXPECT_LE(heart->GetComponent<engine::Image>()->Color().a, 0.0f) << "a key home has faded into its lock";
        auto heartRect = engine::testing::ScreenRectOf(heart);
        auto heartLock = engine::testing::ScreenRectOf(engine::SceneObject::Find("LockHeart(Clone)"));
        ASSERT_TRUE(heartRect && heartLock);
        EXPECT_TRUE(engine::testing::Inside(*heartRect, *heartLock)) << "shrunk on its lock";
        auto star = engine::testing::ScreenRectOf(engine::SceneObject::Find("KeyStar(Clone)"));
        auto lock = engine::testing::ScreenRectOf(engine::SceneObject::Find("LockStar(Clone)"));
        ASSERT_TRUE(star && lock);
        // The third key has not been moved yet, so the frame shows both states at once: two keys
        // home and one waiting.
        EXPECT_FALSE(engine::testing::Overlap(*star, *lock)) << "the star key is still on its point";
    });
    Dragons::Events236::OnQuest_1_Home.RemoveListener(key);
    Dragons::Events236::OnQuest_2_Home.RemoveListener(item);
    Dragons::Events236::OnGameOver236.RemoveListener(over);
    Dragons::Events236::OnTask_3_Finish236.RemoveListener(closing);
    Dragons::Events236::OnTask_2_Finish236.RemoveListener(strips);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "two keys were home";
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(stripsDone, 1) << "the key was built";
    EXPECT_EQ(items, 4);
    EXPECT_EQ(overs, 1);
    // The delegate is there to prove an absence: the closing event that the block quest raises
    // once must not come in this one.
    EXPECT_EQ(closingVoices, 0) << "the game ends without its closing voice";
    EXPECT_EQ(hub.Count("showRepeat"), 0);
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, Dragon237FixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_dragon_237", 14000); }

TEST_F(QuestSampleTest, Dragon238FixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_dragon_238", 14000); }

TEST_F(QuestSampleTest, Dragon239FixtureOpensBothCodesFliesTheMachineSeatsTheNumbersAndItemsAndFinishesOnce)
{
    namespace Dragons = GameContents::MirrowenCompany_quest_0c7e8747;
    const std::string id = "quest_dragon_239";
    bool shot = false;
    // Only events are counted in this test; unlike the other dragon quests it keeps no record of
    // the messages to the shell.
    int starts = 0, gearHomes = 0, itemHomes = 0, overs = 0;
    engine::Delegate<> fourth([&starts] { ++starts; });
    engine::Delegate<> gear([&gearHomes] { ++gearHomes; });
    engine::Delegate<> item([&itemHomes] { ++itemHomes; });
    engine::Delegate<> over([&overs] { ++overs; });
    Dragons::Events236::OnTask_4_Start239.AddListener(fourth);
    // The second channel carries the numbers in this quest, and the third, which the other dragon
    // tests leave alone, carries the items.
    Dragons::Events236::OnQuest_2_Home.AddListener(gear);
    Dragons::Events236::OnQuest_3_Home.AddListener(item);
    Dragons::Events236::OnGameOver236.AddListener(over);
    PlayFixture(id, false, nullptr, 10000, [&] {
        // Looked for only until the shot is taken: a search of the whole scene each frame.
        if (shot) return;
        auto* codeObj = engine::SceneObject::Find("CodeTask");
        // Gives null while the task object or its component is missing, and the next line then
        // waits for a later frame.
        auto* code = codeObj ? codeObj->GetComponent<Dragons::Quest_1_239_Controller>() : nullptr;
        if (!code || code->index != 2) return;
        // Two right presses on the first table: its row above, two of its keys pressed.
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    "quest_dragon_239-code.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Dragon", "Slot1_0", "Slot1_3", "Key1", "Key4"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(engine::testing::Shows(screen, name));
        }
        auto slot = engine::testing::ScreenRectOf(engine::SceneObject::Find("Slot1_0"));
        auto key = engine::testing::ScreenRectOf(engine::SceneObject::Find("Key1"));
        ASSERT_TRUE(slot && key);
        // The row's lower edge must lie above the key's middle: for a key at y 200 with height
        // 100, above 250. The boxes may therefore still overlap a little.
        EXPECT_GT(slot->y, key->y + key->height / 2) << "the row stands above the keys";
        // The other code table has the same kind of keys, so this shows that it is the first table
        // that is in view.
        EXPECT_FALSE(engine::testing::Shows(screen, "Key01")) << "the second table waits below the screen";
    });
    // Listeners come off here, ahead of the early return, in the same way as in the other quests.
    Dragons::Events236::OnTask_4_Start239.RemoveListener(fourth);
    Dragons::Events236::OnQuest_2_Home.RemoveListener(gear);
    Dragons::Events236::OnQuest_3_Home.RemoveListener(item);
    Dragons::Events236::OnGameOver236.RemoveListener(over);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the first table took two right presses";
    EXPECT_EQ(starts, 1) << "the dragon reached the fourth task once";
    // Five numbers and four items, each reported once; a piece that came home twice would raise
    // its count.
    EXPECT_EQ(gearHomes, 5);
    EXPECT_EQ(itemHomes, 4);
    EXPECT_EQ(overs, 1);
    ExpectNoSecondFinish();
}

TEST_F(QuestSampleTest, Dragon239FixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("quest_dragon_239", 14000); }

} // namespace
} // namespace Velmora::Cli::test
