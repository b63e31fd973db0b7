// The rising note in both forms: fade-in, rise, burst and hand-back of the burst form; the
// opaque start and the vanishing arrival of the fade form; two presses at once; the picture's
// proportions; notes sent from the scene's pool between two marks.
#include "GameContents/kits/instrument_kit/tests/KitTest.h"

#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/board_game_kit/ObjectsPool.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace GameContents::InstrumentKit::test {
namespace {

// Exact in binary: 32 frames a second.
constexpr float kDt = 1.0f / 32;

// Times are counted in frames of kDt, 0.03125 s each. The checks sit on the frames just before and
// just after a change, so a different fade or rise time in TuneFX means new frame counts here.
class TuneFXTest : public InstrumentKitTest {
protected:
    void SetUp() override
    {
        InstrumentKitTest::SetUp();
        // Both forms register the same type name, so each gets its own prefix: "Fx.TuneFX" bursts
        // and "FadeFx.TuneFX" fades.
        auto module = Module("Fx");
        RegisterTuneFX(module, TuneFXForm::Burst);
        auto fade = Module("FadeFx");
        RegisterTuneFX(fade, TuneFXForm::Fade);
    }
    // Builds a note with picture, outline and particles as its children and leaves it inactive,
    // the way a pooled note waits.
    TuneFX* MakeFx(const std::string& typeName)
    {
        auto* obj = UiObject("Note");
        auto* fx = Make<TuneFX>(typeName, *obj);
        auto* pic = UiObject("Picture", obj->GetTransform());
        fx->imageRT = static_cast<engine::RectTransform*>(pic->GetTransform());
        // The height of 40 is what StartMoving keeps; the width of 50 is replaced to suit the
        // sprite.
        fx->imageRT->SetSizeDelta({50, 40});
        fx->tuneImage = pic->AddComponent<engine::Image>();
        fx->outlineImage = UiObject("Outline", obj->GetTransform())->AddComponent<engine::Image>();
        auto* burst = engine::SceneObject::Create("Burst", obj->GetTransform())->AddComponent<engine::ParticleSystem>();
        // 0.25 s is 8 frames, the time the burst form waits after arriving before the note is
        // deactivated.
        burst->Main().duration = 0.25f;
        burst->Main().loop = false;
        fx->particles = burst;
        obj->SetActive(false);
        return fx;
    }
    void Frames(int n) { Step(n, kDt); }
    static bool Active(TuneFX* fx) { return fx->GetSceneObject()->ActiveSelf(); }
};

TEST_F(TuneFXTest, BurstFormFadesInRisesBurstsAndGoesBack)
{
    auto* fx = MakeFx("Fx.TuneFX");
    // An alpha of 0.3 is neither the 0 the fade-in starts from nor the 1 it ends at, so its use
    // anywhere would show.
    const engine::Color red{1, 0, 0, 0.3f};
    // In the burst form the caller activates the note; the fade form does it itself.
    fx->GetSceneObject()->SetActive(true);
    fx->StartMoving({3, 5}, SpriteOf("note", 20, 40), SpriteOf("outline"), red);
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().a, 0) << "the caller's alpha is ignored";
    EXPECT_FALSE(fx->particles->GetSceneObject()->ActiveSelf());
    // The sprite is 20 by 40, so at height 40 the width is 40 * 20 / 40 = 20.
    EXPECT_FLOAT_EQ(fx->imageRT->GetRect().width, 20) << "height kept, width in the sprite's proportions";
    EXPECT_FLOAT_EQ(fx->imageRT->GetRect().height, 40);
    // 0.0625 s, in the middle of the fade-in, so both alphas lie between their ends.
    Frames(2);
    EXPECT_GT(fx->tuneImage->Color().a, 0);
    EXPECT_LT(fx->outlineImage->Color().a, 1);
    Frames(4); // 0.1875 s
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().a, 1);
    EXPECT_EQ(fx->outlineImage->Color(), engine::Color::White());
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().r, 1);
    Frames(6); // 0.375 s
    EXPECT_TRUE(fx->tuneImage->Enabled());
    Frames(1); // 0.406 s: arrived
    EXPECT_FLOAT_EQ(fx->GetTransform()->Position().x, 3);
    EXPECT_FLOAT_EQ(fx->GetTransform()->Position().y, 5);
    EXPECT_FALSE(fx->tuneImage->Enabled());
    EXPECT_FALSE(fx->outlineImage->Enabled());
    EXPECT_TRUE(fx->particles->GetSceneObject()->ActiveSelf());
    // The particles take the note's colour with full alpha, not the 0.3 that was passed.
    EXPECT_EQ(fx->particles->Main().startColor.Constant(), (engine::Color{1, 0, 0, 1}));
    // 6 frames after arrival are 0.1875 s, less than the burst's 0.25 s; the 3 frames that follow
    // make 0.28125 s, just past it.
    Frames(6);
    EXPECT_TRUE(Active(fx)) << "the burst's duration is waited";
    Frames(3);
    EXPECT_FALSE(Active(fx)) << "handed back to the pool";
}

