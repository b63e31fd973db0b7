// The arrow game in the frame loop on an overlay canvas (world units are screen pixels): the
// path's thresholds and wave, the press read as began and moved, the passage to the target stage
// in both variants, the taps and their blasts, the hint over the spot.
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/GameController.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "GameContents/kits/tap_kit/tests/DesignScreen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::OblasterCompany_tracing_0457a44a::test {
namespace {

const char* kHand = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 0.8, "y": 0.8}]}}},
    "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.8, "y": 0.8}, {"time": 0.2, "x": 1, "y": 1}]}}}}})";

constexpr float H = 1080;
constexpr float kPathStep = 150;

class ArrowGameTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TapKit::test::UseDesignScreen(engine->GetRegistry());
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        EngineTest::TearDown();
    }

    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    engine::SceneObject* ImageAt(const std::string& name, engine::Transform* parent, engine::Vector3 world,
                                 float size = 100, bool raycast = false)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* image = obj->AddComponent<engine::Image>();
        auto texture = std::make_shared<engine::Texture2D>(int(size), int(size));
        image->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, size, size)));
        image->SetRaycastTarget(raycast);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({size, size});
        obj->GetTransform()->SetPosition(world);
        return obj;
    }
    // The path runs right from (300, 300), a part every 150 pixels; the finish stands 200 beyond.
    void Open(int variant, int parts = 6)
    {
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("CanvasTracingType2");
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        canvas = canvasObj->GetTransform();
        ImageAt("Background", canvas, {960, 540, 0}, 1920, true);
        auto* path = ImageAt("Path", canvas, {700, 300, 0}, 50);
        for (int i = 0; i < parts; ++i) ImageAt("Arrow_" + std::to_string(i), path->GetTransform(), PartAt(i), 40);
        auto* taps = ImageAt("Taps", canvas, {960, 540, 0}, 10);
        for (int i = 0; i < 9; ++i)
            ImageAt("Spot_" + std::to_string(i), taps->GetTransform(), {400.0f + 500.0f * float(i % 3), 900.0f - 250.0f * float(i / 3), 0}, 60);
        ImageAt("Finish", canvas, FinishAt(parts), 120);
        ImageAt("Character", canvas, PartAt(0), 100);
        auto* blinds = ImageAt("Blinds", canvas, {960, 540, 0}, 1920);
        blinds->GetComponent<engine::Image>()->SetColor({0, 0, 0, 1});

        auto* cursorObj = engine::SceneObject::CreateWith<engine::RectTransform>("Cursor");
        auto* graphic = cursorObj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHand, "hand"));
        auto common = std::make_shared<TapKit::CommonData>();
        common->_cursor = engine::Prefab::FromObject(cursorObj);
        engine::Object::DestroyImmediate(cursorObj);

        auto config = std::make_shared<MiniGameConfig>();
        auto* fire = ImageAt("Fire", nullptr, {}, 40);
        config->_target = engine::Prefab::FromObject(fire);
        engine::Object::DestroyImmediate(fire);
        auto* blast = engine::SceneObject::CreateWith<engine::RectTransform>("Water");
        config->_blast = engine::Prefab::FromObject(blast);
        engine::Object::DestroyImmediate(blast);
        config->_intro = Clip("intro", 0.5f);
        config->_getSound = Clip("get", 0.1f);
        config->_fire = Clip("fire", 2);
        config->_siren = Clip("siren", 2);
        config->_tap = {Clip("tap", 0.1f)};
        config->_itData = {{Clip("task0", 1), Clip("praise0", 0.5f)}, {Clip("task1", 1), Clip("praise1", 0.5f)}};

        auto* controller = engine::SceneObject::Create("GameController");
        game = controller->AddComponent<GameController>();
        game->_gameID = variant;
        game->_commomData = common;
        game->_miniGameData = config;
        // The blinds clear, then the intro (0.5 s) and the task (1 s) play.
        ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 2; }, 300));
    }
    static engine::Vector3 PartAt(int i) { return {300 + kPathStep * float(i), 300, 0}; }
    static engine::Vector3 FinishAt(int parts) { return {300 + kPathStep * float(parts - 1) + 200, 300, 0}; }

    // A press at the character and a move of the finger by `by`.
    void DragBy(engine::Vector3 by)
    {
        auto* input = game->Input();
        const auto at = game->Character()->Position();
        input->CheckTouch(at, engine::TouchPhase::Began, 0);
        input->CheckTouch(at + by, engine::TouchPhase::Moved, 0);
    }
    // Drags the character along the path to `to` in steps of 10 pixels, releasing at the end.
    void DragTo(engine::Vector3 to)
    {
        auto* input = game->Input();
        auto at = game->Character()->Position();
        input->CheckTouch(at, engine::TouchPhase::Began, 0);
        const auto step = (to - at) * (10.0f / engine::Vector3::Distance(to, at));
        while (engine::Vector3::Distance(at, to) > 10 && input->IsMoving()) {
            at = at + step;
            input->CheckTouch(at, engine::TouchPhase::Moved, 0);
            Step();
        }
        input->CheckTouch(to, engine::TouchPhase::Moved, 0);
        input->CheckTouch(to, engine::TouchPhase::Ended, 0);
    }
    engine::Color PartColour(int i) const
    {
        auto* part = canvas->Find("Path/Arrow_" + std::to_string(i));
        return part ? part->GetSceneObject()->GetComponent<engine::Image>()->Color() : engine::Color{};
    }

    engine::Transform* canvas = nullptr;
    GameController* game = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// On the path means at most 0.08 of the screen height from the current part: exactly that far
