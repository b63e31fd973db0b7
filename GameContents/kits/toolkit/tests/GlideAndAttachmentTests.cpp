/*
 * Runs arc, fade, scale and trigger helpers, and the components that hide skeleton attachments, in
 * a live test engine. The glide tests call static helpers on fresh objects, step frames and read
 * back the transform, colour or callback count. The attachment tests build an inactive skeleton,
 * add a hider through the module context, fill its list and only then activate the object, because
 * hiding happens on enable. A step is a frame of about 1/60 s, so frame counts follow from the
 * durations passed in.
 */
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/glide/GlideExtension.h"
#include "GameContents/kits/toolkit/steps/SimpleSteps.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Toolkit::test {
namespace {

class GlideTest : public KitTest {};

TEST_F(GlideTest, ArcMiddlePointsClampAlongTheLine)
{
    const engine::Vector3 s{0, 0, 0}, e{10, 0, 4};
    // Both ends have y 0, so y shows the lift alone. A fraction of -1 clamps to 0 and gives the
    // start's x and z, 2 clamps to 1 and gives 10 and 4, and 0.5 gives 5 and 2.
    EXPECT_EQ(GlideExtension::ArcMiddle(s, e, 3, -1), engine::Vector3(0, 3, 0));
    EXPECT_EQ(GlideExtension::ArcMiddle(s, e, 3, 2), engine::Vector3(10, 3, 4));
    EXPECT_EQ(GlideExtension::ArcMiddle(s, e, 10, 0.5f), engine::Vector3(5, 10, 2)) << "z follows without lift";
}

TEST_F(GlideTest, AnArcEndsAtItsPointAndCallsBack)
{
    auto* obj = engine::SceneObject::Create("Hop");
    int done = 0;
    GlideExtension::DOArcMovement(obj, {4, 0, 0}, 10, 0.3f, 0.5f, 10, engine::Ease::Linear, [&] { ++done; });
    // The hop lasts 0.3 s, about 18 frames: 9 steps reach its middle and 12 more pass its end.
    Step(9);
    EXPECT_GT(obj->GetTransform()->Position().y, 5.0f) << "mid-way the hop is up in the air";
    Step(12);
    EXPECT_NEAR(obj->GetTransform()->Position().x, 4.0f, 1e-3f);
    EXPECT_EQ(done, 1);
}

TEST_F(GlideTest, ShadowFadesTouchOnlyTheAlpha)
{
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Label", canvas->GetTransform());
    obj->AddComponent<engine::Image>();
    auto* shadow = obj->AddComponent<engine::Shadow>();
    shadow->SetEffectColor({0.2f, 0.4f, 0.6f, 1});
    GlideExtension::DOFade(shadow, 0, 0.5f);
    // One frame more than the 0.5 s fade needs. Green is read as well, since a fade that scaled
    // the whole colour would change it.
    Step(31);
    EXPECT_NEAR(shadow->EffectColor().a, 0, 1e-4f);
    EXPECT_NEAR(shadow->EffectColor().g, 0.4f, 1e-4f);
    EXPECT_TRUE(shadow->IsDrawn());
    shadow->SetEnabled(false);
    EXPECT_FALSE(shadow->IsDrawn());
}

TEST_F(GlideTest, StaggeredScalesStartApartAndCallBackAfterEachStart)
{
    std::vector<engine::Ref<engine::Transform>> items;
    for (int i = 0; i < 3; ++i) items.emplace_back(engine::SceneObject::Create("I")->GetTransform());
    auto* runner = engine::SceneObject::Create("Runner")->AddComponent<DelayElement>();
    std::vector<int> frames;
    const int start = Frame();
    // A pause of 200 ms is 12 frames, so the starts fall at 0, 12 and 24. The first callback
    // belongs to the frame of this call, before any step. The last 0.1 s scale ends near frame 30,
    // within the 40 steps.
    auto handle = runner->StartRoutine(GlideExtension::DOScaleForEach(
        items, 2, 0.1f, 200, [&](engine::Transform*) { frames.push_back(Frame() - start); }));
    Step(40);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 0);
    EXPECT_NEAR(frames[1], 12, 1);
    EXPECT_NEAR(frames[2], 24, 1);
    EXPECT_NEAR(items[2]->LocalScale().x, 2.0f, 1e-3f);

    int calls = 0;
    runner->StartRoutine(GlideExtension::DOScaleForEach(items, 1, 0.1f, 0, [&](engine::Transform*) { ++calls; }));
    EXPECT_EQ(calls, 0) << "without a pause the action is never called";
}

