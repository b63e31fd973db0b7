// The canvas particle emitter: its pool, the order positions are used in, one play's length,
// the per-frame travel, the delayed second loop and the settings restored on disable.
#include "GameContents/lantorix_kit/MixParticlesControlleer.h"
#include "GameContents/lantorix_kit/tests/KitTest.h"

#include "engine/render/Texture2D.h"

namespace GameContents::LantorixKit::test {
namespace {

class ParticleTest : public KitTest {
protected:
    // Inactive by default, so that the fields a test sets are in place when activation builds the
    // pool from them.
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
    // The limit of ten steps makes an emitter that does not emit fail the check below instead of
    // hanging the test.
    int frames = 0;
    while (e->LastEmittedIndex() < 0 && frames++ < 10) Step();
    // The pool holds 34, so the first index is 34 - 2 = 32, and later emissions take lower ones.
    EXPECT_EQ(e->LastEmittedIndex(), 32) << "the first emission takes position N - 2";
    Step(3);
    EXPECT_LT(e->LastEmittedIndex(), 32);
}

// Looks at about 0.3, 0.6 and 1.2 s. Emission ends at 0.5 s, but a particle sent out just before
// that lives until about 1 s, so some are active at the second look and none at the third.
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
        // Far longer than the second that is measured, so the particle is still active when its
        // position is read.
        e->Lifetime = 10;
        e->EmissionsPerSecond = 1.0f / (dt * 0.5f); // one emission in the first frame
        e->EmissionDirection = {1, 0};
        e->EmissionAngle = 0;
        e->Speed = 2;
        e->Duration = dt * 1.5f;
        e->GetSceneObject()->SetActive(true);
        e->Play();
        Step(frames, dt);
        float x = 0;
        // The emitter stands at x = 500, so taking that off leaves the distance travelled; the
        // maximum picks the particle that went farthest.
        for (auto& p : e->ParticlePool)
            if (p && p->GetSceneObject()->ActiveSelf()) x = std::max(x, p->GetTransform()->Position().x - 500);
        e->GetSceneObject()->SetActive(false);
        return x;
    };
    // Both runs cover one second, 30 frames of 1/30 and 60 frames of 1/60. Travel scaled by frame
    // time would come out equal, while travel per frame doubles in the second run.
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
    // The second loop starts after the 0.5 s pause, so about 0.1 s of it has run, and two loops
    // adding time give about 0.2. Without the restart the play time would be at least 0.6.
    Step(Frames(0.6f));
    // Both loops add the frame time to the one play time, so it grows twice as fast now.
    EXPECT_LT(e->Playtime, 0.3f) << "the second loop restarted the play time";
    EXPECT_TRUE(e->IsPlaying());
    // Two loops add about 1 s of play time in this half second, reaching about 1.2 and passing the
    // duration of 0.8. A single loop would not have got there yet.
    Step(Frames(0.5f));
    EXPECT_FALSE(e->IsPlaying());

    // Changed while the emitter is enabled, to show that disabling it brings back the earlier
    // values.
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
    // Emissions half a frame apart within a duration of one and a half frames keep the particles
    // few and nearly equal in age.
    e->EmissionsPerSecond = 1.0f / (kFrame * 0.5f);
    e->Duration = kFrame * 1.5f;
    e->ColorOverLifetime = engine::Gradient({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 0, 1, 1), 1}},
                                            {{1, 0}, {0, 1}});
    e->SizeOverLifetime = {{0, 1}, {1, 3}};
    e->GetSceneObject()->SetActive(true);
    e->Play();
    // Half of the 1 s lifetime: blue rises from 0 to 0.5, alpha falls from 1 to 0.5, and the size
    // between 1 and 3 is 2. The tolerances below leave room for a few frames' difference in age.
    Step(Frames(0.5f));
    engine::Image* flying = nullptr;
    // Keeps the last active entry, which is the earliest particle because the pool is used from
    // the back.
    for (auto& p : e->ParticlePool)
        if (p && p->GetSceneObject()->ActiveSelf()) flying = p.Get();
    ASSERT_NE(flying, nullptr);
    EXPECT_NEAR(flying->Color().b, 0.5f, 0.1f);
    EXPECT_NEAR(flying->Color().a, 0.5f, 0.1f);
    EXPECT_NEAR(flying->GetTransform()->LocalScale().x, 2.0f, 0.2f);
}

} // namespace
} // namespace GameContents::LantorixKit::test