// stays, a pixel more slides the character back to the part and ends the drag.
TEST_F(ArrowGameTest, TheCharacterStaysWithinEightHundredthsOfTheScreenHeightOrSlidesBack)
{
    struct Case {
        float up;
        bool back;
    } cases[] = {{0.08f * H, false}, {0.08f * H + 1, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        Open(0);
        DragBy({0, c.up, 0});
        EXPECT_EQ(game->Input()->IsMoving(), !c.back);
        Step(30);
        const auto at = game->Character()->Position();
        if (c.back) EXPECT_NEAR(engine::Vector3::Distance(at, PartAt(0)), 0, 0.5f) << "slid back in 0.4 s";
        else EXPECT_NEAR(at.y, PartAt(0).y + c.up, 0.01f);
        engine::Object::DestroyImmediate(canvas->GetSceneObject());
        engine::Object::DestroyImmediate(game->GetSceneObject());
        hub = std::make_unique<HubTesting::HubRecorder>();
        Step();
    }
}

// Parts go in order as the character nears the next one; the last one goes at any place; the
// count that sets the wave's middle still holds the part removed in that frame.
TEST_F(ArrowGameTest, PartsAreTakenInOrderAndTheLastOneAnywhere)
{
    Open(0, 3);
    auto* line = game->Line();
    ASSERT_EQ(line->Parts().size(), 3u);
    EXPECT_EQ(line->LimitIndex(), 3);
    DragBy({kPathStep - 0.08f * H + 1, 0, 0});
    ASSERT_EQ(line->Parts().size(), 2u) << "near the second part: the first is taken";
    EXPECT_EQ(line->CurrentPart()->Name(), "Arrow_1");
    EXPECT_EQ(line->LimitIndex(), 3) << "the removed part still counts until the frame ends";
    Step();
    // Near the third part (and still within reach of the second): the second goes; with one
    // left, the next move takes it wherever the character is.
    DragBy({PartAt(2).x - 80 - game->Character()->Position().x, 0, 0});
    ASSERT_EQ(line->Parts().size(), 1u);
    Step();
    DragBy({0, -20, 0});
    EXPECT_EQ(line->Parts().size(), 0u) << "the last part goes wherever the character is";
    Step();
    engine::Vector3 where{1, 1, 1};
    EXPECT_EQ(line->GetDistanceCurrentPart(*game->Character(), where), 0);
    EXPECT_EQ(where, (engine::Vector3{}));
}

// The wave: a part every 0.2 s in yellow, a white wave from the middle on; a drag stops it and
// whitens every part, a move on the path starts it again from the first remaining part.
TEST_F(ArrowGameTest, TheYellowWaveRunsAlongTheArrowsUntilADragWhitensThem)
{
    Open(0, 6);
    auto* line = game->Line();
    const auto yellow = [&](int i) {
        const auto c = PartColour(i);
        return c.r >= 1 && c.g >= 1 && c.b < 0.2f;
    };
    int yellowSeen = 0;
    bool whiteWave = false;
    for (int f = 0; f < 120; ++f) {
        Step();
        int now = 0;
        for (int i = 0; i < 6; ++i) now += yellow(i);
        yellowSeen = std::max(yellowSeen, now);
        whiteWave = whiteWave || line->FadeIndex() > 0;
    }
    EXPECT_GE(yellowSeen, 3);
    EXPECT_TRUE(whiteWave) << "the white wave follows from the middle";
    EXPECT_EQ(line->DyeColor(), (engine::Color{255, 255, 0, 1})) << "clamped where drawn";

    game->Input()->CheckTouch(game->Character()->Position(), engine::TouchPhase::Began, 0);
    EXPECT_TRUE(line->Decolor());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PartColour(i), (engine::Color{1, 1, 1, 1})) << i;
    EXPECT_EQ(line->ColorIndex(), 0);
    game->Input()->CheckTouch(game->Character()->Position() + engine::Vector3{5, 0, 0}, engine::TouchPhase::Moved, 0);
    EXPECT_EQ(line->ColorIndex(), 1) << "restarted from the first part";
}