class AttachmentTest : public KitTest {
protected:
    engine::SceneObject* Skeleton()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Skeleton");
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        // Left inactive so that the caller can fill the hider's list before its enable reads it.
        obj->SetActive(false);
        return obj;
    }
    static engine::Slot* Item(engine::SceneObject* obj)
    {
        return obj->GetComponent<engine::SkeletonGraphic>()->GetSkeleton()->FindSlot("item");
    }
};

TEST_F(AttachmentTest, TheStandardHiderHidesByAlphaOnEnable)
{
    auto* obj = Skeleton();
    auto* hider = context->Add<AttachmentHiderStandart>(obj);
    hider->slotAttachments = {{"item", "pear"}, {"missing", "x"}};
    obj->SetActive(true);
    ASSERT_NE(Item(obj), nullptr);
    EXPECT_EQ(Item(obj)->Color().a, 0.0f);
    ASSERT_NE(Item(obj)->GetAttachment(), nullptr);
    hider->Show(0);
    EXPECT_EQ(Item(obj)->Color().a, 1.0f);
    // The list has two entries, so 5 and -1 are both out of range and must leave the item as Show
    // made it.
    hider->Hide(5);
    hider->Hide(-1);
    EXPECT_EQ(Item(obj)->Color().a, 1.0f);
}

TEST_F(AttachmentTest, NullOnHideRemovesAtOnceAndShowFadesIn)
{
    auto* obj = Skeleton();
    auto* hider = context->Add<SkeletonAttachmentHider>(obj);
    hider->nullOnHide = true;
    hider->animate = true;
    hider->slotAttachments = {{"item", "apple"}};
    obj->SetActive(true);
    // Clearing does not wait for a fade, even with animate on; only the way back in is gradual.
    EXPECT_EQ(Item(obj)->GetAttachment(), nullptr);
    hider->Show();
    EXPECT_NE(Item(obj)->GetAttachment(), nullptr);
    Step(31);
    EXPECT_NEAR(Item(obj)->Color().a, 1.0f, 1e-3f);
}

TEST_F(AttachmentTest, AProfileWhoseHidersNeverClearKeepsTheAttachmentAtAlphaZero)
{
    ToolkitProfile profile;
    profile.helpers.hidersNeverClear = true;
    // Replaces the fixture's context, so the hider added below is bound to this profile. The
    // prefix keeps its names apart from those registered in SetUp.
    context = RegisterModule(profile, "Keep.");
    auto* obj = Skeleton();
    auto* hider = context->Add<SkeletonAttachmentHider>(obj);
    hider->nullOnHide = true;
    hider->slotAttachments = {{"item", "apple"}};
    obj->SetActive(true);
    ASSERT_NE(Item(obj), nullptr);
    // The profile outweighs nullOnHide: the slot keeps its attachment and only the alpha drops.
    EXPECT_NE(Item(obj)->GetAttachment(), nullptr);
    EXPECT_EQ(Item(obj)->Color().a, 0.0f);
}

TEST_F(GlideTest, AddListenerAppendsAnEntryOfItsOwn)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Trigger");
    auto* trigger = obj->AddComponent<engine::EventTrigger>();
    trigger->AddListener(engine::EventTriggerType::PointerClick, [](engine::BaseEventData&) {});
    int heard = 0;
    // The trigger already has an entry for this event type, so a count of 2 shows that the
    // listener was not merged into it.
    GlideExtension::AddListener(trigger, engine::EventTriggerType::PointerClick, [&](engine::BaseEventData&) { ++heard; });
    ASSERT_EQ(trigger->Triggers().size(), 2u);
    EXPECT_EQ(trigger->Triggers()[1]->eventID, engine::EventTriggerType::PointerClick);
    engine::BaseEventData data(nullptr);
    trigger->Triggers()[1]->callback.Invoke(data);
    EXPECT_EQ(heard, 1);
}

TEST_F(AttachmentTest, TheNullHiderEmptiesTheSlot)
{
    auto* obj = Skeleton();
    auto* hider = context->Add<AttachmentHiderWithNull>(obj);
    hider->slotAttachments = {{"item", "pear"}};
    obj->SetActive(true);
    EXPECT_EQ(Item(obj)->GetAttachment(), nullptr);
    hider->Show();
    EXPECT_NE(Item(obj)->GetAttachment(), nullptr);
}

} // namespace
} // namespace GameContents::Toolkit::test
