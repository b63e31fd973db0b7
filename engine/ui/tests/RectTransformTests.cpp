/*
 * Sets anchors, pivots, offsets and scales on rectangles and checks where their corners land, and
 * in the other direction which rectangle a screen point falls in. The expected numbers are worked
 * out for a screen of 1000 by 800, where the world units of an overlay canvas are screen pixels
 * with the origin at the lower left. Place and ExpectPlaced carry one table of placements through
 * a full-size, a resized and a scaled canvas. The camera test instead sends points through a pair
 * of fake projection functions, which it installs and clears again.
 */
#include "UiTestHelpers.h"

#include "engine/input/ScreenProjection.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

using namespace engine;

namespace {

class RectTransformTest : public test::UiTest {};

// Anchors are fractions of the parent, and sizeDelta is added to the span between them. "stretch"
// spans the whole canvas with sizeDelta -20, -40 and so measures 980 by 760; where both anchors
// coincide, sizeDelta is the size itself.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// Screen-space lower-left corner and size, in pixels.
struct Expected {
    Vector2 lowerLeft, size;
};

// The arrays of expected values in the tests match this table by index, so an entry added or moved
// here has to be added or moved in each of them.
const Placement kPlacements[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
    {"topLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100}},
    {"bottomRight", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 60}},
    {"rowStretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {-100, 80}},
    {"pivotCorner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}},
};

// Corner 0 is the lower left and corner 2 the upper right, so their difference is the size as long
// as the rectangle isn't rotated.
void ExpectPlaced(RectTransform* rt, Expected e, const char* name)
{
    auto c = rt->WorldCorners();
    EXPECT_NEAR(c[0].x, e.lowerLeft.x, 1e-3) << name;
    EXPECT_NEAR(c[0].y, e.lowerLeft.y, 1e-3) << name;
    EXPECT_NEAR(c[2].x - c[0].x, e.size.x, 1e-3) << name;
    EXPECT_NEAR(c[2].y - c[0].y, e.size.y, 1e-3) << name;
}

std::vector<RectTransform*> Place(SceneObject* canvas)
{
    std::vector<RectTransform*> out;
    for (auto& p : kPlacements) {
        // The cast holds because CreateWith<RectTransform> gives the object a RectTransform as its
        // transform.
        auto* rt = static_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(p.name, canvas->GetTransform())->GetTransform());
        rt->SetAll(p.anchorMin, p.anchorMax, p.pivot, p.anchoredPosition, p.sizeDelta);
        out.push_back(rt);
    }
    return out;
}

TEST_F(RectTransformTest, AnchorsAndPivotsFollowAResizedCanvas)
{
    SceneObject* canvas = MakeCanvas();
    auto rects = Place(canvas);
    // "topLeft", for example, hangs from (0, 800): its top is at 800 - 20 = 780 and its lower edge
    // 100 below, at 680. "bottomRight" ends 5 short of x 1000, so it starts at 995 - 50 = 945.
    const Expected full[] = {{{450, 375}, {100, 50}}, {{10, 20}, {980, 760}}, {{10, 680}, {200, 100}},
                             {{945, 5}, {50, 60}},    {{50, 460}, {900, 80}}, {{500, 400}, {100, 100}}};
    for (size_t i = 0; i < rects.size(); ++i) ExpectPlaced(rects[i], full[i], kPlacements[i].name);

    Screen::SetResolution(500, 400);
    // Brings the canvas to the new resolution without running a frame, so the corners can be read
    // on the next lines.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectOf(canvas)->GetRect().Size(), Vector2(500, 400));
    // Only the stretched sizes shrink with the canvas. "centre" stays 100 by 50 and just moves,
    // while "rowStretch" goes from 900 to 500 - 100 = 400 wide.
    const Expected half[] = {{{200, 175}, {100, 50}}, {{10, 20}, {480, 360}}, {{10, 280}, {200, 100}},
                             {{445, 5}, {50, 60}},    {{50, 260}, {400, 80}}, {{250, 200}, {100, 100}}};
    for (size_t i = 0; i < rects.size(); ++i) ExpectPlaced(rects[i], half[i], kPlacements[i].name);

    // The frame loop notices a resize by itself.
    Screen::SetResolution(1000, 800);
    Step();
    // Back at the first resolution the first numbers must return exactly, with nothing carried
    // over from the smaller screen.
    for (size_t i = 0; i < rects.size(); ++i) ExpectPlaced(rects[i], full[i], kPlacements[i].name);
}

TEST_F(RectTransformTest, AnchorsAndPivotsUnderAScaledCanvas)
{
    SceneObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Both directions give the same factor, 1000 / 500 and 800 / 400, so the match mode plays no
    // part here.
    scaler->SetReferenceResolution({500, 400});
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    EXPECT_EQ(RectOf(canvas)->GetRect().Size(), Vector2(500, 400));
    auto rects = Place(canvas);
    // Each placement is worked out on a canvas of 500 by 400 units and then doubled. "centre"
    // starts at (200, 175) with size 100 by 50 in units, which makes (400, 350) and 200 by 100 in
    // pixels.
    const Expected scaled[] = {{{400, 350}, {200, 100}}, {{20, 40}, {960, 720}}, {{20, 560}, {400, 200}},
                               {{890, 10}, {100, 120}},  {{100, 520}, {800, 160}}, {{500, 400}, {200, 200}}};
    for (size_t i = 0; i < rects.size(); ++i) ExpectPlaced(rects[i], scaled[i], kPlacements[i].name);
}

TEST_F(RectTransformTest, CanvasScalerFactors)
{
    struct Case {
        CanvasScaler::ScaleMode mode;
        Vector2 reference;
        CanvasScaler::ScreenMatchMode match;
        float weight;
        float expected;
    };
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // Against a reference of 1000 by 400 the width asks for factor 1 and the height for 2. Weight
    // 0 takes the width's and weight 1 the height's; halfway gives the square root of 2, about
    // 1.414, and not the plain average 1.5. Expand takes the smaller factor and Shrink the larger.
    const Case cases[] = {
        {M::ScaleWithScreenSize, {500, 400}, S::MatchWidthOrHeight, 0, 2},
        {M::ScaleWithScreenSize, {1000, 400}, S::MatchWidthOrHeight, 0, 1},
        {M::ScaleWithScreenSize, {1000, 400}, S::MatchWidthOrHeight, 1, 2},
        {M::ScaleWithScreenSize, {1000, 400}, S::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {M::ScaleWithScreenSize, {1000, 400}, S::Expand, 0, 1},
        {M::ScaleWithScreenSize, {1000, 400}, S::Shrink, 0, 2},
    };
    SceneObject* canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    for (auto& c : cases) {
        scaler->SetUiScaleMode(c.mode);
        scaler->SetReferenceResolution(c.reference);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        // The factor is read right after the setters, with no frame between.
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.expected, 1e-4);
    }
    scaler->SetUiScaleMode(M::ConstantPixelSize);
    scaler->SetScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.5f);
    // There are 72 points to the inch, so 144 dots per inch give two pixels to a point.
    Screen::SetDpi(144);
    scaler->SetUiScaleMode(M::ConstantPhysicalSize);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f); // points
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition)
{
    SceneObject* canvas = MakeCanvas();
    RectTransform* rt = RectOf(MakeRect("R", canvas, {10, 20}));
    rt->SetPosition({600, 450, 0}); // world = screen pixels on an overlay canvas
    // The anchors are at the canvas centre (500, 400), so world (600, 450) is 100 right of it and
    // 50 above.
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(100, 50));
    rt->SetLocalPosition({-10, 0, 3});
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(-10, 0));
    // Depth isn't part of the two-dimensional anchored position and is read through the 3D one.
    EXPECT_FLOAT_EQ(rt->AnchoredPosition3D().z, 3);

    // Re-parenting keeps the world position.
    RectTransform* other = RectOf(MakeRect("Other", canvas, {200, 0}, {300, 300}));
    Vector3 before = rt->Position();
    // The rectangle is at world x 490 and its new parent's centre at 700. Keeping the world
    // position therefore means an anchored x of 490 - 700 = -210.
    rt->SetParent(other, true);
    EXPECT_NEAR(rt->Position().x, before.x, 1e-3);
    EXPECT_NEAR(rt->Position().y, before.y, 1e-3);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(-210, 0));
}