// A mouse press is a began and a moved event in one frame; a cancelled touch keeps the drag.
TEST_F(ArrowGameTest, AMousePressBeginsAndMovesInOneFrameAndACancelKeepsTheDrag)
{
    Open(0);
    int moves = 0;
    game->Input()->OnMove.Add([&] { ++moves; });
    engine::InputSimulator::MouseMove({300, 300});
    engine::InputSimulator::MouseDown(0);
    Step();
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(game->Input()->IsMoving());
    engine::InputSimulator::MouseUp(0);
    Step();
    EXPECT_FALSE(game->Input()->IsMoving());

    game->Input()->CheckTouch({300, 300, 0}, engine::TouchPhase::Began, 3);
    game->Input()->CheckTouch({300, 300, 0}, engine::TouchPhase::Canceled, 3);
    EXPECT_TRUE(game->Input()->IsMoving());
}

// The finish needs strictly less than 0.17 of the height in the water game; then the praise,
// the blinds, and the target stage opens once with the counter at 1 and six fires below their
// spots, the siren stopped.
TEST_F(ArrowGameTest, TheWaterGameOpensItsTargetStageOnceBehindTheBlinds)
{
    Open(0, 3);
    const auto finish = FinishAt(3);
    DragTo(finish - engine::Vector3{0.17f * H + 0.1f, 0, 0});
    EXPECT_NE(game->Input()->CurrentItem(), nullptr) << "0.17 H away is not there yet";
    Step();
    DragTo(finish - engine::Vector3{0.17f * H - 2, 0, 0});
    EXPECT_EQ(game->Input()->CurrentItem(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return game->ChangeSceneRuns() == 1; }, 120));
    EXPECT_EQ(game->CurrentIteration(), 1);
    Step(120);
    EXPECT_EQ(game->ChangeSceneRuns(), 1);
    EXPECT_EQ(game->Character(), nullptr);
    auto live = game->TapItems();
    ASSERT_TRUE(live);
    ASSERT_EQ(live->size(), 6u);
    std::set<std::string> names;
    for (auto* fire : *live) {
        names.insert(fire->Name());
        auto* spot = fire->GetTransform()->Parent();
        EXPECT_EQ(fire->GetTransform()->GetSiblingIndex(), 0);
        EXPECT_EQ(fire->Name(), "Target_" + spot->GetSceneObject()->Name().substr(5));
        EXPECT_NEAR(fire->GetTransform()->Position().y, spot->Position().y - 130 * GameController::RATIO, 0.01f);
    }
    EXPECT_EQ(names.size(), 6u);

    // Idle for the hint: it points at the spot, above its fire.
    ASSERT_TRUE(StepUntil([&] { return game->GetHint()->IsShown(); }, 9 * 60));
    EXPECT_EQ(game->GetHint()->Cursor()->GetTransform()->Position(), live->front()->GetTransform()->Parent()->Position());

    // Every spot tapped; the last blast back ends the game once.
    for (int i = 0; i < 9; ++i) {
        game->Tap(canvas->Find("Taps/Spot_" + std::to_string(i))->Position());
        Step(2);
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300));
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(game->CurrentIteration(), 2);
}

// The rocket: the character enters it and it flies off; the targets pop up one by one, taps are
// ignored meanwhile; two quick taps on the last two end the stage once.
TEST_F(ArrowGameTest, TheRocketGameIgnoresTapsWhileTargetsAppearAndEndsOnce)
{
    Open(1, 3);
    DragTo(FinishAt(3) - engine::Vector3{0.21f * H - 2, 0, 0});
    EXPECT_EQ(game->Input()->CurrentItem(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return game->Blocked(); }, 300));
    EXPECT_EQ(game->CurrentIteration(), 1);
    EXPECT_EQ(game->Finish(), nullptr);
    auto* spot0 = canvas->Find("Taps/Spot_0");
    game->Tap(spot0->Position());
    Step();
    ASSERT_TRUE(game->TapItems());
    EXPECT_EQ(game->PooledBlasts(), 0);
    ASSERT_TRUE(StepUntil([&] { return !game->Blocked(); }, 200));
    EXPECT_EQ(game->TapItems()->size(), 9u) << "the tap while they appeared burst nothing";
    for (int i = 0; i < 9; ++i) {
        game->Tap(canvas->Find("Taps/Spot_" + std::to_string(i))->Position());
        Step();
    }
    game->Tap(spot0->Position());
    EXPECT_FALSE(game->TapItems() && game->TapItems()->size() > 0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 300));
    Step(120);
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::OblasterCompany_tracing_0457a44a::test
