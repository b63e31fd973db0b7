/*
 * Builds one fixed scene of world sprites and canvas elements, renders it once and compares the
 * frame with a stored PNG, texel by texel. The fixture sets the screen size and the camera first,
 * since every position in the scene is chosen for that view. Sprite textures are computed in code,
 * so the scene loads no image files. The new frame is written to the build directory before any
 * check that can end the test, which leaves a picture to look at after a failure.
 */
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// Everything a menu or game frame is made of, drawn once and compared with the picture the
// renderer made before it was tuned for speed: filtered sprites turned, scaled and tinted, a
// sliced panel, an image mask with icons inside, text, and a faded canvas group.
class ReferenceSceneTest : public test::EngineTest {
protected:
    // The stored picture must have exactly this size, and the camera in SetUp stands at half of
    // it, (80, 60). Changing one means changing the others.
    static constexpr int kWidth = 160, kHeight = 120;
    static constexpr int kTolerance = 2; // per channel, for rounding differences only

    // With a half height of 60 the view is 120 units tall over 120 pixels, so one world unit is
    // one pixel and world (0, 0) is the bottom left.
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(kWidth, kHeight);
        test::MakeMainCamera({80, 60, -10}, 60)->SetBackgroundColor(Color(0.1f, 0.15f, 0.3f, 1));
    }

    // A smooth disc with a vertical gradient, filtered, so turned and scaled copies blend edges.
    static std::shared_ptr<Sprite> Disc(Color tint, int size)
    {
        auto t = std::make_shared<Texture2D>(size, size);
        // Texel indices are measured from the middle: size 24 gives c = 11.5 and r = 11. Row 0 is
        // then 11.5 away and stays clear, as do the other outer rows and columns, so the disc's
        // edge fades out inside its own quad.
        float c = float(size) / 2 - 0.5f, r = float(size) / 2 - 1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = float(x) - c, dy = float(y) - c;
                bool inside = dx * dx + dy * dy < r * r;
                // The brightness factor runs from 0.5 at the bottom row to 1 at the top. It
                // divides by size - 1, so size must be above 1.
                t->SetPixel(x, y, inside ? tint * (0.5f + 0.5f * float(y) / float(size - 1)) : Color::Clear());
            }
        // One texel per world unit and a centred pivot: a disc of size 24 spans 24 units and turns
        // about its middle.
        return Sprite::Create(t, Rect(0, 0, float(size), float(size)), {0.5f, 0.5f}, 1);
    }

    // 12 x 12: a light frame three texels wide around a darker, half-transparent centre.
    static std::shared_ptr<Sprite> Panel()
    {
        auto t = std::make_shared<Texture2D>(12, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                // Texels 0 to 2 and 9 to 11 are frame, which matches the border of 3 given to the
                // sprite below. With another border, slicing would stretch part of the frame.
                bool frame = x < 3 || x > 8 || y < 3 || y > 8;
                t->SetPixel(x, y, frame ? Color(0.9f, 0.85f, 0.6f, 1) : Color(0.3f, 0.2f, 0.1f, 0.6f));
            }
        return Sprite::Create(t, Rect(0, 0, 12, 12), {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect, {3, 3, 3, 3});
    }

    // Anchors and pivot are all the centre, so `at` is the offset from the parent's centre to this
    // element's centre and `size` is its own size, whatever the parent measures.
    static SceneObject* Ui(const char* name, SceneObject* parent, Vector2 at, Vector2 size)
    {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
        // The cast holds because the object was just created with a RectTransform as its
        // transform.
        static_cast<RectTransform*>(obj->GetTransform())->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return obj;
    }

    void BuildScene()
    {
        auto red = Disc(Color(1, 0.3f, 0.2f, 1), 24), green = Disc(Color(0.2f, 1, 0.4f, 1), 16);
        struct Placed {
            std::shared_ptr<Sprite> sprite;
            Vector3 at;
            float angle;
            Vector2 scale;
            Color tint;
            int order;
        };
        // The first two discs overlap: their centres are about 22 units apart and their radii are
        // 11 and 18.7, so the picture also depends on order 1 being drawn over order 0.
        const Placed world[] = {
            {red, {30, 40, 0}, 0, {1, 1}, Color::White(), 0},
            {red, {50, 50, 0}, 30, {1.7f, 1.7f}, Color::White(), 1},
            {green, {70, 30, 0}, 75, {2.5f, 1.2f}, Color(1, 1, 1, 0.7f), 2},
            {green, {120, 90, 0}, -20, {0.6f, 0.6f}, Color(0.5f, 0.5f, 1, 1), 0},
            {red, {135, 25, 0}, 180, {1.3f, 0.8f}, Color::White(), 3},
        };
        for (const Placed& p : world) {
            SceneObject* obj = SceneObject::Create("Sprite");
            obj->GetTransform()->SetPosition(p.at);
            obj->GetTransform()->SetEulerAngles({0, 0, p.angle});
            obj->GetTransform()->SetLocalScale({p.scale.x, p.scale.y, 1});
            auto* r = obj->AddComponent<SpriteRenderer>();
            r->SetSprite(p.sprite);
            r->SetColor(p.tint);
            r->SetSortingOrder(p.order);
        }

        SceneObject* canvas = SceneObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto* panel = Ui("Panel", canvas, {20, 0}, {90, 70})->AddComponent<Image>();
        panel->SetSprite(Panel());
        panel->SetType(Image::Type::Sliced);

        // Round icons show only inside the round mask.
        auto* maskImage = Ui("Mask", panel->GetSceneObject(), {-20, 8}, {40, 40})->AddComponent<Image>();
        maskImage->SetSprite(Disc(Color::White(), 32));
        // The white disc only cuts its children; it is not drawn itself.
        maskImage->GetSceneObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
        for (int i = 0; i < 3; ++i) {
            // Icons sit at (-14, -6), (0, 0) and (14, 6). The outer two reach about 25 units from
            // the mask's centre while its disc has a radius of 18.75, so the mask really cuts
            // them.
            auto* icon = Ui("Icon", maskImage->GetSceneObject(), {float(i) * 14 - 14, float(i) * 6 - 6}, {22, 22})
                             ->AddComponent<Image>();
            icon->SetSprite(Disc(Color(0.3f * float(i), 0.6f, 1 - 0.3f * float(i), 1), 16));
        }

        auto* title = Ui("Title", panel->GetSceneObject(), {10, 24}, {80, 16})->AddComponent<Text>();
        title->SetText("Play <color=#FFD040>now</color>!");
        title->SetFontSize(12);
        title->SetAlignment(TextAnchor::MiddleCenter);

        // A fading group: its image and text are half transparent together.
        SceneObject* group = Ui("Group", panel->GetSceneObject(), {20, -18}, {44, 24});
        group->AddComponent<CanvasGroup>()->SetAlpha(0.55f);
        // This image has a colour but no sprite, unlike the panel and the icons.
        Ui("Back", group, {0, 0}, {44, 24})->AddComponent<Image>()->SetColor(Color(0.9f, 0.2f, 0.6f, 1));
        auto* label = Ui("Label", group, {0, 0}, {44, 24})->AddComponent<Text>();
        label->SetText("Go");
        label->SetFontSize(16);
        label->SetAlignment(TextAnchor::MiddleCenter);
    }
};

