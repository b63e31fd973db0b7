// The kit's canvas pieces in the frame loop on an overlay canvas (world units are screen
// pixels): the bar's slots, the tap effect's hand-on, the touch reader, the hint hand, the
// items' tweens.
#include "GameContents/kits/tap_kit/Bar.h"
#include "GameContents/kits/tap_kit/FillBar.h"
#include "GameContents/kits/tap_kit/Blast.h"
#include "GameContents/kits/tap_kit/Hint.h"
#include "GameContents/kits/tap_kit/InputController.h"
#include "GameContents/kits/tap_kit/Item.h"
#include "GameContents/kits/tap_kit/MiniGameData.h"
#include "GameContents/kits/tap_kit/SafeAreaHelpers.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/UIParticle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "GameContents/kits/tap_kit/tests/DesignScreen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>

namespace GameContents::TapKit::test {
namespace {

using ::testing::ElementsAre;

// Both animations last 0.5 s, and the frame counts of the hint test that plays them through rest
// on that: "tap" shrinks the root to 0.8 and "release" starts from there and brings it back to 1.
const char* kHand = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {
    "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.8, "y": 0.8}]}}},
    "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.8, "y": 0.8}, {"time": 0.5, "x": 1, "y": 1}]}}}}})";

// Gives each test its own overlay canvas and builders for the views that the kit's pieces wrap.
// The pieces themselves are mostly plain objects made on the test's stack around a view, so a test
// drives them by calls and lets Step run their tweens, at 60 frames to the second.
class EntityTest : public engine::test::EngineTest {
protected:
    // The resolution and the interface types are set up before the canvas is made, and one frame
    // is run so that a test starts on a canvas that has already been through the loop.
    void SetUp() override
    {
        EngineTest::SetUp();
        TapKit::test::UseDesignScreen(engine->GetRegistry());
        canvas = engine::test::OverlayCanvasWithEvents();
        Step();
    }

    // Only the width varies, since that is what the bar's layout is measured by; the height is 10
    // throughout.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name, int width)
    {
        auto texture = std::make_shared<engine::Texture2D>(width, 10);
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(width), 10));
        sprite->SetName(name);
        return sprite;
    }
    // The new object becomes the canvas's last child, so the order of calls in a test is also the
    // drawing order. Its rect is `width` x 100 whatever the picture's height, and `world` is where
    // the tests expect to find it in screen pixels.
    engine::SceneObject* ImageAt(const std::string& name, engine::Vector3 world, int width = 100)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas);
        auto* image = obj->AddComponent<engine::Image>();
        image->SetSprite(Picture(name, width));
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({float(width), 100});
        obj->GetTransform()->SetPosition(world);
        return obj;
    }
    // Runtime data whose ten shadows are 20, 22, ... 38 pixels wide.
    static std::unique_ptr<MiniGameData> Shadows()
    {
        engine::SpriteAtlas atlas;
        // The sprite names count from 1 while the bar's slots count from 0: "shadow_item_1", 20
        // pixels wide, ends up in slot 0, and "shadow_item_10", 38 pixels wide, in slot 9.
        for (int i = 1; i <= 10; ++i) atlas.Add("shadow_item_" + std::to_string(i), Picture("s" + std::to_string(i), 18 + 2 * i));
        auto data = std::make_unique<MiniGameData>("fun", false, false);
        data->AddSprites(atlas);
        return data;
    }
    // Builds a short effect, emitting for 0.2 s with particles that live 0.3 s, so that a test can
    // wait for its end within a few dozen frames. The object is switched off before Init, which
    // leaves it to Deploy to show it.
    Blast* MakeBlast()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Blast", canvas);
        auto* system = obj->AddComponent<engine::ParticleSystem>();
        system->Main().duration = 0.2f;
        system->Main().startLifetime = 0.3f;
        system->Emission().rateOverTime = 50;
        obj->AddComponent<engine::UIParticle>();
        auto* blast = obj->AddComponent<Blast>();
        obj->SetActive(false);
        blast->Init(Picture("particle", 8));
        return blast;
    }
    void Click(engine::Vector2 at, int heldFrames = 1)
    {
        engine::InputSimulator::MouseMove(at);
        engine::InputSimulator::MouseDown(0);
        Step(heldFrames);
        engine::InputSimulator::MouseUp(0);
        Step();
    }

    engine::Transform* canvas = nullptr;
};

