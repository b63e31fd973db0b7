/*
 * Renders small scenes into a 40 x 30 frame and checks single texels, or the number of texels of
 * one colour in an area. Because one world unit is one pixel, the expected coordinates follow
 * directly from where each sprite is placed. Most sprites are point filtered and plainly coloured,
 * so colours can be compared exactly and black means that nothing was drawn. A frame shows the
 * scene as it was when rendered, so tests that change a renderer or a mask render again before
 * checking.
 */
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/core/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/tests/TestColors.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace test_colors;

// A 40 x 30 screen where one world unit is one pixel and world (0, 0) is the bottom left.
class RenderSceneTest : public test::EngineTest {
protected:
    // The camera looks at (20, 15) with a half height of 15, so it sees y from 0 to 30 and, at
    // 40:30, x from 0 to 40.
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(40, 30);
        camera = test::MakeMainCamera({20, 15, -10}, 15);
        camera->SetBackgroundColor(Color::Black());
    }

    // With the default pivot the sprite's position is its bottom left corner: 10 x 10 placed at
    // (5, 5) covers pixels 5 to 14 both ways. Point filtering keeps the edges unblended, which the
    // exact counts rely on.
    static std::shared_ptr<Sprite> Solid(int w, int h, Color32 c, Vector2 pivot = {0, 0})
    {
        auto t = std::make_shared<Texture2D>(w, h);
        t->SetFilterMode(FilterMode::Point);
        t->SetPixels32(std::vector<Color32>(size_t(w * h), c));
        return Sprite::Create(t, Rect(0, 0, float(w), float(h)), pivot, 1);
    }

    // Returns the renderer so that a test can change it and render again. The camera is at z =
    // -10, so a larger z in `at` is farther away.
    SpriteRenderer* Place(const std::shared_ptr<Sprite>& s, Vector3 at, int order, const char* name = "Sprite")
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        auto* r = obj->AddComponent<SpriteRenderer>();
        r->SetSprite(s);
        r->SetSortingOrder(order);
        return r;
    }

    // Pixels of the frame that differ from `expected`, with their count.
    static int CountOf(const RenderTexture& frame, Color32 c, RectInt area)
    {
        // Counts the texels equal to `c`. The area's far edges are exclusive: {0, 10, 40, 5}
        // covers rows 10 to 14.
        int n = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x) n += frame.Texel(x, y) == c;
        return n;
    }

    // Set anew by SetUp for each test.
    Camera* camera = nullptr;
};

TEST_F(RenderSceneTest, OverlappingSpritesFollowTheirSortingOrder)
{
    SpriteRenderer* red = Place(Solid(10, 10, kRed), {5, 5, 0}, 1);
    SpriteRenderer* blue = Place(Solid(10, 10, kBlue), {10, 10, 0}, 0);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    ASSERT_EQ(frame->Width(), 40);
    // Red (order 1) covers blue where they meet: exactly its 10 x 10 square.
    EXPECT_EQ(CountOf(*frame, kRed, {0, 0, 40, 30}), 100);
    // Blue covers 10 to 19 both ways and red 5 to 14, so they share 5 x 5 = 25 pixels and 100 - 25
    // = 75 stay blue.
    EXPECT_EQ(CountOf(*frame, kBlue, {0, 0, 40, 30}), 75);
    EXPECT_EQ(frame->Texel(12, 12), kRed);
    // The next four checks pin the edges: 5 and 19 are the first and last covered pixels on the
    // diagonal, 4 and 20 are just outside.
    EXPECT_EQ(frame->Texel(4, 4), kBlack);
    EXPECT_EQ(frame->Texel(5, 5), kRed);
    EXPECT_EQ(frame->Texel(19, 19), kBlue);
    EXPECT_EQ(frame->Texel(20, 20), kBlack);

    blue->SetSortingOrder(2);
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(12, 12), kBlue);
    EXPECT_EQ(CountOf(*frame, kBlue, {0, 0, 40, 30}), 100);

    // A later sorting layer beats any order on an earlier one.
    SortingLayer::Add("Front");
    // Blue still has order 2 against red's 1, so only the layer can bring red back on top.
    red->SetSortingLayerName("Front");
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(12, 12), kRed);
    EXPECT_TRUE(red->IsVisible());
    // Sorting layers are shared by the whole process, so "Front" must not be left behind for later
    // tests.
    SortingLayer::Reset();
}

TEST_F(RenderSceneTest, SameOrderDrawsTheFartherSpriteFirst)
{
    Place(Solid(10, 10, kRed), {5, 5, 0}, 0);
    // Blue is 15 units from the camera and red 10, so blue goes first and red covers it. Blue is
    // also created last, so drawing in order of creation would leave blue on top and fail.
    Place(Solid(10, 10, kBlue), {10, 10, 5}, 0); // farther from the camera
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(12, 12), kRed);
}

