/*
 * Checks the skeleton helpers, a skeleton that reacts to taps and the click-sound player against
 * one small skeleton parsed from JSON. The fixture gives a test a fresh object with an initialized
 * animation, and the components under test are then added to that same object, where they work
 * with the animation or the sound player beside them. Durations and attachments are read back at
 * once, while taps, sounds and delayed actions are followed by stepping time a known number of
 * frames.
 */
#include "apptoolkit/uikit/extensions/SceneObjectExtension.h"
#include "apptoolkit/uikit/extensions/SkeletonAnimationExtension.h"
#include "apptoolkit/uikit/widgets/PlayableRigbone.h"
#include "apptoolkit/ui_kit/SoundPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

namespace uikit_test {
namespace {

using PelloMi::SkeletonAnimationExtension;

// The last key time of an animation is its length: A lasts 0.5 s, B 1.25 s, idle 1 s and action
// 0.5 s. The slot starts with "cap" and has "crown" as a second choice to switch to. The names
// "idle" and "action" are the ones PlayableRigbone plays, so renaming them here breaks its test.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "hat", "bone": "root", "attachment": "cap"}],
  "skins": [{"name": "default", "attachments": {"hat": {"cap": {"width": 10, "height": 10}, "crown": {"width": 10, "height": 10}}}}],
  "animations": {
    "A": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}},
    "B": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.25, "angle": 5}]}}},
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 5}]}}},
    "action": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 5}]}}}
  }
})";

class SkeletonExtensionTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* obj = engine::SceneObject::Create("Hero");
        animation = obj->AddComponent<engine::SkeletonAnimation>();
        animation->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kSkeleton, "hero"));
        animation->Initialize(true);
        // The tests use the animation state and the skeleton without checking them, so a JSON text
        // that gives no valid skeleton has to stop here.
        ASSERT_TRUE(animation->IsValid());
    }
    engine::SkeletonAnimation* animation = nullptr;
};

TEST_F(SkeletonExtensionTest, DurationsAndPlayback)
{
    EXPECT_FLOAT_EQ(SkeletonAnimationExtension::RigboneAnimationDuration(animation, "B"), 1.25f);
    // A name listed twice counts twice: 0.5 + 1.25 + 0.5 = 2.25.
    EXPECT_FLOAT_EQ(SkeletonAnimationExtension::RigboneAnimationsTime(animation, {"A", "B", "A"}), 2.25f);
    // An unknown name gives a length of zero and no failure.
    EXPECT_EQ(SkeletonAnimationExtension::RigboneAnimationDuration(animation, "missing"), 0.0f);

    // No time passes between this call and the checks, so B has to be current on track 2 at once
    // and not queued behind A. The loop flag is expected on that last animation.
    SkeletonAnimationExtension::AnimateRigbone(animation, {"A", "B"}, 2, true);
    auto current = animation->GetAnimationState()->GetCurrent(2);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Animation()->Name(), "B");
    EXPECT_TRUE(current->Loop());
}

TEST_F(SkeletonExtensionTest, AttachmentsAndOpacity)
{
    SkeletonAnimationExtension::SetAttachmentToSlot(animation, "hat", "crown");
    EXPECT_EQ(animation->GetSkeleton()->FindSlot("hat")->GetAttachment()->name, "crown");
    SkeletonAnimationExtension::SetAttachmentToSlot(animation, "hat", "");
    EXPECT_EQ(animation->GetSkeleton()->FindSlot("hat")->GetAttachment(), nullptr);

    // Three different colour channels and a full alpha show that the opacity call changes the
    // alpha and leaves the rest alone.
    animation->SetColor({0.1f, 0.2f, 0.3f, 1});
    // The graphic sits on a child object, so one call on the parent has to reach both a descendant
    // and a second kind of skeleton component.
    auto* graphicObject = engine::SceneObject::Create("Graphic", animation->GetTransform());
    auto* graphic = graphicObject->AddComponent<engine::SkeletonGraphic>();
    PelloMi::SceneObjectExtension::SetOpacity(animation->GetSceneObject(), 0.25f, true);
    EXPECT_EQ(animation->Color(), engine::Color(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_FLOAT_EQ(graphic->Color().a, 0.25f);
    SkeletonAnimationExtension::SetSortingOrder(animation, 4);
    EXPECT_EQ(animation->SortingOrder(), 4);
    // A null animation has to be ignored; getting past this call is the whole check.
    SkeletonAnimationExtension::SetSortingOrder(nullptr, 4);
}

TEST_F(SkeletonExtensionTest, PlayableRigboneIdlesAndPlaysItsActionOncePerTap)
{
    using PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::PlayableRigbone;
    // With the output off the test needs no sound device, yet the player must still report that it
    // is playing.
    engine::AudioSystem::SetOutputAllowed(false);
    auto* obj = animation->GetSceneObject();
    auto* player = obj->AddComponent<PelloMi::UIKit::SoundPlayer>();
    player->_uiSounds = std::make_shared<PelloMi::UIKit::UIKitSounds>();
    player->_uiSounds->SoundClick = engine::AudioClip::Create("click", 100, 1, 1000);
    auto* playable = obj->AddComponent<PlayableRigbone>();
    playable->_soundTap = player->_uiSounds->SoundClick;
    Step(1);
    // The test adds no collider itself, so the one found here comes with the playable component,
    // which needs it to receive taps.
    auto* collider = obj->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    auto* state = animation->GetAnimationState();
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "idle");
    EXPECT_TRUE(state->GetCurrent(0)->Loop());

    playable->OnMouseDown();
    EXPECT_TRUE(playable->IsPlaying());
    EXPECT_TRUE(player->IsPlaying());
    auto action = state->GetCurrent(0);
    EXPECT_EQ(action->Animation()->Name(), "action");
    Step(10);
    playable->OnMouseDown(); // ignored during the action
    // Comparing the track entry itself, not its name, also rules out that the second tap restarted
    // the same animation.
    EXPECT_EQ(state->GetCurrent(0), action);
    // Together with the 10 steps before the second tap this makes 40, or 0.67 s at sixty steps a
    // second, which is past the 0.5 s of the action. The idle animation has to return without
    // another call.
    Step(30);
    EXPECT_FALSE(playable->IsPlaying());
    EXPECT_EQ(state->GetCurrent(0)->Animation()->Name(), "idle");
}

TEST_F(SkeletonExtensionTest, SoundPlayerRunsOneWaitingActionAfterTheClick)
{
    engine::AudioSystem::SetOutputAllowed(false);
    auto* player = animation->GetSceneObject()->AddComponent<PelloMi::UIKit::SoundPlayer>();
    int first = 0, second = 0;
    // The player has been given no sounds here, so the waiting action must run even without a
    // click clip.
    player->PlayClickSound([&] { ++first; });
    player->PlayClickSound([&] { ++second; }); // dropped: one is waiting
    // The two step counts bracket the wait: nothing has run after 20 steps, and the action has run
    // by step 26.
    Step(20);
    EXPECT_EQ(first, 0);
    Step(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
} // namespace uikit_test