TEST_F(ReferenceSceneTest, DrawsTheSamePictureAsBefore)
{
    BuildScene();
    auto frame = SoftwareRenderer::Get().RenderFrame();
    Texture2D shot(frame->Width(), frame->Height());
    shot.CopyFrom(*frame);
    auto png = shot.EncodeToPNG();
    auto out = engine::testing::BinaryDir() / "reference_scene.png";
    // The view only points at the bytes in `png`, which must stay alive until the write returns.
    Files::WriteAtomic(out, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));

    std::filesystem::path golden = engine::testing::SourceDir() / "engine/render/tests/golden/reference_scene.png";
    auto expected = Files::Read(golden);
    // This has to end the test, because `expected` is dereferenced below.
    ASSERT_TRUE(expected) << "no expected picture at " << golden << "; the frame is in " << out;
    Texture2D want(1, 1);
    ASSERT_TRUE(want.LoadImage(expected->data(), expected->size()));
    ASSERT_EQ(want.Width(), kWidth);
    ASSERT_EQ(want.Height(), kHeight);
    int differing = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Color32 a = want.Texel(x, y), b = shot.Texel(x, y);
            // The difference of two texels is that of their worst channel: (100, 50, 20, 255)
            // against (102, 50, 23, 255) gives 3, which is over the tolerance and counts as one
            // differing pixel.
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            worst = std::max(worst, d);
            differing += d > kTolerance;
        }
    EXPECT_EQ(differing, 0) << "pixels off by more than " << kTolerance << " (worst " << worst << ") from " << golden
                            << "; the frame is in " << out;
}

} // namespace
} // namespace engine