TEST_F(TuneFXTest, TwoPressesRunTwoIndependentNotes)
{
    auto* a = MakeFx("Fx.TuneFX");
    auto* b = MakeFx("Fx.TuneFX");
    a->GetSceneObject()->SetActive(true);
    a->StartMoving({0, 4}, SpriteOf("n"), SpriteOf("o"), {0, 1, 0});
    // A head start of 6 frames: the first note has finished its fade-in when the second begins
    // from alpha 0.
    Frames(6);
    b->GetSceneObject()->SetActive(true);
    b->StartMoving({2, 4}, SpriteOf("n"), SpriteOf("o"), {0, 0, 1});
    EXPECT_FLOAT_EQ(b->tuneImage->Color().a, 0);
    EXPECT_FLOAT_EQ(a->tuneImage->Color().a, 1);
    // The first note is now at frame 13 and has burst; the second is at frame 7 and still rising.
    Frames(7);
    EXPECT_TRUE(a->particles->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(b->tuneImage->Enabled());
    // Frame 22 for the first note, 9 past its arrival, so its burst is over. The second is at
    // frame 16, only 3 frames into its own.
    Frames(9);
    EXPECT_FALSE(Active(a));
    EXPECT_TRUE(Active(b));
    Frames(6);
    EXPECT_FALSE(Active(b));
    EXPECT_FLOAT_EQ(b->GetTransform()->Position().x, 2);
}

TEST_F(TuneFXTest, FadeFormIsOpaqueFirstAndGoneOnArrival)
{
    auto* fx = MakeFx("FadeFx.TuneFX");
    // This overload takes no outline. The alpha of 0 passed in is ignored, as the note starts
    // opaque.
    fx->StartMoving({1, 2}, SpriteOf("n"), {0.2f, 0.4f, 0.6f, 0});
    EXPECT_TRUE(Active(fx)) << "the fade form activates itself";
    Frames(3); // 0.094 s
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().a, 1);
    Frames(10); // 0.406 s
    EXPECT_GT(fx->tuneImage->Color().a, 0);
    EXPECT_LT(fx->tuneImage->Color().a, 1);
    // Frame 17, the last one on the way; the arrival falls in frame 18, between 0.531 and 0.5625
    // s.
    Frames(4); // 0.531 s
    EXPECT_TRUE(Active(fx));
    Frames(1); // 0.5625 s
    EXPECT_FALSE(Active(fx));
    EXPECT_FALSE(fx->tuneImage->Enabled());
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().a, 0);
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().b, 0.6f);
}

// A second fade in the same slot kills the first, so the image follows the newer one only.
TEST_F(TuneFXTest, ARestartedFadeReplacesTheRunningOne)
{
    auto* fx = MakeFx("FadeFx.TuneFX");
    fx->StartMoving({1, 2}, SpriteOf("n"), {1, 1, 1});
    // 0.375 s into the first flight, so that flight would end 6 frames from here if it were left
    // running.
    Frames(12);
    fx->StartMoving({1, 6}, SpriteOf("n"), {1, 1, 1});
    // 15 frames after the first start the picture would already be fading; full alpha shows that
    // only the new fade drives it.
    Frames(3);
    EXPECT_FLOAT_EQ(fx->tuneImage->Color().a, 1);
    // 18 frames since the restart, the same length as a fresh flight, ending at the second
    // target's height.
    Frames(15);
    EXPECT_FALSE(Active(fx));
    EXPECT_FLOAT_EQ(fx->GetTransform()->Position().y, 6);
}

