// The canvas particle emitter: its pool, the order positions are used in, one play's length,
// the per-frame travel, the delayed second loop and the settings restored on disable.
#include "GameContents/kits/lantorix_kit/MixParticlesControlleer.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::LantorixKit::test {
namespace {

// Checks the canvas emitter by reading its pool and its settings after a chosen number of frames.
// An emitter is made on an inactive object, given its settings and then enabled, since enabling is
// what builds the pool from the lifetime and the emission rate; Play or a burst comes after that.
// The later fixtures reuse this one for the burst form, which also scales its settings by the
// screen when enabled and keeps its burst pictures in a list apart from the pool.
class ParticleTest : public KitTest {
protected:
    // Inactive unless asked otherwise: settings written after enabling would come too late for the
    // pool's size.
    MixParticlesControlleer* Emitter(bool active = false)
    {
        auto* obj = Node("Emitter", {500, 500, 0});
        obj->SetActive(active);
        auto* e = obj->AddComponent<MixParticlesControlleer>();
        e->Particle = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        return e;
    }
    static int ActiveParticles(MixParticlesControlleer* e)
    {
        int n = 0;
        for (auto& p : e->ParticlePool)
            if (p && p->GetSceneObject()->ActiveSelf()) ++n;
        return n;
    }
};

TEST_F(ParticleTest, ThePoolHoldsALifetimeOfEmissionsPlusATenthAndIsUsedFromTheBack)
{
    auto* e = Emitter();
    e->Lifetime = 1;
    e->EmissionsPerSecond = 30;
    e->GetSceneObject()->SetActive(true);
    ASSERT_EQ(e->ParticlePool.size(), 34u) << "1 x 30 x 1.1 + 1";
    for (auto& p : e->ParticlePool) EXPECT_EQ(p->GetSceneObject()->Name(), "Particle");
    e->Play();
    // LastEmittedIndex is below zero until something is emitted. At 30 emissions a second the
    // first may need more than one frame, so the wait allows ten and then lets the check below
    // fail instead of looping forever.
    int frames = 0;
    while (e->LastEmittedIndex() < 0 && frames++ < 10) Step();
    EXPECT_EQ(e->LastEmittedIndex(), 32) << "the first emission takes position N - 2";
    // Positions are used downwards from the back, so later emissions give smaller indices than the
    // first.
    Step(3);
    EXPECT_LT(e->LastEmittedIndex(), 32);
}

TEST_F(ParticleTest, WithoutLoopingEmissionStopsAfterTheDurationAndTheParticlesLiveOut)
{
    auto* e = Emitter();
    e->Duration = 0.5f;
    e->Lifetime = 0.5f;
    e->EmissionsPerSecond = 20;
    e->GetSceneObject()->SetActive(true);
    e->Play();
    Step(Frames(0.3f));
    EXPECT_TRUE(e->IsPlaying());
    EXPECT_GT(ActiveParticles(e), 0);
    // Now 0.6 s in, past the 0.5 s of emission. A particle sent out just before the stop lives
    // until about 1.0 s, so some still fly here and none are left at 1.2 s.
    Step(Frames(0.3f));
    EXPECT_FALSE(e->IsPlaying()) << "stopped after 0.5 s";
    EXPECT_GT(ActiveParticles(e), 0) << "in flight still";
    Step(Frames(0.6f));
    EXPECT_EQ(ActiveParticles(e), 0);
}

TEST_F(ParticleTest, ATravelPerFrameDoesNotDependOnTheFrameTime)
{
    auto distanceAfter = [&](float dt, int frames) {
        auto* e = Emitter();
        e->Lifetime = 10;
        // The emission interval is half a frame, so one is due in the very first frame whatever dt
        // is. The duration of one and a half frames then ends emission early, and the lifetime of
        // 10 s keeps the particle flying through the whole measured second.
        e->EmissionsPerSecond = 1.0f / (dt * 0.5f); // one emission in the first frame
        e->EmissionDirection = {1, 0};
        e->EmissionAngle = 0;
        e->Speed = 2;
        e->Duration = dt * 1.5f;
        e->GetSceneObject()->SetActive(true);
        e->Play();
        Step(frames, dt);
        float x = 0;
        // The furthest active particle is the earliest one, which has travelled for nearly all the
        // frames.
        for (auto& p : e->ParticlePool)
            if (p && p->GetSceneObject()->ActiveSelf()) x = std::max(x, p->GetTransform()->Position().x - 500);
        // Switched off so that this emitter does not go on running while the next one is measured.
        e->GetSceneObject()->SetActive(false);
        return x;
    };
    // Both calls cover one second, in 30 frames and in 60, so travel scaled by the frame time
    // would give equal distances.
    const float slow = distanceAfter(1.0f / 30, 30);
    const float fast = distanceAfter(1.0f / 60, 60);
    EXPECT_GT(slow, 0);
    EXPECT_NEAR(fast, 2 * slow, 4.5f) << "twice the frames in the same second go twice as far";
}

TEST_F(ParticleTest, ADelayedPlayStartsASecondLoopAndDisablingRestoresTheSettings)
{
    auto* e = Emitter();
    e->PlayOnAwake = true;
    e->PlayToPause = true;
    e->Pause = 0.5f;
    e->Duration = 0.8f;
    e->GetSceneObject()->SetActive(true);
    // The second loop starts after the 0.5 s pause. At 0.6 s it is 0.1 s old, and with two loops
    // adding, the play time is about 0.2 s; without the restart it would be 0.6 s or more.
    Step(Frames(0.6f));
    // Both loops add the frame time to the one play time, so it grows twice as fast now.
    EXPECT_LT(e->Playtime, 0.3f) << "the second loop restarted the play time";
    EXPECT_TRUE(e->IsPlaying());
    // Two loops add about 1.0 s here, taking the play time from 0.2 s to 1.2 s, past the duration
    // of 0.8 s. A single loop would reach only about 0.7 s and still be playing.
    Step(Frames(0.5f));
    EXPECT_FALSE(e->IsPlaying());

    // Changed while enabled; disabling has to bring back the values the emitter had before it was
    // enabled.
    e->Speed = 9;
    e->Gravity = -3;
    e->GetSceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(e->Speed, 2);
    EXPECT_FLOAT_EQ(e->Gravity, 0);
    EXPECT_FALSE(e->HasPool());
    Step();
    for (auto* child : e->GetTransform()->Children())
        EXPECT_EQ(child->GetSceneObject()->GetComponent<engine::Image>(), nullptr) << "emptied, kept";
    e->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(e->HasPool());
}

TEST_F(ParticleTest, ParticlesTakeTheGradientAndTheSizeCurveOverTheirLifetime)
{
    auto* e = Emitter();
    e->Lifetime = 1;
    // As in the travel test, half a frame between emissions and a short duration give particles
    // from the first frames only, so those flying share nearly the same age.
    e->EmissionsPerSecond = 1.0f / (kFrame * 0.5f);
    e->Duration = kFrame * 1.5f;
    e->ColorOverLifetime = engine::Gradient({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 0, 1, 1), 1}},
                                            {{1, 0}, {0, 1}});
    e->SizeOverLifetime = {{0, 1}, {1, 3}};
    e->GetSceneObject()->SetActive(true);
    e->Play();
    // Half of the 1 s lifetime: blue has gone from 0 to 0.5, alpha from 1 to 0.5, and the size
    // from 1 towards 3 stands at 2.
    Step(Frames(0.5f));
    engine::Image* flying = nullptr;
    for (auto& p : e->ParticlePool)
        if (p && p->GetSceneObject()->ActiveSelf()) flying = p.Get();
    ASSERT_NE(flying, nullptr);
    EXPECT_NEAR(flying->Color().b, 0.5f, 0.1f);
    EXPECT_NEAR(flying->Color().a, 0.5f, 0.1f);
    EXPECT_NEAR(flying->GetTransform()->LocalScale().x, 2.0f, 0.2f);
}

