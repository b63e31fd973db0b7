// The tap kit's samples, each played by its own fixture to one finish: under the in-game canvas,
// with a shot of the field mid-way, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/tap/OblasterCompany_tap_TapType1/GameController.h"
#include "GameContents/games/tap/OblasterCompany_tap_TapType4/GameController.h"
#include "GameContents/games/tap/OblasterCompany_tap_TapType5/GameController.h"
#include "GameContents/games/tap/CorvaneCompany_tap_10e8568c/GameController.h"
#include "GameContents/games/tap/CorvaneCompany_tap_80b5353f/GameController.h"
#include "GameContents/games/tap/DunnawayCompany_tap_c37a419a/GameController.h"
#include "GameContents/games/tap/halvorensun_tap_1b56a197/GameMain.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Camera.h"

#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Quaternion.h"
#include "GameContents/kits/tap_kit/Blast.h"

#include <cmath>
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/core/Files.h"
#include "engine/core/Transform.h"
#include "protocol/testing/HubRecorder.h"
#include "engine/testing/CaseNames.h"

#include <cstdlib>
#include <set>

namespace Velmora::Cli::test {
namespace {

using CoversController = GameContents::OblasterCompany_tap_TapType1::GameController;
using BurstController = GameContents::OblasterCompany_tap_TapType4::GameController;
using GameContents::OblasterCompany_tap_TapType4::Item;
using CoversBar = GameContents::TapKit::Bar;

// A sample opened with a script that only waits, so that the test plays it by hand: touches
// through the input simulator, the hub's repeat press.
class WaitingGameTest : public SampleFixtureTest {
protected:
    void TearDown() override
    {
        hub.reset();
        SampleFixtureTest::TearDown();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    // Opens `id` and steps until `ready` holds.
    void OpenWaiting(const std::string& id, const std::function<bool()>& ready)
    {
        namespace fs = std::filesystem;
        folder = engine::test::MakeTempDir("velmora-tap");
        const fs::path script = folder / "wait.input";
        engine::Files::WriteAtomic(script, "seed 3\nwait 5800\n");
        StartFixture(id, script);
        if (HasFatalFailure()) return;
        hub = std::make_unique<HubTesting::HubRecorder>();
        ASSERT_TRUE(StepUntil(ready, 900 + kRoadFrames));
    }
    void TouchAt(engine::Vector3 at)
    {
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    std::filesystem::path folder;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

class CoversPlayTest : public WaitingGameTest {
protected:
    // Opens `id` and steps until every cover is on the field and the task voice has ended.
    void Open(const std::string& id)
    {
        OpenWaiting(id, [&] {
            controller = engine::SceneObject::FindObjectOfType<CoversController>();
            return controller && controller->Covers().size() == 24 && hub->Count("showRepeat") == 1;
        });
    }
    // The cover over the picture of order number or name index `i` ("Item" + i).
    engine::Vector3 CellOf(int i)
    {
        for (auto& item : controller->Items())
            if (item->View()->Name() == "Item" + std::to_string(i)) return controller->Covers()[size_t(item->Index())]->Position();
        ADD_FAILURE() << "Item" << i << " is not on the field";
        return {};
    }
    int EmptyCell()
    {
        for (int cell = 0; cell < 24; ++cell) {
            bool taken = false;
            for (auto& item : controller->Items()) taken = taken || item->Index() == cell;
            if (!taken) return cell;
        }
        return -1;
    }

    CoversController* controller = nullptr;
};

TEST_F(CoversPlayTest, PicturesFoundWithoutOrderTakeTheNumbersAndSlotsInTheOrderFound)
{
    Open("tap_covers_fun");
    if (HasFatalFailure()) return;
    ASSERT_EQ(controller->Items().size(), 10u);
    for (auto& item : controller->Items()) EXPECT_FALSE(item->View()->ActiveSelf()) << "hidden under its cover";
    auto* bar = controller->GetBar();
    const auto slot0 = bar->Slot(0)->GetTransform()->Position();
    const auto slot1 = bar->Slot(1)->GetTransform()->Position();
    // Two in quick succession: the blast hands the first on at the second tap.
    TouchAt(CellOf(7));
    TouchAt(CellOf(2));
    EXPECT_EQ(controller->NumbersPlayed(), (std::vector<int>{0, 1}));
    Step(60);
    auto* seven = engine::SceneObject::Find("Item7");
    auto* two = engine::SceneObject::Find("Item2");
    ASSERT_TRUE(seven && two);
    EXPECT_EQ(seven->GetTransform()->Parent(), bar->View()->GetTransform()) << "landed in the bar";
    EXPECT_NEAR((seven->GetTransform()->Position() - slot0).Magnitude(), 0, 0.5f);
    EXPECT_NEAR((two->GetTransform()->Position() - slot1).Magnitude(), 0, 0.5f);
    EXPECT_NEAR(seven->GetTransform()->LocalScale().x, 0.7f, 0.01f) << "the fun pictures shrink on their way";
    EXPECT_FALSE(bar->Slot(0));
    EXPECT_FALSE(bar->Slot(1));
    EXPECT_TRUE(bar->Slot(2));
    // A third find, then an empty cell twice (the second time already open): nothing more is found.
    TouchAt(CellOf(0));
    const int empty = EmptyCell();
    TouchAt(controller->Covers()[size_t(empty)]->Position());
    TouchAt(controller->Covers()[size_t(empty)]->Position());
    Step(60);
    EXPECT_EQ(controller->Items().size(), 7u);
    EXPECT_EQ(bar->Count, 3);
    EXPECT_EQ(controller->NumbersPlayed(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CoversPlayTest, OrderedPicturesLandInTheirOwnSlotsAndSpeakTheirOwnNumbers)
{
    Open("tap_covers_numbers");
    if (HasFatalFailure()) return;
    auto* bar = controller->GetBar();
    std::vector<engine::Vector3> slots;
    for (int i = 0; i < 10; ++i) slots.push_back(bar->Slot(i)->GetTransform()->Position());
    for (int i : {9, 4, 0}) {
        TouchAt(CellOf(i));
        Step(60);
    }
    EXPECT_EQ(controller->NumbersPlayed(), (std::vector<int>{9, 4, 0}));
    for (int i : {9, 4, 0}) {
        auto* item = engine::SceneObject::Find("Item" + std::to_string(i));
        ASSERT_TRUE(item);
        EXPECT_NEAR((item->GetTransform()->Position() - slots[size_t(i)]).Magnitude(), 0, 0.5f) << i;
        EXPECT_NEAR(item->GetTransform()->LocalScale().x, 1, 0.01f) << "the numbers keep their size";
        EXPECT_FALSE(bar->Slot(i));
    }
    EXPECT_TRUE(bar->Slot(1));
}

TEST_F(CoversPlayTest, ATapOnTheBoundaryBelongsToTheCellToTheRightOrAbove)
{
    Open("tap_covers_fun");
    if (HasFatalFailure()) return;
    const auto c0 = controller->Covers()[0]->Position();
    const float half = CoversController::kPitch / 2;
    struct Case {
        float dx, dy;
        int cell;
    };
    for (const Case c : {Case{0, 0, 0}, Case{half, 0, 1}, Case{half - 1, 0, 0}, Case{0, half, 6}, Case{5 * 199.0f, 3 * 199.0f, 23},
                         Case{6 * 199.0f, 0, -1}, Case{-1.6f * 199.0f, 0, -1}, Case{0, 4 * 199.0f, 24}})
        EXPECT_EQ(controller->GetIndex(c0 + engine::Vector3{c.dx, c.dy, 0}), c.cell) << c.dx << ", " << c.dy;
}

TEST_F(CoversPlayTest, TheRepeatPressReplaysTheTaskOnceAndTheIdleHintPointsAtTheHighestCell)
{
    Open("tap_covers_fun");
    if (HasFatalFailure()) return;
    const int start = engine::Time::FrameCount();
    Step(30);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Events().back(), "showMegafone");
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_FALSE(controller->Voice()->Subscribed()) << "given up while the voice speaks";
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "a second press while it speaks does nothing (one at the start, one here)";
    // The task voice is 2 s; then the repeat button comes back and the idle timer starts again.
    Step(118);
    EXPECT_EQ(hub->Count("showRepeat"), 1);
    Step(4);
    EXPECT_EQ(hub->Count("showRepeat"), 2);
    EXPECT_TRUE(controller->Voice()->Subscribed());
    auto* hand = controller->GetHint()->Cursor()->GetSceneObject();
    EXPECT_FALSE(hand->ActiveSelf()) << "8 s from the end of the voice, not from the start";
    ASSERT_TRUE(StepUntil([&] { return hand->ActiveSelf(); }, 8 * 60 + 10));
    EXPECT_GE(engine::Time::FrameCount() - start, 150 + 8 * 60 - 2);
    int highest = -1;
    engine::Vector3 at;
    for (auto& item : controller->Items())
        if (item->Index() > highest) {
            highest = item->Index();
            at = item->Position();
        }
    EXPECT_NEAR((hand->GetTransform()->Position() - at).Magnitude(), 0, 0.5f) << "over the picture on the highest cell";
    // A tap stops the hand and restarts the 8 s.
    TouchAt(controller->Covers()[size_t(EmptyCell())]->Position());
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(CoversPlayTest, TheTenthFoundWhileTheNinthFliesEndsOnceAndTouchesThenDoNothing)
{
    Open("tap_covers_fun");
    if (HasFatalFailure()) return;
    std::vector<engine::Vector3> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(CellOf(i));
    const auto empty = controller->Covers()[size_t(EmptyCell())]->Position();
    auto* bar = controller->GetBar();
    auto* view = bar->View()->GetTransform();
    auto landed = [&] {
        int in = 0;
        for (auto* child : view->Children()) in += child->GetSceneObject()->Name().rfind("Item", 0) == 0;
        return in;
    };
    for (int i = 0; i < 8; ++i) TouchAt(cells[size_t(i)]);
    TouchAt(empty); // the blast hands the eighth on
    ASSERT_TRUE(StepUntil([&] { return landed() == 8; }, 120));
    // The ninth is handed on and flies; the tenth is found and handed on while the ninth is still
    // in the air, so the ninth lands with all ten slots given out.
    TouchAt(cells[8]);
    TouchAt(empty);
    TouchAt(cells[9]);
    TouchAt(empty);
    ASSERT_EQ(bar->Count, 10);
    auto* ninth = engine::SceneObject::Find("Item8");
    ASSERT_TRUE(ninth);
    ASSERT_NE(ninth->GetTransform()->Parent(), view) << "the ninth is still flying";
    // The end begins only when the tenth too sits in the bar.
    bool ninthLandedFirst = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (landed() == 9 && !controller->end) ninthLandedFirst = true;
            return controller->end;
        },
        120));
    EXPECT_TRUE(ninthLandedFirst) << "the ninth landed while the tenth flew";
    EXPECT_EQ(landed(), 10) << "the bar leaves with every picture inside it";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300));
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_FALSE(controller->Playing());
    EXPECT_FALSE(engine::SceneObject::Find("ProgressBar")) << "the bar left with the pictures inside it";
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(engine::SceneObject::Find("Item" + std::to_string(i))) << i;
    TouchAt(cells[0]);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
}

// A picture found past the common asset's number clips is said with none, and still lands.
TEST_F(CoversPlayTest, APictureFoundPastTheNumberClipsIsSaidWithNoneAndStillLands)
{
    Open("tap_covers_fun");
    if (HasFatalFailure()) return;
    auto& numbers = controller->CommonData()->_numSounds;
    ASSERT_GE(numbers.size(), 3u);
    numbers.resize(3);
    for (int i = 0; i < 4; ++i) TouchAt(CellOf(i));
    Step(90);
    EXPECT_EQ(controller->NumbersPlayed(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log->Count("[GameController] no number clip 3; nothing is played"), 1);
    EXPECT_EQ(controller->GetBar()->Count, 4);
    auto* fourth = engine::SceneObject::Find("Item3");
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->GetTransform()->Parent(), controller->GetBar()->View()->GetTransform()) << "landed in the bar";
}

struct CoversCase {
    std::string id;
    std::string contentId; // the template's id: the content folder and the variant
};

class CoversSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<CoversCase> {};

// Half the covers lifted: the found pictures sit in the bar or fly there, the closed covers
// stand out from the field.
TEST_P(CoversSampleTest, ItsFixtureFindsTheTenPicturesToOneFinish)
{
    const auto& param = GetParam();
    const bool numbers = param.contentId == "numbers";
    bool shot = false;
    std::vector<engine::Vector3> slots; // the ten shadows from the bar's centre, before any landing
    PlayFixture(param.id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<CoversController>();
        if (!controller || !controller->Playing()) return;
        auto* bar = controller->GetBar();
        if (bar && slots.empty() && bar->Slot(0) && bar->Slot(CoversBar::kSlots - 1))
            for (int i = 0; i < CoversBar::kSlots; ++i) slots.push_back(bar->Slot(i)->GetTransform()->Position() - bar->Position());
        if (shot || controller->Items().size() > 5) return;
        if (!bar || bar->Count < 4) return;
        shot = true;
        // The pictures landed so far: in the numbers game each in the slot of its own number,
        // in the fun game in the lowest slots, whatever their numbers.
        ASSERT_EQ(slots.size(), size_t(CoversBar::kSlots));
        int landed = 0;
        for (auto* child : bar->View()->GetTransform()->Children()) {
            const std::string name = child->GetSceneObject()->Name();
            if (name.rfind("Item", 0) != 0) continue;
            const int number = std::stoi(name.substr(4));
            int at = -1;
            for (int i = 0; i < CoversBar::kSlots; ++i)
                if ((child->Position() - bar->Position() - slots[size_t(i)]).Magnitude() < 0.5f) at = i;
            if (numbers) EXPECT_EQ(at, number) << name;
            else EXPECT_TRUE(at >= 0 && at < bar->Count) << name << " at slot " << at;
            ++landed;
        }
        EXPECT_GT(landed, 0) << "some pictures have landed in the bar";
        auto screen = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (param.id + "-midway.png")));
        std::set<uint32_t> colours;
        for (int y = 0; y < screen->Height(); y += 16)
            for (int x = 0; x < screen->Width(); x += 16) {
                const auto c = screen->Texel(x, y);
                colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        EXPECT_GT(colours.size(), 20u) << "a picture, not one colour";
        // A cover still closed differs from the cell frame of an opened one.
        int closed = 0;
        for (auto& cover : controller->Covers()) {
            if (!cover->View() || !cover->View()->ActiveSelf()) continue;
            EXPECT_TRUE(engine::testing::Shows(*screen, cover->View())) << cover->View()->Name();
            ++closed;
        }
        EXPECT_GT(closed, 0);
        EXPECT_TRUE(engine::testing::Shows(*screen, bar->View())) << "the bar";
        EXPECT_EQ(controller->Data()->GameType(), numbers ? GameContents::TapKit::MiniGameData::Type::Numbers
                                                          : GameContents::TapKit::MiniGameData::Type::Fun);
        EXPECT_EQ(controller->Data()->HasOrder(), numbers);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached five pictures found";
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_EQ(log->Count("SpriteAtlas has loaded."), 1);
    EXPECT_TRUE(log->Contains("Game Type: tap : " + param.contentId));
    EXPECT_TRUE(log->Contains("Sprites are added: _coverSprites: 2 _itemSprites: 10 _shadowSprites: 10"));
    ExpectNoSecondFinish();
}

TEST_P(CoversSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 12000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Covers, CoversSampleTest,
                         ::testing::Values(CoversCase{"tap_covers_numbers", "numbers"}, CoversCase{"tap_covers_fun", "tap_covers_fun"}),
                         [](const auto& info) { return info.param.id; });

class BurstPlayTest : public WaitingGameTest {
protected:
    void Open(const std::string& id)
    {
        OpenWaiting(id, [&] {
            controller = engine::SceneObject::FindObjectOfType<BurstController>();
            return controller && controller->Playing() && hub->Count("showRepeat") == 1;
        });
    }
    // The first picture whose centre is on the screen, once one is.
    Item* OnScreen(int maxFrames = 300)
    {
        Item* found = nullptr;
        StepUntil([&] {
            for (auto& item : controller->Items())
                if (item->Position().y > 60 && item->Position().y < 1000) found = item.get();
            return found != nullptr;
        }, maxFrames);
        return found;
    }
    BurstController* controller = nullptr;
};

TEST_F(BurstPlayTest, PicturesRiseFromAlternateHalvesAndNoHintComesBeforeATap)
{
    Open("tap_burst");
    if (HasFatalFailure()) return;
    std::vector<float> starts;
    std::set<const Item*> seen;
    auto* hand = controller->GetHint()->Cursor()->GetSceneObject();
    for (int frame = 0; frame < 10 * 60 && starts.size() < 4; ++frame) {
        Step();
        for (auto& item : controller->Items())
            if (seen.insert(item.get()).second) {
                starts.push_back(item->Position().x);
                EXPECT_LT(item->Position().y, 0) << "starts below the bottom edge";
            }
        EXPECT_FALSE(hand->ActiveSelf()) << "no tap yet: no hint";
    }
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_GT(starts[0], 960);
    EXPECT_LT(starts[1], 960);
    EXPECT_GT(starts[2], 960);
    EXPECT_LT(starts[3], 960);
}

TEST_F(BurstPlayTest, TheBarAtTwentyNineTakesOneMoreAndEndsOnceAndAPointedPictureDropsTheHand)
{
    Open("tap_burst");
    if (HasFatalFailure()) return;
    auto* first = OnScreen();
    ASSERT_TRUE(first);
    TouchAt(first->Position());
    EXPECT_EQ(controller->Bursts(), 1);
    // Idle 8 s: the hand rides the middle picture on screen; a tap on that picture stops it.
    auto* hand = controller->GetHint()->Cursor()->GetSceneObject();
    ASSERT_TRUE(StepUntil([&] { return hand->ActiveSelf(); }, 8 * 60 + 5));
    auto* carried = hand->GetTransform()->Parent();
    ASSERT_NE(carried, nullptr);
    for (auto& item : controller->Items())
        if (item->View()->GetTransform() == carried) {
            TouchAt(item->Position());
            break;
        }
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_NE(hand->GetTransform()->Parent(), carried) << "the hand leaves the picture";
    auto* bar = controller->GetBar();
    while (bar->Count < 29) bar->Increase();
    Step(20);
    auto* next = OnScreen(600);
    ASSERT_TRUE(next);
    TouchAt(next->Position());
    EXPECT_EQ(bar->Count, 30);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300)) << "the bar leaves, the end voice, the finish";
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(controller->Playing());
}

