// Steady tweens (running forward inside a loop with nothing to call back) are stepped by their
// value type's lane, apart from their cores; these hold that they behave as every other tween:
// in the order they were made, changed, killed or given tweens by other tweens mid-step.
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class SteadyStepTest : public test::EngineTest {
protected:
    Transform* MakeTransform(const char* name = "Mover") { return SceneObject::Create(name)->GetTransform(); }
    // A float tween from 0 to 1 whose setter stores the value and then runs `then`.
    Tween Float(float& v, float duration, std::function<void()> then = nullptr)
    {
        return Tweens::To([&v] { return v; },
                          [&v, then = std::move(then)](float x) {
                              v = x;
                              if (then) then();
                          },
                          1.0f, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SteadyStepTest, SettersRunInTheOrderTheTweensWereMadeWhateverTheirKind)
{
    std::vector<std::string> log;
    std::vector<Tween> tweens;
    float f[3] = {0, 0, 0};
    Vector3 v[2];
    Vector2 w;
    auto addFloat = [&](int i) {
        tweens.push_back(Tweens::To([&f, i] { return f[i]; }, [&f, &log, i](float x) { f[i] = x; log.push_back("f" + std::to_string(i)); },
                                    1.0f, 1.0f));
    };
    auto addVector = [&](int i) {
        tweens.push_back(Tweens::To([&v, i] { return v[i]; },
                                    [&v, &log, i](Vector3 x) { v[i] = x; log.push_back("v" + std::to_string(i)); },
                                    Vector3(1, 2, 3), 1.0f));
    };
    addFloat(0);
    addVector(0);
    addFloat(1);
    // A tween with an update callback steps through its core, between the others.
    tweens.push_back(Tweens::To([&w] { return w; }, [&w, &log](Vector2 x) { w = x; log.push_back("w"); }, Vector2(1, 1), 1.0f)
                         .OnUpdate([] {}));
    addVector(1);
    addFloat(2);
    const std::vector<std::string> order = {"f0", "v0", "f1", "w", "v1", "f2"};
    for (int frame = 0; frame < 5; ++frame) {
        log.clear();
        Step(1, 0.1f);
        EXPECT_EQ(log, order) << "frame " << frame;
    }
    for (size_t i = 0; i < tweens.size(); ++i) EXPECT_EQ(tweens[i].Core()->OnFastPath(), i != 3) << i;
    // One moved to the late phase goes on after the others of that phase, and the rest keep
    // their order.
    tweens[2].SetUpdate(UpdateType::Late);
    log.clear();
    Step(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"f0", "v0", "w", "v1", "f2", "f1"}));
}

