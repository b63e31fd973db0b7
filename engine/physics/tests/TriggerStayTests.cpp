// Overlapping 3D boxes of which one is a trigger hear of each other every fixed step.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/RaycastHit.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

// Test listener placed on a box's object. Each report appends the name of the other collider's
// object, so a test can check both how many reports came and who they were about.
class StayRecorder : public Behaviour, public ITriggerHandler {
public:
    std::vector<std::string> seen;
    std::function<void(Collider*)> then;
    void OnTriggerStay(Collider* other) override
    {
        // The name is noted before the hook runs, because a hook may destroy the other object and
        // leave nothing to ask for its name.
        seen.push_back(other->GetSceneObject()->Name());
        if (then) then(other);
    }
};

class TriggerStayTest : public test::EngineTest {
protected:
    // Size and scale are separate so that a case can flatten a box by a zero scale while its
    // collider size stays one.
    BoxCollider* Box(const char* name, Vector3 at, Vector3 size, bool trigger, Vector3 scale = {1, 1, 1})
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->GetTransform()->SetLocalScale(scale);
        auto* box = obj->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // Fixed steps that ran over `frames` frames.
    int FixedSteps(int frames) { return int(float(frames) * kFrame / Time::FixedDeltaTime() + 1e-3f); }
};

TEST_F(TriggerStayTest, PairsReportEachOtherWhileTheyOverlapAndOneIsATrigger)
{
    struct Case {
        const char* what;
        Vector3 other;
        Vector3 otherScale;
        float otherTurn; // degrees about the view axis
        bool slotTrigger, otherTrigger;
        bool stays;
    };
    // The slot is a unit box at the origin, so its faces lie at 0.5. An unturned unit card touches
    // it at x = 1 and at 1.05 leaves a gap of 0.05. Turned by 45 degrees at x = 1.1, its corner
    // reaches 1.1 - 0.707 = 0.393, inside the slot.
    const Case cases[] = {
        {"overlapping, the slot a trigger", {0.5f, 0.5f, 0}, {1, 1, 1}, 0, true, false, true},
        {"overlapping, the card a trigger", {0.5f, 0.5f, 0}, {1, 1, 1}, 0, false, true, true},
        {"overlapping, no trigger", {0.5f, 0.5f, 0}, {1, 1, 1}, 0, false, false, false},
        {"faces touching", {1, 0, 0}, {1, 1, 1}, 0, true, false, true},
        {"apart", {1.05f, 0, 0}, {1, 1, 1}, 0, true, false, false},
        {"flat cards in one plane", {0.9f, 0, 0}, {1, 1, 0}, 0, true, false, true},
        {"flat card beside the slot", {1.1f, 0, 0}, {1, 1, 0}, 0, true, false, false},
        // Turned by 45 degrees its corner reaches 0.707 towards the slot: bounds alone would
        // overlap at 1.15, the boxes do not.
        {"turned, corner short of the slot", {1.15f, 1.15f, 0}, {1, 1, 1}, 45, true, false, false},
        {"turned, corner inside the slot", {1.1f, 0, 0}, {1, 1, 1}, 45, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* slot = Box("slot", {0, 0, 0}, {1, 1, 1}, c.slotTrigger);
        auto* card = Box("card", c.other, {1, 1, 1}, c.otherTrigger, c.otherScale);
        card->GetTransform()->SetRotation(Quaternion::Euler(0, 0, c.otherTurn));
        auto* slotEar = slot->GetSceneObject()->AddComponent<StayRecorder>();
        auto* cardEar = card->GetSceneObject()->AddComponent<StayRecorder>();
        Step(6);
        // One report is expected per fixed step, not per frame. FixedSteps adds a small amount
        // before truncating, so a quotient just under a whole number does not lose a step.
        const size_t steps = size_t(FixedSteps(6));
        // With zero steps the expected lists would be empty and the overlapping cases would pass
        // without testing anything.
        ASSERT_GT(steps, 0u);
        EXPECT_EQ(slotEar->seen, c.stays ? std::vector<std::string>(steps, "card") : std::vector<std::string>{});
        EXPECT_EQ(cardEar->seen, c.stays ? std::vector<std::string>(steps, "slot") : std::vector<std::string>{});
        // Both objects go before the next case, whose boxes stand in the same place and would
        // otherwise meet these.
        Object::DestroyImmediate(slot->GetSceneObject());
        Object::DestroyImmediate(card->GetSceneObject());
    }
}

TEST_F(TriggerStayTest, ASwitchedOffOrMovedAwayBoxStopsTheReports)
{
    auto* slot = Box("slot", {0, 0, 0}, {1, 1, 1}, true);
    auto* card = Box("card", {0.2f, 0, 0}, {1, 1, 1}, false);
    auto* ear = slot->GetSceneObject()->AddComponent<StayRecorder>();
    // The first report puts the card far away: one report, then none.
    ear->then = [](Collider* other) { other->GetTransform()->SetPosition({5, 0, 0}); };
    Step(10);
    EXPECT_EQ(ear->seen.size(), 1u);
    // The hook is cleared before the card returns, or the next report would push it away again.
    // The recorder is never emptied, so the counts below add up over the whole test.
    ear->then = nullptr;
    card->GetTransform()->SetPosition({0.2f, 0, 0});
    card->SetEnabled(false);
    Step(10);
    EXPECT_EQ(ear->seen.size(), 1u) << "a switched-off box takes no part";
    // The collider is switched on again first, so that the inactive object alone accounts for the
    // silence.
    card->SetEnabled(true);
    card->GetSceneObject()->SetActive(false);
    Step(10);
    EXPECT_EQ(ear->seen.size(), 1u) << "nor does a box of an inactive object";
    // A handler that destroys the other box at once: the pair ends there, its other side
    // hears nothing.
    card->GetSceneObject()->SetActive(true);
    // The card gets a listener of its own, so the pair has a second side that could still be
    // called after the destruction.
    card->GetSceneObject()->AddComponent<StayRecorder>();
    ear->then = [](Collider* other) { Object::DestroyImmediate(other->GetSceneObject()); };
    Step(3);
    // One report from the first stage plus one from this one: the card is gone after it.
    EXPECT_EQ(ear->seen.size(), 2u);
}

TEST_F(TriggerStayTest, RaysMeetTheNearFaceOfATurnedOrFlatBox)
{
    auto* box = Box("box", {0, 0, 5}, {2, 2, 2}, false);
    RaycastHit hit;
    // The box spans z = 4 to 6, so a ray from z = -10 meets the near face after 14 units.
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 14, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(hit.collider, box);
    EXPECT_FALSE(Physics::Raycast(Ray({1.1f, 0, -10}, {0, 0, 1})));
    box->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_TRUE(Physics::Raycast(Ray({1.3f, 0, -10}, {0, 0, 1}))) << "the turned corner reaches 1.41";
    // A zero z scale collapses the box onto the plane z = 5, which is 15 units from the ray's
    // start.
    box->GetTransform()->SetLocalScale({1, 1, 0});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 15, 1e-4f) << "a flat box is met at its plane";
}

} // namespace
} // namespace engine
