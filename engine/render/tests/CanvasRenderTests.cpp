#include "engine/testing/TreePaths.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/tests/TestColors.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {
namespace {

using namespace test_colors;

// An 80 x 60 screen with an overlay canvas at scale 1: a rect at the canvas centre with
// anchored position p covers screen pixels centred on (40 + p.x, 30 + p.y).
class CanvasRenderTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(80, 60);
        SortingLayer::Reset();
        camera = test::MakeMainCamera({40, 30, -10}, 30); // one world unit per pixel, world (0, 0) bottom left
        camera->SetBackgroundColor(Color::Black());
        canvas = MakeCanvas("Canvas", 0);
    }

    SceneObject* MakeCanvas(const char* name, int order)
    {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>(name);
        obj->AddComponent<Canvas>()->SetSortingOrder(order);
        return obj;
    }
    // A mask sprite opaque on its left half only.
    static std::shared_ptr<Sprite> LeftHalfOpaque()
    {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->SetFilterMode(FilterMode::Point);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) t->SetPixel(x, y, x < 2 ? Color::White() : Color::Clear());
        return Sprite::Create(t, engine::Rect(0, 0, 4, 4));
    }
    static RectTransform* RectOf(SceneObject* obj) { return static_cast<RectTransform*>(obj->GetTransform()); }
    static SceneObject* Rect(const char* name, SceneObject* parent, Vector2 at, Vector2 size)
    {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
        RectOf(obj)->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return obj;
    }
    static Image* MakeImage(const char* name, SceneObject* parent, Vector2 at, Vector2 size, Color color,
                            std::shared_ptr<Sprite> sprite = nullptr)
    {
        auto* img = Rect(name, parent, at, size)->AddComponent<Image>();
        img->SetColor(color);
        if (sprite) img->SetSprite(sprite);
        return img;
    }
    static std::shared_ptr<Sprite> Framed(Color32 frame, Color32 centre)
    {
        auto t = std::make_shared<Texture2D>(6, 6);
        t->SetFilterMode(FilterMode::Point);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) t->SetPixel(x, y, (x < 2 || x > 3 || y < 2 || y > 3) ? frame : centre);
        return Sprite::Create(t, engine::Rect(0, 0, 6, 6), {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect, {2, 2, 2, 2});
    }
    static std::shared_ptr<Sprite> Solid(int w, int h, Color32 c, float ppu = 1)
    {
        auto t = std::make_shared<Texture2D>(w, h);
        t->SetFilterMode(FilterMode::Point);
        t->SetPixels32(std::vector<Color32>(size_t(w * h), c));
        return Sprite::Create(t, engine::Rect(0, 0, float(w), float(h)), {0, 0}, ppu);
    }
    // Compares a frame with the stored picture `name`.png; writes it when there is none yet (a
    // failure under CI).
    static void ExpectLikeGolden(const RenderTexture& frame, const std::string& name)
    {
        Texture2D shot(frame.Width(), frame.Height());
        shot.CopyFrom(frame);
        std::filesystem::path golden = engine::testing::SourceDir() / ("engine/render/tests/golden/" + name + ".png");
        auto expected = Files::Read(golden);
        if (!expected) {
            // CI's tree is thrown away after the run: there a missing picture is a failure.
            if (engine::testing::UnderCi()) {
                FAIL() << "no expected picture " << golden << ": run the test outside CI to write it, check it by eye and commit it";
            }
            auto png = shot.EncodeToPNG();
            Files::WriteAtomic(golden, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
            GTEST_SKIP() << "wrote the expected picture " << golden << "; check it by eye and commit it";
        }
        Texture2D want(1, 1);
        ASSERT_TRUE(want.LoadImage(expected->data(), expected->size()));
        ASSERT_EQ(want.Width(), shot.Width());
        int differing = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) differing += !(want.Texel(x, y) == shot.Texel(x, y));
        if (differing) {
            auto png = shot.EncodeToPNG();
            auto out = engine::testing::BinaryDir() / (name + ".actual.png");
            Files::WriteAtomic(out, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
            ADD_FAILURE() << differing << " pixels differ from " << golden << "; the frame is in " << out;
        }
    }
    static int Count(const RenderTexture& f, Color32 c)
    {
        int n = 0;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x) n += f.Texel(x, y) == c;
        return n;
    }

    Camera* camera = nullptr;
    SceneObject* canvas = nullptr;
};

