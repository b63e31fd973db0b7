/*
 * Draws skeletons built from small JSON rigs through the software renderer and checks single
 * pixels, once for a skeleton in the world and once for one on a UI canvas. Each fixture sets a
 * tiny screen on which a unit is a pixel, so the expected pixels follow from the rig's sizes by
 * plain arithmetic. Changes to the skeleton are read back by rendering again, while animation and
 * clicks need Step to run the frame loop first. The screen size and the sorting layers are global,
 * so they are set up anew for the tests that rely on them.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/tests/TestColors.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using namespace test_colors;

// Placed at its object's origin: "body" (10 x 10, red) on the root; "hand" (4 x 8, blue) on
// the arm bone, 8 units right and turned a quarter, so it lies 8 wide and 4 tall centred
// at (8, 0) and overlaps the body's right column; "glow" (additive green) and "lost" (a region
// no atlas has) start empty. "lift" raises the arm by 5.
constexpr const char* kRig = R"({
  "skeleton": {"width": 40, "height": 30},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 8, "rotation": 90}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body", "color": "ff0000ff"},
    {"name": "hand", "bone": "arm", "attachment": "hand", "color": "0000ffff"},
    {"name": "glow", "bone": "root", "blend": "additive"},
    {"name": "lost", "bone": "root"}
  ],
  "skins": {"default": {
    "body": {"body": {"path": "white", "width": 10, "height": 10}},
    "hand": {"hand": {"path": "white", "width": 4, "height": 8}},
    "glow": {"glow": {"path": "green", "width": 4, "height": 4, "x": -3}},
    "lost": {"lost": {"path": "nowhere", "width": 2, "height": 2}}
  }},
  "animations": {"lift": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 5}]}}}}
})";

// One 20 x 20 white face centred on the origin.
constexpr const char* kFace = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "face", "bone": "root", "attachment": "face"}],
  "skins": {"default": {"face": {"face": {"path": "white", "width": 20, "height": 20}}}}
})";

// One flat colour with point filtering: wherever the region is sampled the texel is exactly c, so
// tests can compare colours with EXPECT_EQ.
std::shared_ptr<Sprite> Solid(Color32 c)
{
    auto t = std::make_shared<Texture2D>(4, 4);
    t->SetFilterMode(FilterMode::Point);
    t->SetPixels32(std::vector<Color32>(16, c));
    return Sprite::Create(t, Rect(0, 0, 4, 4));
}

// Holds the regions "white" and "green" but not "nowhere", which the rig's "lost" slot asks for.
// White takes on the slot's colour unchanged when multiplied by it.
std::shared_ptr<SkeletonAtlas> Atlas()
{
    auto atlas = std::make_shared<SkeletonAtlas>();
    atlas->Add("white", Solid(Color32(255, 255, 255, 255)));
    atlas->Add("green", Solid(kGreen));
    return atlas;
}

// Half-transparent blends land between two bytes (255 * 0.5 = 127.5), so each colour channel may
// be off by one. Alpha is not compared.
bool Near(Color32 a, Color32 b)
{
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// A 40 x 30 screen where one world unit is one pixel and world (0, 0) is the bottom left.
class WorldSkeletonTest : public test::EngineTest {
protected:
    // The camera looks at (20, 15) with a half height of 15, so it sees 30 units over 30 pixels.
    // The layers are reset before the rig is made, so it starts from the default ones.
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(40, 30);
        SortingLayer::Reset();
        auto* camera = test::MakeMainCamera({20, 15, -10}, 15);
        camera->SetBackgroundColor(Color::Black());

        SceneObject* rig = SceneObject::Create("Rig");
        rig->GetTransform()->SetPosition({20, 15, 0});
        skeleton = rig->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(SkeletonData::FromJson(kRig, "rig"));
        skeleton->SetAtlas(Atlas());
        skeleton->Initialize();
        // A fatal failure here keeps the test body from running on a skeleton that did not load.
        ASSERT_TRUE(skeleton->IsValid());
    }
    // Drops the layers a test added, such as "Front", before the next test sees them.
    void TearDown() override
    {
        SortingLayer::Reset();
        EngineTest::TearDown();
    }
    // Renders a whole frame per call, so a change made just before shows without a Step. To read
    // many pixels of one state, keep the frame instead.
    Color32 At(int x, int y) { return SoftwareRenderer::Get().RenderFrame()->Texel(x, y); }

    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(WorldSkeletonTest, AttachmentsFollowTheirBonesSlotsAndDrawOrder)
{
    // The body spans pixels 15..24 x 10..19, the hand 24..31 x 13..16.
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(16, 11), kRed);
    // Column 30 is blue only because of the arm's quarter turn: unturned, the 4 wide hand centred
    // at x = 28 would cover columns 26..29.
    EXPECT_EQ(frame->Texel(30, 14), kBlue);
    EXPECT_EQ(frame->Texel(24, 14), kBlue) << "the later slot is on top";
    EXPECT_EQ(frame->Texel(25, 19), kBlack);
    EXPECT_EQ(frame->Texel(32, 14), kBlack);

    // Slot indices from back to front: the hand (1) now comes before the body (0), so the column
    // they share turns red.
    skeleton->GetSkeleton()->SetDrawOrder({1, 0, 2, 3});
    EXPECT_EQ(At(24, 14), kRed);
    EXPECT_EQ(At(30, 14), kBlue);
    skeleton->GetSkeleton()->SetDrawOrder({});

    // An empty name empties the slot, and the body shows where the hand covered it.
    ASSERT_TRUE(skeleton->GetSkeleton()->SetAttachment("hand", ""));
    EXPECT_EQ(At(30, 14), kBlack);
    EXPECT_EQ(At(24, 14), kRed);

    // The animation raises the arm in the frame loop; the object carries the whole rig.
    ASSERT_TRUE(skeleton->GetSkeleton()->SetAttachment("hand", "hand"));
    // The arm's offset is along its parent's axes, not its own turned ones: the hand's centre goes
    // from y = 15 to 20, so it covers rows 18..21 and leaves row 14.
    skeleton->GetAnimationState()->SetAnimation(0, "lift", false);
    Step(1);
    EXPECT_EQ(At(30, 19), kBlue);
    EXPECT_EQ(At(30, 14), kBlack);
    // Ten units to the left, the body covers columns 5..14.
    skeleton->GetTransform()->SetPosition({10, 15, 0});
    EXPECT_EQ(At(6, 11), kRed);
    EXPECT_EQ(At(16, 11), kBlack);

    // The skeleton's colour multiplies every slot's.
    skeleton->SetColor(Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(Near(At(6, 11), Color32(128, 0, 0, 255)));
    skeleton->SetEnabled(false);
    EXPECT_EQ(At(6, 11), kBlack);
}

TEST_F(WorldSkeletonTest, SlotBlendAndMissingImages)
{
    // The glow sits 3 left of the origin, over pixels 15..18 x 13..16 and so wholly on the body.
    // Drawn with normal blending it would show green there, not yellow.
    ASSERT_TRUE(skeleton->GetSkeleton()->SetAttachment("glow", "glow"));
    ASSERT_TRUE(skeleton->GetSkeleton()->SetAttachment("lost", "lost"));
    EXPECT_EQ(At(16, 14), kYellow) << "additive green over the red body";
    EXPECT_EQ(At(20, 15), kRed) << "the missing region leaves the body as it was";
    Step(2);
    // Rendered for its side effect, the pixel is ignored: after several renders the missing region
    // must still have been reported just once.
    At(0, 0);
    EXPECT_EQ(log->Count("has no image for region 'nowhere'"), 1);

    skeleton->SetAtlas(nullptr);
    EXPECT_EQ(At(16, 11), kBlack);
    EXPECT_EQ(log->Count("Skeleton 'rig' has no atlas"), 1);
}

// The sprite covers pixels 16..17 x 11..12, inside the red body, so the pixel at (16, 11) tells
// which of the two was drawn last.
TEST_F(WorldSkeletonTest, SkeletonsSortAmongSpritesByLayerAndOrder)
{
    SortingLayer::Add("Front");
    SceneObject* obj = SceneObject::Create("Sprite");
    obj->GetTransform()->SetPosition({16, 11, 0});
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetFilterMode(FilterMode::Point);
    t->SetPixels32(std::vector<Color32>(4, kGreen));
    // Pivot at the bottom left and one pixel per unit, so the sprite's corner lies on its object's
    // position.
    sprite->SetSprite(Sprite::Create(t, Rect(0, 0, 2, 2), {0, 0}, 1));
    sprite->SetSortingOrder(1);

    // Against the sprite's order 1 on the default layer: 0 goes under it, 2 over it, and "Front"
    // wins even with -5 because the layer counts before the order. An empty name means the default
    // layer, where order 1 is a tie.
    struct Case {
        const char* layer;
        int order;
        Color32 seen;
    } cases[] = {{"Default", 0, kGreen}, {"Default", 2, kRed}, {"Front", -5, kRed}, {"", 1, kGreen}};
    for (const Case& c : cases) {
        skeleton->SetSortingLayerName(c.layer);
        skeleton->SetSortingOrder(c.order);
        // Same layer, order and distance: the sprite, made later, draws last.
        EXPECT_EQ(At(16, 11), c.seen) << c.layer << " " << c.order;
    }
}

// Counts the clicks that reach its object. The count is never reset, so tests compare running
// totals.
class ClickCounter : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// An 80 x 60 screen with an overlay canvas at scale 1: a rect at the canvas centre with
// anchored position p covers screen pixels centred on (40 + p.x, 30 + p.y).
class SkeletonGraphicTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(80, 60);
        canvas = SceneObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }
    // Anchors and pivot are all at the middle, so `at` is the offset between the two centres.
    // Inside the fixture this name hides the engine's Rect type.
    static SceneObject* Rect(const char* name, SceneObject* parent, Vector2 at, Vector2 size)
    {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
        static_cast<RectTransform*>(obj->GetTransform())->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return obj;
    }
    static Image* MakeImage(const char* name, SceneObject* parent, Vector2 size, Color color)
    {
        auto* img = Rect(name, parent, {}, size)->AddComponent<Image>();
        img->SetColor(color);
        return img;
    }
    // A green 20 x 20 skeleton at the centre: pixels 30..49 x 20..39.
    SkeletonGraphic* MakeSkeleton(SceneObject* parent)
    {
        auto* g = Rect("Skeleton", parent, {}, {20, 20})->AddComponent<SkeletonGraphic>();
        g->SetSkeletonDataAsset(SkeletonData::FromJson(kFace, "face"));
        g->SetAtlas(Atlas());
        g->Initialize();
        // The face's region is white, so this colour is what shows.
        g->SetColor(Color::Green());
        return g;
    }
    Color32 At(int x, int y) { return SoftwareRenderer::Get().RenderFrame()->Texel(x, y); }

    SceneObject* canvas = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsInHierarchyOrderWithItsColour)
{
    // Covers pixels 28..51 x 18..41, a rim of two pixels around the skeleton, which the reads at
    // (29, 19) and (50, 30) hit.
    MakeImage("Before", canvas, {24, 24}, Color::Red());
    SkeletonGraphic* skeleton = MakeSkeleton(canvas);
    EXPECT_EQ(At(40, 30), kGreen) << "above the earlier sibling";
    EXPECT_EQ(At(29, 19), kRed);
    EXPECT_EQ(At(50, 30), kRed);

    skeleton->SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(At(30, 39), kBlue);
    // Covers pixels 38..41 x 28..31, so (36, 30) still shows the skeleton.
    MakeImage("After", canvas, {4, 4}, Color::Green());
    EXPECT_EQ(At(40, 30), kGreen) << "below the later sibling";
    EXPECT_EQ(At(36, 30), kBlue);
}

TEST_F(SkeletonGraphicTest, MasksAndGroupsAboveReachIt)
{
    // Each parent is 10 x 10 at the centre (pixels 35..44 x 25..34) over the 20 x 20 skeleton.
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> make;
        Color32 inside, outside;
    } cases[] = {
        {"rect mask", [](SceneObject* p) { p->AddComponent<RectMask2D>(); }, kGreen, kBlack},
        {"mask",
         [](SceneObject* p) {
             // The image gives the mask its shape; hidden, it adds no colour of its own.
             p->AddComponent<Image>();
             p->AddComponent<Mask>()->SetShowMaskGraphic(false);
         },
         kGreen, kBlack},
        {"canvas group", [](SceneObject* p) { p->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }, Color32(0, 128, 0, 255),
         Color32(0, 128, 0, 255)},
    };
    // Reads the centre, a skeleton pixel outside the parent, then the parent's last corner pixel
    // and the one diagonally past it, so an edge off by one is caught. A canvas group fades
    // without clipping, so its inside and outside are alike.
    for (const Case& c : cases) {
        SceneObject* parent = Rect(c.name, canvas, {}, {10, 10});
        c.make(parent);
        MakeSkeleton(parent);
        auto frame = SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(Near(frame->Texel(40, 30), c.inside)) << c.name;
        EXPECT_TRUE(Near(frame->Texel(32, 22), c.outside)) << c.name;
        EXPECT_TRUE(Near(frame->Texel(44, 34), c.inside)) << c.name;
        EXPECT_TRUE(Near(frame->Texel(45, 35), c.outside)) << c.name;
        // No frame is stepped between cases, so the parent must go at once or it would show in the
        // next case's render.
        Object::DestroyImmediate(parent);
    }
}

TEST_F(SkeletonGraphicTest, ReceivesClicksOnlyAsARaycastTarget)
{
    SceneObject* es = SceneObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    // Covers pixels 20..59 x 10..49, so (40, 30) lies on both objects and (55, 30) on this one
    // alone.
    Image* back = MakeImage("Back", canvas, {40, 40}, Color::Red());
    auto* behind = back->GetSceneObject()->AddComponent<ClickCounter>();
    SkeletonGraphic* skeleton = MakeSkeleton(canvas);
    auto* front = skeleton->GetSceneObject()->AddComponent<ClickCounter>();
    Step();

    InputSimulator::Tap({40, 30});
    Step(3);
    // The topmost target takes the click, and the sibling behind gets nothing.
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(behind->clicks, 0);

    // Still drawn, but the tap now passes through to the image behind.
    skeleton->SetRaycastTarget(false);
    InputSimulator::Tap({40, 30});
    Step(3);
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(behind->clicks, 1);

    // Its bounds are its rectangle: outside it the click reaches the image behind.
    skeleton->SetRaycastTarget(true);
    InputSimulator::Tap({55, 30});
    Step(3);
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(behind->clicks, 2);
}

} // namespace
} // namespace engine