TEST_F(BurstPlayTest, TheEndlessTravelTimeShrinksEveryFiveSecondsDownToTwo)
{
    Open("tap_burst_endless_game");
    if (HasFatalFailure()) return;
    std::vector<float> times{controller->TravelTime()};
    for (int step = 0; step < 12; ++step) {
        Step(5 * 60);
        times.push_back(controller->TravelTime());
    }
    EXPECT_FLOAT_EQ(times[0], 6.0f);
    EXPECT_FLOAT_EQ(times[1], 5.5f);
    EXPECT_FLOAT_EQ(times[2], 5.0f);
    EXPECT_FLOAT_EQ(times[8], 2.0f);
    EXPECT_FLOAT_EQ(times.back(), 2.0f) << "2 is not above 2: no further step";
    EXPECT_EQ(hub->Count("finish"), 0);
}

// A shot of `file` when `ready` holds (checked each frame): not one colour, and each object of
// `shows` drawn so it stands out.
struct Shot {
    bool taken = false;
    void Take(const std::string& file, const std::vector<engine::SceneObject*>& shows)
    {
        taken = true;
        auto screen = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
        std::set<uint32_t> colours;
        for (int y = 0; y < screen->Height(); y += 16)
            for (int x = 0; x < screen->Width(); x += 16) {
                const auto c = screen->Texel(x, y);
                colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        EXPECT_GT(colours.size(), 12u) << "a picture, not one colour";
        for (auto* object : shows) EXPECT_TRUE(engine::testing::Shows(*screen, object)) << object->Name();
    }
};

class BurstSampleTest : public SampleFixtureTest {
protected:
    // Plays the endless sample's fixture down the menu road: loaded once, left by the back
    // button once, never finished.
    void PlayToTheBackButton(const std::string& id, int maxFrames, const std::function<void()>& eachFrame)
    {
        namespace fs = std::filesystem;
        const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
        const auto status = RunDownTheMenuRoad(id, folder, maxFrames, eachFrame);
        std::error_code ec;
        if (!launcher) {
            fs::remove_all(folder, ec);
            return;
        }
        EXPECT_EQ(status, 0) << launcher->Player()->Failure();
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
        EXPECT_TRUE(FinishFrames().empty());
        launcher.reset();
        fs::remove_all(folder, ec);
    }
};

// Fifteen balloons burst: the bar half full, balloons on their way up.
TEST_F(BurstSampleTest, ItsFixtureBurstsThirtyPicturesToOneFinish)
{
    Shot shot;
    PlayFixture("tap_burst", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<BurstController>();
        if (shot.taken || !controller || !controller->Playing() || controller->Bursts() < 15) return;
        std::vector<engine::SceneObject*> shows{controller->GetBar()->View()};
        for (auto& item : controller->Items()) {
            auto rect = engine::testing::ScreenRectOf(item->View());
            if (rect && rect->y + rect->height / 2 > 100 && rect->y + rect->height / 2 < 900) shows.push_back(item->View());
        }
        if (shows.size() < 2) return;
        shot.Take("tap_burst-midway.png", shows);
        EXPECT_NEAR(controller->GetBar()->Fill()->LocalScale().x, 0.5f, 0.04f) << "half full";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot.taken);
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_TRUE(log->Contains("[3] sounds were loaded"));
    EXPECT_TRUE(log->Contains("Sprites are added: _itemSprites: 1 _characterSprites: 0"));
    EXPECT_TRUE(log->Contains("30"));
    ExpectNoSecondFinish();
}

TEST_F(BurstSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_burst", 12000); }

TEST_F(BurstSampleTest, TheEndlessSampleRunsUntilTheBackButton)
{
    Shot shot;
    float fastest = 6;
    PlayToTheBackButton("tap_burst_endless_game", 12000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<BurstController>();
        if (!controller || !controller->Playing()) return;
        fastest = std::min(fastest, controller->TravelTime());
        EXPECT_FALSE(controller->GetBar()) << "no bar in the endless scene";
        if (shot.taken || controller->Bursts() < 2) return;
        std::vector<engine::SceneObject*> shows;
        for (auto& item : controller->Items()) {
            auto rect = engine::testing::ScreenRectOf(item->View());
            if (rect && rect->y + rect->height / 2 > 100 && rect->y + rect->height / 2 < 1000) shows.push_back(item->View());
        }
        if (shows.empty()) return;
        shot.Take("tap_burst_endless_game-midway.png", shows);
    });
    EXPECT_TRUE(shot.taken);
    EXPECT_LT(fastest, 6.0f) << "the acceleration took time off the travel";
    EXPECT_FALSE(log->Contains("[GAME OVER]"));
}

// ---- Whack-a-mole ----

using WhackController = GameContents::OblasterCompany_tap_TapType5::GameController;
namespace Whack = GameContents::OblasterCompany_tap_TapType5;

class WhackPlayTest : public WaitingGameTest {
protected:
    void Open(const std::string& id)
    {
        OpenWaiting(id, [&] {
            controller = engine::SceneObject::FindObjectOfType<WhackController>();
            return controller && controller->CurrentItem() && hub->Count("showRepeat") == 1;
        });
    }
    // Hits the item that is up.
    void Hit()
    {
        auto* item = controller->CurrentItem();
        ASSERT_TRUE(item);
        TouchAt(item->Position());
    }
    WhackController* controller = nullptr;
};

// The holes never repeat one after another, a hit brings the next item at once and restarts the
// interval, and with the field's own items each comes up in its own hole.
TEST_F(WhackPlayTest, SpawnsChangeHoleAndAHitBringsTheNextAtOnce)
{
    Open("tap_whack");
    if (HasFatalFailure()) return;
    std::vector<int> holes{controller->CurrentIndex()};
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Step();
        if (controller->CurrentIndex() != holes.back()) holes.push_back(controller->CurrentIndex());
    }
    ASSERT_GE(holes.size(), 4u) << "an item every 3.3 s";
    for (size_t i = 1; i < holes.size(); ++i) EXPECT_NE(holes[i], holes[i - 1]);
    auto* up = controller->CurrentItem();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->View()->Name(), "Item" + std::to_string(controller->CurrentIndex())) << "the hole's own item";
    const int before = controller->CurrentIndex();
    Hit();
    EXPECT_NE(controller->CurrentIndex(), before) << "the next one pops up at once";
    EXPECT_EQ(controller->Hits(), 1);
    EXPECT_EQ(controller->GetBar()->Count, 1);
    EXPECT_FALSE(up->isSpawned);
    EXPECT_EQ(up->Animation(), "tap");
    // The new item stays up a whole interval from the hit.
    auto* next = controller->CurrentItem();
    Step(int(3.3f * 60) - 4);
    EXPECT_EQ(controller->CurrentItem(), next);
    Step(8);
    EXPECT_NE(controller->CurrentItem(), next);
    // A tap on an item that is not up counts nothing.
    const int hits = controller->Hits();
    TouchAt(up->Position());
    EXPECT_EQ(controller->Hits(), hits);
}