TEST_F(CanvasRenderTest, SlicedImagesKeepTheirBorderOverTheWorld)
{
    SceneObject* world = SceneObject::Create("Sprite");
    world->AddComponent<SpriteRenderer>()->SetSprite(Solid(80, 60, kRed));
    Image* img = MakeImage("Panel", canvas, {0, 0}, {20, 12}, Color::White(), Framed(kGreen, kWhite));
    img->SetType(Image::Type::Sliced);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    // The panel spans pixels 30..49 x 24..35 with a two-pixel frame.
    for (int y = 20; y < 40; ++y)
        for (int x = 26; x < 54; ++x) {
            bool inside = x >= 30 && x < 50 && y >= 24 && y < 36;
            bool border = inside && (x < 32 || x >= 48 || y < 26 || y >= 34);
            Color32 want = !inside ? kRed : (border ? kGreen : kWhite);
            EXPECT_EQ(frame->Texel(x, y), want) << x << "," << y;
        }
}

TEST_F(CanvasRenderTest, CanvasesDrawByTheirOrderAndGroupsFadeTheirChildren)
{
    MakeImage("Low", canvas, {-5, 0}, {20, 20}, Color::Red());
    SceneObject* top = MakeCanvas("Top", 5);
    MakeImage("High", top, {5, 0}, {20, 20}, Color::Blue());
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(40, 30), kBlue);
    EXPECT_EQ(frame->Texel(32, 30), kRed);
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(40, 30), kRed);

    SceneObject* group = Rect("Group", canvas, {20, 20}, {10, 10});
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Faded", group, {0, 0}, {10, 10}, Color::White());
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(60, 50), Color32(128, 128, 128, 255));
    // A disabled canvas hides its elements.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(60, 50), kBlack);
    EXPECT_EQ(frame->Texel(40, 30), kBlue);
}

TEST_F(CanvasRenderTest, MasksClipChildrenToTheirShape)
{
    auto half = LeftHalfOpaque();
    Image* maskImage = MakeImage("Mask", canvas, {0, 0}, {20, 20}, Color::White(), half);
    maskImage->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Inside", maskImage->GetSceneObject(), {0, 0}, {40, 40}, Color::Red());
    MakeImage("After", canvas, {30, 0}, {4, 4}, Color::Green()); // outside the mask: unaffected
    auto frame = SoftwareRenderer::Get().RenderFrame();
    // Red only in the left half of the mask's 20 x 20 square (x 30..39, y 20..39).
    EXPECT_EQ(Count(*frame, kRed), 200);
    EXPECT_EQ(frame->Texel(35, 30), kRed);
    EXPECT_EQ(frame->Texel(45, 30), kBlack);
    EXPECT_EQ(frame->Texel(25, 30), kBlack);
    EXPECT_EQ(frame->Texel(70, 30), kGreen);

    // A rect mask clips by its rectangle.
    SceneObject* clip = Rect("Clip", canvas, {-30, -20}, {10, 10});
    clip->AddComponent<RectMask2D>();
    MakeImage("Clipped", clip, {0, 0}, {30, 30}, Color::Blue());
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(Count(*frame, kBlue), 100);
}

// A mask inside a mask shows its children where both shapes are; a later mask over the same
// pixels finds the stencil lowered again, in this frame and the next.
TEST_F(CanvasRenderTest, NestedAndOverlappingMasksKeepToTheirOwnShapes)
{
    auto half = LeftHalfOpaque();
    // The outer mask keeps x 30..39, y 20..39; the inner square x 35..54, y 25..44.
    Image* outer = MakeImage("Outer", canvas, {0, 0}, {20, 20}, Color::White(), half);
    outer->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Image* inner = MakeImage("Inner", outer->GetSceneObject(), {5, 5}, {20, 20}, Color::White());
    inner->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Both", inner->GetSceneObject(), {0, 0}, {60, 60}, Color::Red());
    // A sibling keeping x 38..47, y 20..39, drawn over the red.
    Image* next = MakeImage("Next", canvas, {8, 0}, {20, 20}, Color::White(), half);
    next->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("Own", next->GetSceneObject(), {0, 0}, {60, 60}, Color::Green());
    for (int frameNo = 0; frameNo < 2; ++frameNo) {
        auto frame = SoftwareRenderer::Get().RenderFrame();
        EXPECT_EQ(Count(*frame, kRed), 5 * 15 - 2 * 15) << frameNo; // x 35..37 red, 38..39 green
        EXPECT_EQ(Count(*frame, kGreen), 200) << frameNo;
        EXPECT_EQ(frame->Texel(36, 30), kRed);
        EXPECT_EQ(frame->Texel(36, 42), kBlack);
        EXPECT_EQ(frame->Texel(33, 30), kBlack);
        EXPECT_EQ(frame->Texel(47, 20), kGreen);
        EXPECT_EQ(frame->Texel(48, 30), kBlack);
    }
}

