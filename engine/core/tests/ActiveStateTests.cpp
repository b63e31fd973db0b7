/*
 * Checks that the active state an object keeps agrees with its ancestors' flags, and that the
 * structure version moves when the hierarchy changes. The first test runs a chain of changes over
 * one set of objects and, after each, steps a frame and compares the kept state, the behaviour's
 * state and its update count with a fresh walk up the parents. The second compares version numbers
 * around a quiet frame and around single changes. In both, the order of the changes matters, since
 * each starts from what the one before left.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ActiveStateTest : public test::EngineTest {};

// Counts its own updates, so a test can tell a behaviour that was skipped from one that ran twice
// in a frame.
struct UpdateCounter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

// Whether an object is active in the hierarchy, found by walking every ancestor.
bool WalkedActive(const SceneObject* obj)
{
    // Starts at the object itself, so its own flag counts too. It reads ActiveSelf and not
    // ActiveInHierarchy, which would compare the kept answer with itself.
    for (const Transform* t = obj->GetTransform(); t; t = t->Parent())
        if (!t->GetSceneObject()->ActiveSelf()) return false;
    return true;
}

// Each change is made after every object's state was asked (so each holds a kept answer);
// afterwards the kept answers must be what a walk finds, and behaviours update by them.
TEST_F(ActiveStateTest, KeptStateFollowsParentsAndActiveFlags)
{
    // Two trees: Root > A > B > C, and Other > Leaf.
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root->GetTransform());
    SceneObject* b = SceneObject::Create("B", a->GetTransform());
    SceneObject* c = SceneObject::Create("C", b->GetTransform());
    SceneObject* other = SceneObject::Create("Other");
    SceneObject* leaf = SceneObject::Create("Leaf", other->GetTransform());
    // Refs: the last case destroys some of them.
    std::vector<Ref<SceneObject>> all{root, a, b, c, other, leaf};
    std::vector<Ref<UpdateCounter>> counters;
    for (SceneObject* obj : all) counters.emplace_back(obj->AddComponent<UpdateCounter>());

    struct Case {
        std::string what;
        std::function<void()> change;
    };
    // For example, the first case turns off A, and with it B and C; the second makes C active
    // again under Other while B stays inactive.
    const std::vector<Case> cases = {
        {"an ancestor two levels up goes inactive", [&] { a->SetActive(false); }},
        {"a child moves from under it to an active parent", [&] { c->GetTransform()->SetParent(other->GetTransform()); }},
        {"the ancestor comes back", [&] { a->SetActive(true); }},
        {"the new parent's root goes inactive", [&] { other->SetActive(false); }},
        {"a child moves from the inactive tree to a root", [&] { leaf->GetTransform()->SetParent(nullptr); }},
        {"a child moves back under the inactive tree", [&] { c->GetTransform()->SetParent(b->GetTransform(), false); }},
        {"a middle object goes inactive", [&] { b->SetActive(false); }},
        {"a tree moves under the inactive object", [&] { other->GetTransform()->SetParent(b->GetTransform()); }},
        {"the inactive objects come back", [&] {
             // Both flags are needed: Other was turned off by its own flag in an earlier case, so
             // B's return alone would leave it inactive.
             b->SetActive(true);
             other->SetActive(true);
         }},
        {"the root goes inactive", [&] { root->SetActive(false); }},
        {"a child of the inactive root is destroyed", [&] { Object::DestroyImmediate(a); }},
    };
    for (const Case& k : cases) {
        for (auto& obj : all)
            if (obj) (void)obj->ActiveInHierarchy();
        k.change();
        // Taken after the change and before the step, so the difference holds that one frame's
        // updates. A destroyed counter adds 0, which keeps the indexes in line with those of all.
        std::vector<int> before;
        for (auto& counter : counters) before.push_back(counter ? counter->updates : 0);
        Step();
        for (size_t i = 0; i < all.size(); ++i) {
            if (!all[i]) continue;
            const bool walked = WalkedActive(all[i]);
            EXPECT_EQ(all[i]->ActiveInHierarchy(), walked) << k.what << ": " << all[i]->Name();
            EXPECT_EQ(counters[i]->IsActiveAndEnabled(), walked) << k.what << ": " << all[i]->Name();
            // Exactly one update is expected of an active object, none of an inactive one.
            EXPECT_EQ(counters[i]->updates - before[i], walked ? 1 : 0) << k.what << ": " << all[i]->Name();
        }
    }
}

TEST_F(ActiveStateTest, AChangeMovesTheStructureVersionOnAndAQuietFrameDoesNot)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent->GetTransform());
    auto* counter = child->AddComponent<UpdateCounter>();
    // A frame passes before the version is read, so that what follows from creating the objects is
    // not taken for a change in the quiet frame.
    Step();
    const auto quiet = SceneObject::StructureVersion();
    Step();
    EXPECT_EQ(SceneObject::StructureVersion(), quiet) << "a frame without changes keeps every kept answer";

    // The counter is destroyed last, as SetEnabled uses the same raw pointer before it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"SetActive", [&] { parent->SetActive(false); }},
        {"SetParent", [&] { child->GetTransform()->SetParent(nullptr); }},
        {"SetEnabled", [&] { counter->SetEnabled(false); }},
        {"AddComponent", [&] { child->AddComponent<UpdateCounter>(); }},
        {"DestroyImmediate of a component", [&] { Object::DestroyImmediate(counter); }},
    };
    for (const auto& [what, change] : changes) {
        // Read anew for each change, so an earlier one cannot hide a later one that leaves the
        // version as it was. How far the version moves is left open.
        const auto before = SceneObject::StructureVersion();
        change();
        EXPECT_NE(SceneObject::StructureVersion(), before) << what;
    }
}

} // namespace