// Twenty hits end the counted game once: the twentieth number word, the bar's last step, the end
// voice and the finish; the field stops at the twentieth.
TEST_F(WhackPlayTest, TwentyHitsEndItOnce)
{
    Open("tap_whack");
    if (HasFatalFailure()) return;
    auto* bar = controller->GetBar();
    for (int i = 0; i < 20; ++i) {
        Hit();
        if (HasFatalFailure()) return;
        Step(5);
    }
    EXPECT_EQ(controller->Hits(), 20);
    EXPECT_TRUE(controller->CanvasEmptied());
    EXPECT_EQ(bar->Count, 19) << "the last step waits 0.6 of the twentieth word";
    Step(int(0.6f * 0.5f * 60) + 2);
    EXPECT_EQ(bar->Count, 20);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 200));
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Idle 8 s after the intro: the hand shows 150 units above the item up then, and again 8 s later.
TEST_F(WhackPlayTest, TheIdleHandTapsAboveTheItemUp)
{
    Open("tap_whack");
    if (HasFatalFailure()) return;
    auto* hand = controller->GetHint()->Cursor()->GetSceneObject();
    ASSERT_TRUE(StepUntil([&] { return hand->ActiveSelf(); }, 8 * 60 + 5));
    auto* up = controller->CurrentItem();
    ASSERT_TRUE(up);
    const auto at = hand->GetTransform()->Position();
    EXPECT_NEAR(at.x, up->Position().x, 0.5f);
    EXPECT_NEAR(at.y, up->Position().y + 150, 0.5f);
    Step(60);
    EXPECT_FALSE(hand->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return hand->ActiveSelf(); }, 8 * 60 + 5)) << "back every 8 s";
    // A repeat press replays the intro; presses while it speaks are not heard, and the listener
    // comes back after the intro's whole seconds.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(controller->Voice()->Subscribed());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    Step(58);
    EXPECT_FALSE(controller->Voice()->Subscribed());
    Step(4);
    EXPECT_TRUE(controller->Voice()->Subscribed()) << "1 s of the 1.5 s intro";
}

