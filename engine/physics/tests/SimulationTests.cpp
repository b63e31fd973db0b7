/*
 * Runs the 2D simulation in fixed steps and checks both where bodies end up and which trigger and
 * collision calls their objects hear. Make gives each object a Recorder that writes into the
 * fixture's one journal, and tests add colliders and bodies to it. FixedSteps advances the clock
 * by whole physics steps, which makes counts and distances predictable. Kinds then reduces the
 * journal to the sequence of call kinds heard by one object. Several tests clear the journal
 * midway, so that later checks see new calls alone.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes every trigger and collision call it hears into a shared journal.
class Recorder : public Behaviour, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    // Set by Make before the object gets a collider or a body, so it is in place for the first
    // callback.
    std::vector<std::string>* journal = nullptr;
    // Copies kept after the callback returns, for tests that look into the contacts.
    std::vector<Collision2D> collisions;

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override
    {
        collisions.push_back(c);
        Note("CollisionEnter", c.collider);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }

private:
    // Writes lines such as "ball TriggerEnter zone @12", with the frame number last. Tests match
    // from the front, so they do not depend on the frame.
    void Note(const char* what, Collider2D* other)
    {
        journal->push_back(GetSceneObject()->Name() + " " + what + " " + (other ? other->GetSceneObject()->Name() : "?") +
                           " @" + std::to_string(Time::FrameCount()));
    }
};

class SimulationTest : public test::EngineTest {
protected:
    SceneObject* Make(const char* name, Vector2 at)
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->AddComponent<Recorder>()->journal = &journal;
        return obj;
    }
    // Steps whole fixed steps: one frame of exactly the fixed time each.
    void FixedSteps(int n) { Step(n, Time::FixedDeltaTime()); }

    // Takes the second word of the lines that begin with who and drops direct repeats: one
    // TriggerEnter followed by 14 TriggerStay lines gives two entries. Calls from different
    // partners are merged as well. The result is empty if the object heard nothing, so front() and
    // back() need at least one line.
    static std::vector<std::string> Kinds(const std::vector<std::string>& lines, const std::string& who)
    {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind(who + " ", 0) == 0) {
                std::string kind = l.substr(who.size() + 1);
                kind = kind.substr(0, kind.find(' '));
                if (out.empty() || out.back() != kind) out.push_back(kind);
            }
        return out;
    }

    std::vector<std::string> journal;
};

TEST_F(SimulationTest, ABodyMovedThroughATriggerEntersStaysAndExits)
{
    SceneObject* zone = Make("zone", {0, 0});
    auto* trigger = zone->AddComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({1, 1});
    SceneObject* ball = Make("ball", {-3, 0});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* rb = ball->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);

    // 0.1 units per fixed step, from x = -3 to x = 3.
    std::vector<int> insideSteps;
    for (int i = 1; i <= 60; ++i) {
        // The target is worked out from i, not added up, so rounding errors do not pile up over 60
        // steps.
        rb->MovePosition({-3 + 0.1f * float(i), 0});
        FixedSteps(1);
        EXPECT_NEAR(ball->GetTransform()->Position().x, -3 + 0.1f * float(i), 1e-4f);
    }
    EXPECT_EQ(Kinds(journal, "ball"), (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}));
    EXPECT_EQ(Kinds(journal, "zone"), (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}));
    // Overlap while |x| < 0.75: x from -0.7 to 0.7, i.e. 15 steps: one enter, 14 stays.
    int enters = 0, stays = 0, exits = 0;
    // The overlap runs from step 23 (x = -0.7) to step 37 (x = 0.7); step 38 at x = 0.8 brings the
    // exit. Kinds hides repeats, so the stays are counted from the raw lines.
    for (auto& l : journal) {
        if (l.rfind("ball TriggerEnter zone", 0) == 0) ++enters;
        if (l.rfind("ball TriggerStay zone", 0) == 0) ++stays;
        if (l.rfind("ball TriggerExit zone", 0) == 0) ++exits;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(stays, 14);
    EXPECT_EQ(exits, 1);
}

TEST_F(SimulationTest, DisablingAColliderInsideATriggerEndsThePair)
{
    SceneObject* zone = Make("zone", {0, 0});
    auto* trigger = zone->AddComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    SceneObject* ball = Make("ball", {0, 0});
    auto* collider = ball->AddComponent<CircleCollider2D>();
    ball->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    FixedSteps(1);
    // The checks after this would mean little if the pair had not formed first.
    ASSERT_TRUE(Physics2D::IsTouching(collider, trigger));
    collider->SetEnabled(false);
    // No step lies between the disabling and these checks: the pair ends, and both sides are told,
    // inside SetEnabled.
    EXPECT_FALSE(Physics2D::IsTouching(collider, trigger));
    EXPECT_EQ(Kinds(journal, "zone").back(), "TriggerExit");
    EXPECT_EQ(Kinds(journal, "ball").back(), "TriggerExit"); // the disabled one hears it too
    journal.clear();
    FixedSteps(2);
    // The exit is not sent a second time by later steps.
    EXPECT_TRUE(journal.empty());
    collider->SetEnabled(true);
    FixedSteps(1);
    // Enabled again, the collider forms a new pair, which starts with an enter and not a stay.
    EXPECT_EQ(Kinds(journal, "zone"), std::vector<std::string>{"TriggerEnter"});
    // Destroying the zone ends the pair for the ball too.
    journal.clear();
    Object::Destroy(zone);
    Step(1);
    EXPECT_EQ(Kinds(journal, "ball"), std::vector<std::string>{"TriggerExit"});
}

TEST_F(SimulationTest, StaticCollidersWithoutBodiesRaiseNothing)
{
    Make("a", {0, 0})->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    Make("b", {0, 0})->AddComponent<BoxCollider2D>();
    // The two boxes share a centre and one is a trigger, but with no Rigidbody2D on either side
    // the overlap must stay silent.
    FixedSteps(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SimulationTest, ADraggedBodyStopsAtAStaticWall)
{
    // Without gravity, MovePosition is the one thing that drives the piece.
    Physics2D::SetGravity({0, 0});
    SceneObject* wall = Make("wall", {2, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.2f, 6});
    SceneObject* piece = Make("piece", {0, 0});
    piece->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* rb = piece->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);

    // The finger moves steadily to the far side of the wall, then waits there.
    for (int i = 1; i <= 50; ++i) {
        // The target reaches x = 5 at step 25 and stays there for the other 25, so the piece is
        // pressed against the wall for a while.
        float x = std::min(5.0f, 0.2f * float(i));
        rb->MovePosition({x, 0.1f});
        FixedSteps(1);
    }
    float x = piece->GetTransform()->Position().x;
    // The wall's face is at 1.9; the disc's centre stops one radius before it.
    EXPECT_NEAR(x, 1.6f, 0.03f);
    EXPECT_NEAR(piece->GetTransform()->Position().y, 0.1f, 0.01f);
    EXPECT_EQ(Kinds(journal, "piece").front(), "CollisionEnter");
    auto* rec = piece->GetComponent<Recorder>();
    ASSERT_FALSE(rec->collisions.empty());
    // A reference into the vector: a later enter can make it grow and leave this dangling, so it
    // is read before more steps run.
    const Collision2D& hit = rec->collisions.front();
    EXPECT_EQ(hit.sceneObject, wall);
    ASSERT_GT(hit.ContactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.x, -1, 1e-3f); // from the wall towards the piece

    // One long jump far past the wall in a single step does not tunnel either.
    rb->SetPosition({0, 0});
    FixedSteps(1);
    rb->MovePosition({30, 0});
    FixedSteps(1);
    // The resting place is 1.6 and the rest is slack; a piece that got through would be beyond x =
    // 2.1.
    EXPECT_LT(piece->GetTransform()->Position().x, 1.7f);
    // Moving away is free again.
    rb->MovePosition({-1, 0});
    FixedSteps(1);
    EXPECT_NEAR(piece->GetTransform()->Position().x, -1, 1e-3f);
}

TEST_F(SimulationTest, BodiesFallAndRestOnTheGround)
{
    SceneObject* ground = Make("ground", {0, -0.5f});
    // The ground's top is at -0.5 + 0.5 = 0, so a crate 1 high rests with its centre at 0.5.
    ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    SceneObject* box = Make("crate", {0, 3});
    box->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* rb = box->AddComponent<Rigidbody2D>();
    FixedSteps(150);
    EXPECT_NEAR(box->GetTransform()->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->GetTransform()->EulerAngles().z, 0, 0.5f);
    EXPECT_TRUE(rb->IsSleeping());
    // No exit and no second enter: the crate does not lose contact once it has landed, even while
    // it goes to sleep.
    EXPECT_EQ(Kinds(journal, "crate"), (std::vector<std::string>{"CollisionEnter", "CollisionStay"}));
    // A push wakes it and it slides a little on friction.
    rb->AddForce({3, 0}, ForceMode2D::Impulse);
    // The push itself wakes the body, before a step has run.
    EXPECT_FALSE(rb->IsSleeping());
    FixedSteps(100);
    float x = box->GetTransform()->Position().x;
    // The lower bound shows that the crate moved, the upper that it was held back; the exact
    // distance is left open.
    EXPECT_GT(x, 0.2f);
    EXPECT_LT(x, 2.0f);
}

TEST_F(SimulationTest, BodiesFollowMovedTransformsAndRespectConstraints)
{
    Physics2D::SetGravity({0, 0});
    SceneObject* obj = Make("body", {0, 0});
    obj->AddComponent<CircleCollider2D>();
    auto* rb = obj->AddComponent<Rigidbody2D>();
    rb->SetVelocity({1, 1});
    // The velocity has a y part too, so an unchanged y shows the constraint at work.
    rb->SetConstraints(FreezePositionY);
    FixedSteps(50); // one second
    EXPECT_NEAR(obj->GetTransform()->Position().x, 1, 1e-3f);
    EXPECT_NEAR(obj->GetTransform()->Position().y, 0, 1e-6f);
    // Something else moves the transform: the body starts from there.
    obj->GetTransform()->SetPosition({10, 0, 0});
    // Read without a step in between: the body reports the transform's new place at once.
    EXPECT_EQ(rb->Position(), Vector2(10, 0));
    FixedSteps(50);
    // The move left the velocity alone, so another second at 1 unit per second leads from 10 to
    // 11.
    EXPECT_NEAR(obj->GetTransform()->Position().x, 11, 1e-3f);
    // Drag slows it.
    rb->SetDrag(5);
    // One second at drag 5 leaves about e^-5 = 0.0067 of the speed, under the limit of 0.01.
    FixedSteps(50);
    EXPECT_LT(rb->Velocity().x, 0.01f);
}

TEST_F(SimulationTest, NothingMovesWhileTheGameClockStands)
{
    SceneObject* falling = Make("falling", {0, 5});
    falling->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    falling->AddComponent<Rigidbody2D>();
    SceneObject* sliding = Make("sliding", {0, 0});
    sliding->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* rb = sliding->AddComponent<Rigidbody2D>();
    // Free of gravity, this body moves at a steady speed, so its distance can be foretold.
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    Step(); // the bodies join the world
    Vector3 fallingAt = falling->GetTransform()->Position();
    Vector3 slidingAt = sliding->GetTransform()->Position();

    Time::SetTimeScale(0);
    // Frames go on, but at time scale 0 they add no game time, so no physics step may run; the
    // positions are compared without a tolerance.
    Step(120); // two seconds of frames, paused
    EXPECT_EQ(falling->GetTransform()->Position(), fallingAt);
    EXPECT_EQ(sliding->GetTransform()->Position(), slidingAt);

    Time::SetTimeScale(1);
    Step(30);
    EXPECT_LT(falling->GetTransform()->Position().y, fallingAt.y) << "the clock runs again";
    // 30 frames are half a second, hence 0.5 units. The tolerance leaves room for fixed steps that
    // do not line up with frames.
    EXPECT_NEAR(sliding->GetTransform()->Position().x, slidingAt.x + 0.5f, 0.03f);
}

TEST_F(SimulationTest, KinematicBodiesPushDynamicOnes)
{
    Physics2D::SetGravity({0, 0});
    SceneObject* pusher = Make("pusher", {0, 0});
    pusher->AddComponent<BoxCollider2D>();
    auto* k = pusher->AddComponent<Rigidbody2D>();
    k->SetBodyType(RigidbodyType2D::Kinematic);
    SceneObject* ball = Make("ball", {1.2f, 0});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    ball->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    k->SetVelocity({2, 0});
    FixedSteps(50);
    // A kinematic body is not slowed by what it pushes: 2 units per second for one second.
    EXPECT_NEAR(pusher->GetTransform()->Position().x, 2, 1e-3f);
    // The ball starts at 1.2 with no speed or gravity of its own, so the pusher must have carried
    // it this far.
    EXPECT_GT(ball->GetTransform()->Position().x, 2.9f);
}

} // namespace
} // namespace engine
