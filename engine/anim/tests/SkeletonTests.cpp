/*
 * Checks the skeleton runtime against the small hero document: reading it, refusing malformed
 * ones, changing attachments, skins and colours, and posing by animation. The fixture parses the
 * document afresh for each test and builds one Skeleton on it, so a test may change the pose
 * freely. Expected numbers are worked out from the document's own values, so a change there must
 * be followed here.
 */
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/testing/EngineTest.h"
#include "TestSkeleton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class SkeletonTest : public test::EngineTest {
protected:
    // The base comes first because it provides the log the tests read. A failed ASSERT here keeps
    // the test body from running, so the bodies may use data and skeleton without checking them.
    void SetUp() override
    {
        EngineTest::SetUp();
        data = SkeletonData::FromJson(test::kHeroSkeleton, "hero");
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
    }
    SkeletonDataPtr data;
    std::unique_ptr<Skeleton> skeleton;
};

TEST_F(SkeletonTest, ReadsBonesSlotsSkinsEventsAndDurations)
{
    EXPECT_EQ(data->Version(), "3.8.99");
    ASSERT_EQ(data->Bones().size(), 3u);
    // A parent is an index into the same list: arm is bone 2 and hangs from body, bone 1.
    EXPECT_EQ(data->Bones()[2].parent, 1);
    ASSERT_EQ(data->Slots().size(), 3u);
    EXPECT_EQ(data->FindSlot("item")->attachmentName, "apple");
    // The slot's colour is ffffff80, and hexadecimal 80 is 128 of 255.
    EXPECT_NEAR(data->FindSlot("item")->color.a, 128 / 255.0f, 1e-3);
    EXPECT_TRUE(data->DefaultSkin());
    EXPECT_TRUE(data->FindSkin("red"));
    EXPECT_EQ(data->FindEvent("step")->intValue, 1);
    // A duration is the time of the animation's last key: 1 s for idle, 0.5 s for tap and 2 s for
    // intro. An unknown name gives 0 and an error line.
    EXPECT_FLOAT_EQ(data->AnimationDuration("idle"), 1.0f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("tap"), 0.5f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("intro"), 2.0f);
    EXPECT_FLOAT_EQ(data->AnimationDuration("nope"), 0.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "animation not found: nope"));
    EXPECT_EQ(data->FindAnimation("tap")->Events().size(), 2u);
    EXPECT_EQ(data->FindAnimation("tap")->Events()[0].stringValue, "pop.wav");
    EXPECT_EQ(data->FindAnimation("tap")->Events()[1].floatValue, 0.5f); // the event's default
}

TEST_F(SkeletonTest, MalformedDocumentsAreRefusedWithALogLine)
{
    struct Case {
        const char* doc;
        const char* logged;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"bones": [{"name": "a", "parent": "ghost"}]})", "parent bone not found: ghost"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "slot bone not found: b"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"q": {}}}}})", "unknown bone: q"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"name": "e"}]}}})", "unknown event: e"},
        {R"({"bones": "many"})", "\"bones\" is not an array"},
        // Numbers beyond any skeleton's, and keys outside an animation's hour, would hold a
        // track that never completes.
        {R"({"bones": [{"name": "a", "x": 1e308}]})", "\"x\": 1e+308 is beyond the range of a number"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 9223372036854775807}]}}}}})",
         "\"time\": 9223372036854775807 lies outside an animation (0 to 3600 seconds)"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"translate": [{"time": -1e9}]}}}}})",
         "\"time\": -1000000000.0 lies outside an animation"},
    };
    // The log is not emptied between cases, so each expected text has to differ from the earlier
    // ones; otherwise an old line would satisfy a later case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        EXPECT_FALSE(SkeletonData::FromJson(c.doc, "bad"));
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.logged));
    }
}

TEST_F(SkeletonTest, SetAttachmentByNameAndByNone)
{
    Slot* item = skeleton->FindSlot("item");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetAttachment()->name, "apple");
    EXPECT_TRUE(skeleton->SetAttachment("item", "pear"));
    EXPECT_EQ(item->GetAttachment()->name, "pear");
    // An attachment is found by its key in the skin, pear, but drawn from the region its own name
    // entry gives.
    EXPECT_EQ(item->GetAttachment()->RegionName(), "fruit/pear");
    EXPECT_TRUE(skeleton->SetAttachment("item", ""));
    EXPECT_EQ(item->GetAttachment(), nullptr);

    // A name the slot does not know changes nothing. The slot was emptied just above, so it must
    // still be empty rather than back at its setup attachment.
    EXPECT_FALSE(skeleton->SetAttachment("item", "banana"));
    EXPECT_EQ(item->GetAttachment(), nullptr); // left as it was
    EXPECT_FALSE(skeleton->SetAttachment("hat", "apple"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "attachment not found: banana"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "slot not found: hat"));
    EXPECT_EQ(skeleton->FindSlot("hat"), nullptr);

    skeleton->SetToSetupPose();
    EXPECT_EQ(item->GetAttachment()->name, "apple");
}

