/*
 * Tests the clip player on a small hierarchy: an egg with a child "shell", two clips of 1 s and a
 * component that counts clip events. Steps of 1/60 s make the expected poses plain fractions of
 * the keys. One clip plays once and the other loops, which covers both ways of ending.
 */
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Hand : public Behaviour {
public:
    int taps = 0;
    std::string lastString;

protected:
    void Awake() override
    {
        // Clip events find their target by this registered name, so it must match the "function"
        // in the clips below.
        RegisterMethod("Tap", [this] {
            ++taps;
            if (auto* e = AnimationEvent::Current()) lastString = e->stringParameter;
        });
    }
};

AnimationClipPtr Clip(const char* json)
{
    auto clip = AnimationClip::FromJson(json);
    EXPECT_TRUE(clip);
    return clip;
}

class AnimationTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Keys are pairs of time and value. A curve without a path drives the object that has the
        // Animation, while "shell" names a child.
        appear = Clip(R"({"name": "Egg_appear", "curves": [{"property": "localScale.y", "keys": [[0, 0], [1, 2]]},
                                                          {"path": "shell", "property": "localPosition.x", "keys": [[0, 5], [1, 6]]}],
                          "events": [{"time": 0.5, "function": "Tap", "string": "half"}]})");
        spin = Clip(R"({"name": "spin", "wrapMode": "Loop", "curves": [{"property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}],
                        "events": [{"time": 0, "function": "Tap"}]})");
        egg = SceneObject::Create("egg");
        SceneObject::Create("shell", egg->GetTransform());
        hand = egg->AddComponent<Hand>();
        anim = egg->AddComponent<Animation>();
        anim->AddClip(appear);
        anim->AddClip(spin);
    }
    AnimationClipPtr appear, spin;
    SceneObject* egg = nullptr;
    Hand* hand = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, NamedClipPlaysOnceAndStopsAtItsEnd)
{
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_TRUE(anim->Play("Egg_appear"));
    EXPECT_TRUE(anim->IsPlaying("Egg_appear"));
    EXPECT_FALSE(anim->IsPlaying("spin"));
    // Half of the clip: scale 0 to 2 gives 1, the child's 5 to 6 gives 5.5, and the event at 0.5 s
    // has just fired.
    Step(30);
    EXPECT_NEAR(egg->GetTransform()->LocalScale().y, 1.0f, 1e-4);
    EXPECT_NEAR(egg->GetTransform()->Find("shell")->LocalPosition().x, 5.5f, 1e-4);
    EXPECT_EQ(hand->taps, 1);
    EXPECT_EQ(hand->lastString, "half");
    Step(29);
    EXPECT_TRUE(anim->IsPlaying());
    Step(1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_NEAR(egg->GetTransform()->LocalScale().y, 2.0f, 1e-4); // the last pose stays
    EXPECT_EQ(hand->taps, 1);
}

TEST_F(AnimationTest, LoopingClipRepeatsItsEventsUntilStopped)
{
    anim->Play("spin");
    Step(1);
    EXPECT_EQ(hand->taps, 1); // the event at 0
    Step(89);
    EXPECT_TRUE(anim->IsPlaying("spin"));
    // 90 steps are 1.5 s, which passes the event at 0 and again at 1 s; halfway through the second
    // loop the angle is 45.
    EXPECT_EQ(hand->taps, 2);
    EXPECT_NEAR(egg->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-2);
    anim->Play("Egg_appear"); // another clip stops it
    EXPECT_FALSE(anim->IsPlaying("spin"));
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimationTest, StateSpeedAndMissingClips)
{
    // At double speed the 1 s clip is over after 30 steps.
    for (auto* state : anim->States()) state->SetSpeed(2);
    anim->Play("Egg_appear");
    Step(30);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->Play("nothing"));
    EXPECT_TRUE(log->Contains("The animation state nothing could not be played"));
    EXPECT_EQ((*anim)["spin"]->Length(), 1.0f);
    EXPECT_EQ((*anim)["nothing"], nullptr);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyWhenEnabled)
{
    SceneObject* other = SceneObject::Create("other");
    auto* a = other->AddComponent<Animation>();
    a->SetClip(spin);
    // The clip was set after the component was added, so switching it off and on gives it a fresh
    // enable with the clip in place.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_TRUE(a->IsPlaying("spin"));
    other->SetActive(false);
    EXPECT_FALSE(a->IsPlaying());
}

} // namespace
} // namespace engine