TEST_F(CanvasRenderTest, FilledImagesAndShapesCoverTheirShare)
{
    Image* bar = MakeImage("Bar", canvas, {0, 20}, {40, 4}, Color::Green());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Image* pie = MakeImage("Pie", canvas, {-20, -10}, {20, 20}, Color::Red());
    pie->SetType(Image::Type::Filled);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillAmount(0.5f);
    auto* box = Rect("Box", canvas, {20, -10}, {20, 20})->AddComponent<RectangleShape>();
    box->SetColor(Color::Blue());
    box->SetOutlineEnabled(true);
    box->SetOutlineColor(Color::White());
    box->SetOutlineWidth(2);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(Count(*frame, kGreen), 40);
    EXPECT_EQ(frame->Texel(20, 50), kGreen);
    EXPECT_EQ(frame->Texel(31, 50), kBlack);
    // Half a disc of the square: about half of its 400 pixels.
    int red = Count(*frame, kRed);
    EXPECT_GT(red, 180);
    EXPECT_LT(red, 220);
    EXPECT_EQ(frame->Texel(60, 20), kBlue);
    EXPECT_EQ(frame->Texel(51, 20), kWhite);
    EXPECT_EQ(Count(*frame, kWhite), 20 * 20 - 16 * 16);
}

TEST_F(CanvasRenderTest, TextDrawsInsideItsRectangleInItsColour)
{
    auto* text = Rect("Label", canvas, {0, 0}, {60, 20})->AddComponent<Text>();
    text->SetText("Hi <color=#00FF00>go</color>");
    text->SetFontSize(14);
    text->SetColor(Color::White());
    auto frame = SoftwareRenderer::Get().RenderFrame();
    int white = 0, green = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            Color32 c = frame->Texel(x, y);
            if (c.r > 200 && c.g > 200) ++white;
            if (c.g > 200 && c.r < 60) ++green;
            if (c.r > 60 || c.g > 60) {
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 70);
                EXPECT_GE(y, 20);
                EXPECT_LT(y, 40);
            }
        }
    EXPECT_GT(white, 15);
    EXPECT_GT(green, 15);
}

// A line break ends a line and draws nothing: the first line of "Ta\nb" is the pixels of
// "Ta" alone, with no replacement mark after it; tabs and carriage returns neither.
TEST_F(CanvasRenderTest, LineBreaksAndOtherWhiteSpaceDrawNoGlyph)
{
    auto* text = Rect("Label", canvas, {0, 0}, {76, 56})->AddComponent<Text>();
    text->SetFontSize(14);
    text->SetColor(Color::White());
    text->SetAlignment(TextAnchor::UpperLeft);
    auto firstLine = [&](const std::string& shown) {
        text->SetText(shown);
        auto frame = SoftwareRenderer::Get().RenderFrame();
        std::vector<Color32> pixels;
        for (int y = 46; y < 60; ++y)
            for (int x = 0; x < 80; ++x) pixels.push_back(frame->Texel(x, y));
        return pixels;
    };
    const auto alone = firstLine("Ta");
    EXPECT_NE(std::count(alone.begin(), alone.end(), kBlack), std::ptrdiff_t(alone.size())) << "the line is drawn";
    for (const char* shown : {"Ta\nb", "Ta\r\nb", "Ta\t"}) EXPECT_EQ(firstLine(shown), alone) << shown;
}