TEST_F(SkeletonTest, ColoursSkinsAndFlip)
{
    Slot* glow = skeleton->FindSlot("s-highlighted");
    glow->SetColor(Color::Clear());
    EXPECT_EQ(glow->Color(), Color::Clear());
    glow->SetAlpha(0.5f);
    EXPECT_EQ(glow->Alpha(), 0.5f);
    skeleton->SetColor(Color(1, 1, 1, 0.25f));

    std::vector<SkeletonDrawItem> items;
    skeleton->GetDrawItems(items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].region, "body");
    // The third item is s-highlighted: the skeleton's alpha 0.25 times the slot's 0.5 gives 0.125.
    EXPECT_NEAR(items[2].color.a, 0.125f, 1e-6); // skeleton x slot

    EXPECT_TRUE(skeleton->SetSkin("red"));
    EXPECT_EQ(skeleton->FindSlot("body")->GetAttachment()->RegionName(), "red/body");
    EXPECT_EQ(skeleton->FindSlot("item")->GetAttachment()->name, "apple"); // from the default skin
    EXPECT_FALSE(skeleton->SetSkin("blue"));

    skeleton->SetFlipX(true);
    // World positions are computed only by this call, so a flip shows in WorldX after it and not
    // before.
    skeleton->UpdateWorldTransform();
    EXPECT_TRUE(skeleton->FlipX());
    EXPECT_LT(skeleton->FindBone("arm")->WorldX(), 0.0f);
    skeleton->SetFlipX(false);
    skeleton->UpdateWorldTransform();
    Bone* arm = skeleton->FindBone("arm");
    // Body stands at y 100 and arm at x 40 within it, giving (40, 100). Arm is turned by 90
    // degrees, so its local (10, 0) points up and lands at (40, 110).
    EXPECT_NEAR(arm->WorldX(), 40, 1e-4);
    EXPECT_NEAR(arm->WorldY(), 100, 1e-4);
    EXPECT_NEAR(arm->WorldRotationX(), 90, 1e-3);
    Vector2 tip = arm->LocalToWorld({10, 0});
    EXPECT_NEAR(tip.x, 40, 1e-3);
    EXPECT_NEAR(tip.y, 110, 1e-3);
    Vector2 back = arm->WorldToLocal(tip);
    EXPECT_NEAR(back.x, 10, 1e-3);
}

TEST_F(SkeletonTest, AnimationsPoseBonesAndSlots)
{
    const SkeletonClip* tap = data->FindAnimation("tap");
    // At 0.3 s tap is 0.6 of the way to its keys at 0.5 s: red falls to 0.4, blue rises to 0.6,
    // and the attachment key at 0.25 s has already passed.
    tap->Apply(*skeleton, 0.3f, 1, true);
    Slot* item = skeleton->FindSlot("item");
    EXPECT_EQ(item->GetAttachment()->name, "pear");
    EXPECT_NEAR(item->Color().r, 0.4f, 1e-3);
    EXPECT_NEAR(item->Color().b, 0.6f, 1e-3);
    EXPECT_NEAR(skeleton->FindBone("arm")->X(), 40 + 6, 1e-3); // setup x + keyed 10 x 0.6

    skeleton->SetBonesToSetupPose();
    // A quarter second is halfway from 0 to 10 degrees, so idle asks for 5, and the weight of 0.5
    // halves that to 2.5.
    data->FindAnimation("idle")->Apply(*skeleton, 0.25f, 0.5f, true);
    EXPECT_NEAR(skeleton->FindBone("body")->Rotation(), 2.5f, 1e-3); // half of 5 degrees
}

TEST_F(SkeletonTest, BezierKeysInBothHandleForms)
{
    // Older documents give handles in 0..1 of the segment, newer ones in time and value.
    const char* older = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {"move": {
        "bones": {"root": {"translate": [{"time": 0, "x": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 2, "x": 10}]}}}}})";
    // Four numbers for x, then four for y. The x handles (1, 0) and (2, 5) are the older
    // document's (0.5, 0) and (1, 0.5) scaled by the segment's 2 s and 10 units, so both documents
    // describe the same curve.
    const char* newer = R"({"skeleton": {"version": "4.1"}, "bones": [{"name": "root"}], "animations": {"move": {
        "bones": {"root": {"translate": [{"time": 0, "x": 0, "curve": [1, 0, 2, 5, 1, 0, 2, 0]}, {"time": 2, "x": 10}]}}}}})";
    for (const char* doc : {older, newer}) {
        auto d = SkeletonData::FromJson(doc, "curve");
        ASSERT_TRUE(d);
        Skeleton s(d);
        float at[3];
        for (int i = 0; i < 3; ++i) {
            // Each sample starts from the setup pose, so nothing of the sample before it is left
            // in the bone.
            s.SetBonesToSetupPose();
            d->FindAnimation("move")->Apply(s, 0.5f * float(i + 1), 1, true);
            at[i] = s.RootBone()->X();
        }
        EXPECT_LT(at[0], 2.5f * 0.5f); // slow start
        EXPECT_LT(at[1], 5.0f);
        EXPECT_GT(at[1], 0.5f);
        EXPECT_LT(at[2], 7.5f);
        // Solving the curve at half the time gives about 1.6, where a straight line would give 5.
        // The tolerance leaves room for an approximated curve.
        EXPECT_NEAR(at[1], 2.0f, 0.5f);
    }
}

} // namespace
} // namespace engine