TEST_F(RenderSceneTest, SlicedSpritesKeepTheirBorders)
{
    // 6 x 6: a green frame two texels wide around a white centre.
    auto t = std::make_shared<Texture2D>(6, 6);
    t->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) t->SetPixel(x, y, (x < 2 || x > 3 || y < 2 || y > 3) ? Color::Green() : Color::White());
    auto s = Sprite::Create(t, Rect(0, 0, 6, 6), {0, 0}, 1, 0, SpriteMeshType::FullRect, {2, 2, 2, 2});
    SpriteRenderer* r = Place(s, {3, 4, 0}, 0);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    // At one texel per unit the sprite now covers x 3 to 18 and y 4 to 13.
    r->SetSize({16, 10});
    auto frame = SoftwareRenderer::Get().RenderFrame();
    for (int y = 4; y < 14; ++y)
        for (int x = 3; x < 19; ++x) {
            // The borders stay two pixels wide, columns 3, 4, 17 and 18 and rows 4, 5, 12 and 13,
            // while the 2 x 2 centre is stretched to 12 x 6.
            bool border = x < 5 || x > 16 || y < 6 || y > 11;
            EXPECT_EQ(frame->Texel(x, y), border ? kGreen : kWhite) << x << "," << y;
        }
    EXPECT_EQ(frame->Texel(19, 13), kBlack);
    // The bounds follow the size that was set, not the 6 x 6 of the sprite.
    EXPECT_EQ(r->GetBounds().Size(), Vector3(16, 10, 0));
}

TEST_F(RenderSceneTest, TiledSpritesRepeatFromTheBottomLeft)
{
    // 2 x 2 checker, drawn tiled over 5 x 3: whole tiles from the corner, the last ones cut.
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetFilterMode(FilterMode::Point);
    t->SetPixels32({kRed, kBlue, kBlue, kRed});
    auto s = Sprite::Create(t, Rect(0, 0, 2, 2), {0, 0}, 1);
    SpriteRenderer* r = Place(s, {10, 10, 0}, 0);
    r->SetDrawMode(SpriteDrawMode::Tiled);
    r->SetSize({5, 3});
    auto frame = SoftwareRenderer::Get().RenderFrame();
    // Tiles start at (10, 10), where the sum 20 is even and the texel red. Five columns are two
    // tiles and a half, three rows one and a half: (14, 12) is texel (0, 0) of a cut tile, red
    // again.
    for (int y = 10; y < 13; ++y)
        for (int x = 10; x < 15; ++x) EXPECT_EQ(frame->Texel(x, y), ((x + y) % 2 == 0) ? kRed : kBlue) << x << "," << y;
    EXPECT_EQ(frame->Texel(15, 10), kBlack);
    EXPECT_EQ(frame->Texel(10, 13), kBlack);
}

TEST_F(RenderSceneTest, FlipTintAndRotationTransformTheQuad)
{
    auto t = std::make_shared<Texture2D>(2, 1);
    t->SetFilterMode(FilterMode::Point);
    t->SetPixel(0, 0, Color::White());
    t->SetPixel(1, 0, Color(0.5f, 0.5f, 0.5f, 1));
    // At 0.1 texels per unit, 2 x 1 texels become 20 x 10 units; the centred pivot puts them on x
    // 10 to 29 and y 10 to 19.
    auto s = Sprite::Create(t, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 0.1f); // 20 x 10 pixels on screen
    SpriteRenderer* r = Place(s, {20, 15, 0}, 0);
    r->SetFlipX(true);
    r->SetColor(Color(1, 0, 0, 1));
    auto frame = SoftwareRenderer::Get().RenderFrame();
    // The tint multiplies the texel: grey 0.5 times red 1 is 127.5 of 255, rounded to 128, while
    // green and blue drop to 0.
    EXPECT_EQ(frame->Texel(12, 15), Color32(128, 0, 0, 255)); // the grey half is on the left now
    EXPECT_EQ(frame->Texel(27, 15), kRed);

    r->SetFlipX(false);
    // A quarter turn takes the sprite's right side to the top. The flip is undone first, so the
    // white left half ends at the bottom, and the quad covers x 15 to 24 and y 5 to 24.
    r->GetTransform()->SetEulerAngles({0, 0, 90});
    frame = SoftwareRenderer::Get().RenderFrame();
    // Turned upright: 10 wide, 20 tall, the white half at the bottom.
    EXPECT_EQ(frame->Texel(20, 8), kRed);
    EXPECT_EQ(frame->Texel(20, 22), Color32(128, 0, 0, 255));
    // This pixel was covered before the turn.
    EXPECT_EQ(frame->Texel(12, 15), kBlack);
}