// The scene the renderer is checked against pixel by pixel: two overlapping sprites with
// sorting orders, a sliced panel and a text over them.
TEST_F(CanvasRenderTest, ASmallSceneMatchesItsExpectedPixels)
{
    SceneObject* a = SceneObject::Create("Back");
    a->GetTransform()->SetPosition({8, 8, 0});
    auto* ra = a->AddComponent<SpriteRenderer>();
    ra->SetSprite(Solid(30, 30, kRed));
    ra->SetSortingOrder(2);
    SceneObject* b = SceneObject::Create("Front");
    b->GetTransform()->SetPosition({24, 20, 0});
    auto* rb = b->AddComponent<SpriteRenderer>();
    rb->SetSprite(Solid(30, 30, kBlue));
    rb->SetSortingOrder(1);
    Image* panel = MakeImage("Panel", canvas, {16, -14}, {36, 20}, Color::White(), Framed(kGreen, Color32(40, 40, 40, 255)));
    panel->SetType(Image::Type::Sliced);
    auto* text = Rect("Label", panel->GetSceneObject(), {0, 0}, {32, 16})->AddComponent<Text>();
    text->SetText("Abc");
    text->SetFontSize(12);
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto frame = SoftwareRenderer::Get().RenderFrame();

    // Hand-checked pixels: order 2 (red) covers order 1 (blue) where they overlap.
    EXPECT_EQ(frame->Texel(30, 30), kRed);
    EXPECT_EQ(frame->Texel(50, 45), kBlue);
    EXPECT_EQ(frame->Texel(2, 2), kBlack);
    EXPECT_EQ(frame->Texel(38, 6), kGreen);   // the panel's frame (x 38..73, y 6..25)
    EXPECT_EQ(frame->Texel(73, 25), kGreen);
    EXPECT_EQ(frame->Texel(41, 8), Color32(40, 40, 40, 255));

    // And the whole frame against the stored picture.
    ExpectLikeGolden(*frame, "small_scene");
}

TEST_F(CanvasRenderTest, ShadowsDrawBeneathTheirGraphicOffsetAndInTheirColour)
{
    // A white panel at pixels 30..49 x 25..34 whose shadow lies 4 right and 3 down.
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {20, 10}, Color::White());
    auto* shadow = panel->GetSceneObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color::Blue());
    shadow->SetEffectDistance({4, -3});
    // A half-transparent label whose shadow takes the label's alpha.
    auto* label = Rect("Label", canvas, {-22, 18}, {30, 16})->AddComponent<Text>();
    label->SetText("Hi");
    label->SetFontSize(12);
    label->SetColor(Color(1, 1, 1, 0.5f));
    auto* labelShadow = label->GetSceneObject()->AddComponent<Shadow>();
    labelShadow->SetEffectColor(Color::Red());
    labelShadow->SetEffectDistance({2, -2});
    auto frame = SoftwareRenderer::Get().RenderFrame();

    EXPECT_EQ(frame->Texel(40, 30), kWhite);  // the panel covers its shadow
    EXPECT_EQ(frame->Texel(52, 23), kBlue);   // below right of the panel: shadow only
    EXPECT_EQ(frame->Texel(31, 23), kBlack);  // below the panel's left edge: the shadow starts 4 further right
    EXPECT_EQ(frame->Texel(51, 34), kBlack);  // right of the panel's top row: the shadow ends 3 lower
    bool halfRed = false;
    for (int y = 0; y < frame->Height(); ++y)
        for (int x = 0; x < frame->Width(); ++x) {
            Color32 c = frame->Texel(x, y);
            halfRed |= c.r > 100 && c.r < 160 && c.g == 0 && c.b == 0;
        }
    EXPECT_TRUE(halfRed) << "the label's shadow is red at the label's alpha";
    ExpectLikeGolden(*frame, "shadow_scene");

    // A disabled shadow is not drawn; nor is one whose graphic is hidden.
    shadow->SetEnabled(false);
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(52, 23), kBlack);
    shadow->SetEnabled(true);
    panel->SetEnabled(false);
    frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(Count(*frame, kBlue), 0);
}