// The sun game's form: sized by the screen, spread over two corners, a burst per call.
class BurstEmitter : public MixParticlesControlleer {
public:
    BurstEmitter() : MixParticlesControlleer(ParticleForm::SunBurst()) {}
};

class BurstTest : public ParticleTest {
protected:
    // The two corners are children of the emitter at 100 by 50 units either side of it, so the
    // spread is a 200 by 100 rectangle that moves along with the emitter.
    BurstEmitter* Burst()
    {
        auto* obj = Node("Burst", {500, 500, 0});
        obj->SetActive(false);
        auto* e = obj->AddComponent<BurstEmitter>();
        e->Particle = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        e->StartPos = Node("From", {0, 0, 0}, obj->GetTransform())->GetTransform();
        e->EndPos = Node("To", {0, 0, 0}, obj->GetTransform())->GetTransform();
        e->StartPos->SetLocalPosition({-100, -50, 0});
        e->EndPos->SetLocalPosition({100, 50, 0});
        e->colors = {engine::Color(1, 0, 0), engine::Color(0, 1, 0)};
        return e;
    }
};

struct ScreenCase {
    int width, height;
    float dpi;
    float factor; // what the lifetime, duration and size are multiplied by
    std::size_t pool;
};

class BurstScreenTest : public BurstTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BurstScreenTest, EnablingScalesLifetimeDurationAndSizeByTheDiagonalInInchesOverTwenty)
{
    const auto& c = GetParam();
    // The screen has to be set before the emitter is enabled, as the factor is applied at that
    // moment.
    engine::Screen::SetResolution(c.width, c.height);
    engine::Screen::SetDpi(c.dpi);
    auto* e = Burst();
    e->GetSceneObject()->SetActive(true);
    EXPECT_NEAR(e->Lifetime, c.factor, 0.001f);
    EXPECT_NEAR(e->Duration, c.factor, 0.001f);
    EXPECT_NEAR(e->Size, c.factor, 0.001f);
    EXPECT_EQ(e->ParticlePool.size(), c.pool);
    EXPECT_EQ(log->Contains("no dots per inch"), c.dpi <= 0);
    // Spread over the rectangle, each in a colour of the list.
    for (auto& p : e->ParticlePool) {
        const auto at = p->GetTransform()->Position();
        EXPECT_LE(std::abs(at.x - 500), 100.01f);
        EXPECT_LE(std::abs(at.y - 500), 50.01f);
        EXPECT_TRUE(p->Color().r == 1 || p->Color().g == 1);
    }
    // Disabled and enabled again: scaled from the scene's values, not once more.
    e->GetSceneObject()->SetActive(false);
    e->GetSceneObject()->SetActive(true);
    EXPECT_NEAR(e->Lifetime, c.factor, 0.001f);
}