TEST_F(RenderSceneTest, SpriteMasksLimitInteractingSprites)
{
    auto maskSprite = Solid(10, 30, kWhite);
    SceneObject* m = SceneObject::Create("Mask");
    m->GetTransform()->SetPosition({0, 0, 0});
    m->AddComponent<SpriteMask>()->SetSprite(maskSprite);
    // The mask covers columns 0 to 9 and each sprite columns 0 to 19. Red keeps the left 10 x 5 =
    // 50 pixels and blue the right 50, while green sets no interaction and keeps all 100.
    SpriteRenderer* inside = Place(Solid(20, 5, kRed), {0, 0, 0}, 0);
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    SpriteRenderer* outside = Place(Solid(20, 5, kBlue), {0, 10, 0}, 0);
    outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    Place(Solid(20, 5, kGreen), {0, 20, 0}, 0);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(CountOf(*frame, kRed, {0, 0, 40, 5}), 50);
    EXPECT_EQ(frame->Texel(12, 2), kBlack);
    EXPECT_EQ(CountOf(*frame, kBlue, {0, 10, 40, 5}), 50);
    EXPECT_EQ(frame->Texel(5, 12), kBlack);
    EXPECT_EQ(CountOf(*frame, kGreen, {0, 20, 40, 5}), 100);
}

// Two overlapping cards, each a mask with a picture in the mask's range: each picture shows
// through its own mask only, not through its neighbour's; a mask whose range leaves a picture
// out does not show it at all.
TEST_F(RenderSceneTest, AMaskWithARangeClipsOnlyTheSpritesInIt)
{
    SceneObject* a = SceneObject::Create("MaskA");
    auto* maskA = a->AddComponent<SpriteMask>();
    maskA->SetSprite(Solid(20, 10, kWhite));
    // The first number is the front order, which is included, and the second the back order, which
    // is not: this mask clips order 15 but not 13. The other mask clips 13, so the two ranges meet
    // without sharing an order.
    maskA->SetRange(15, 13);
    SceneObject* b = SceneObject::Create("MaskB");
    b->GetTransform()->SetPosition({10, 0, 0});
    auto* maskB = b->AddComponent<SpriteMask>();
    maskB->SetSprite(Solid(20, 10, kWhite));
    maskB->SetRange(13, 11);
    Place(Solid(40, 10, kRed), {0, 0, 0}, 15)->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Place(Solid(40, 10, kBlue), {0, 0, 0}, 13)->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(CountOf(*frame, kRed, {0, 0, 40, 10}), 200) << "the upper picture inside its own mask only";
    // Blue shows through its mask on columns 10 to 29, but red, with the higher order, covers 10
    // to 19. That leaves 10 columns of 10 rows.
    EXPECT_EQ(CountOf(*frame, kBlue, {20, 0, 20, 10}), 100) << "the lower one where only its mask is";
    EXPECT_EQ(frame->Texel(25, 5), kBlue);
    EXPECT_EQ(frame->Texel(35, 5), kBlack);

    // No mask holds order 15 any more, so red, visible only inside a mask, disappears. Blue is
    // then uncovered over its whole mask, 20 x 10 = 200.
    maskA->SetRange(120, 117);
    EXPECT_FALSE(maskA->Clips(15));
    EXPECT_TRUE(maskA->Clips(120));
    EXPECT_FALSE(maskA->Clips(117));
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(CountOf(*frame, kRed, {0, 0, 40, 10}), 0);
    EXPECT_EQ(CountOf(*frame, kBlue, {0, 0, 40, 10}), 200);
}

TEST_F(RenderSceneTest, CamerasDrawByDepthIntoTheirViewportsAndTargets)
{
    Place(Solid(40, 30, kRed), {0, 0, 0}, 0);
    SceneObject* obj = SceneObject::Create("Overlay Camera");
    obj->GetTransform()->SetPosition({20, 15, -10});
    obj->SetLayer(0);
    auto* second = obj->AddComponent<Camera>();
    second->SetOrthographicSize(15);
    second->SetDepth(1);
    // The right half of the screen, columns 20 to 39. The camera draws after the main one and sees
    // no sprite, so the blue there is its background cleared over the red.
    second->SetViewportRect(Rect(0.5f, 0, 0.5f, 1));
    second->SetBackgroundColor(Color::Blue());
    second->SetCullingMask(1 << 3); // sees nothing of layer 0
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(10, 10), kRed);
    EXPECT_EQ(frame->Texel(30, 10), kBlue);

    auto target = std::make_shared<RenderTexture>(20, 15);
    camera->SetTargetTexture(target);
    // Draws this one camera straight into its target, without RenderFrame. The target has the
    // screen's 4:3 shape at half the size, so texel (5, 5) shows the world around (10, 10), inside
    // the red sprite.
    camera->Render();
    EXPECT_EQ(target->Texel(5, 5), kRed);
}

