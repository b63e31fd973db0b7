#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UIParticle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/tests/TestColors.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

using namespace test_colors;

int CountOf(const RenderTexture& frame, Color32 c)
{
    int n = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) n += frame.Texel(x, y) == c;
    return n;
}

// Still particles of one size and colour, emitted by hand at the system's origin.
ParticleSystem* MakeSystem(SceneObject* obj, float size, float lifetime)
{
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->Main().playOnAwake = false;
    ps->Main().startSpeed = 0;
    ps->Main().startSize = size;
    ps->Main().startLifetime = lifetime;
    ps->Main().startColor = Color::Green();
    ps->Emission().rateOverTime = 0;
    ps->Shape().enabled = false;
    return ps;
}

// A 40 x 30 screen where one world unit is one pixel and world (0, 0) is the bottom left.
class WorldParticleTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(40, 30);
        auto* camera = test::MakeMainCamera({20, 15, -10}, 15);
        camera->SetBackgroundColor(Color::Black());
        SceneObject* sparks = SceneObject::Create("Sparks");
        sparks->GetTransform()->SetPosition({20, 15, 0});
        system = MakeSystem(sparks, 4, 0.5f);
    }
    std::shared_ptr<RenderTexture> Frame() { return SoftwareRenderer::Get().RenderFrame(); }
    // One white particle of six pixels drawn at the middle: its texture's colours show as they are.
    std::shared_ptr<RenderTexture> FrameOfOneWhiteParticle()
    {
        system->Main().startColor = Color::White();
        system->Main().startSize = 6;
        system->Emit(1);
        Step(1);
        return Frame();
    }

    ParticleSystem* system = nullptr;
};

TEST_F(WorldParticleTest, ParticlesAppearAmongSpritesAndVanishAfterTheirLifetime)
{
    // A red sprite under the particle's square (pixels 18..21 x 13..16).
    SceneObject* obj = SceneObject::Create("Sprite");
    obj->GetTransform()->SetPosition({10, 10, 0});
    auto t = std::make_shared<Texture2D>(20, 10);
    t->SetPixels32(std::vector<Color32>(200, kRed));
    obj->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(t, Rect(0, 0, 20, 10), {0, 0}, 1));

    EXPECT_EQ(CountOf(*Frame(), kGreen), 0);
    system->Emit(1);
    Step(1);
    system->RendererModule().sortingOrder = 1;
    auto frame = Frame();
    EXPECT_EQ(CountOf(*frame, kGreen), 16);
    EXPECT_EQ(frame->Texel(18, 13), kGreen);
    EXPECT_EQ(frame->Texel(21, 16), kGreen);
    EXPECT_EQ(frame->Texel(22, 16), kRed);
    system->RendererModule().sortingOrder = -1;
    EXPECT_EQ(CountOf(*Frame(), kGreen), 0) << "behind the sprite";
    system->RendererModule().sortingOrder = 1;

    Step(28); // 29 of the 30 frames of its life
    EXPECT_EQ(CountOf(*Frame(), kGreen), 16);
    Step(1);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_EQ(CountOf(*Frame(), kGreen), 0);
}

TEST_F(WorldParticleTest, SimulationSpaceDecidesWhetherParticlesFollowTheSystem)
{
    struct Case {
        ParticleSystemSimulationSpace space;
        Vector2Int at; // a pixel of the square once the system has moved 10 left
    } cases[] = {{ParticleSystemSimulationSpace::Local, {8, 13}}, {ParticleSystemSimulationSpace::World, {18, 13}}};
    for (const Case& c : cases) {
        system->GetTransform()->SetPosition({20, 15, 0});
        system->Clear();
        system->Main().simulationSpace = c.space;
        system->Emit(1);
        Step(1);
        system->GetTransform()->SetPosition({10, 15, 0});
        auto frame = Frame();
        EXPECT_EQ(CountOf(*frame, kGreen), 16) << int(c.space);
        EXPECT_EQ(frame->Texel(c.at.x, c.at.y), kGreen) << int(c.space);
    }
}