TEST_F(EntityTest, TheBarLaysItsTenShadowsWithEqualGapsAndHandsSlotsOutFromTheLeft)
{
    auto* view = ImageAt("ProgressBar", {960, 980, 0}, 1000);
    Bar bar(view);
    EXPECT_TRUE(view->ActiveSelf()) << "the bar shows at once";
    auto data = Shadows();
    bar.Fill(*data);
    ASSERT_EQ(view->GetTransform()->ChildCount(), 10);
    // S = 290, W = 1000: gap = (1000 - 120 - 290) / 9.
    const float gap = (1000.0f - 120 - 290) / 9;
    // Positions are local to the bar's centre, so the first shadow's left edge is at -440. Slot 0,
    // 20 wide, is centred at -430; the next edge is 20 + 65.56 further on at -354.44, which
    // centres slot 1, 22 wide, at -343.44.
    float left = -500 + 60;
    for (int i = 0; i < 10; ++i) {
        auto* shadow = bar.Slot(i);
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->Name(), "Shadow" + std::to_string(i));
        const float w = 20.0f + 2 * i;
        EXPECT_NEAR(shadow->GetTransform()->LocalPosition().x, left + w / 2, 0.01f) << i;
        left += w + gap;
    }
    EXPECT_NEAR(left - gap, 500 - 60, 0.01f) << "a 60-pixel margin at the right too";

    const auto slot0 = bar.Slot(0)->GetTransform()->Position();
    const auto slot2 = bar.Slot(2)->GetTransform()->Position();
    // -1 asks for the next free slot and uses it up: the three calls give slots 0, 1 and 2 and
    // leave Count at 3. An explicit index, as in the call for 7 below, picks its own slot but
    // raises Count just the same.
    EXPECT_EQ(bar.GetSlotPosition(-1), slot0);
    bar.GetSlotPosition(-1);
    EXPECT_EQ(bar.GetSlotPosition(-1), slot2);
    EXPECT_EQ(bar.Count, 3);
    EXPECT_EQ(bar.GetSlotPosition(7), bar.Slot(7)->GetTransform()->Position());
    EXPECT_EQ(bar.Count, 4);

    bar.HideShadow(-1);
    EXPECT_FALSE(bar.Slot(0)) << "the lowest remaining shadow goes first";
    bar.HideShadow(5);
    EXPECT_FALSE(bar.Slot(5));
    bar.HideShadow(-1);
    EXPECT_FALSE(bar.Slot(1));
    // Slots 0, 5 and 1 are gone by now, so seven of these twelve calls remove a shadow and the
    // last five find none left, which has to be harmless.
    for (int i = 0; i < 12; ++i) bar.HideShadow(-1);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(bar.Slot(i));
    // The slots are empty as soon as HideShadow returns, but the destroyed objects leave the
    // hierarchy only with the frame, so the children are counted after a step.
    Step();
    EXPECT_EQ(view->GetTransform()->ChildCount(), 0);
}

TEST_F(EntityTest, TheBarDropsInAndLeavesWithItsTweens)
{
    auto* view = ImageAt("ProgressBar", {960, 980, 0}, 1000);
    Bar bar(view);
    // MoveFrom puts the bar at the given point and brings it back to the place it had, here from y
    // 1180 down to 980. After one frame it is still above its place, and after 32 frames, a little
    // over half a second, it has landed.
    bar.MoveFrom({960, 1180, 0});
    EXPECT_TRUE(bar.IsActing());
    Step(1);
    EXPECT_GT(bar.Position().y, 980);
    Step(31);
    EXPECT_FALSE(bar.IsActing());
    EXPECT_NEAR(bar.Position().y, 980, 0.01f);
    bool left = false;
    bar.MoveTo({960, 1180, 0}, [&] { left = true; });
    // Frames 29 and 31 enclose a tween of half a second, which is 30 frames, so the callback is
    // pinned to the end of the move without depending on the exact frame.
    Step(29);
    EXPECT_FALSE(left);
    Step(2);
    EXPECT_TRUE(left);
    EXPECT_NEAR(bar.Position().y, 1180, 0.01f);
}