TEST_F(RenderSceneTest, MeshesAndLinesDraw)
{
    SceneObject* q = SceneObject::Create("Quad");
    q->GetTransform()->SetPosition({10, 10, 0});
    // The quad is centred on its position, so it covers 6 to 13 both ways and each of the four
    // texels fills 4 x 4 pixels. Pixels 7 and 12 lie well within them.
    q->GetTransform()->SetLocalScale({8, 8, 1});
    q->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
    auto* mr = q->AddComponent<MeshRenderer>();
    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->SetFilterMode(FilterMode::Point);
    // Texels go row by row from the bottom: red and green below, blue and white above.
    tex->SetPixels32({kRed, kGreen, kBlue, kWhite});
    mr->GetMaterial()->SetMainTexture(tex);
    SceneObject* l = SceneObject::Create("Line");
    auto* line = l->AddComponent<LineRenderer>();
    line->SetPositions({{25, 5, 0}, {35, 5, 0}, {35, 25, 0}});
    line->SetStartWidth(2);
    line->SetEndWidth(2);
    line->SetStartColor(Color::Green());
    line->SetEndColor(Color::Green());
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(7, 7), kRed);     // uv (0,0) corner
    EXPECT_EQ(frame->Texel(12, 7), kGreen);  // uv (1,0)
    EXPECT_EQ(frame->Texel(7, 12), kBlue);
    EXPECT_EQ(frame->Texel(12, 12), kWhite);
    EXPECT_EQ(frame->Texel(30, 5), kGreen);
    EXPECT_EQ(frame->Texel(35, 15), kGreen);
    // Between the two arms of the bend: the line is a stroke along its points, not a filled shape.
    EXPECT_EQ(frame->Texel(30, 15), kBlack);
}

TEST_F(RenderSceneTest, TextDrawsWithTheBundledFont)
{
    auto font = Font::Default();
    ASSERT_TRUE(font);
    EXPECT_GT(font->MeasureWidth("Hello", 16), font->MeasureWidth("Hi", 16));
    // Nothing is placed in the scene, so this is a plain black frame to draw text on. The
    // rasterizer below is not batching, so its draws reach the frame without a Flush.
    auto frame = SoftwareRenderer::Get().RenderFrame();
    Rasterizer raster(*frame);
    RasterState state;
    float end = font->DrawLine(raster, "Hi", {2, 10}, 16, Color::White(), state);
    // DrawLine returns where the pen stopped, which must agree with the measured width from the
    // start at x = 2, to within a pixel.
    EXPECT_NEAR(end, 2 + font->MeasureWidth("Hi", 16), 1.0f);
    // Glyph coverage lands between the baseline and the ascender, and nowhere left of the pen.
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (frame->Texel(x, y).r > 128) {
                ++lit;
                EXPECT_GE(x, 2);
                EXPECT_GE(y, 10);
                EXPECT_LT(y, 10 + int(font->Ascent(16)) + 1);
            }
    // The limits above also hold for an empty frame; this makes sure that glyphs were drawn.
    EXPECT_GT(lit, 20);
}

TEST_F(RenderSceneTest, ScreenshotsAreWrittenAsPng)
{
    Place(Solid(10, 10, kRed), {0, 0, 0}, 0);
    auto path = dataDir / "shots" / "frame.png";
    // No frame has been rendered in this test before the save.
    ASSERT_TRUE(SoftwareRenderer::Get().SaveScreenshot(path));
    auto bytes = Files::Read(path);
    ASSERT_TRUE(bytes);
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(bytes->data(), bytes->size()));
    EXPECT_EQ(back.Width(), 40);
    // PNG loses nothing, so colours must match exactly. The two opposite corners also catch a
    // picture saved upside down, which would have black at (0, 0).
    EXPECT_EQ(back.Texel(0, 0), kRed);
    EXPECT_EQ(back.Texel(39, 29), kBlack);
}

} // namespace
} // namespace engine

#include "engine/render/Window.h"

namespace engine {
namespace {

TEST_F(RenderSceneTest, WithoutADisplayTheWindowStaysShutAndFramesStillRender)
{
    // Either variable being set, even to an empty value, skips the test, since a window might then
    // open.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is there";
    EXPECT_FALSE(Window::Open("test", 40, 30));
    EXPECT_FALSE(Window::IsOpen());
    EXPECT_TRUE(log->Contains("headless"));
    EXPECT_FALSE(SoftwareRenderer::Get().RenderEveryFrame());
    // Rendering on each step is off until asked for, as the check above shows. With it on, two
    // steps must give two frames, and nothing earlier in this test renders one.
    SoftwareRenderer::Get().SetRenderEveryFrame(true);
    Step(2);
    EXPECT_EQ(SoftwareRenderer::Get().FramesRendered(), 2);
}

} // namespace
} // namespace engine