TEST_F(WhackPlayTest, TheEndlessIntervalShrinksToOneAndAHalf)
{
    Open("tap_whack_endless_game");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(controller->GetBar());
    EXPECT_EQ(controller->Data()->GameType(), GameContents::TapKit::MiniGameData::Type::Endless);
    std::vector<float> times{controller->Interval()};
    for (int i = 0; i < 8; ++i) {
        Step(5 * 60);
        times.push_back(controller->Interval());
    }
    EXPECT_FLOAT_EQ(times[0], 3.3f);
    EXPECT_NEAR(times[1], 3.0f, 1e-4);
    EXPECT_NEAR(times[5], 1.8f, 1e-4);
    EXPECT_FLOAT_EQ(times[6], 1.5f);
    EXPECT_FLOAT_EQ(times.back(), 1.5f);
    // Hits in the endless game count nothing.
    for (int i = 0; i < 3; ++i) {
        TouchAt(controller->CurrentItem()->Position());
        Step(3);
    }
    EXPECT_EQ(controller->Hits(), 0);
    EXPECT_EQ(hub->Count("finish"), 0);
}

// The seven layouts at a screen 1440 design units wide, covers 300 x 100 (design units).
class WhackFieldTest : public engine::test::EngineTest {};

TEST_F(WhackFieldTest, TheSevenLayoutsAtW1440)
{
    struct Case {
        std::function<Whack::BasicBehaviour*(engine::SceneObject*)> make;
        std::string kind;
        std::array<engine::Vector2, 6> cells; // hole n = 3r + i
    };
    auto add = [](auto tag) {
        return [](engine::SceneObject* o) -> Whack::BasicBehaviour* { return o->AddComponent<typename decltype(tag)::type>(); };
    };
    const float w = 300, h = 100, W = 1440;
    const float d = (W - 3 * w) / 4, e = (W - 3 * w) / 8, band = (1440 - 3 * w) / 4, g = (1440 - 3 * w) / 8;
    auto grid = [](auto x, auto y) {
        std::array<engine::Vector2, 6> cells;
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 3; ++i) cells[size_t(3 * r + i)] = {x(r, i), y(r, i)};
        return cells;
    };
    auto basicX = [&](int, int i) { return d + (d + w) * i + w / 2; };
    auto basicY = [&](int r, int) { return (band + h) * r + h / 2 + 20; };
    auto bandX = [&](int, int i) { return (W - 1440) / 2 + (band + w) * i + w / 2; };
    const std::vector<Case> cases = {
        {add(std::type_identity<Whack::BasicBehaviour>{}), "Basic", grid(basicX, basicY)},
        {add(std::type_identity<Whack::ManBehaviour>{}), "Man", grid([&](int, int i) { return 3 * e + (e + w) * i + w / 2; }, basicY)},
        {add(std::type_identity<Whack::MouseBehaviour>{}), "Mouse", grid(bandX, [&](int r, int) { return 2 * (band + h) * r + 330; })},
        {add(std::type_identity<Whack::AlienBehaviour>{}), "Alien", grid(basicX, [&](int r, int) { return (h + 100) * r + h / 2 + 30; })},
        {add(std::type_identity<Whack::BacteriaBehaviour>{}), "Bacteria", grid(basicX, [&](int r, int) { return g + (g + h) * r; })},
        {add(std::type_identity<Whack::CriminalBehaviour>{}), "Criminal",
         grid([&](int r, int i) { return bandX(r, i) + 40; }, [&](int r, int) { return (h + 385) * r + 282; })},
        {add(std::type_identity<Whack::LettersBehaviour>{}), "Letters",
         grid(bandX, [&](int r, int i) { return (h + 130) * r + h / 2 + 100 - (i == 1 ? 130 : 0); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* behaviour = c.make(engine::SceneObject::Create(c.kind));
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 3; ++i) {
                const auto cell = behaviour->Cell(r, i, W, w, h);
                const auto want = c.cells[size_t(3 * r + i)];
                EXPECT_NEAR(cell.x, want.x, 1e-3) << r << "," << i;
                EXPECT_NEAR(cell.y, want.y, 1e-3) << r << "," << i;
            }
    }
    // At W = 1440 the band has no left margin: each Mouse column stands (1440 - 3w) / 4 left of Basic's.
    auto* basic = engine::SceneObject::Create("B")->AddComponent<Whack::BasicBehaviour>();
    auto* mouse = engine::SceneObject::Create("M")->AddComponent<Whack::MouseBehaviour>();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(basic->Cell(0, i, W, w, h).x - mouse->Cell(0, i, W, w, h).x, band, 1e-3);
}

class WhackSampleTest : public BurstSampleTest {};

// Ten moles hit: the bar half full, one mole up out of its hole.
TEST_F(WhackSampleTest, ItsFixtureHitsTwentyMolesToOneFinish)
{
    Shot shot;
    std::set<std::string> skins;
    int underTheBar = 0, upSeen = 0;
    PlayFixture("tap_whack", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<WhackController>();
        if (!controller || !controller->Started() || controller->CanvasEmptied()) return;
        if (auto* up = controller->CurrentItem(); up && up->Graphic() && up->Graphic()->GetSkeleton() && up->Graphic()->GetSkeleton()->GetSkin())
            skins.insert(up->Graphic()->GetSkeleton()->GetSkin()->Name());
        // A mole up in the top row stays below the bar.
        if (auto* up = controller->CurrentItem(); up && up->View() && up->Animation() == "idle" && controller->GetBar()) {
            auto mole = engine::testing::ScreenRectOf(up->View());
            auto bar = engine::testing::ScreenRectOf(controller->GetBar()->View());
            if (mole && bar) {
                ++upSeen;
                if (engine::testing::Overlap(*mole, *bar)) ++underTheBar;
            }
        }
        if (shot.taken || controller->Hits() < 10 || !controller->CurrentItem()) return;
        auto* up = controller->CurrentItem();
        if (up->Animation() != "idle") return;
        std::vector<engine::SceneObject*> shows{controller->GetBar()->View(), up->View()};
        for (auto* cover : controller->GetCovers()) shows.push_back(cover->View());
        shot.Take("tap_whack-midway.png", shows);
        EXPECT_NEAR(controller->GetBar()->Fill()->LocalScale().x, 0.5f, 0.06f) << "half full";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot.taken);
    EXPECT_GT(upSeen, 0);
    EXPECT_EQ(underTheBar, 0) << "frames with a mole drawn over the bar";
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_FALSE(skins.count("default")) << "with three skins besides the first, the first never shows";
    EXPECT_GE(skins.size(), 2u);
    EXPECT_FALSE(log->Contains("SpriteAtlas has loaded.")) << "the whack game reads no atlas";
    ExpectNoSecondFinish();
}

TEST_F(WhackSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("tap_whack", 12000); }

TEST_F(WhackSampleTest, TheEndlessSampleRunsUntilTheBackButton)
{
    Shot shot;
    PlayToTheBackButton("tap_whack_endless_game", 12000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<WhackController>();
        if (shot.taken || !controller || !controller->CurrentItem() || controller->CurrentItem()->Animation() != "idle") return;
        std::vector<engine::SceneObject*> shows{controller->CurrentItem()->View()};
        for (auto* cover : controller->GetCovers()) shows.push_back(cover->View());
        shot.Take("tap_whack_endless_game-midway.png", shows);
    });
    EXPECT_TRUE(shot.taken);
    EXPECT_FALSE(log->Contains("[GAME OVER]"));
}

// ---- Cards on a shelf ----

namespace Cards = GameContents::CorvaneCompany_tap_10e8568c;

class CardsPlayTest : public WaitingGameTest {
protected:
    void Open()
    {
        OpenWaiting("tap_cards", [&] {
            controller = engine::SceneObject::FindObjectOfType<Cards::GameController>();
            return controller != nullptr;
        });
        if (HasFatalFailure()) return;
        shelf = controller->shelf.Get();
        answers = shelf->cardController.Get();
    }
    Cards::Card* RightAnswer()
    {
        for (auto& card : answers->Cards())
            if (card->CurrentItem().ID == shelf->currentItem.ID) return card.Get();
        return nullptr;
    }
    Cards::Card* WrongAnswer()
    {
        for (auto& card : answers->Cards())
            if (card->CurrentItem().ID != shelf->currentItem.ID) return card.Get();
        return nullptr;
    }
    Cards::GameController* controller = nullptr;
    Cards::Shelf* shelf = nullptr;
    Cards::CardController* answers = nullptr;
};