TEST_F(EntityTest, TheBlastHandsItsHeldItemOnBeforeTakingTheNextOne)
{
    auto* blast = MakeBlast();
    Item a(ImageAt("A", {100, 100, 0}), 3, -1), b(ImageAt("B", {300, 100, 0}), 4, -1);
    std::vector<std::string> handed;
    blast->OnComplete.Add([&](Item* item) {
        handed.push_back(item ? item->View()->Name() : "none");
        // At the moment it is handed on, the blast no longer holds it.
        EXPECT_NE(blast->CurrentItem(), item ? item : reinterpret_cast<Item*>(1));
    });
    // The first Deploy has nothing to hand on, so the listener stays silent. From then on each
    // Deploy first hands on what is held and then takes its own item, which may be null; the
    // effect moves to the new point in either case.
    blast->Deploy({100, 100, 0}, &a);
    EXPECT_TRUE(blast->GetSceneObject()->ActiveSelf());
    Step(3);
    EXPECT_TRUE(handed.empty());
    blast->Deploy({300, 100, 0}, &b);
    EXPECT_THAT(handed, ElementsAre("A")) << "handed on at the second tap";
    EXPECT_EQ(blast->CurrentItem(), &b);
    blast->Deploy({500, 100, 0}, nullptr);
    EXPECT_THAT(handed, ElementsAre("A", "B")) << "a tap on an empty cell hands the held item on at once";
    EXPECT_EQ(blast->CurrentItem(), nullptr);
    EXPECT_EQ(blast->GetTransform()->Position().x, 500);
    ASSERT_TRUE(StepUntil([&] { return !blast->GetSceneObject()->ActiveSelf(); }, 120)) << "hidden when it stops";
    // The end of the effect raises OnComplete as well, here with null because the last tap held no
    // item. A listener therefore has to accept a null item.
    EXPECT_THAT(handed, ElementsAre("A", "B", "none"));
    auto* system = blast->GetSceneObject()->GetComponent<engine::ParticleSystem>();
    // The picture given to Init is the first sprite of the particle system's texture sheet.
    EXPECT_EQ(system->TextureSheetAnimation().GetSprite(0)->Name(), "particle");
}

TEST_F(EntityTest, TheTouchReaderReportsOnePressBeganOverTheInterface)
{
    // The cell covers 350 to 450 both ways, so the click at (400, 400) and the later touch at
    // (410, 390) land on it, while (1500, 900) lands on nothing.
    ImageAt("Cell", {400, 400, 0});
    InputController input;
    std::vector<engine::Vector3> taps;
    input.OnTap.Add([&](engine::Vector3 p) { taps.push_back(p); });
    auto frame = [&] { input.Update(); };
    // The reader is polled by its game once a frame; here after each step.
    auto click = [&](engine::Vector2 at, int held) {
        engine::InputSimulator::MouseMove(at);
        engine::InputSimulator::MouseDown(0);
        Step();
        frame();
        for (int i = 1; i < held; ++i) {
            Step();
            frame();
        }
        // The release gets two polled frames of its own, so that the reader has seen the press end
        // before the next one begins.
        engine::InputSimulator::MouseUp(0);
        Step();
        frame();
        Step();
        frame();
    };
    click({400, 400}, 5);
    ASSERT_EQ(taps.size(), 1u) << "one began per press, however long it is held";
    EXPECT_EQ(taps[0], (engine::Vector3{400, 400, 0}));
    click({1500, 900}, 1);
    EXPECT_EQ(taps.size(), 1u) << "nothing of the interface under the press";
    // A first touch is read instead of the mouse.
    engine::InputSimulator::TouchDown(0, {410, 390});
    Step();
    frame();
    engine::InputSimulator::TouchUp(0);
    Step();
    frame();
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1], (engine::Vector3{410, 390, 0}));
    // Not while a button is the selected object: a press on a button selects it.
    auto* button = ImageAt("Button", {800, 400, 0});
    button->AddComponent<engine::Button>();
    click({800, 400}, 1);
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedSceneObject(), button);
    EXPECT_EQ(taps.size(), 2u);
    input.CheckTouch({400, 400, 0}, engine::TouchPhase::Moved, 0);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(EntityTest, TheHintHandFadesInTapsReleasesFadesOutAndHides)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Cursor", canvas);
    auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHand, "hand"));
    graphic->Initialize(true);
    // Made after the hand, so the hand is no longer the last child; without it the check for being
    // drawn on top would hold even if Show left the order alone.
    ImageAt("Other", {10, 10, 0});
    Hint hint(graphic);
    EXPECT_FALSE(obj->ActiveSelf());
    hint.Show(500, 600, 0);
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(obj->GetTransform()->Position(), (engine::Vector3{500, 600, 0}));
    EXPECT_EQ(obj->GetTransform()->GetSiblingIndex(), canvas->ChildCount() - 1) << "drawn on top";
    EXPECT_FLOAT_EQ(graphic->Color().a, 0);
    Step(13);
    EXPECT_NEAR(graphic->Color().a, 1, 0.01f) << "faded in over 0.2 s";
    // tap 0.5 s, release 0.5 s, fade out 0.3 s
    Step(60);
    EXPECT_TRUE(obj->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !obj->ActiveSelf(); }, 40));
    EXPECT_FLOAT_EQ(graphic->Color().a, 1) << "opaque again for the next showing";

    // Stopped half way, then shown again: the first showing's ends do not cut the second.
    hint.Show(100, 100, 0);
    // 20 frames are 0.33 s, inside the first showing's 0.5 s tap. The rest of that showing would
    // fall into the second one if Stop left it running, and would hide the hand too early.
    Step(20);
    hint.Stop();
    EXPECT_FALSE(obj->ActiveSelf());
    hint.Show(200, 200, 0);
    Step(50);
    EXPECT_TRUE(obj->ActiveSelf()) << "still in its own tap and release";
    ASSERT_TRUE(StepUntil([&] { return !obj->ActiveSelf(); }, 60));
    hint.Destroy();
    // Stop after Destroy must do nothing, since a game may still stop the hint while it cleans up.
    // The object itself is gone one frame later.
    hint.Stop();
    Step();
    EXPECT_FALSE(engine::SceneObject::Find("Cursor"));
}