// Notes sent between two marks: each from a random x between them at the start mark's height,
// straight to the destination mark's height; none once the pool's notes are all busy.
TEST_F(TuneFXTest, NotesGoFromThePoolBetweenTheMarksWhileItLasts)
{
    auto pools = Module("Pools");
    BoardGameKit::KitSettings settings;
    // SendBetween and FromPool are given no pool, so the notes have to come from the shared
    // instance, which the assertion below makes sure of.
    settings.poolSetsSharedInstance = true;
    BoardGameKit::RegisterPool(pools, settings);
    auto* templ = MakeFx("FadeFx.TuneFX");
    auto* pool = Make<BoardGameKit::ObjectsPool>("Pools.ObjectsPool", *engine::SceneObject::Create("Pool"));
    // The template and the amount are set before the pool's first frame runs.
    pool->objectToPool = templ->GetSceneObject();
    pool->amountToPool = 2;
    Frames(1);
    ASSERT_EQ(BoardGameKit::ObjectsPool::SharedInstance, pool);
    auto* start = engine::SceneObject::Create("Start")->GetTransform();
    // The start mark lies to the right of the destination, so the random x must also work with its
    // ends reversed: from -1 to 4.
    start->SetPosition({4, -2, 0});
    auto* dest = engine::SceneObject::Create("Dest")->GetTransform();
    dest->SetPosition({-1, 3, 0});
    const std::vector<SpritePtr> sprites{SpriteOf("a"), SpriteOf("b")};
    const std::vector<engine::Color> colors{{1, 0, 0}, {0, 1, 0}};
    EXPECT_TRUE(TuneFX::SendBetween(start, dest, sprites, colors));
    EXPECT_TRUE(TuneFX::SendBetween(start, dest, sprites, colors));
    EXPECT_FALSE(TuneFX::SendBetween(start, dest, sprites, colors)) << "both notes busy";
    EXPECT_EQ(TuneFX::FromPool(), nullptr);
    std::vector<float> xs;
    for (auto& obj : pool->pooledObjects) {
        ASSERT_TRUE(obj->ActiveSelf());
        // No frame has run since sending, so this is the starting point itself, at the start
        // mark's height.
        const auto at = obj->GetTransform()->Position();
        EXPECT_FLOAT_EQ(at.y, -2);
        EXPECT_GE(at.x, -1);
        EXPECT_LE(at.x, 4);
        xs.push_back(at.x);
        auto* img = obj->GetComponent<TuneFX>()->tuneImage.Get();
        EXPECT_TRUE(img->GetSprite() == sprites[0] || img->GetSprite() == sprites[1]);
    }
    // One frame short of arrival: x must still be the starting x, not the destination mark's.
    Frames(17); // 0.53 s
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_FLOAT_EQ(pool->pooledObjects[i]->GetTransform()->Position().x, xs[i]) << "straight up";
    Frames(1);
    for (auto& obj : pool->pooledObjects) {
        EXPECT_FALSE(obj->ActiveSelf());
        EXPECT_FLOAT_EQ(obj->GetTransform()->Position().y, 3);
    }
    EXPECT_NE(TuneFX::FromPool(), nullptr) << "back in the pool";
    // Both notes are free again by now, so this refusal comes from the empty picture list and the
    // next one from the null mark, not from a busy pool.
    EXPECT_FALSE(TuneFX::SendBetween(start, dest, {}, colors)) << "no pictures, no note";
    EXPECT_FALSE(TuneFX::SendBetween(nullptr, dest, sprites, colors));
}

} // namespace
} // namespace GameContents::InstrumentKit::test