// The clears under a backdrop are left out only where the backdrop is the first thing drawn, one
// opaque colour over every pixel; the frame is the same either way.
// A strip whose left half is red and right half green, drawn 20 wide: a material offset of half
// a texture width moves the halves round, as a scrolling road needs; an image and a raw image
// alike, and an image drawn without the material shows the halves where they are.
TEST_F(CanvasRenderTest, GraphicsDrawTheirMaterialsMainTextureOffset)
{
    auto strip = std::make_shared<Texture2D>(4, 1);
    strip->SetFilterMode(FilterMode::Point);
    strip->SetWrapMode(TextureWrapMode::Repeat);
    for (int x = 0; x < 4; ++x) strip->SetPixel(x, 0, x < 2 ? Color::Red() : Color::Green());
    auto material = std::make_shared<Material>();
    Image* image = MakeImage("Road", canvas, {0, 10}, {20, 4}, Color::White(), Sprite::Create(strip, engine::Rect(0, 0, 4, 1)));
    auto* raw = Rect("RawRoad", canvas, {0, -10}, {20, 4})->AddComponent<RawImage>();
    raw->SetTexture(strip);
    // Image rows 38..41 and raw rows 18..21, columns 30..49; sampled at row centres.
    auto colourAt = [](const RenderTexture& f, int x, int y) { return f.Texel(x, y); };
    struct Case {
        float offsetX;
        Color32 left, right;
    };
    const std::vector<Case> cases = {{0, kRed, kGreen}, {0.5f, kGreen, kRed}, {-0.5f, kGreen, kRed}, {1.0f, kRed, kGreen}};
    for (const bool withMaterial : {false, true}) {
        image->SetMaterial(withMaterial ? material : nullptr);
        raw->SetMaterial(withMaterial ? material : nullptr);
        for (const Case& k : cases) {
            material->SetMainTextureOffset({k.offsetX, 0});
            auto frame = SoftwareRenderer::Get().RenderFrame();
            const Color32 left = withMaterial ? k.left : kRed, right = withMaterial ? k.right : kGreen;
            for (int y : {39, 19}) {
                EXPECT_EQ(colourAt(*frame, 34, y), left) << k.offsetX << " row " << y << " material " << withMaterial;
                EXPECT_EQ(colourAt(*frame, 45, y), right) << k.offsetX << " row " << y << " material " << withMaterial;
            }
        }
    }
}

TEST_F(CanvasRenderTest, OnlyAnOpaqueFullScreenBackdropDrawnFirstCoversTheScreen)
{
    camera->SetBackgroundColor(Color::Red());
    SceneObject* world = SceneObject::Create("World");
    world->GetTransform()->SetPosition({40, 30, 0});
    world->AddComponent<SpriteRenderer>()->SetSprite(Solid(10, 10, kGreen));
    Image* backdrop = MakeImage("Backdrop", canvas, {0, 0}, {80, 60}, Color::Blue());
    auto frame = SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(CanvasRenderer::CoversScreen(*frame));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(frame->Texel(x, y), kBlue) << x << "," << y;

    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    SceneObject* before = nullptr;
    const std::vector<Case> cases = {
        {"a see-through colour", [&] { backdrop->SetColor(Color(0, 0, 1, 0.5f)); }, [&] { backdrop->SetColor(Color::Blue()); }},
        {"a faded group", [&] { canvas->AddComponent<CanvasGroup>()->SetAlpha(0.9f); },
         [&] { Object::DestroyImmediate(canvas->GetComponent<CanvasGroup>()); }},
        {"a pixel short of the top", [&] { RectOf(backdrop->GetSceneObject())->SetSizeDelta({80, 59}); },
         [&] { RectOf(backdrop->GetSceneObject())->SetSizeDelta({80, 60}); }},
        {"turned", [&] { backdrop->GetTransform()->SetLocalEulerAngles({0, 0, 10}); },
         [&] { backdrop->GetTransform()->SetLocalEulerAngles({0, 0, 0}); }},
        {"a sprite of its own", [&] { backdrop->SetSprite(Solid(4, 4, kBlue)); }, [&] { backdrop->SetSprite(nullptr); }},
        {"clipped by a rect mask", [&] { canvas->AddComponent<RectMask2D>(); },
         [&] { Object::DestroyImmediate(canvas->GetComponent<RectMask2D>()); }},
        {"something drawn before it", [&] {
             before = MakeImage("Before", canvas, {0, 0}, {10, 10}, Color::White())->GetSceneObject();
             before->GetTransform()->SetAsFirstSibling();
         },
         [&] { Object::DestroyImmediate(before); }},
        {"disabled", [&] { backdrop->SetEnabled(false); }, [&] { backdrop->SetEnabled(true); }},
    };
    for (const Case& k : cases) {
        k.change();
        frame = SoftwareRenderer::Get().RenderFrame();
        EXPECT_FALSE(CanvasRenderer::CoversScreen(*frame)) << k.what;
        k.undo();
        EXPECT_TRUE(CanvasRenderer::CoversScreen(*frame)) << "after " << k.what;
    }
    // Seen through, the camera's clear and the world are still there under it.
    backdrop->SetColor(Color(0, 0, 1, 0.5f));
    frame = SoftwareRenderer::Get().RenderFrame();
    auto near = [](Color32 c, int r, int g, int b) {
        return std::abs(c.r - r) <= 1 && std::abs(c.g - g) <= 1 && std::abs(c.b - b) <= 1;
    };
    EXPECT_TRUE(near(frame->Texel(2, 2), 128, 0, 128)) << "the camera's red under half blue";
    EXPECT_TRUE(near(frame->Texel(42, 32), 0, 128, 128)) << "the world's green under half blue";
}