// The colour game's glide: 0.8 s still at `from`, a 0.7 s glide to `pos`, and the release there
// at its end, before a long "tap" would have ended.
TEST_F(EntityTest, TheGlidingHintWaitsAtItsStartThenGlidesAndReleasesAtItsEnd)
{
    // The tap lasts 2 s, longer than the 0.8 s wait and the 0.7 s glide together. A release seen
    // shortly after 1.5 s can then come only from the end of the glide, not from the end of the
    // tap.
    static const char* kLongTap = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
      "animations": {
        "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 0.8, "y": 0.8}]}}},
        "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.8, "y": 0.8}, {"time": 0.5, "x": 1, "y": 1}]}}}}})";
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Cursor", canvas);
    auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kLongTap, "hand"));
    graphic->Initialize(true);
    // Names the animation on track 0, or gives an empty string when the track has none, so that a
    // missing animation shows up as a failed comparison.
    auto current = [graphic] {
        auto entry = graphic->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : std::string();
    };
    Hint hint(graphic);
    const engine::Vector3 from{300, 400, 0}, pos{900, 700, 0};
    hint.Show(from, pos);
    Step(45); // 0.75 s
    EXPECT_EQ(obj->GetTransform()->Position(), from) << "still waiting where it was shown";
    EXPECT_EQ(current(), "tap");
    Step(24); // 1.15 s: mid-glide
    const auto mid = obj->GetTransform()->Position();
    // Only strictly between the two ends, with a pixel to spare on each axis, so the check holds
    // whatever easing the glide uses.
    EXPECT_GT(mid.x, from.x + 1);
    EXPECT_LT(mid.x, pos.x - 1);
    EXPECT_GT(mid.y, from.y + 1);
    EXPECT_LT(mid.y, pos.y - 1);
    // Frame 87 is 1.45 s, just before the glide ends at 1.5 s, and the six frames after it reach
    // 1.55 s, just past the end. The change from tap to release is caught between the two.
    Step(18); // 1.45 s
    EXPECT_EQ(current(), "tap") << "no release before the glide ends";
    Step(6); // 1.55 s
    EXPECT_EQ(obj->GetTransform()->Position(), pos);
    EXPECT_EQ(current(), "release") << "released where the glide ended";
    EXPECT_TRUE(obj->ActiveSelf());
}