TEST_F(WorldParticleTest, MaterialTextureAndRotationShapeTheQuad)
{
    auto t = std::make_shared<Texture2D>(2, 2);
    t->SetFilterMode(FilterMode::Point);
    t->SetPixels32(std::vector<Color32>(4, kBlue));
    auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    material->SetMainTexture(t);
    system->RendererModule().material = material;
    auto frame = FrameOfOneWhiteParticle();
    EXPECT_EQ(CountOf(*frame, kBlue), 36);
    EXPECT_EQ(frame->Texel(22, 17), kBlue);

    // Turned by 45 degrees the square's corners point along the axes.
    system->Clear();
    system->Main().startRotation = 45;
    system->Emit(1);
    Step(1);
    frame = Frame();
    EXPECT_EQ(frame->Texel(22, 17), kBlack);
    EXPECT_EQ(frame->Texel(23, 15), kBlue);
    EXPECT_EQ(frame->Texel(16, 14), kBlue);
}

// Sets the texture sheet's fields by name, as a scene document does.
struct SheetFields {
    std::shared_ptr<Sprite> sprite;
    template <class T>
    SheetFields& operator()(const char* name, T& field)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (std::string(name) == "textureSheetAnimation") field = true;
        } else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<Sprite>>>) {
            if (std::string(name) == "textureSheetSprites") field = {sprite};
        }
        return *this;
    }
};

// A document's texture sheet draws each particle as its sprite's picture: here the right half of
// a texture whose left half is red, so no particle pixel is red or the start colour's green.
TEST_F(WorldParticleTest, TheTextureSheetSpriteOfADocumentIsDrawnInPlaceOfTheSquare)
{
    auto t = std::make_shared<Texture2D>(4, 2);
    t->SetFilterMode(FilterMode::Point);
    t->SetPixels32({kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue});
    SheetFields fields{Sprite::Create(t, Rect(2, 0, 2, 2))};
    system->Fields(fields);
    ASSERT_TRUE(system->TextureSheetAnimation().enabled);
    auto frame = FrameOfOneWhiteParticle();
    EXPECT_EQ(CountOf(*frame, kBlue), 36);
    EXPECT_EQ(CountOf(*frame, kRed), 0);
}

// An 80 x 60 screen with an overlay canvas at scale 1 over a camera that sees the same
// points: a world drawing of the particles would land in the frame too.
class InterfaceParticleTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(80, 60);
        auto* camera = test::MakeMainCamera({40, 30, -10}, 30);
        camera->SetBackgroundColor(Color::Black());
        SceneObject* canvas = SceneObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* effect = SceneObject::CreateWith<RectTransform>("Effect", canvas->GetTransform());
        static_cast<RectTransform*>(effect->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        particles = effect->AddComponent<UIParticle>();
        SceneObject* sparks = SceneObject::Create("Sparks", effect->GetTransform());
        sparks->GetTransform()->SetLocalPosition({5, 0, 0});
        MakeSystem(sparks, 2, 1);
    }

    UIParticle* particles = nullptr;
};

TEST_F(InterfaceParticleTest, ParticlesScaleWithTheInterfaceParticle)
{
    particles->Emit(1);
    Step(1);
    struct Case {
        float scale;
        int count;
        RectInt square; // pixels: the particle 5 units right of the effect, 2 units wide, both scaled
    } cases[] = {{1, 4, {44, 29, 2, 2}}, {3, 36, {52, 27, 6, 6}}};
    for (const Case& c : cases) {
        particles->SetScale(c.scale);
        auto frame = SoftwareRenderer::Get().RenderFrame();
        EXPECT_EQ(CountOf(*frame, kGreen), c.count) << c.scale;
        EXPECT_EQ(frame->Texel(c.square.x, c.square.y), kGreen) << c.scale;
        EXPECT_EQ(frame->Texel(c.square.x + c.square.width - 1, c.square.y + c.square.height - 1), kGreen) << c.scale;
    }
    particles->SetColor(Color(1, 1, 1, 0));
    EXPECT_EQ(CountOf(*SoftwareRenderer::Get().RenderFrame(), kGreen), 0) << "its colour tints the particles";
}

} // namespace
} // namespace engine