TEST_F(SteadyStepTest, ATweenKilledByAnEarlierSetterDoesNotMoveInThatStep)
{
    float a = 0, b = 0, c = 0;
    int bKilled = 0;
    Tween second;
    Tween third;
    bool killNow = false;
    Tween first = Float(a, 1.0f, [&] {
        if (!killNow) return;
        second.Kill();
        killNow = false;
    });
    second = Float(b, 1.0f).OnKill([&] { ++bKilled; });
    // A later tween kills an earlier one that has already moved in this step.
    bool killFirst = false;
    third = Float(c, 1.0f, [&] {
        if (killFirst) first.Kill();
    });
    Step(3, 0.1f);
    EXPECT_NEAR(b, 0.3f, 1e-5f);
    EXPECT_TRUE(first.Core()->OnFastPath() && second.Core()->OnFastPath() && third.Core()->OnFastPath());
    killNow = true;
    Step(1, 0.1f);
    EXPECT_NEAR(a, 0.4f, 1e-5f);
    EXPECT_NEAR(b, 0.3f, 1e-5f); // killed before its turn
    EXPECT_NEAR(c, 0.4f, 1e-5f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(bKilled, 1);
    killFirst = true;
    Step(1, 0.1f);
    EXPECT_NEAR(a, 0.5f, 1e-5f); // it moved before the kill
    EXPECT_FALSE(first.IsActive());
    Step(2, 0.1f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.3f, 1e-5f);
    EXPECT_NEAR(c, 0.7f, 1e-5f);
    EXPECT_EQ(bKilled, 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
}

TEST_F(SteadyStepTest, ATweenKilledFromAnotherTweensCallbackMidStep)
{
    // An earlier tween completes in the fourth step and kills a later steady one from its
    // callback: the steady one does not move in that step. A later tween's loop end kills an
    // earlier steady one that has already moved.
    float a = 0, b = 0, c = 0, d = 0;
    Tween later, earlier;
    earlier = Float(c, 1.0f);
    Float(a, 0.35f).OnComplete([&] { later.Kill(); });
    later = Float(b, 1.0f);
    Float(d, 0.45f).SetLoops(2).OnStepComplete([&] { earlier.Kill(); });
    Step(3, 0.1f);
    EXPECT_TRUE(later.Core()->OnFastPath() && earlier.Core()->OnFastPath());
    Step(1, 0.1f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.3f, 1e-5f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_TRUE(earlier.IsActive());
    Step(1, 0.1f);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    EXPECT_FALSE(earlier.IsActive());
    Step(2, 0.1f);
    EXPECT_NEAR(b, 0.3f, 1e-5f);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
}

TEST_F(SteadyStepTest, ChangesMadeByAnEarlierSetterCountInTheSameStep)
{
    float a = 0, b = 0, linear = 0, c = 0, d = 0;
    int frame = 0;
    Tween second, fourth, fifth;
    int updates = 0;
    Float(a, 1.0f, [&] {
        if (frame != 3) return;
        second.SetEase(Ease::Linear);
        fourth.Pause();
        fifth.OnUpdate([&] { ++updates; });
    });
    second = Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f).SetEase(Ease::InQuad);
    Float(linear, 1.0f);
    fourth = Float(c, 1.0f);
    fifth = Float(d, 1.0f);
    for (frame = 1; frame <= 5; ++frame) {
        Step(1, 0.1f);
        if (frame < 3) EXPECT_NEAR(b, std::pow(0.1f * float(frame), 2.0f), 1e-5f) << "frame " << frame;
        else EXPECT_FLOAT_EQ(b, linear) << "frame " << frame;
    }
    EXPECT_NEAR(c, 0.2f, 1e-5f); // paused before its turn in frame 3
    EXPECT_FALSE(fourth.IsPlaying());
    EXPECT_EQ(updates, 3); // from frame 3 on, that frame's step included
    fourth.Play();
    Step(1, 0.1f);
    EXPECT_NEAR(c, 0.3f, 1e-5f);
}

TEST_F(SteadyStepTest, TweensMadeByASetterWhileTheArraysGrowStartAtTheNextStep)
{
    constexpr int kMade = 2000;
    float before = 0, after = 0;
    std::vector<float> made(kMade, 5.0f);
    int frame = 0;
    Float(before, 1.0f, [&] {
        if (frame != 2) return;
        for (float& m : made) Tweens::To([&m] { return m; }, [&m](float x) { m = x; }, 6.0f, 1.0f).SetEase(Ease::Linear);
        // And a kind of value no tween had so far: a lane of its own is made mid-step.
        Tweens::To([] { return Vector4(); }, [](Vector4) {}, Vector4(1, 1, 1, 1), 1.0f);
    });
    Float(after, 1.0f);
    for (frame = 1; frame <= 2; ++frame) Step(1, 0.1f);
    EXPECT_NEAR(before, 0.2f, 1e-5f);
    EXPECT_NEAR(after, 0.2f, 1e-5f); // stepped in the same step, after the arrays grew
    for (float m : made) ASSERT_EQ(m, 5.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 2 + kMade + 1);
    Step(3, 0.1f);
    for (float m : made) ASSERT_NEAR(m, 5.3f, 1e-5f);
    EXPECT_NEAR(after, 0.5f, 1e-5f);
}

TEST_F(SteadyStepTest, ATargetDestroyedMidStepStopsItsTweenBeforeItIsTouched)
{
    Transform* doomed = MakeTransform("Doomed");
    Transform* kept = MakeTransform("Kept");
    float a = 0;
    int frame = 0;
    int killed = 0;
    Float(a, 1.0f, [&] {
        if (frame == 3) Object::DestroyImmediate(doomed->GetSceneObject());
    });
    Tween move = DOMove(doomed, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Linear).OnKill([&] { ++killed; });
    Tween other = DOMove(kept, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    for (frame = 1; frame <= 5; ++frame) Step(1, 0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(killed, 0); // a silent end: its target is gone
    EXPECT_NEAR(kept->Position().x, 5.0f, 1e-4f);
    EXPECT_TRUE(other.IsActive());

    // A setter that destroys its own tween's target ends the tween after that step.
    Transform* self = MakeTransform("Self");
    Tween own;
    int steps = 0;
    own = Tweens::To([self] { return self->Position(); },
                     [self, &steps](Vector3 p) {
                         self->SetPosition(p);
                         if (++steps == 3) Object::DestroyImmediate(self->GetSceneObject());
                     },
                     Vector3(1, 0, 0), 1.0f)
              .SetTarget(self);
    Step(5, 0.1f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(own.IsActive());
}

TEST_F(SteadyStepTest, QueriesAndMovesOfASteadyTween)
{
    float v = 0;
    Tween t = Float(v, 1.0f).SetLoops(-1, LoopType::Yoyo);
    for (int frame = 1; frame <= 25; ++frame) {
        Step(1, 0.1f);
        EXPECT_NEAR(t.Elapsed(), 0.1f * float(frame), 1e-4f) << frame;
        EXPECT_NEAR(t.Elapsed(false), std::fmod(0.1f * float(frame) + 1e-4f, 1.0f) - 1e-4f, 1e-3f) << frame;
        EXPECT_EQ(t.CompletedLoops(), int((0.1f * float(frame)) + 1e-4f)) << frame;
        const float ratio = std::fmod(0.1f * float(frame) + 1e-4f, 2.0f) - 1e-4f;
        EXPECT_NEAR(v, ratio <= 1 ? ratio : 2 - ratio, 1e-4f) << frame;
    }

    // A setter that moves its own tween: the move holds, and the tween goes on from there.
    float w = 0;
    Tween self;
    int steps = 0;
    self = Tweens::To([&] { return w; },
                      [&](float x) {
                          w = x;
                          if (++steps == 3) self.Goto(0.7f, true);
                      },
                      1.0f, 1.0f)
               .SetEase(Ease::Linear);
    Step(3, 0.1f);
    EXPECT_NEAR(self.Elapsed(), 0.7f, 1e-5f);
    EXPECT_NEAR(w, 0.7f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_NEAR(w, 0.8f, 1e-5f);
}

TEST_F(SteadyStepTest, ASetterThatThrowsMidRunKillsItsTweenOnly)
{
    float a = 0, b = 0;
    int frame = 0;
    Tween bad = Float(a, 1.0f, [&] {
        if (frame == 3) throw std::runtime_error("late failure");
    });
    Float(b, 1.0f);
    for (frame = 1; frame <= 5; ++frame) Step(1, 0.1f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "late failure"));
}

TEST_F(SteadyStepTest, ShuttingDownWithSteadyTweensCallsNoOne)
{
    float a = 0;
    int killed = 0;
    Tween t = Float(a, 1.0f).OnKill([&] { ++killed; });
    Step(3, 0.1f);
    RestartEngine();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(killed, 0);
    EXPECT_NEAR(t.Elapsed(), 0.3f, 1e-5f);
}

} // namespace
} // namespace engine