// The placing games' hand: shown at the card, it fades in, waits, glides to the slot, releases and fades away.
TEST_F(EntityTest, ThePlacingGamesHandTapsAtTheCardGlidesToTheSlotAndFadesAwayInItsPlace)
{
    // Here the tap lasts 1.6 s, slightly more than the 1.5 s of wait and glide, and the release
    // only 0.2 s.
    auto data = engine::SkeletonData::FromJson(R"({"skeleton": {"width": 10, "height": 10},
        "bones": [{"name": "root"}],
        "animations": {"tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1.6, "x": 0.9, "y": 0.9}]}}},
                       "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.9, "y": 0.9}, {"time": 0.2, "x": 1, "y": 1}]}}}}})");
    ASSERT_TRUE(data);
    auto* handObj = engine::SceneObject::CreateWith<engine::RectTransform>("Hand", canvas);
    static_cast<engine::RectTransform*>(handObj->GetTransform())->SetSizeDelta({40, 40});
    // Gives the hand a later sibling, so that being raised would change its index and staying in
    // place can be told apart from it.
    ImageAt("Other", {10, 10, 0});
    auto* cursor = handObj->AddComponent<engine::SkeletonGraphic>();
    cursor->SetSkeletonDataAsset(data);
    cursor->Initialize();
    Hint::Settings placing;
    // This setting is the only difference from the default hand: Show leaves the sibling order
    // alone, so the hand is drawn where its scene has put it.
    placing.raiseOnShow = false;
    Hint hint(cursor, placing);
    EXPECT_FALSE(hint.IsShown());
    const int place = handObj->GetTransform()->GetSiblingIndex();
    const engine::Vector3 from{-2, -1, 0}, to{2, 1, 0};
    hint.Show(from, to);
    EXPECT_TRUE(hint.IsShown());
    EXPECT_EQ(cursor->GetTransform()->Position(), from);
    EXPECT_EQ(handObj->GetTransform()->GetSiblingIndex(), place) << "left in its place";
    // 12 frames are 0.2 s, exactly the fade-in. The 36 after them reach 0.8 s, the last moment at
    // which the hand is still at `from`.
    Step(12);
    EXPECT_NEAR(cursor->Color().a, 1.0f, 1e-3f);
    Step(36); // 0.8 s: the glide starts
    EXPECT_EQ(cursor->GetTransform()->Position(), from);
    // Frame 91 is 1.52 s, just past the end of the glide. What remains is the 0.2 s release and
    // the 0.3 s fade, about 30 frames, well within the 60 allowed below.
    Step(43);
    EXPECT_NEAR((cursor->GetTransform()->Position() - to).Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(hint.IsShown()) << "releasing, then fading";
    ASSERT_TRUE(StepUntil([&] { return !hint.IsShown(); }, 60));
    EXPECT_NEAR(cursor->Color().a, 1.0f, 1e-3f) << "opaque again for the next show";
    hint.Destroy();
    Step();
    EXPECT_FALSE(engine::SceneObject::Find("Hand"));
}

TEST_F(EntityTest, ItemsAppearGrowingAndRaiseTheirLandingOnTop)
{
    auto* view = ImageAt("Item0", {100, 100, 0});
    // A later sibling for the item to be raised above when it flies off.
    ImageAt("Later", {10, 10, 0});
    // The constructor hides the view; it is Appear that shows it, places it and starts it growing.
    Item item(view, 5, 2);
    EXPECT_FALSE(view->ActiveSelf());
    item.Appear(300, 200);
    EXPECT_TRUE(item.IsActing());
    EXPECT_EQ(item.Position(), (engine::Vector3{300, 200, 0}));
    // After 6 frames, 0.1 s, the item is on its way up in size, and after 14 it has settled at 1
    // and is no longer acting.
    Step(6);
    EXPECT_GT(view->GetTransform()->LocalScale().x, 0.3f);
    Step(8);
    EXPECT_FALSE(item.IsActing());
    EXPECT_NEAR(view->GetTransform()->LocalScale().x, 1, 0.01f);

    std::vector<Item*> landed;
    item.OnMoveComplete.Add([&](Item* i) { landed.push_back(i); });
    // The flight is given no callback of its own, so the landing is reported through
    // OnMoveComplete alone. Scale runs beside it and shrinks the item to 0.7 by the time it lands.
    item.MoveTo({900, 900, 0}, nullptr);
    item.Scale();
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), canvas->ChildCount() - 1);
    // Frames 23 and 25 enclose a flight of 0.4 s, which is 24 frames.
    Step(23);
    EXPECT_TRUE(landed.empty());
    Step(2);
    EXPECT_THAT(landed, ElementsAre(&item));
    EXPECT_EQ(item.Position(), (engine::Vector3{900, 900, 0}));
    EXPECT_NEAR(view->GetTransform()->LocalScale().x, 0.7f, 0.01f);
    EXPECT_EQ(item.Index(), 5);
    EXPECT_EQ(item.Type(), 2);
    // A cover is an entity without a place or kind of its own, and answers with the fixed index -1
    // and type 0.
    Cover cover(ImageAt("Cover", {1, 1, 0}));
    EXPECT_EQ(cover.Index(), -1);
    EXPECT_EQ(cover.Type(), 0);
}

