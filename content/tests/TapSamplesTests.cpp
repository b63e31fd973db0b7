// The tap kit's samples, each played by its own fixture to one finish: by itself, with a shot
// of the field mid-way, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/OblasterCompany_tap_TapType1/GameController.h"
#include "GameContents/OblasterCompany_tap_TapType4/GameController.h"
#include "GameContents/halvorensun_tap_1b56a197/GameMain.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/core/Files.h"
#include "engine/core/Transform.h"
#include "protocol/testing/HubRecorder.h"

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
        const fs::path server = engine::testing::BinaryDir() / "content-server";
        CommandLine options =
            CommandLine::Parse({"--game", id, "--input", script.string(), "--cdn-url", "file://" + server.string()});
        ASSERT_EQ(options.error, "");
        launcher = std::make_unique<Launcher>(options, engine::testing::BinaryDir());
        std::string why;
        ASSERT_TRUE(launcher->Start(why)) << why;
        hub = std::make_unique<HubTesting::HubRecorder>();
        ASSERT_TRUE(StepUntil(ready, 900));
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
    for (auto& at : cells) TouchAt(at);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300));
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
    EXPECT_FALSE(controller->Playing());
    auto* bar = engine::SceneObject::Find("ProgressBar");
    EXPECT_FALSE(bar) << "the bar left with the pictures inside it";
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(engine::SceneObject::Find("Item" + std::to_string(i))) << i;
    TouchAt(cells[0]);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("[GAME OVER]"), 1);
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
        // The toy stands out of the box: its bone rises 260 units, drawn 250 units square.
        const auto at = gift->GetTransform()->Position();
        const float scale = gift->GetTransform()->LossyScale().y;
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
        EXPECT_FALSE(gift->CurrentRibbon()->GetSceneObject()->ActiveSelf()) << "the ribbon is off";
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