// The shelf turns every card face down 400 ms apart, then after 700 ms all but the hidden one
// face up 400 ms apart, the hidden one costing no wait; the wrong answers are the two pictures
// after the shelf's; the repeat button shows only when the answer task has ended.
TEST_F(CardsPlayTest, TheShelfHidesOneCardAndDealsTwoWrongAnswersFromPastTheShelf)
{
    Open();
    if (HasFatalFailure()) return;
    // Down when every shelf card is face down; then count the frames until the answer task.
    ASSERT_TRUE(StepUntil([&] {
        for (auto& card : shelf->cards)
            if (!card->FaceDown()) return false;
        return true;
    }, 900));
    const int down = engine::Time::FrameCount();
    std::vector<int> ups;
    ASSERT_TRUE(StepUntil([&] {
        int faceUp = 0;
        for (auto& card : shelf->cards) faceUp += card->FaceDown() ? 0 : 1;
        if (faceUp > int(ups.size())) ups.push_back(engine::Time::FrameCount() - down);
        return faceUp == int(shelf->cards.size()) - 1;
    }, 600));
    ASSERT_EQ(ups.size(), 4u);
    EXPECT_NEAR(ups[0], 24 + 42, 3) << "the last card's 400 ms, then 700 ms";
    for (size_t i = 1; i < ups.size(); ++i) EXPECT_NEAR(ups[i] - ups[i - 1], 24, 2) << "no wait on the hidden card";
    for (auto& card : shelf->cards)
        if (card->CurrentItem().ID == shelf->currentItem.ID) { EXPECT_TRUE(card->FaceDown()) << "the hidden card stays down"; }
    // The answers: two wrong ones not on the shelf, then the hidden one.
    ASSERT_EQ(shelf->Answers().size(), 3u);
    std::set<int> onShelf;
    for (auto& card : shelf->cards) onShelf.insert(card->CurrentItem().ID);
    EXPECT_FALSE(onShelf.count(shelf->Answers()[0].ID));
    EXPECT_FALSE(onShelf.count(shelf->Answers()[1].ID));
    EXPECT_EQ(shelf->Answers()[2].ID, shelf->currentItem.ID);
    const int repeatBefore = hub->Count("showRepeat");
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > repeatBefore; }, 300)) << "after the answer task";
    // A repeat press replays the answer task under the megaphone.
    const int megaphones = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1) << "not heard while it speaks";
}

// A wrong answer shakes and the wrong sound plays; taps while it plays count nothing; the right
// one turns the hidden card up and ends the round.
TEST_F(CardsPlayTest, AWrongTapShakesAndTheRightOneEndsTheRound)
{
    Open();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return RightAnswer() && RightAnswer()->GetTransform()->Position().y > 200; }, 1500));
    Step(30);
    auto* wrong = WrongAnswer();
    auto* right = RightAnswer();
    TouchAt(wrong->GetTransform()->Position());
    Step(6);
    EXPECT_NE(wrong->itemImage->GetTransform()->LocalRotation().EulerAngles().z, 0.0f) << "shaking";
    TouchAt(right->GetTransform()->Position());
    EXPECT_EQ(shelf->iteration, 3) << "the wrong sound still plays: no answer is taken";
    Step(40);
    EXPECT_NEAR(wrong->itemImage->GetTransform()->LocalScale().x, 1, 0.01f);
    TouchAt(right->GetTransform()->Position());
    Step(30);
    for (auto& card : shelf->cards) EXPECT_FALSE(card->FaceDown());
    ASSERT_TRUE(StepUntil([&] { return shelf->iteration == 2; }, 200));
    TouchAt(wrong->GetTransform()->Position());
    EXPECT_EQ(shelf->iteration, 2) << "after the right answer no tap is taken";
}

struct Shots {
    static std::set<uint32_t> Colours(const engine::Texture& screen)
    {
        std::set<uint32_t> colours;
        for (int y = 0; y < screen.Height(); y += 16)
            for (int x = 0; x < screen.Width(); x += 16) {
                const auto c = screen.Texel(x, y);
                colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return colours;
    }
};

// The answer cards up below the shelf, the hidden card showing its back.
TEST_F(BurstSampleTest, TheCardsFixturePlaysThreeRoundsToOneFinish)
{
    Shot shot;
    PlayFixture("tap_cards", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Cards::GameController>();
        if (shot.taken || !controller || !controller->shelf) return;
        auto* shelf = controller->shelf.Get();
        auto& answers = shelf->cardController->Cards();
        for (auto& card : answers)
            if (card->GetTransform()->Position().y < 280) return; // not yet risen
        std::vector<engine::SceneObject*> shows;
        Cards::Card* hidden = nullptr;
        for (auto& card : shelf->cards) {
            shows.push_back(card->GetSceneObject());
            if (card->FaceDown()) hidden = card.Get();
        }
        for (auto& card : answers) shows.push_back(card->itemImage->GetSceneObject());
        ASSERT_TRUE(hidden);
        EXPECT_EQ(hidden->itemImage->GetSprite(), hidden->backSprite) << "the hidden card shows its back";
        shot.Take("tap_cards-midway.png", shows);
        // The answer pictures stand below the shelf's, side by side.
        auto shelfRect = engine::testing::ScreenRectOf(shelf->GetSceneObject(), false);
        for (auto& card : answers) {
            auto rect = engine::testing::ScreenRectOf(card->itemImage->GetSceneObject());
            ASSERT_TRUE(rect && shelfRect);
            EXPECT_LT(rect->y + rect->height, shelfRect->y + 10);
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot.taken);
    ExpectNoSecondFinish();
}

TEST_F(BurstSampleTest, TheCardsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tap_cards", 12000); }

// ---- Spell the word ----

namespace Spell = GameContents::CorvaneCompany_tap_80b5353f;

class SpellPlayTest : public WaitingGameTest {
protected:
    void Open()
    {
        OpenWaiting("tap_spell", [&] {
            controller = engine::SceneObject::FindObjectOfType<Spell::GameController>();
            return controller && controller->round && controller->round->GetTransform()->Position().y < 800;
        });
    }
    Spell::ButtonLetter* Holding(int id)
    {
        for (auto& button : controller->tabButtons->ButtonLetters())
            if (button->ID() == id) return button.Get();
        return nullptr;
    }
    Spell::GameController* controller = nullptr;
};

// A wrong letter shakes and counts nothing and may be tapped again once still; right letters
// light the strip and cannot be tapped again; two quick right taps check the word once; the
// buttons never start with the word's first three letters in order.
TEST_F(SpellPlayTest, LettersInTheWordsOrderSpellItAndWrongOnesShake)
{
    Open();
    if (HasFatalFailure()) return;
    Step(150);
    auto& buttons = controller->tabButtons->ButtonLetters();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_FALSE(buttons[0]->ID() == 0 && buttons[1]->ID() == 1 && buttons[2]->ID() == 2);
    auto* second = Holding(1);
    TouchAt(second->GetTransform()->Position());
    EXPECT_EQ(controller->countClickedLetters, 0);
    EXPECT_TRUE(second->isClicked) << "shaking";
    Step(31);
    EXPECT_FALSE(second->isClicked) << "tappable again after 0.5 s";
    TouchAt(Holding(0)->GetTransform()->Position());
    TouchAt(Holding(0)->GetTransform()->Position());
    EXPECT_EQ(controller->countClickedLetters, 1) << "a right letter is taken once";
    TouchAt(Holding(1)->GetTransform()->Position());
    TouchAt(Holding(2)->GetTransform()->Position());
    TouchAt(Holding(3)->GetTransform()->Position());
    EXPECT_EQ(controller->countClickedLetters, 4);
    Step(20);
    for (auto& image : controller->round->Images()) EXPECT_NEAR(image->Color().a, 1, 0.01f) << "lit";
    const int megaphones = hub->Count("showMegafone");
    Step(60);
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1) << "the word spoken once, 0.5 s after the last letter";
    Step(60);
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1);
    ASSERT_TRUE(StepUntil([&] { return controller->currentRound == 1 && controller->countClickedLetters == 0; }, 400));
    EXPECT_FALSE(buttons[0]->ID() == 0 && buttons[1]->ID() == 1 && buttons[2]->ID() == 2);
}

// Every round start and every voice's end give the repeat press back: from the second word on
// a press must still speak the task once, not once per round played.
TEST_F(SpellPlayTest, TheRepeatPressSpeaksTheTaskOnceInEveryRound)
{
    Open();
    if (HasFatalFailure()) return;
    Step(150);
    for (int round = 0; round < 2; ++round) {
        Step(600); // the round's voices over
        const int megaphones = hub->Count("showMegafone");
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1) << "round " << round;
        Step(300);
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(hub->Count("showMegafone"), megaphones + 2) << "round " << round << ", after the replay";
        Step(300);
        for (int id = 0; id < 4; ++id) TouchAt(Holding(id)->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return controller->currentRound == round + 1; }, 400));
    }
}

// The strip with two letters lit, the buttons in their row.
TEST_F(BurstSampleTest, TheSpellFixtureSpellsThreeWordsToOneFinish)
{
    Shot shot;
    PlayFixture("tap_spell", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Spell::GameController>();
        if (shot.taken || !controller || controller->countClickedLetters != 2) return;
        std::vector<engine::SceneObject*> shows{controller->round->GetSceneObject()};
        for (auto& button : controller->tabButtons->ButtonLetters()) {
            if (button->GetTransform()->LocalScale().x < 0.99f) return;
            shows.push_back(button->GetSceneObject());
        }
        shot.Take("tap_spell-midway.png", shows);
        // Every key's letter reads on its key, one already used and dimmed too.
        for (auto& button : controller->tabButtons->ButtonLetters()) {
            auto* letter = button->letterImage.Get();
            const auto rect = letter ? engine::testing::ScreenRectOf(letter->GetSceneObject(), false) : std::nullopt;
            ASSERT_TRUE(rect) << button->GetSceneObject()->Name();
            EXPECT_TRUE(engine::testing::Reads(*engine::RenderTexture::ScreenBuffer(), *rect, 3.0f, button->GetSceneObject()->Name()));
        }
        const auto& images = controller->round->Images();
        EXPECT_NEAR(images[0]->Color().a, 1, 0.05f);
        EXPECT_NEAR(images[3]->Color().a, 0.5f, 0.05f) << "still faint";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot.taken);
    ExpectNoSecondFinish();
}