TEST_F(EntityTest, TheFillingBarReportsFullOnceAtTheEndOfItsLastFill)
{
    auto* view = ImageAt("ProgressBar", {960, 1000, 0}, 900);
    // The frame and the fill have to be under the view before the bar is built, because the
    // constructor already sets the fill's width to 0. Passing false keeps their local values when
    // they change parent.
    ImageAt("Frame", {0, 0, 0})->GetTransform()->SetParent(view->GetTransform(), false);
    auto* fill = ImageAt("Fill", {0, 0, 0});
    fill->GetTransform()->SetParent(view->GetTransform(), false);
    FillBar bar(view, 30);
    EXPECT_FALSE(view->ActiveSelf()) << "hidden until it drops in";
    EXPECT_EQ(fill->GetTransform()->LocalScale().x, 0);
    bar.MoveFrom({960, 1150, 0});
    EXPECT_TRUE(view->ActiveSelf());
    int full = 0;
    bar.OnComplete.Add([&] { ++full; });
    // 29 of 30 steps leave the fill at 29 / 30 = 0.967 of its width. The calls come within one
    // frame, so the fill has to end at the sum and not at the target of an earlier call.
    for (int i = 0; i < 29; ++i) bar.Increase();
    Step(12);
    EXPECT_NEAR(fill->GetTransform()->LocalScale().x, 29.0f / 30, 0.001f);
    EXPECT_EQ(full, 0);
    bar.Increase();
    EXPECT_EQ(full, 0) << "not before the fill has reached full width";
    Step(10);
    EXPECT_EQ(full, 1);
    EXPECT_NEAR(fill->GetTransform()->LocalScale().x, 1, 0.001f);
    // A call past the full count is ignored entirely: Count stays at 30, OnComplete is not raised
    // again and the count's line is not logged a second time.
    bar.Increase();
    Step(10);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(bar.Count, 30);
    EXPECT_EQ(log->Count("30"), 1);
}

TEST_F(EntityTest, AnAttachedHandFollowsItsPictureAndStopTakesItOff)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Cursor", canvas);
    auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kHand, "hand"));
    graphic->Initialize(true);
    Hint hint(graphic);
    auto* picture = ImageAt("Picture", {300, 300, 0});
    hint.Show(picture);
    EXPECT_EQ(obj->GetTransform()->Parent(), picture->GetTransform());
    // Only the picture is moved. The hand is its child and sits exactly at its position, so it
    // arrives at the same point without a call to the hint.
    picture->GetTransform()->SetPosition({400, 500, 0});
    EXPECT_EQ(obj->GetTransform()->Position(), (engine::Vector3{400, 500, 0})) << "it moves with the picture";
    hint.Stop();
    EXPECT_EQ(obj->GetTransform()->Parent(), canvas) << "back on the canvas";
    // Destroying an object takes its children with it. The hand survives only because Stop has put
    // it back under the canvas first, so a game must stop the hint before it destroys the picture.
    engine::Object::Destroy(picture);
    Step();
    EXPECT_TRUE(hint.Cursor()) << "the hand outlives the picture";
}

