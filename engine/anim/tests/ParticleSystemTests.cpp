/*
 * Steps particle systems frame by frame through the engine's test fixture and checks their counts
 * and their playing, emitting, paused and alive states. Make builds a system with known timing, so
 * a test can work out particle counts from the frames it steps, at 60 frames to the second. The
 * later tests cover child systems, stop actions and the interface component that drives the
 * systems below it.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UIParticle.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    // playOnAwake can only be switched off once the component exists, so the stop with clear
    // follows to put the system at rest whatever adding it started. Unless a test changes it, the
    // result emits for 0.5 s at 20 per second: ten particles of 1 s each.
    ParticleSystem* Make(const char* name = "splash", Transform* parent = nullptr)
    {
        auto* obj = SceneObject::Create(name, parent);
        auto* ps = obj->AddComponent<ParticleSystem>();
        ps->Main().playOnAwake = false;
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->Main().loop = false;
        ps->Main().duration = 0.5f;
        ps->Main().startLifetime = 1.0f;
        ps->Emission().rateOverTime = 20;
        return ps;
    }
};

TEST_F(ParticleSystemTest, StopsBeingAliveAfterItsLastParticlesLifetime)
{
    ParticleSystem* ps = Make();
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    Step(30); // 0.5 s of emission at 20 per second
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_TRUE(ps->IsPlaying());
    // The last particle was born in the frame that ended at 0.5 s and lives 1 s.
    Step(59);
    // This is frame 89. Emission ends at frame 30 and the last particle lives 60 more, so frame 90
    // is the first with none left.
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_GT(ps->ParticleCount(), 0);
    Step(1);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesRunOutAndClearDropsThem)
{
    ParticleSystem* ps = Make();
    ps->Main().loop = true;
    ps->Play();
    Step(60);
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->ParticleCount(), 20);
    // Without arguments, Stop ends the emission only; the particles already out live on.
    ps->Stop();
    EXPECT_TRUE(ps->IsPlaying()); // still simulating what is out
    EXPECT_FALSE(ps->IsEmitting());
    Step(60);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    Step(10);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, EmitPauseAndBursts)
{
    ParticleSystem* ps = Make();
    ps->Emit(5);
    EXPECT_EQ(ps->ParticleCount(), 5);
    EXPECT_TRUE(ps->IsAlive());
    ps->Pause();
    // Two seconds is twice the lifetime, so the count holds only if paused particles do not age.
    Step(120);
    EXPECT_EQ(ps->ParticleCount(), 5);
    EXPECT_TRUE(ps->IsPaused());
    ps->Play(); // resumes
    Step(60);
    EXPECT_FALSE(ps->IsAlive());

    ps->Emission().rateOverTime = 0;
    // The first burst gives 7 at the start, the second 3 at 0.25 s and 3 again 0.1 s later: 13,
    // one more than maxParticles lets live.
    ps->Emission().bursts = {{0, 7, 1, 0.01f}, {0.25f, 3, 2, 0.1f}};
    ps->Main().maxParticles = 12;
    ps->Play();
    Step(30);
    EXPECT_EQ(ps->ParticleCount(), 12); // 7 + 3 + 3, capped
}

TEST_F(ParticleSystemTest, ChildrenCountForIsAliveAndFollowPlay)
{
    ParticleSystem* parent = Make("fireworks");
    ParticleSystem* child = Make("sparks", parent->GetTransform());
    parent->Emission().rateOverTime = 0;
    child->Main().startLifetime = 2.0f;
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // After 1 s the parent, which emits nothing, is past its 0.5 s, while the child's particles of
    // 2 s are still out.
    Step(60);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, SimulateRunsTimeAtOnce)
{
    ParticleSystem* ps = Make();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_TRUE(ps->IsPaused());
    EXPECT_TRUE(ps->IsAlive());
    // The last argument carries on from 0.5 s instead of restarting. A restart would stop at 1.0 s
    // with particles still out; carrying on reaches 1.5 s, when the last one ends.
    ps->Simulate(1.0f, true, false);
    EXPECT_FALSE(ps->IsAlive());
}

class StopListener : public Behaviour {
public:
    int stops = 0;

protected:
    void Awake() override { RegisterMethod("OnParticleSystemStopped", [this] { ++stops; }); }
};

TEST_F(ParticleSystemTest, StopActionsRunWhenTheSystemHasStopped)
{
    ParticleSystem* ps = Make();
    auto* listener = ps->GetSceneObject()->AddComponent<StopListener>();
    ps->Main().stopAction = ParticleSystemStopAction::Callback;
    ps->Play();
    Step(90);
    EXPECT_EQ(listener->stops, 1);

    ParticleSystem* hidden = Make("burst");
    hidden->Main().stopAction = ParticleSystemStopAction::Disable;
    hidden->Emit(1);
    // One frame more than the lifetime of 1 s. The system was never played, so a lone Emit must
    // lead to the stop action too.
    Step(61);
    EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
}

TEST_F(ParticleSystemTest, InterfaceParticlesDriveTheSystemsBelowThem)
{
    auto* gift = SceneObject::Create("gift");
    auto* ui = gift->AddComponent<UIParticle>();
    Make("a", gift->GetTransform());
    Make("b", gift->GetTransform());
    EXPECT_EQ(ui->Systems().size(), 2u);
    ui->Play();
    EXPECT_TRUE(ui->IsPlaying());
    Step(30);
    EXPECT_EQ(ui->ParticleCount(), 20);
    ui->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ui->IsAlive());
    ui->Emit(2);
    // Both systems emit two each.
    EXPECT_EQ(ui->ParticleCount(), 4);
}

} // namespace
} // namespace engine
