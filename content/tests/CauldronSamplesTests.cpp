// The cauldron sample: its fixture makes two results and leaves by the shell's back button, by
// itself and down the menu road, with a shot of a result above the shelf; and the game played by
// hand: the recipe, the refusals, the hint and a second opening of the scene.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/GameController.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/core/Files.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "protocol/testing/HubRecorder.h"

#include <cmath>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
using Controller = GameContents::OblasterCompany_alchemy_4c45ade5::GameController;
using GameContents::OblasterCompany_alchemy_4c45ade5::Entities::Item;

const std::string kId = "alchemy_cauldron";
const char* const kFolders[] = {"rainbow", "frog", "sunflower", "sparkles", "snowflake", "maple", "sun", "gem"};

class CauldronSampleTest : public SampleFixtureTest {
protected:
    // Each frame: the most results made, and one shot of a result shown above the shelf.
    void Watch()
    {
        auto* controller = engine::SceneObject::FindObjectOfType<Controller>();
        if (!controller || !controller->GetEngine()) return;
        results = std::max(results, controller->GetEngine()->Results());
        auto* result = controller->GetEngine()->Result();
        if (shot || !result || result->GetTransform()->LocalScale().x < 1 || ++shown < 20) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (kId + "-result.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(screen, result)) << "the result";
        EXPECT_TRUE(engine::testing::Shows(screen, "Engine"));
        auto resultRect = engine::testing::ScreenRectOf(result);
        auto engineRect = engine::testing::ScreenRectOf(engine::SceneObject::Find("Engine"));
        ASSERT_TRUE(resultRect && engineRect);
        EXPECT_GT(resultRect->x, engineRect->x + engineRect->width) << "the result right of the engine";
        for (const char* name : {"left1", "left2", "right1", "right2", "right3", "right4"}) {
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name << " back on the shelf";
            auto r = engine::testing::ScreenRectOf(engine::SceneObject::Find(name));
            ASSERT_TRUE(r) << name;
            EXPECT_LT(r->y + r->height, resultRect->y) << name << " below the result";
        }
    }

    int results = 0;
    int shown = 0;
    bool shot = false;
};

// The fixture plays up to its back press, and the game is still open, never finished.
TEST_F(CauldronSampleTest, TheFixtureMakesTwoResultsUpToItsBackPress)
{
    const fs::path folder = engine::test::MakeTempDir("velmora-" + kId);
    auto text = engine::Files::Read(engine::testing::SourceDir() / "content" / "games" / kId / "play.input");
    ASSERT_TRUE(text);
    const auto back = text->find("tap CanvasGames/BackButton");
    ASSERT_NE(back, std::string::npos);
    const fs::path script = folder / "play.input";
    engine::Files::WriteAtomic(script, text->substr(0, back));
    StartFixture(kId, script);
    if (HasFatalFailure()) return;
    std::optional<int> status;
    for (int counted = 0; counted < 9000 && !status;) {
        if (StepCounted()) ++counted;
        Watch();
        status = launcher->ExitStatus();
    }
    ASSERT_EQ(status, 0) << launcher->Player()->Failure() << " / " << GameFailure();
    EXPECT_TRUE(shot);
    EXPECT_EQ(results, 2);
    auto* controller = engine::SceneObject::FindObjectOfType<Controller>();
    ASSERT_NE(controller, nullptr) << "still open";
    for (auto& item : controller->Items()) {
        EXPECT_FALSE(item->isComplite || item->isBlocked) << item->View()->Name();
        EXPECT_LT(std::hypot(item->Position().x - item->StaticPosition().x, item->Position().y - item->StaticPosition().y), 1.5f)
            << item->View()->Name() << " back on the shelf";
    }
    EXPECT_TRUE(FinishFrames().empty()) << "the cauldron never finishes";
    EXPECT_TRUE(log->Contains("Game Type: alchemy : alchemy_cauldron"));
    EXPECT_TRUE(log->Contains("[17] sounds were loaded"));
    ExpectNoErrorLogged();
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[Engine]"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "[Loader]"));
    EXPECT_FALSE(log->Contains("has no atlas"));
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

TEST_F(CauldronSampleTest, TheFixtureMakesTwoResultsDownTheMenuRoadAndLeavesByBackOnce)
{
    const fs::path folder = engine::test::MakeTempDir("velmora-" + kId);
    const auto status = RunDownTheMenuRoad(kId, folder, 14000, [&] { Watch(); });
    EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
    EXPECT_TRUE(shot);
    EXPECT_EQ(results, 2);
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + kId), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// ---- Played by hand ----

class CauldronPlayTest : public CauldronSampleTest {
protected:
    void TearDown() override
    {
        hub.reset();
        CauldronSampleTest::TearDown();
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
    // Opens the sample with a script that only waits; steps until the shelf stands in place.
    void Open()
    {
        folder = engine::test::MakeTempDir("velmora-cauldron");
        const fs::path script = folder / "wait.input";
        engine::Files::WriteAtomic(script, "seed 3\nwait 8000\n");
        hub = std::make_unique<HubTesting::HubRecorder>();
        StartFixture(kId, script);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([&] { return Ready(); }, 900));
    }
    bool Ready()
    {
        controller = engine::SceneObject::FindObjectOfType<Controller>();
        if (!controller || !controller->Started() || controller->Items().size() != 6) return false;
        Step(40); // the shelf has slid in
        return true;
    }
    Item* At(int i) { return controller->ItemAt(i); }
    // A drag from `from` to `to` in five moves, then the release and a frame.
    void DragTo(engine::Vector3 from, engine::Vector3 to)
    {
        engine::InputSimulator::TouchDown(0, {from.x, from.y});
        Step();
        for (int s = 1; s <= 5; ++s) {
            const float t = float(s) / 5;
            engine::InputSimulator::TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Step();
        }
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void Drag(int item, engine::Vector3 to) { DragTo(At(item)->Position(), to); }
    void Press(engine::Vector3 at)
    {
        engine::InputSimulator::TouchDown(0, {at.x, at.y});
        Step();
    }
    void Release()
    {
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    bool Near(engine::Vector3 a, engine::Vector3 b, float d = 1.5f) { return std::hypot(a.x - b.x, a.y - b.y) < d; }
    auto* Engine() { return controller->GetEngine(); }
    bool Idle() { return !Engine()->IsActing(); }

    fs::path folder;
    std::unique_ptr<HubTesting::HubRecorder> hub;
    Controller* controller = nullptr;
};

// Every left item with a right item: result 4 × left + (right − 2), its template under Back
// behind the shelf and the engine; both items back on the shelf; the engine free again.
TEST_F(CauldronPlayTest, EachPairMakesItsOwnResult)
{
    Open();
    if (HasFatalFailure()) return;
    int made = 0;
    for (int left : {0, 1})
        for (int right : {2, 3, 4, 5}) {
            SCOPED_TRACE(std::to_string(left) + " with " + std::to_string(right));
            const int k = 4 * left + right - 2;
            Drag(left, Engine()->LeftSlot());
            ASSERT_TRUE(Engine()->HasLeftItem());
            EXPECT_TRUE(At(left)->isComplite);
            Step(15);
            Drag(right, Engine()->RightSlot());
            EXPECT_TRUE(Engine()->IsActing()) << "the second item starts the magic";
            ASSERT_TRUE(StepUntil([&] { return Engine()->Result() != nullptr; }, 200));
            auto* result = Engine()->Result();
            EXPECT_EQ(result->Name(), std::string("Result (") + kFolders[k] + ")(Clone)");
            EXPECT_EQ(result->GetTransform()->GetSiblingIndex(), 1) << "behind the shelf and the engine";
            EXPECT_FALSE(Engine()->HasLeftItem());
            EXPECT_FALSE(At(left)->isComplite);
            EXPECT_FALSE(At(right)->isComplite);
            ASSERT_TRUE(StepUntil([&] { return Idle(); }, 300));
            EXPECT_EQ(Engine()->View()->GetTransform()->GetSiblingIndex(), 1);
            EXPECT_EQ(Engine()->Results(), ++made);
            Step(30);
            EXPECT_TRUE(Near(At(left)->Position(), At(left)->StaticPosition()));
            EXPECT_TRUE(Near(At(right)->Position(), At(right)->StaticPosition()));
        }
    EXPECT_EQ(hub->Count("finish"), 0) << "however many results";
    EXPECT_EQ(hub->Count("showRepeat"), 0);
}

// A left item near the right slot, a right item near the left slot and a second left item on the
// taken left slot sway and glide back; an item dropped far off glides back unblocked.
TEST_F(CauldronPlayTest, WrongAndFarDropsGoBackToTheShelf)
{
    Open();
    if (HasFatalFailure()) return;
    struct Case {
        const char* what;
        int item;
        bool toLeftSlot;
        bool sways;
    };
    Drag(1, Engine()->LeftSlot());
    ASSERT_TRUE(Engine()->HasLeftItem());
    Step(20);
    for (const Case c : {Case{"left on right", 0, false, true}, Case{"right on left", 3, true, true},
                         Case{"left on the taken left", 0, true, true}}) {
        SCOPED_TRACE(c.what);
        const auto home = At(c.item)->StaticPosition();
        Drag(c.item, c.toLeftSlot ? Engine()->LeftSlot() : Engine()->RightSlot());
        EXPECT_EQ(At(c.item)->isBlocked, c.sways);
        EXPECT_FALSE(At(c.item)->isComplite);
        // A press on a swaying item starts no drag.
        Press(At(c.item)->Position());
        EXPECT_FALSE(controller->Input()->IsMoving());
        Release();
        ASSERT_TRUE(StepUntil([&] { return !At(c.item)->isBlocked; }, 120));
        EXPECT_TRUE(Near(At(c.item)->Position(), home));
    }
    EXPECT_FALSE(Engine()->IsActing());
    EXPECT_FALSE(Engine()->HasRightItem());
    // Far from both slots.
    Drag(4, {1000, 800, 0});
    EXPECT_FALSE(At(4)->isBlocked) << "no sway";
    Step(40);
    EXPECT_TRUE(Near(At(4)->Position(), At(4)->StaticPosition()));
    // The item in the slot: no feedback, no drag out.
    const int lastBefore = At(1)->View()->GetTransform()->GetSiblingIndex();
    Press(At(1)->Position());
    EXPECT_FALSE(controller->Input()->IsMoving());
    EXPECT_EQ(At(1)->View()->GetTransform()->GetSiblingIndex(), lastBefore);
    Release();
    EXPECT_TRUE(Engine()->HasLeftItem());
}

// While the engine works a press gives its tap feedback but starts no drag; a press anywhere over
// the interface picks the nearest item.
TEST_F(CauldronPlayTest, WhileTheEngineWorksPressesOnlyGiveFeedback)
{
    Open();
    if (HasFatalFailure()) return;
    Drag(0, Engine()->LeftSlot());
    Step(15);
    Drag(2, Engine()->RightSlot());
    ASSERT_TRUE(Engine()->IsActing());
    auto* shelf = At(5)->View()->GetTransform()->Parent();
    Press(At(5)->Position() + engine::Vector3{0, 300, 0}); // far above it, nearest to it still
    EXPECT_EQ(At(5)->View()->GetTransform()->GetSiblingIndex(), shelf->ChildCount() - 1) << "brought to the front";
    EXPECT_FALSE(controller->Input()->IsMoving());
    Release();
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 300));
    Press(At(5)->Position() + engine::Vector3{0, 300, 0});
    EXPECT_TRUE(controller->Input()->IsMoving()) << "free again: the drag starts";
    EXPECT_EQ(controller->Input()->CurrentItem(), At(5));
    Release();
}

// The intro under the megaphone; 8 s later the hand from item 0 to the left slot, or from item 2
// to the right slot while the left slot is taken; a drop restarts the count.
TEST_F(CauldronPlayTest, TheHintComesEightSecondsAfterTheIntroAndPointsAtTheFreeSlot)
{
    Open();
    if (HasFatalFailure()) return;
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    ASSERT_TRUE(StepUntil([&] { return controller->IntroPlayed(); }, 300));
    EXPECT_EQ(hub->Count("hideMegafone"), 1);
    const int introEnd = engine::Time::FrameCount();
    auto* hint = controller->GetHint();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - introEnd, 8 * 60, 3);
    EXPECT_TRUE(Near(hint->Cursor()->GetTransform()->Position(), At(0)->Position(), 4));
    Step(100);
    EXPECT_TRUE(Near(hint->Cursor()->GetTransform()->Position(), Engine()->LeftSlot(), 4)) << "glided to the left slot";
    Drag(0, Engine()->LeftSlot());
    ASSERT_TRUE(StepUntil([&] { return !hint->IsShown(); }, 120));
    const int dropped = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - dropped, 8 * 60, 30) << "the drop restarted the count";
    EXPECT_TRUE(Near(hint->Cursor()->GetTransform()->Position(), At(2)->Position(), 4));
    Step(100);
    EXPECT_TRUE(Near(hint->Cursor()->GetTransform()->Position(), Engine()->RightSlot(), 4));
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    EXPECT_EQ(hub->Count("finish"), 0);
}

// The scene opened a second time: one intro, one music, and each drop handled once.
TEST_F(CauldronPlayTest, ASecondOpeningOfTheSceneAnswersOnce)
{
    Open();
    if (HasFatalFailure()) return;
    const std::string scene = "Assets/GameContents/OblasterCompany_alchemy_4c45ade5/" + kId + "/Scenes/Main.kern";
    engine::AssetDelivery::LoadSceneAsync(scene, engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return engine::SceneObject::FindObjectsOfType<Controller>().size() == 1 && log->Count("[17] sounds were loaded") == 2; }, 600));
    ASSERT_TRUE(StepUntil([&] { return Ready(); }, 300));
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "once for each opening";
    Drag(0, Engine()->LeftSlot());
    EXPECT_TRUE(Engine()->HasLeftItem());
    Step(15);
    Drag(3, Engine()->RightSlot());
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 300));
    EXPECT_EQ(Engine()->Results(), 1);
    EXPECT_EQ(log->Count("[GameController]"), 0);
}

} // namespace
} // namespace Velmora::Cli::test