// A frame draws from steps kept until the structure changes, and from kept draws whose texture
// is hashed again only on a new version. After each change the frame is what a walk of the
// tree afresh draws (the structure counter moved by hand drops every kept step), and not the
// frame before: an order of siblings, a mask's graphic shown, a nested canvas sorted on its own
// or switched off, an object switched off, texels set with or without Apply, or written through
// Data(). Each frame is drawn three times first, so that the repeated-draw cache keeps it.
TEST_F(CanvasRenderTest, KeptDrawingStepsAndTexturesFollowEveryChange)
{
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixels32(std::vector<Color32>(16, kGreen));
    auto sprite = Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
    Image* under = MakeImage("Under", canvas, {-10, 0}, {30, 30}, Color::Red());
    MakeImage("Over", canvas, {10, 0}, {30, 30}, Color::Blue());
    Image* maskImage = MakeImage("Mask", canvas, {-25, -18}, {16, 16}, Color::Yellow());
    Mask* mask = maskImage->GetSceneObject()->AddComponent<Mask>();
    MakeImage("Masked", maskImage->GetSceneObject(), {0, 0}, {8, 8}, Color::White(), sprite);
    SceneObject* nested = MakeCanvas("Nested", 5);
    nested->GetTransform()->SetParent(canvas->GetTransform(), false);
    MakeImage("InNested", nested, {22, 20}, {10, 10}, Color::White());
    MakeImage("Late", canvas, {22, 20}, {14, 14}, Color::Red());

    auto pixels = [](const RenderTexture& f) {
        return std::vector<Color32>(f.Data(), f.Data() + size_t(f.Width()) * size_t(f.Height()));
    };
    auto kept = [&] {
        std::vector<Color32> shown;
        for (int i = 0; i < 3; ++i) shown = pixels(*SoftwareRenderer::Get().RenderFrame());
        return shown;
    };
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the lower sibling drawn last", [&] { under->GetTransform()->SetAsLastSibling(); }},
        {"the mask's graphic hidden", [&] { mask->SetShowMaskGraphic(false); }},
        {"the nested canvas sorted on its own", [&] { nested->GetComponent<Canvas>()->SetOverrideSorting(true); }},
        {"the nested canvas switched off", [&] { nested->GetComponent<Canvas>()->SetEnabled(false); }},
        {"an object switched off", [&] { under->GetSceneObject()->SetActive(false); }},
        {"texels set before Apply", [&] { texture->SetPixel(1, 1, Color::Black()); }},
        {"texels set and applied", [&] {
             texture->SetPixels32(std::vector<Color32>(16, kBlue));
             texture->Apply();
         }},
        {"texels written through Data()", [&] { texture->Data()[5] = kRed; }},
    };
    std::vector<Color32> before = kept();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const std::vector<Color32> shown = kept();
        EXPECT_NE(shown, before) << "the change shows";
        SceneObject::StructureChanged();
        EXPECT_EQ(shown, pixels(*SoftwareRenderer::Get().RenderFrame())) << "drawn as afresh";
        before = shown;
    }
}

} // namespace
} // namespace engine