// The whack game's bar: full at 20, quiet (no count lines, no sound stopped), behind the items.
TEST_F(EntityTest, TheQuietBarOfTwentyReportsFullOnceAndGoesUnderTheItems)
{
    auto* view = ImageAt("ProgressBar", {960, 1000, 0}, 900);
    ImageAt("Frame", {0, 0, 0})->GetTransform()->SetParent(view->GetTransform(), false);
    ImageAt("Fill", {0, 0, 0})->GetTransform()->SetParent(view->GetTransform(), false);
    ImageAt("Mole", {0, 0, 0});
    // The third argument makes the bar quiet, which is why no line with the count is expected in
    // the log below, unlike the bar of thirty.
    FillBar bar(view, 20, true);
    int full = 0;
    bar.OnComplete.Add([&] { ++full; });
    // All twenty steps come in one frame, so none of the earlier fills gets to its end. The full
    // report must still wait for the last one and come once.
    for (int i = 0; i < 20; ++i) bar.Increase();
    EXPECT_EQ(full, 0) << "not before the last fill";
    Step(12);
    EXPECT_EQ(full, 1);
    bar.Increase();
    Step(12);
    EXPECT_EQ(full, 1) << "a twenty-first changes nothing";
    EXPECT_EQ(bar.Count, 20);
    EXPECT_EQ(log->Count("20"), 0);
    view->GetTransform()->SetAsLastSibling();
    bar.PutUnder();
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), 1);
}

// Deployed under a parent, a view whose name holds "cream" stands half its height lower; named
// otherwise it stands where it is put. Either way it is shown, not acting, at scale 1.
TEST_F(EntityTest, ACreamTemplateStandsHalfItsHeightLowerUntilItIsRenamed)
{
    auto* parent = ImageAt("Field", {960, 540, 0}, 10);
    for (const auto& [name, lower] : std::vector<std::pair<std::string, bool>>{{"cream_mole(Clone)", true}, {"Cover3", false}}) {
        SCOPED_TRACE(name);
        auto* view = ImageAt(name, {0, 0, 0}, 80);
        // Set to something other than 1 so that the reset by DeployUnder can be seen.
        view->GetTransform()->SetLocalScale({2, 2, 2});
        Entity entity(view);
        entity.DeployUnder({500, 300, 0}, parent->GetTransform());
        EXPECT_TRUE(view->ActiveSelf());
        EXPECT_EQ(view->GetTransform()->Parent(), parent->GetTransform());
        EXPECT_EQ(view->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
        EXPECT_FALSE(entity.IsActing());
        // Only the height on the screen depends on the name. With a height of 100, for example,
        // the mole would stand at 250 and the cover at 300.
        EXPECT_NEAR(entity.Position().y, lower ? 300 - 0.5f * entity.Height() : 300, 0.01f);
        // With a height of 0 the lowered and the plain position would be the same, and the check
        // above would prove nothing.
        EXPECT_GT(entity.Height(), 0);
    }
}

// A strip widens by the width the safe area leaves out of the canvas, a panel by a quarter of
// it, only while the safe area is under 99 % of the screen; full width again keeps the last width.
TEST_F(EntityTest, TheSafeAreaHelpersWidenAStripAndAPanel)
{
    // The screen is changed before the views are made and a frame is run, so that the canvas has
    // its new size when the helpers first look at it.
    engine::Screen::SetResolution(2000, 1000);
    Step();
    auto* strip = ImageAt("Strip", {1000, 900, 0}, 1600);
    auto* panel = ImageAt("Panel", {1000, 200, 0}, 800);
    auto* stripHelper = strip->AddComponent<SafeAreaCanvasHelper>();
    panel->AddComponent<SafeAreaForPanel>();
    auto width = [](engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->GetTransform())->SizeDelta().x; };
    Step();
    EXPECT_FLOAT_EQ(stripHelper->DefaultWidth(), 1600);
    struct Case {
        float safeWidth;
        float strip, panel;
    };
    // The limit is 99 % of 2000, or 1980, so 1990 changes nothing. 1800 leaves out 200: the strip
    // grows to 1800 and the panel by 50 to 850. 2000 keeps both. 1900 leaves out 100 and gives
    // 1700 and 825, counted from the default widths and not from the last ones, so the order of
    // the cases matters.
    for (const Case c : {Case{1990, 1600, 800}, Case{1800, 1800, 850}, Case{2000, 1800, 850}, Case{1900, 1700, 825}}) {
        SCOPED_TRACE(c.safeWidth);
        engine::Screen::SetSafeArea({0, 0, c.safeWidth, 1000});
        Step();
        EXPECT_NEAR(width(strip), c.strip, 0.5f);
        EXPECT_NEAR(width(panel), c.panel, 0.5f);
    }
    // The safe area is set through static calls and belongs to no object of this test, so it is
    // cleared here by hand.
    engine::Screen::ClearSafeArea();
}

} // namespace
} // namespace GameContents::TapKit::test