using ::engine::testing::PrintTo; // cases print by their fields
// 1920 x 1080 has a diagonal of 2202.9 pixels; at 160 dpi that is 13.77 inches, a factor of 0.688,
// and a pool of 33 x 0.688 + 1 = 23.7, cut to 23. 3000 x 4000 gives 5000 / 250 = 20 inches, so
// exactly 1. With a dpi of 0 nothing is scaled and a message is logged.
INSTANTIATE_TEST_SUITE_P(Screens, BurstScreenTest,
                         ::testing::Values(ScreenCase{1920, 1080, 160, 2202.9f / 160 / 20, 23u},
                                           ScreenCase{3000, 4000, 250, 1.0f, 34u},
                                           ScreenCase{1920, 1080, 0, 1.0f, 34u}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             // Test names take no decimal point, hence the whole number; the index
                             // keeps two cases of equal density apart.
                             return "dpi" + std::to_string(int(info.param.dpi)) + "_" + std::to_string(info.index);
                         });

TEST_F(BurstTest, ABurstMakesAPoolsWorthOfNewPicturesAroundTheEmitterThatShrinkAndFadeAway)
{
    engine::Screen::SetDpi(0); // sizes as set: a pool of 34
    auto* e = Burst();
    e->GetSceneObject()->SetActive(true);
    const auto pool = e->ParticlePool;
    // Moved after the pool was laid out around (500, 500), so pictures placed from an old position
    // would fail the range checks.
    e->GetTransform()->SetPosition({800, 300, 0});
    e->PlayParticles();
    ASSERT_EQ(e->BurstParticles().size(), 34u);
    EXPECT_EQ(e->ParticlePool.size(), pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(e->ParticlePool[i].Get(), pool[i].Get()) << "the pool is untouched";
    for (auto& p : e->BurstParticles()) {
        EXPECT_TRUE(p->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(p->GetTransform()->Parent(), e->GetTransform());
        const auto at = p->GetTransform()->Position();
        EXPECT_LE(std::abs(at.x - 800), 100.01f) << "around where the emitter stands now";
        EXPECT_LE(std::abs(at.y - 300), 50.01f);
        EXPECT_GE(p->Color().a, 0.5f);
        EXPECT_LE(p->Color().a, 0.8f);
        EXPECT_FLOAT_EQ(p->GetTransform()->LocalScale().x, 1);
    }
    Step(Frames(0.3f));
    int shrinking = 0;
    for (auto& p : e->BurstParticles()) shrinking += p->GetTransform()->LocalScale().x < 1 ? 1 : 0;
    EXPECT_GT(shrinking, 0);
    // 0.65 s after the burst, just past the 0.6 s within which its pictures are gone.
    Step(Frames(0.35f));
    for (auto& p : e->BurstParticles()) {
        EXPECT_FALSE(p->GetSceneObject()->ActiveSelf()) << "gone within 0.6 s";
        EXPECT_NEAR(p->Color().a, 0, 0.001f);
    }
    e->PlayParticles();
    // 34 + 34: the faded pictures of the first burst stay in the list, inactive, and are not used
    // again.
    EXPECT_EQ(e->BurstParticles().size(), 68u) << "every burst makes its own";
}

TEST_F(BurstTest, TheBurstFormsFlightNeitherTurnsNorTintsAndNoColoursMeanWhite)
{
    auto* e = Burst();
    e->colors.clear();
    // A turn and a faint blue tint are set on purpose; a flight that applied either would fail the
    // colour or angle check.
    e->Rotation = 90;
    e->ColorOverLifetime = engine::Gradient({{engine::Color(0, 0, 1, 1), 0}, {engine::Color(0, 0, 1, 1), 1}}, {{0.2f, 0}, {0.2f, 1}});
    e->GetSceneObject()->SetActive(true);
    e->Play();
    Step(Frames(0.3f));
    int flying = 0;
    for (auto& p : e->ParticlePool) {
        if (!p->GetSceneObject()->ActiveSelf()) continue;
        ++flying;
        EXPECT_EQ(p->Color(), engine::Color::White());
        EXPECT_NEAR(p->GetTransform()->LocalEulerAngles().z, 0, 0.01f);
    }
    // Without this the test would pass with no particle in flight, as the loop would check
    // nothing.
    EXPECT_GT(flying, 0);
}

} // namespace
} // namespace GameContents::LantorixKit::test
