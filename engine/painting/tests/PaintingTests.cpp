#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintMask.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace engine {
namespace {

constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kRed(255, 0, 0, 255);

// A 10 x 10 unit board (a quad scaled by 10) centred on the origin with a 10 x 10 paintable
// texture, so each texel is one world unit; the camera sees it at 20 pixels per unit.
class PaintingTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(200, 200);
        camera = test::MakeMainCamera({0, 0, -10}, 5);
        board = Board("board", {0, 0, 0});
        brushObject = SceneObject::Create("brush");
        brush = brushObject->AddComponent<PaintSphere>();
        brush->SetColor(Color::Red());
        brush->SetRadius(2);
        brush->SetHardness(1e6f); // full strength out to the rim
    }

    PaintableTexture* Board(const char* name, Vector3 at)
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->GetTransform()->SetLocalScale({10, 10, 1});
        obj->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
        obj->AddComponent<MeshRenderer>();
        obj->AddComponent<MeshCollider>();
        auto* p = obj->AddComponent<PaintableTexture>();
        p->SetSize(10, 10);
        return p;
    }

    // Texels whose centres lie within `radius` of the world point (x, y).
    static std::set<std::pair<int, int>> Disc(float x, float y, float radius)
    {
        std::set<std::pair<int, int>> out;
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 10; ++i) {
                float cx = float(i) + 0.5f - 5, cy = float(j) + 0.5f - 5;
                if (std::hypot(cx - x, cy - y) < radius) out.insert({i, j});
            }
        return out;
    }
    static std::set<std::pair<int, int>> Painted(const Texture2D& t)
    {
        std::set<std::pair<int, int>> out;
        for (int j = 0; j < t.Height(); ++j)
            for (int i = 0; i < t.Width(); ++i)
                if (!(t.Texel(i, j) == kWhite)) out.insert({i, j});
        return out;
    }

    Camera* camera = nullptr;
    PaintableTexture* board = nullptr;
    SceneObject* brushObject = nullptr;
    PaintSphere* brush = nullptr;
};

TEST_F(PaintingTest, AStrokeThroughARayCastPaintsExactlyTheTexelsUnderTheBrush)
{
    Step(1);
    const auto& tex = board->Current();
    ASSERT_EQ(tex->Width(), 10);
    EXPECT_TRUE(Painted(*tex).empty());
    // The board's renderer shows the painted texture.
    EXPECT_EQ(board->GetComponent<MeshRenderer>()->GetMaterial()->MainTexture(), tex);

    // Screen (130, 90) is world (1.5, -0.5): texel (6, 4)'s centre.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({130, 90, 0}), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.65f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.45f, 1e-5f);
    brush->SetRadius(2.2f);
    ASSERT_TRUE(board->PaintAtCoord(*brush, hit.textureCoord));
    EXPECT_EQ(Painted(*tex), Disc(1.5f, -0.5f, 2.2f));
    EXPECT_EQ(Painted(*tex).size(), 13u);
    for (auto [i, j] : Disc(1.5f, -0.5f, 2.2f)) EXPECT_EQ(tex->Texel(i, j), kRed);

    // Painting again at the board's corner adds only what lies inside the board.
    brush->PaintAt({-5, -5, 0});
    auto expected = Disc(1.5f, -0.5f, 2.2f);
    for (auto t : Disc(-5, -5, 2.2f)) expected.insert(t);
    EXPECT_EQ(Painted(*tex), expected);
}

TEST_F(PaintingTest, SoftBrushesBlendAndMasksLimitThePaint)
{
    Step(1);
    brush->SetHardness(1); // linear: full at the centre, nothing at the rim
    brush->PaintAt({0.5f, 0.5f, 0}); // texel (5, 5)
    const auto& tex = board->Current();
    EXPECT_EQ(tex->Texel(5, 5), kRed);
    Color32 half = tex->Texel(6, 5); // one unit out of two: half strength
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 128, 1);
    EXPECT_EQ(tex->Texel(7, 5), kWhite);

    board->Clear();
    EXPECT_TRUE(Painted(*tex).empty());
    // A mask over the left half of the board: only texels with x < 5 take paint.
    SceneObject* m = SceneObject::Create("mask");
    m->GetTransform()->SetPosition({-2.5f, 0, 0});
    m->GetTransform()->SetLocalScale({5, 10, 1});
    m->AddComponent<PaintMask>();
    brush->SetHardness(1e6f);
    brush->PaintAt({0, 0, 0});
    for (auto [i, j] : Painted(*tex)) EXPECT_LT(i, 5);
    EXPECT_EQ(Painted(*tex).size(), 6u); // the half disc of radius 2 around a texel corner
}