TEST_F(RectTransformTest, OffsetsInsetsAndSizesWithAnchors)
{
    SceneObject* canvas = MakeCanvas();
    RectTransform* rt = RectOf(MakeRect("R", canvas));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    // The upper offset is measured from the upper-right anchor, so negative values move the edge
    // inwards: the width is 1000 - 10 - 30 = 960 and the height 800 - 20 - 40 = 740.
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->GetRect().Size(), Vector2(960, 740));
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
    ExpectPlaced(rt, {{10, 20}, {960, 740}}, "offsets");

    // The anchors stay stretched across 1000, so a width of 500 has to be stored as a sizeDelta of
    // 500 - 1000 = -500.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->GetRect().width, 500);
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, -500);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 60);
    auto c = rt->WorldCorners();
    // Corner 1 is the upper left: 15 below the canvas top at 800 gives 785.
    EXPECT_NEAR(c[1].y, 785, 1e-3);
    EXPECT_NEAR(c[1].y - c[0].y, 60, 1e-3);
}

TEST_F(RectTransformTest, ScreenPointsAgainstRectangles)
{
    SceneObject* canvas = MakeCanvas();
    // Spans x 500..700 and y 350..450, with the pivot in the middle at (600, 400). Local points
    // are measured from there, so (650, 420) becomes (50, 20).
    RectTransform* rt = RectOf(MakeRect("R", canvas, {100, 0}, {200, 100}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {650, 420}, nullptr, local));
    EXPECT_EQ(local, Vector2(50, 20));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {699, 449}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {701, 449}));
    // Padding narrows the hit area; negative padding widens it.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {695, 420}, nullptr, {0, 0, 10, 0}));
    // The third padding value belongs to the right edge at 700: 10 pulls it in to 690, which
    // leaves out 695, and -10 pushes it out to 710, which takes in 705.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {705, 420}, nullptr, {0, 0, -10, 0}));
    // Scaled and rotated rectangles map through their transform.
    rt->SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the rectangle's own x axis points up the screen, so a point 50 above
    // the pivot has local x 50 and y 0.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {600, 450}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // A rectangle scaled flat in depth (a pulse to z 0) is still hit in its plane.
    rt->SetLocalEulerAngles({0, 0, 0});
    // With a z scale of 0 the full matrix has no inverse, yet x and y must still map back: (700,
    // 440) is 100, 40 from the pivot, and halved gives 50, 20.
    rt->SetLocalScale({2, 2, 0});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {700, 440}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    // Doubled, the rectangle spans x 400..800 and y 300..500.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {790, 490}));
    // Scaled to nothing (a pop-up shrunk away), it covers no point at all.
    rt->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {640, 400}));
    // Shrunk to nothing across only (a card turned edge-on by its x scale), likewise, anywhere.
    for (Vector3 scale : {Vector3{0, 1, 1}, Vector3{1, 0, 1}})
        for (Vector2 point : {Vector2{650, 420}, Vector2{10, 10}, Vector2{1200, 700}}) {
            // Each flat scale is tried with a point within the unscaled rectangle, one far from it
            // and one beyond the screen's right edge, since a collapsed rectangle mustn't match
            // anywhere.
            rt->SetLocalScale(scale);
            EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, point)) << scale.x << "," << point.x;
        }
}