TEST_F(BurstSampleTest, TheSpellFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tap_spell", 12000); }

// ---- Colours ----

namespace Colours = GameContents::DunnawayCompany_tap_c37a419a;

class ColoursPlayTest : public WaitingGameTest {
protected:
    void Open()
    {
        OpenWaiting("tap_colours", [&] {
            controller = engine::SceneObject::FindObjectOfType<Colours::GameController>();
            return controller && controller->PanelItems().size() == 5 && controller->PanelItems()[0]->IsInteractable;
        });
    }
    Colours::Clickable* Ball(bool right)
    {
        const auto colour = controller->Rounds()[size_t(controller->CurrentRound())];
        for (auto& ball : controller->PanelItems())
            if ((ball->Color() == colour) == right) return ball.Get();
        return nullptr;
    }
    Colours::GameController* controller = nullptr;
};

// Five balls of five colours, the round's among them; a wrong ball drops into the basket, comes
// back to full size, wiggles and takes touches again; the right one ends the round.
TEST_F(ColoursPlayTest, AWrongBallComesBackAndTheRightOneEndsTheRound)
{
    Open();
    if (HasFatalFailure()) return;
    std::set<int> colours;
    for (auto& ball : controller->PanelItems()) colours.insert(int(ball->Color()));
    EXPECT_EQ(colours.size(), 5u);
    auto* wrong = Ball(false);
    TouchAt(wrong->GetTransform()->Position());
    for (auto& ball : controller->PanelItems()) EXPECT_FALSE(ball->IsInteractable) << "locked while it is handled";
    Step(40);
    EXPECT_NEAR(wrong->GetTransform()->LocalScale().x, 0, 0.01f) << "gone from the panel";
    auto* bucket = engine::SceneObject::FindObjectOfType<Colours::BucketAnimator>();
    ASSERT_TRUE(bucket);
    auto* slot = bucket->_rigVisual->GetSkeleton()->FindSlot("ball-1");
    ASSERT_TRUE(slot);
    Step(30);
    ASSERT_TRUE(slot->GetAttachment());
    EXPECT_EQ(slot->GetAttachment()->name, "ball-" + Colours::ColorName(wrong->Color())) << "in the basket";
    ASSERT_TRUE(StepUntil([&] { return wrong->IsInteractable; }, 200));
    Step(35);
    EXPECT_NEAR(wrong->GetTransform()->LocalScale().x, 1, 0.01f);
    EXPECT_NEAR(wrong->GetTransform()->Rotation().EulerAngles().z, 0, 0.5f) << "the wiggle ends where it began";
    const int round = controller->CurrentRound();
    TouchAt(Ball(true)->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return controller->CurrentRound() == round + 1; }, 400));
    EXPECT_TRUE(slot->GetAttachment()) << "the ball stays in the basket while the scene leaves";
    ASSERT_TRUE(StepUntil([&] { return slot->GetAttachment() == nullptr; }, 60)) << "the next round's basket is empty";
}

// The idle hand shows over the right ball where it sits among its siblings (it is not raised),
// and its stop leaves empty animations on its tracks.
TEST_F(ColoursPlayTest, TheHintHandShowsInItsPlaceAndStopsOnEmptyTracks)
{
    Open();
    if (HasFatalFailure()) return;
    auto* hint = controller->GetHint();
    ASSERT_TRUE(hint && hint->Cursor());
    EXPECT_TRUE(hint->GetSettings().emptyOnStop);
    auto* hand = hint->Cursor()->GetTransform();
    hand->SetAsFirstSibling();
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 900)) << "the hand shows after the idle time";
    EXPECT_EQ(hand->GetSiblingIndex(), 0) << "left in its place";
}

// Round 0 speaks the intro, then the task; while a clip speaks the repeat button is hidden and a
// press is not heard; after the task the press replays it.
TEST_F(ColoursPlayTest, TheIntroThenTheTaskAndNoRepeatWhileAClipSpeaks)
{
    Open();
    if (HasFatalFailure()) return;
    // The balls take touches after the intro; the task speaks now.
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "the intro, then the task";
    const int shows = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), shows) << "no listener while the task speaks";
    ASSERT_TRUE(StepUntil([&] { return hub->Events().back() == "showRepeat"; }, 120));
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), shows + 1) << "the task again";
    EXPECT_EQ(hub->Events().back(), "showMegafone");
}

// The basket in the round's colour, five balls on the panel.
TEST_F(BurstSampleTest, TheColoursFixturePlaysThreeRoundsToOneFinish)
{
    Shot shot;
    PlayFixture("tap_colours", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Colours::GameController>();
        if (shot.taken || !controller || controller->PanelItems().size() != 5 || !controller->PanelItems()[0]->IsInteractable) return;
        auto* panel = controller->_panel.Get();
        if (std::abs(panel->Position().y - controller->_showPanelPosition->Position().y) > 1) return;
        std::vector<engine::SceneObject*> shows{controller->_sceneContent->GetSceneObject()};
        for (auto& ball : controller->PanelItems()) shows.push_back(ball->GetSceneObject());
        shot.Take("tap_colours-midway.png", shows);
        auto* bucket = engine::SceneObject::FindObjectOfType<Colours::BucketAnimator>();
        const auto colour = controller->Rounds()[size_t(controller->CurrentRound())];
        EXPECT_EQ(bucket->_rigVisual->GetSkeleton()->FindSlot("basket")->GetAttachment()->name, "hoop-" + Colours::ColorName(colour));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot.taken);
    ExpectNoSecondFinish();
}

TEST_F(BurstSampleTest, TheColoursFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("tap_colours", 12000); }

// ---- The tap games' pieces, on scenes made here ----

class TapPiecesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        EngineTest::TearDown();
    }
    static engine::SkeletonGraphic* Rig(const std::string& name, const char* json)
    {
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        static_cast<engine::RectTransform*>(object->GetTransform())->SetSizeDelta({200, 100});
        auto* rig = object->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, name));
        rig->Initialize(true);
        return rig;
    }
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

const char* kMole = R"({"skeleton": {}, "bones": [{"name": "root"}],
  "slots": [{"name": "item", "bone": "root"}, {"name": "ship-cap2", "bone": "root", "attachment": "ship-cap2"},
            {"name": "ship-cap3", "bone": "root", "attachment": "ship-cap3"}],
  "skins": [{"name": "default", "attachments": {"item": {"a": {"width": 10, "height": 10}, "q": {"width": 10, "height": 10}},
              "ship-cap2": {"ship-cap2": {"width": 5, "height": 5}, "ship-cap3": {"width": 5, "height": 5}},
              "ship-cap3": {"ship-cap2": {"width": 5, "height": 5}, "ship-cap3": {"width": 5, "height": 5}}}},
            {"name": "brown", "attachments": {}}, {"name": "grey", "attachments": {}}],
  "animations": {"wait": {}, "idle": {},
    "up": {"bones": {"root": {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": 1, "y": 1}]}}},
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0, "y": 0}]}}},
    "down": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0, "y": 0}]}}},
    "bubble_in": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 5}]}}},
    "bubble_out": {"bones": {"root": {"rotate": [{"time": 0, "angle": 5}, {"time": 0.2, "angle": 0}]}}},
    "open": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.1, "y": 1.1}]}}},
    "close": {"bones": {"root": {"scale": [{"time": 0, "x": 1.1, "y": 1.1}, {"time": 0.2, "x": 1, "y": 1}]}}}}})";

// An item that pops up again while it goes down stays up: its wait skips the reset and OnHide.
// Its skin is never the first of several; a skeleton of one skin always shows it.
TEST_F(TapPiecesTest, AWhackItemPoppedUpAgainWhileGoingDownStaysUp)
{
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("CanvasTapType5");
    canvas->AddComponent<engine::Canvas>();
    int hidden = 0;
    for (int round = 0; round < 6; ++round) {
        Whack::Item item(Rig("Item" + std::to_string(round), kMole)->GetSceneObject(), nullptr);
        item.OnHide.Add([&](Whack::Item*) { ++hidden; });
        item.Deploy({100, 100, 0}, canvas->GetTransform());
        EXPECT_NE(item.Graphic()->GetSkeleton()->GetSkin()->Name(), "default");
        EXPECT_FALSE(item.Graphic()->RaycastTarget()) << "no touches in the hole";
        item.ShowUp(0);
        EXPECT_TRUE(item.Graphic()->RaycastTarget());
        Step(20);
        EXPECT_EQ(item.Animation(), "idle");
        item.Hide();
        Step(5);
        item.ShowUp(0); // up again before "down" has ended
        Step(30);
        EXPECT_EQ(hidden, 0);
        EXPECT_EQ(item.Animation(), "idle");
        item.Tap();
        Step(30);
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(item.Animation(), "wait");
        hidden = 0;
        item.Destroy();
    }
    const char* single = R"({"skeleton": {}, "bones": [{"name": "root"}], "skins": [{"name": "only", "attachments": {}}], "animations": {"wait": {}}})";
    Whack::Item one(Rig("One", single)->GetSceneObject(), nullptr);
    one.Deploy({0, 0, 0}, canvas->GetTransform());
    EXPECT_EQ(one.Graphic()->GetSkeleton()->GetSkin()->Name(), "only");
}