TEST_F(PaintingTest, UndoStepsEverySurfaceBackOneStroke)
{
    PaintableTexture* second = Board("second", {20, 0, 0});
    board->SetStateLimit(2);
    Step(1);
    for (int stroke = 0; stroke < 3; ++stroke) {
        PaintStateManager::StoreAllStates();
        brush->PaintAt({-4.5f + 3 * float(stroke), 0, 0});
    }
    EXPECT_EQ(board->UndoCount(), 2); // the oldest state fell off the limit
    EXPECT_EQ(second->UndoCount(), 3);
    auto afterThree = board->Current()->GetPixels32();
    PaintStateManager::UndoAll();
    EXPECT_NE(board->Current()->GetPixels32(), afterThree);
    PaintStateManager::RedoAll();
    EXPECT_EQ(board->Current()->GetPixels32(), afterThree);
    PaintStateManager::UndoAll();
    PaintStateManager::UndoAll();
    PaintStateManager::UndoAll(); // nothing left to undo: stays
    EXPECT_EQ(Painted(*board->Current()), Disc(-4.5f, 0, 2));
    PaintStateManager::ClearAllStates();
    EXPECT_FALSE(PaintStateManager::CanUndoAny());

    // Readback is a copy; replacing fills from a texture.
    auto copy = board->GetReadableCopy();
    EXPECT_EQ(copy->GetPixels32(), board->Current()->GetPixels32());
    auto blue = std::make_shared<Texture2D>(2, 2);
    blue->Fill(Color::Blue());
    board->Replace(blue.get(), Color::White());
    EXPECT_EQ(board->Current()->Texel(9, 9), Color32(0, 0, 255, 255));
    EXPECT_NE(copy->Texel(9, 9), Color32(0, 0, 255, 255));
}

// A texture of the surface's size fills it as its colours times the tint, for every byte value,
// whether the tint keeps or clears whole channels (copied as bytes) or scales them.
TEST_F(PaintingTest, ReplacingAtTheSurfacesSizeGivesEachTexelItsColourTimesTheTint)
{
    auto* surface = SceneObject::Create("Surface")->AddComponent<PaintableTexture>();
    surface->SetSize(256, 4);
    Texture2D source(256, 4);
    Color32* texel = source.Data();
    for (int x = 0; x < 256; ++x) {
        const auto v = uint8_t(x), w = uint8_t(255 - x), u = uint8_t(x * 7 + 3);
        texel[x] = Color32(v, w, u, v);
        texel[256 + x] = Color32(w, v, v, w);
        texel[512 + x] = Color32(u, u, w, 255);
        texel[768 + x] = Color32(v, v, v, 0);
    }
    const Color tints[] = {Color(1, 1, 1, 1), Color(1, 1, 1, 0), Color(0, 1, 0, 1), Color(0, 0, 0, 0),
                           Color(0.5f, 0.25f, 1, 1), Color(1, 1, 1, 0.5f)};
    for (const Color tint : tints) {
        surface->Replace(&source, tint);
        const Color32* got = surface->Current()->Data();
        int wrong = 0;
        for (size_t i = 0; i < 256 * 4; ++i) wrong += got[i] != Color32(Color(texel[i]) * tint);
        EXPECT_EQ(wrong, 0) << "tint " << tint.r << " " << tint.g << " " << tint.b << " " << tint.a;
    }
}

TEST_F(PaintingTest, TheScreenHitPaintsAlongADrag)
{
    auto* hits = brushObject->AddComponent<PaintScreenHit>();
    hits->SetInterval(20); // one world unit
    brush->SetRadius(0.4f);
    Step(1);
    // Drag from world (-3.5, 0.5) to (2.5, 0.5) in one move: the way is filled with hits.
    InputSimulator::TouchDown(0, {30, 110});
    Step(1);
    EXPECT_EQ(board->UndoCount(), 1); // the stroke stored a state at its start
    InputSimulator::TouchMove(0, {150, 110});
    Step(1);
    InputSimulator::TouchUp(0);
    Step(1);
    std::set<std::pair<int, int>> expected;
    for (int i = 1; i <= 7; ++i) expected.insert({i, 5});
    EXPECT_EQ(Painted(*board->Current()), expected);
    EXPECT_FALSE(hits->Painting());

    // The painted board draws.
    board->Current()->SetFilterMode(FilterMode::Point);
    auto frame = SoftwareRenderer::Get().RenderFrame();
    EXPECT_EQ(frame->Texel(30, 110), kRed);
    EXPECT_EQ(frame->Texel(30, 90), kWhite);
}

// Switches an object on when the primary button goes down (or, unset, on the next frame).
class SwitchOnAtPress : public Behaviour {
public:
    SceneObject* target = nullptr;
    bool atPress = true;

protected:
    void Update() override
    {
        const bool down = Input::GetMouseButtonDown(0);
        if (atPress ? down : Input::GetMouseButton(0) && !down) target->SetActive(true);
    }
};

// A hit switched on by the press itself (in the press's frame, before it has ever run) paints
// that press's stroke; switched on later while the finger is held, it waits for the next press.
TEST_F(PaintingTest, AHitSwitchedOnByAPressPaintsThatStroke)
{
    brushObject->AddComponent<PaintScreenHit>()->SetInterval(20);
    brush->SetRadius(0.4f);
    brushObject->SetActive(false);
    auto* switcher = SceneObject::Create("switch")->AddComponent<SwitchOnAtPress>();
    switcher->target = brushObject;
    Step(1);
    struct Case {
        const char* name;
        bool atPress;
        bool paints;
    } cases[] = {{"in the press's frame", true, true}, {"while held", false, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        board->Clear();
        switcher->atPress = c.atPress;
        InputSimulator::TouchDown(0, {30, 110});
        Step(1);
        EXPECT_EQ(brushObject->ActiveSelf(), c.atPress);
        InputSimulator::TouchMove(0, {150, 110});
        Step(1);
        InputSimulator::TouchUp(0);
        Step(1);
        EXPECT_EQ(Painted(*board->Current()).empty(), !c.paints);
        brushObject->SetActive(false);
        Step(1);
    }
}

} // namespace
} // namespace engine