// A camera 100 pixels per world unit, centred on the world origin.
bool FakeWorldToScreen(const Component*, Vector3 w, Vector3& s)
{
    s = {w.x * 100 + 500, w.y * 100 + 400, w.z};
    return true;
}
// The exact inverse of FakeWorldToScreen, with depth passed through unchanged both ways, so a
// point sent there and back returns to itself.
bool FakeScreenToWorld(const Component*, Vector3 s, Vector3& w)
{
    w = {(s.x - 500) / 100, (s.y - 400) / 100, s.z};
    return true;
}

TEST_F(RectTransformTest, CameraCanvasFillsTheCameraView)
{
    // The two functions are set for the whole program and not for one canvas, which is why the
    // test clears them at its end.
    ScreenProjection::SetWorldToScreen(FakeWorldToScreen);
    ScreenProjection::SetScreenToWorld(FakeScreenToWorld);
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<EventSystem>(); // any component stands in for a camera here
    SceneObject* canvas = MakeCanvas();
    auto* c = canvas->GetComponent<Canvas>();
    c->SetRenderMode(RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(camera);
    // The canvas is to lie 5 in front of the camera, which shows up as the corners' z.
    c->SetPlaneDistance(5);
    RectTransform* rt = RectOf(MakeRect("R", canvas, {100, 0}, {200, 100}));
    auto corners = rt->WorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-4); // 500 + 100 - 100 pixels is world x 0
    EXPECT_NEAR(corners[2].x, 2, 1e-4);
    EXPECT_NEAR(corners[0].z, 5, 1e-4);
    Vector2 p;
    // Goes the other way: the centre at world x 1 comes back through the fake projection as 1 *
    // 100 + 500 = 600.
    ASSERT_TRUE(InputSimulator::ScreenPointOf("R", p));
    EXPECT_NEAR(p.x, 600, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    // In pixels the rectangle still spans x 500..700. The camera is passed along because the
    // screen point must first be taken into the world, where the corners lie at 0 and 2.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {690, 440}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {710, 440}, camera));
    ScreenProjection::SetWorldToScreen(nullptr);
    ScreenProjection::SetScreenToWorld(nullptr);
}

TEST_F(RectTransformTest, NamedObjectCentresForTheSimulator)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = MakeRect("Panel", canvas, {-100, 50}, {300, 200});
    MakeRect("Button", panel, {10, -10}, {50, 50});
    Vector2 p;
    ASSERT_TRUE(InputSimulator::ScreenPointOf("Canvas/Panel/Button", p));
    // Offsets add up along the path from the screen centre: x is 500 - 100 + 10 = 410 and y is 400
    // + 50 - 10 = 440.
    EXPECT_EQ(p, Vector2(410, 440));
}

} // namespace