// A letter ship shows a letter in its bubble, says it, and goes back through bubble_in and
// bubble_out on track 1; the caps swap at its wait. The criminal field opens and closes covers.
TEST_F(TapPiecesTest, ALetterShipShowsALetterAndTheCriminalFieldOpensItsCovers)
{
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("CanvasTapType5");
    canvas->AddComponent<engine::Canvas>();
    Whack::CharItem ship(Rig("Item0", kMole)->GetSceneObject(), nullptr);
    int hidden = 0;
    ship.OnHide.Add([&](Whack::Item*) { ++hidden; });
    ship.Deploy({100, 100, 0}, canvas->GetTransform());
    ship.ShowUp(0);
    Step(20);
    ship.Tap();
    EXPECT_EQ(ship.Animation(1), "bubble_in");
    auto* skeleton = ship.Graphic()->GetSkeleton();
    EXPECT_EQ(skeleton->FindSlot("ship-cap2")->GetAttachment(), nullptr) << "the caps are emptied";
    EXPECT_GE(ship.Letter(), 0);
    EXPECT_LT(ship.Letter(), 26);
    Step(14);
    EXPECT_EQ(ship.Animation(1), "bubble_out");
    EXPECT_EQ(hidden, 0);
    Step(14);
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(skeleton->FindSlot("ship-cap2")->GetAttachment());
    EXPECT_EQ(skeleton->FindSlot("ship-cap2")->GetAttachment()->name, "ship-cap3") << "the caps swapped";
    EXPECT_TRUE(log->Contains("no clip for letter")) << "a ship without its letter clips says nothing, logged";

    auto* field = engine::SceneObject::Create("Field")->AddComponent<Whack::CriminalBehaviour>();
    Whack::RigboneEntity cover(Rig("Cover0", kMole)->GetSceneObject());
    field->Open(&cover);
    EXPECT_EQ(cover.Graphic()->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "open");
    field->Close(&cover);
    EXPECT_EQ(cover.Graphic()->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "close");
    auto* basic = engine::SceneObject::Create("Basic")->AddComponent<Whack::BasicBehaviour>();
    basic->Open(&cover);
    EXPECT_EQ(cover.Graphic()->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "close") << "the plain field leaves covers alone";
}

// A shelf of three cards cannot deal a round: logged at the start, the end voice, the finish.
TEST_F(TapPiecesTest, ACardShelfTooShortEndsTheGameAtOnce)
{
    auto* shelfObject = engine::SceneObject::CreateWith<engine::RectTransform>("Shelf");
    auto* shelf = shelfObject->AddComponent<Cards::Shelf>();
    auto* answers = engine::SceneObject::Create("Answers")->AddComponent<Cards::CardController>();
    for (int i = 0; i < 3; ++i) {
        shelf->cards.emplace_back(engine::SceneObject::CreateWith<engine::RectTransform>("ShelfCard")->AddComponent<Cards::Card>());
        answers->cards.emplace_back(engine::SceneObject::CreateWith<engine::RectTransform>("Answer")->AddComponent<Cards::Card>());
    }
    shelf->cardController = answers;
    auto* game = engine::SceneObject::Create("Game")->AddComponent<Cards::GameController>();
    game->shelf = shelf;
    game->items.resize(9);
    Step(2);
    EXPECT_FALSE(game->CanDeal());
    EXPECT_TRUE(log->Contains("the scene cannot deal a round (3 shelf cards"));
    EXPECT_EQ(game->Rounds(), 0);
    Step(2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Words that do not fit the strip and the buttons, or whose letters do not name their places,
// are skipped (logged); with none left the closing voice and the finish come at once.
TEST_F(TapPiecesTest, SpellWordsThatCannotBeDealtAreSkipped)
{
    auto* strip = engine::SceneObject::CreateWith<engine::RectTransform>("Strip");
    for (int i = 0; i < 3; ++i)
        engine::SceneObject::CreateWith<engine::RectTransform>("L", strip->GetTransform())->AddComponent<engine::Image>();
    auto* round = strip->AddComponent<Spell::Round>();
    auto* buttons = engine::SceneObject::Create("Buttons")->AddComponent<Spell::TabButtons>();
    for (int i = 0; i < 3; ++i)
        buttons->buttonLetters.emplace_back(engine::SceneObject::CreateWith<engine::RectTransform>("B")->AddComponent<Spell::ButtonLetter>());
    auto* game = engine::SceneObject::Create("Game")->AddComponent<Spell::GameController>();
    game->round = round;
    game->tabButtons = buttons;
    Spell::Word four, misplaced;
    for (int i = 0; i < 4; ++i) four.leters.push_back(Spell::Letter{nullptr, i, nullptr});
    for (int i : {0, 2, 1}) misplaced.leters.push_back(Spell::Letter{nullptr, i, nullptr});
    game->words = {four, misplaced};
    Step(2);
    EXPECT_TRUE(game->Dealt().empty());
    EXPECT_TRUE(log->Contains("word 0 has 4 letters for a strip of 3 and 3 buttons; it is skipped"));
    EXPECT_TRUE(log->Contains("word 1 has 3 letters for a strip of 3 and 3 buttons, its letters' ids are not their places"));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The buttons never begin with the word's first three letters in place, whatever the shuffle.
TEST_F(TapPiecesTest, TheButtonsNeverBeginInTheWordsOrder)
{
    auto* buttons = engine::SceneObject::Create("Buttons")->AddComponent<Spell::TabButtons>();
    for (int i = 0; i < 4; ++i)
        buttons->buttonLetters.emplace_back(engine::SceneObject::CreateWith<engine::RectTransform>("B")->AddComponent<Spell::ButtonLetter>());
    Spell::Word word;
    for (int i = 0; i < 4; ++i) word.leters.push_back(Spell::Letter{nullptr, i, nullptr});
    for (int deal = 0; deal < 200; ++deal) {
        buttons->SetWord(word);
        const auto& b = buttons->ButtonLetters();
        ASSERT_FALSE(b[0]->ID() == 0 && b[1]->ID() == 1 && b[2]->ID() == 2) << deal;
        std::set<int> ids;
        for (auto& button : b) ids.insert(button->ID());
        EXPECT_EQ(ids.size(), 4u);
    }
}

// A round whose colour has no ball is skipped (logged); places past the colours stay empty;
// with no round left the outro and, 0.4 s later, the finish.
TEST_F(TapPiecesTest, ColourRoundsWithoutTheirBallAreSkipped)
{
    auto settings = std::make_shared<Colours::GameSettings>();
    settings->_commonSettings = std::make_shared<Colours::CommonSettings>();
    settings->_roundColors = {Colours::Round{Colours::TapColor::purple}};
    settings->_ballSets = {Colours::BallSet{Colours::TapColor::red, nullptr}};
    auto* game = engine::SceneObject::Create("Game")->AddComponent<Colours::GameController>();
    game->_settings = settings;
    for (int i = 0; i < 3; ++i) game->_itemPositions.emplace_back(engine::SceneObject::Create("Place")->GetTransform());
    Step(2);
    EXPECT_TRUE(game->Rounds().empty());
    EXPECT_TRUE(log->Contains("round 0 asks for purple, which has no ball; it is skipped"));
    EXPECT_TRUE(log->Contains("3 places for 1 colours"));
    Step(20);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(10);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The wrong-place wiggle ends at the rotation the object had; attachment names are lower case.
TEST_F(TapPiecesTest, TheWiggleEndsWhereItBeganAndColourNamesAreLowerCase)
{
    auto* ball = engine::SceneObject::Create("Ball")->GetTransform();
    ball->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    GameContents::DragPlaceKit::DriftExtension::DOAnimateWrongPlace(ball, 0.5f, 20,
                                                                    GameContents::DragPlaceKit::DriftExtension::Turn::Relative);
    Step(10);
    EXPECT_GT(std::abs(ball->EulerAngles().z - 30), 1.0f);
    Step(30);
    EXPECT_NEAR(ball->EulerAngles().z, 30, 0.01f);
    EXPECT_EQ(Colours::ColorName(Colours::TapColor::purple), "purple");
    EXPECT_EQ(Colours::ColorName(Colours::TapColor::yellow), "yellow");
}

// ---- Burst: the skeleton pictures ----

const char* kRigPicture = R"({"skeleton": {}, "bones": [{"name": "root"}],
  "animations": {"up": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.1, "y": 1.1}]}}},
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0, "y": 0}]}}},
    "blast_green": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 2, "y": 2}]}}}}})";

