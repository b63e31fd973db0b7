/*
 * Drives simulated touches through the engine and checks which mouse callbacks reach which object,
 * and in what order. Each target carries a handler that writes "name.event" lines to one journal
 * shared by the fixture, so the order across objects is visible too. A test queues input, advances
 * frames with Step, then compares and empties the journal with Take. Picking is also checked
 * directly through MouseEventSystem::ColliderAt.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MouseEventSystem.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Turns each callback into a journal line. The journal pointer starts as null and is used
// unchecked, so it has to be set before the first event, as Target does.
class MouseJournal : public Behaviour, public IMouseHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("UpAsButton"); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseOver() override { Note("Over"); }
    void OnMouseExit() override { Note("Exit"); }

private:
    void Note(const char* what) { journal->push_back(GetSceneObject()->Name() + "." + what); }
};

// 200 x 100 pixels, ten pixels per unit, world (0, 0) at the screen centre.
class MouseEventTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(200, 100);
        // A half height of 5 shows 10 units on 100 pixels, so world x = 1 lies at pixel 110.
        test::MakeMainCamera({0, 0, -10}, 5);
    }
    SceneObject* Target(const char* name, Vector3 at)
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->AddComponent<MouseJournal>()->journal = &journal;
        return obj;
    }
    std::vector<std::string> Take()
    {
        // Emptying the journal means each expectation covers only the frames since the previous
        // Take.
        auto out = journal;
        journal.clear();
        return out;
    }
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(MouseEventTest, TouchesRaiseTheMouseCallbacksOfACollider)
{
    Target("box", {0, 0, 0})->AddComponent<BoxCollider2D>()->SetSize({2, 2}); // pixels 90..110 x 40..60
    Step(1);
    // The box lies at the screen centre, yet without a touch no pointer enters it.
    EXPECT_TRUE(Take().empty());

    InputSimulator::TouchDown(0, {100, 50});
    Step(1);
    EXPECT_EQ(Take(), (Lines{"box.Enter", "box.Down"}));
    InputSimulator::TouchMove(0, {105, 52});
    Step(1);
    EXPECT_EQ(Take(), (Lines{"box.Over", "box.Drag"}));
    Step(1); // held still: the drag goes on every frame
    EXPECT_EQ(Take(), (Lines{"box.Over", "box.Drag"}));
    InputSimulator::TouchMove(0, {150, 50});
    Step(1);
    // Pixel 150 is beyond the box's right side at 110. Hovering ends, but the object that took the
    // press keeps receiving the drag, and later the release.
    EXPECT_EQ(Take(), (Lines{"box.Exit", "box.Drag"}));
    InputSimulator::TouchUp(0);
    Step(1);
    EXPECT_EQ(Take(), Lines{"box.Up"}); // released elsewhere: not a button press

    InputSimulator::Tap({95, 45});
    Step(2);
    // Press and release both land on the box, so UpAsButton follows Up. Exit is not part of these
    // two frames and arrives with the next step.
    EXPECT_EQ(Take(), (Lines{"box.Enter", "box.Down", "box.Over", "box.Up", "box.UpAsButton"}));
    Step(1);
    EXPECT_EQ(Take(), Lines{"box.Exit"}); // no finger left on the screen
}

TEST_F(MouseEventTest, TheNearestAndTopmostColliderTakesThePointer)
{
    SceneObject* back = Target("back", {0, 0, 5});
    back->AddComponent<BoxCollider2D>()->SetSize({4, 4});
    SceneObject* front = Target("front", {0, 0, 0});
    front->AddComponent<CircleCollider2D>()->SetRadius(1);
    // Seen from z = -10, the circle at z = 0 is nearer than the box at z = 5. It covers pixels
    // 90..110 across and the box 80..120, so 118 reaches only the box and 130 neither.
    EXPECT_EQ(MouseEventSystem::ColliderAt({100, 50})->GetSceneObject(), front);
    EXPECT_EQ(MouseEventSystem::ColliderAt({118, 50})->GetSceneObject(), back);
    EXPECT_EQ(MouseEventSystem::ColliderAt({130, 50}), nullptr);

    // Same depth: the sprite drawn on top.
    front->GetTransform()->SetPosition({0, 0, 5});
    front->AddComponent<SpriteRenderer>()->SetSortingOrder(-1);
    back->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    // With depth equal, sorting order 3 beats -1, which reverses the earlier result at the same
    // pixel.
    EXPECT_EQ(MouseEventSystem::ColliderAt({100, 50})->GetSceneObject(), back);

    // A 3D quad in front of both.
    SceneObject* quad = Target("quad", {0, 0, -1});
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
    quad->AddComponent<MeshCollider>();
    // At z = -1 the quad is nearest to the camera; 2D sorting orders do not outrank a closer 3D
    // collider.
    EXPECT_EQ(MouseEventSystem::ColliderAt({100, 50})->GetSceneObject(), quad);
    InputSimulator::Tap({101, 51});
    Step(2);
    // The two objects behind share the journal, so this exact match also shows that they heard
    // nothing.
    EXPECT_EQ(Take(), (Lines{"quad.Enter", "quad.Down", "quad.Over", "quad.Up", "quad.UpAsButton"}));
}

TEST_F(MouseEventTest, DisabledHandlersHearNothing)
{
    SceneObject* box = Target("box", {0, 0, 0});
    box->AddComponent<BoxCollider2D>();
    // Only the handler is off; the collider can still be picked, so the tap finds the box without
    // any line being written.
    box->GetComponent<MouseJournal>()->SetEnabled(false);
    InputSimulator::Tap({100, 50});
    Step(2);
    EXPECT_TRUE(Take().empty());
    // A disabled collider is not under the pointer at all: the pointer has left it.
    box->GetComponent<MouseJournal>()->SetEnabled(true);
    box->GetComponent<BoxCollider2D>()->SetEnabled(false);
    InputSimulator::Tap({100, 50});
    Step(2);
    // The box was entered during the first tap, unheard. With the handler on again and the
    // collider gone from picking, the second tap yields just the matching Exit and no press.
    EXPECT_EQ(Take(), Lines{"box.Exit"});
}

} // namespace
} // namespace engine