// A skeleton picture with a first child takes that child's size and faces along its path; one
// without rocks and plays "up" looped; "tap" bursts it once and tells OnBlowComplete.
TEST_F(TapPiecesTest, ASkeletonPictureFacesItsPathOrRocksAndBurstsOnce)
{
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("CanvasTapType4");
    canvas->AddComponent<engine::Canvas>();
    auto* sized = Rig("Rig_0", kRigPicture)->GetSceneObject();
    auto* child = engine::SceneObject::CreateWith<engine::RectTransform>("Body", sized->GetTransform());
    static_cast<engine::RectTransform*>(child->GetTransform())->SetSizeDelta({80, 60});
    GameContents::OblasterCompany_tap_TapType4::RigboneItem facing(sized);
    EXPECT_FLOAT_EQ(facing.Width(), 80);
    EXPECT_FLOAT_EQ(facing.Height(), 60);
    facing.Deploy({100, 100, 0}, canvas->GetTransform());
    facing.MoveTo({100, 900, 0}, 2);
    // Up the screen: the up axis along +y, then a quarter turn back.
    EXPECT_NEAR(std::fmod(sized->GetTransform()->EulerAngles().z + 360, 360), 270, 0.5f);
    Step(30);
    EXPECT_NEAR(std::fmod(sized->GetTransform()->EulerAngles().z + 360, 360), 270, 0.5f) << "it does not rock";

    auto* plain = Rig("Rig_1", kRigPicture);
    GameContents::OblasterCompany_tap_TapType4::RigboneItem rocking(plain->GetSceneObject());
    EXPECT_FLOAT_EQ(rocking.Width(), 200) << "its own rectangle without children";
    rocking.Deploy({300, 100, 0}, canvas->GetTransform());
    rocking.MoveTo({300, 900, 0}, 2);
    EXPECT_EQ(plain->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "up");
    EXPECT_TRUE(plain->GetAnimationState()->GetCurrent(0)->Loop());
    Step(60);
    EXPECT_GT(std::abs(plain->GetTransform()->EulerAngles().z), 0.1f) << "rocking";
    int blown = 0;
    rocking.OnBlowComplete.Add([&](GameContents::OblasterCompany_tap_TapType4::Item*) { ++blown; });
    rocking.Blow();
    EXPECT_EQ(plain->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "tap");
    Step(10);
    EXPECT_EQ(blown, 0);
    Step(12);
    EXPECT_EQ(blown, 1);
    EXPECT_FALSE(plain->GetAnimationState()->GetCurrent(0) && plain->GetAnimationState()->GetCurrent(0)->Animation())
        << "every track cleared";
}

// The skeleton blast plays the burst of the picture's look and ends with it; a look past the six
// ends it at once, logged.
TEST_F(TapPiecesTest, TheSkeletonBlastPlaysTheLooksBurst)
{
    auto* rig = Rig("Blast", kRigPicture);
    auto* blast = rig->GetSceneObject()->AddComponent<GameContents::TapKit::Blast>();
    blast->Init(nullptr);
    ASSERT_TRUE(blast->IsRigbone());
    int stopped = 0;
    blast->OnStopped.Add([&](GameContents::TapKit::Blast*) { ++stopped; });
    blast->Deploy({400, 300, 0}, 1);
    EXPECT_EQ(rig->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "blast_green");
    EXPECT_EQ(rig->GetTransform()->Position(), engine::Vector3(400, 300, 0));
    Step(20);
    EXPECT_EQ(stopped, 0);
    Step(10);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(rig->GetSceneObject()->ActiveSelf());
    blast->Deploy({0, 0, 0}, 6);
    EXPECT_EQ(stopped, 2);
    EXPECT_TRUE(log->Contains("has no burst animation for look 6"));
}

// Crossing pictures start beyond one edge, in a zone pair other than the last one's, and aim
// beyond the opposite edge within two picture sizes of the middle line.
TEST_F(TapPiecesTest, CrossingPicturesLeaveThroughTheOppositeEdge)
{
    engine::Screen::SetResolution(1920, 1080);
    auto* controller = engine::SceneObject::Create("Game")->AddComponent<BurstController>();
    auto* view = engine::SceneObject::CreateWith<engine::RectTransform>("Rig");
    static_cast<engine::RectTransform*>(view->GetTransform())->SetSizeDelta({100, 80});
    GameContents::OblasterCompany_tap_TapType4::RigboneItem item(view);
    engine::Vector2 last{-9, -9};
    const float ratio = GameContents::TapKit::MiniGameData::RATIO();
    for (int spawn = 0; spawn < 200; ++spawn) {
        const auto start = controller->GetAnyPosition(item);
        const auto side = controller->CurrentSide();
        ASSERT_NE(side, last) << spawn;
        ASSERT_TRUE(side.x != side.y && (side.x == 1 || side.y == 1)) << side.x << "," << side.y;
        last = side;
        view->GetTransform()->SetPosition(start);
        const auto to = controller->GetAnyPositionTo(item);
        const bool offScreen = start.x < 0 || start.x > 1920 * ratio || start.y < 0 || start.y > 1080 * ratio;
        ASSERT_TRUE(offScreen) << start.x << "," << start.y;
        if (start.y < 0 || start.y > 1080 * ratio) {
            EXPECT_EQ(to.y < 0, start.y > 0) << "the opposite edge";
            EXPECT_LE(std::abs(to.x / ratio - 960), 200 + 1e-3);
        } else {
            EXPECT_EQ(to.x < 0, start.x > 0) << "the opposite edge";
            EXPECT_LE(std::abs(to.y / ratio - 540), 160 + 1e-3);
        }
    }
}
// The gifts: three gifts opened by three taps each, a toy out of each box, each toy once; shot
// with the third toy out of its box.
using GiftSampleTest = SampleFixtureTest;

TEST_F(GiftSampleTest, ThreeGiftsAreUnwrappedAndOpenedToShowThreeToysToOneFinish)
{
    using GiftGame = GameContents::halvorensun_tap_1b56a197::GameMain;
    std::set<int> toys;
    bool shot = false;
    PlayFixture("tap_gifts", false, nullptr, 6000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<GiftGame>();
        auto* gift = game ? game->LatestGift() : nullptr;
        if (!gift) return;
        toys.insert(gift->ToyIndex());
        if (shot || game->GiftsOpenedCount() != 2 || gift->InteractionIndex() != 3) return;
        auto* skeleton = gift->_skeleton.Get();
        auto* toy = skeleton && skeleton->GetSkeleton() ? skeleton->GetSkeleton()->FindSlot("toy") : nullptr;
        if (!toy || !toy->GetAttachment() || !skeleton->GetAnimationState()->GetCurrent(0) ||
            !skeleton->GetAnimationState()->GetCurrent(0)->IsComplete())
            return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "tap_gifts-toy.png"));
        // The toy stands out of the box: its bone rises 260 units, drawn 250 units square. The box
        // is drawn where its skeleton stands, on the floor below the gift's own place.
        const auto at = skeleton->GetTransform()->Position();
        const float scale = skeleton->GetTransform()->LossyScale().y;
        const auto centre = engine::Camera::Main()->WorldToScreenPoint({at.x, at.y + 260 * scale, 0});
        const auto corner = engine::Camera::Main()->WorldToScreenPoint({at.x + 100 * scale, at.y + 360 * scale, 0});
        const int half = int(corner.x - centre.x);
        const engine::RectInt toyRect{int(centre.x) - half, int(centre.y) - half, 2 * half, 2 * half};
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), toyRect, "the toy"));
        // The open box, 300 units square, taken whole with a margin.
        const auto box = engine::Camera::Main()->WorldToScreenPoint(at);
        const int boxHalf = half * 17 / 10;
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(),
                                           {int(box.x) - boxHalf, int(box.y) - boxHalf, 2 * boxHalf, 2 * boxHalf},
                                           "the box"));
        // A cardboard box with its shading, not a flat square: many colours in its middle.
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::set<uint32_t> boxColours;
        for (int y = int(box.y) - half; y < int(box.y) + half / 2; y += 4)
            for (int x = int(box.x) - half; x < int(box.x) + half; x += 4) {
                if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) continue;
                const auto c = frame.Texel(x, y);
                boxColours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        EXPECT_GT(boxColours.size(), 24u) << "the box is drawn as a picture";
        EXPECT_FALSE(gift->CurrentRibbon()->GetSceneObject()->ActiveSelf()) << "the ribbon is off";
        // The backdrop paints nothing but its sky under the sound and replay keys: with the
        // shell's canvas off, each row of a key's place is one colour.
        auto* shellObject = engine::SceneObject::Find("CanvasGames");
        ASSERT_NE(shellObject, nullptr);
        auto* shell = shellObject->GetComponent<engine::Canvas>();
        ASSERT_NE(shell, nullptr);
        shell->SetEnabled(false);
        const auto& bare = *engine::SoftwareRenderer::Get().RenderFrame();
        int keys = 0;
        for (const auto& [name, place] : CanvasButtons()) {
            if (name == "BackButton") continue;
            ++keys;
            int painted = 0;
            for (int y = place.y; y < place.y + place.height; ++y)
                for (int x = place.x; x < place.x + place.width; ++x)
                    painted += !NearColour(bare.Texel(x, y), bare.Texel(place.x, y));
            EXPECT_LT(50 * painted, place.width * place.height) << name << " stands on " << painted << " painted pixels";
        }
        shell->SetEnabled(true);
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_EQ(keys, 2) << "the sound and replay keys are up";
        // Drawn where the gift is put, the box floated in the middle of the wall. (How tall it is
        // drawn is how far its toy has risen out of it by then: the line is told by its foot.)
        auto* place = skeleton->GetTransform();
        const auto standing = place->LocalPosition();
        ExpectToldWhenPutBack([&](bool back) { place->SetLocalPosition(back ? engine::Vector3{} : standing); }, "the gift's box",
                              "GiftSkeleton (the skeleton gift.skel.json) at (817,361 ");
        ExpectToldWhenPutBack([&](bool back) { place->SetLocalPosition(back ? engine::Vector3{} : standing); }, "the gift's box",
                              "stands on the ground but ends at y 361, 161 px above");
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(toys, (std::set<int>{0, 1, 2})) << "each toy once";
    EXPECT_EQ(log->Count("sd"), 3);
    ExpectNoSecondFinish();
}

TEST_F(GiftSampleTest, TheGiftsPlayDownTheMenuRoad) { PlayDownTheMenuRoad("tap_gifts", 12000); }

} // namespace
} // namespace Velmora::Cli::test
