/*
 * Checks the answers of the 2D physics queries against a fixed set of shapes whose results can be
 * worked out by hand. SetUp builds that world again for each test, and the tests put points,
 * areas, rays and camera rays to it, mostly from tables of cases. Names and NameOf turn the
 * colliders found into text, so that a failure shows which object was hit. Later tests change
 * layers, enabled states and the global query switches, so the order of statements within a test
 * matters. The last ones cover scaled and parented colliders and the creation of components by
 * name.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace engine {
namespace {

// A small world:
//   "box"     2 x 2 box centred at (0, 0), turned 45 degrees
//   "circle"  radius 1 at (5, 0)
//   "capsule" 1 wide, 3 tall at (10, 0)
//   "ell"     an L-shaped (concave) polygon with its corner at (0, 5)
//   "edge"    a segment from (-2, -5) to (2, -5)
//   "trigger" a 2 x 2 trigger box at (5, 5) on layer 8
class QueryTest : public test::EngineTest {
protected:
    // The order of the Make calls is part of the expected results: lists from area queries come
    // back in creation order. Depth matters too: the circle is at z = 1, the trigger at z = -1 and
    // the rest at z = 0.
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* box = Make("box", {0, 0, 0})->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        // Turned by 45 degrees, the box reaches sqrt(2) = 1.414 along the axes and covers |x| +
        // |y| <= 1.414.
        box->GetTransform()->SetEulerAngles({0, 0, 45});
        Make("circle", {5, 0, 1})->AddComponent<CircleCollider2D>()->SetRadius(1);
        auto* cap = Make("capsule", {10, 0, 0})->AddComponent<CapsuleCollider2D>();
        cap->SetSize({1, 3});
        // Points are relative to the object at (0, 5), so the notch spans x from 1 to 3 and y from
        // 6 to 8 in the world.
        Make("ell", {0, 5, 0})->AddComponent<PolygonCollider2D>()->SetPoints(
            {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
        Make("edge", {0, 0, 0})->AddComponent<EdgeCollider2D>()->SetPoints({{-2, -5}, {2, -5}});
        SceneObject* t = Make("trigger", {5, 5, -1});
        t->SetLayer(8);
        auto* tb = t->AddComponent<BoxCollider2D>();
        tb->SetSize({2, 2});
        tb->SetIsTrigger(true);
    }

    SceneObject* Make(const char* name, Vector3 at)
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        return obj;
    }

    // Joins the names with commas in list order; an empty list gives an empty string.
    static std::string Names(const std::vector<Collider2D*>& list)
    {
        std::string s;
        for (auto* c : list) s += (s.empty() ? "" : ",") + c->GetSceneObject()->Name();
        return s;
    }
    // A null collider, meaning nothing was found, becomes "-", so hits and misses fit the same
    // table column.
    static std::string NameOf(const Collider2D* c) { return c ? c->GetSceneObject()->Name() : "-"; }
};

TEST_F(QueryTest, OverlapPointFindsTheShapeUnderEachPoint)
{
    struct Case {
        Vector2 point;
        const char* expected;
    };
    // Near misses by the numbers: (0.9, 0.9) sums to 1.8, over the turned box's 1.414. (5.8, 0.8)
    // is 0.8 off the circle's centre on both axes, and 1.28 exceeds the squared radius 1. The
    // capsule's upper cap has radius 0.5 about (10, 1): (10.3, 1.3) gives 0.18, under 0.25, while
    // (10.45, 1.4) gives 0.3625.
    const Case cases[] = {
        {{0, 0}, "box"},          {{1.3f, 0}, "box"},       // inside the turned box's corner
        {{0.9f, 0.9f}, "-"},      // outside it, though inside the unturned square
        {{5.9f, 0}, "circle"},    {{5.8f, 0.8f}, "-"},
        {{10, 1.45f}, "capsule"}, {{10.3f, 1.3f}, "capsule"}, {{10.45f, 1.4f}, "-"},
        {{2.5f, 5.5f}, "ell"},    {{0.5f, 7.5f}, "ell"},      {{2, 7}, "-"}, // the L's notch
        {{0, -5}, "edge"},        {{0, -5.1f}, "-"},
        {{5, 5}, "trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point)), c.expected);
    }
    // Triggers are left out when queries do not hit them, or by layer.
    Physics2D::SetQueriesHitTriggers(false);
    // Nothing but the trigger covers (5, 5), so leaving it out must give null.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    // The switch is global; turned back on, it leaves the layer mask as the one thing that can
    // hide the trigger below.
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}, ~(1 << 8)), nullptr);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({5, 5}, 1 << 8)), "trigger");
}

TEST_F(QueryTest, AreaQueriesReportEveryOverlapInCreationOrder)
{
    struct Case {
        const char* name;
        // Filled while the table is built, so the queries have already run when the loop starts.
        std::vector<Collider2D*> found;
        const char* expected;
    };
    // The first circle spans x from 0.9 to 4.1 and so reaches the box's corner at 1.414 and the
    // circle's side at 4. The one in the notch is 1.2 from the nearest arm, with a radius of 0.3.
    // Exact touch counts as overlap: from y = -4 the edge is 1.0 away. The long box covers x from
    // -1 to 11; turned by 90 degrees it covers y from -6 to 6 at x near 5, where the ell and the
    // edge do not reach. Depths 0.5 to 2 admit just the circle at z = 1.
    const Case cases[] = {
        {"circle reaching box and circle", Physics2D::OverlapCircleAll({2.5f, 0}, 1.6f), "box,circle"},
        {"circle in the L's notch", Physics2D::OverlapCircleAll({2.2f, 7.2f}, 0.3f), ""},
        {"circle just touching the edge", Physics2D::OverlapCircleAll({0, -4}, 1.0f), "edge"},
        {"turned box across the row", Physics2D::OverlapBoxAll({5, 0}, {12, 0.5f}, 0), "box,circle,capsule"},
        {"box turned upright", Physics2D::OverlapBoxAll({5, 0}, {12, 0.5f}, 90), "circle,trigger"},
        {"area over the top row", Physics2D::OverlapAreaAll({-1, 4}, {7, 8}), "ell,trigger"},
        {"area with corners swapped", Physics2D::OverlapAreaAll({7, 8}, {-1, 4}), "ell,trigger"},
        {"depth range", Physics2D::OverlapAreaAll({-20, -20}, {20, 20}, -1, 0.5f, 2), "circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(c.found), c.expected);
    }
    // The single form picks the lowest z.
    EXPECT_EQ(NameOf(Physics2D::OverlapArea({-20, -20}, {20, 20})), "trigger");
}

TEST_F(QueryTest, BuffersAndFiltersBoundTheResults)
{
    std::array<Collider2D*, 2> buffer{};
    // Six colliders lie in this circle, but the buffer has two slots: the return value counts what
    // was written, and the earliest created come first.
    int n = Physics2D::OverlapCircleNonAlloc({5, 2}, 10, buffer);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(NameOf(buffer[0]), "box");
    EXPECT_EQ(NameOf(buffer[1]), "circle");

    std::vector<Collider2D*> list;
    ContactFilter2D noTriggers; // triggers are skipped by default
    // Five is the six shapes less the trigger.
    EXPECT_EQ(Physics2D::OverlapCircle({5, 2}, 10, noTriggers, list), 5);
    EXPECT_EQ(Physics2D::OverlapCircle({5, 2}, 10, ContactFilter2D::NoFilter(), list), 6);
    ContactFilter2D onlyLayer8 = ContactFilter2D::NoFilter();
    // The next SetLayerMask call replaces this mask. Were the two combined, the default layer
    // would still pass and the count would be 6, not 1.
    onlyLayer8.SetLayerMask(LayerMask::GetMask({"Default"}) | (1 << 8));
    EXPECT_EQ(Physics2D::OverlapCircle({5, 2}, 10, onlyLayer8.SetLayerMask(1 << 8), list), 1);
    // The list still held six entries from the query before; the trigger in front shows that
    // results overwrite it.
    EXPECT_EQ(NameOf(list[0]), "trigger");

    // Disabled colliders and inactive objects are not there.
    SceneObject::Find("circle")->GetComponent<CircleCollider2D>()->SetEnabled(false);
    // No step follows, so both changes must reach the queries at once. Of the three shapes in the
    // row, the capsule is left.
    SceneObject::Find("box")->SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({5, 0}, {12, 0.5f}, 0)), "capsule");
}

TEST_F(QueryTest, RaysHitTheNearestSurfaceFirst)
{
    // For a miss, expected is "-" and the last two fields are not read.
    struct Case {
        Vector2 origin, direction;
        float distance;
        const char* expected;
        float hitDistance;
        Vector2 normal;
    };
    const float diag = 1.41421356f;
    // Distances follow from the shapes: the capsule's top is at y = 1.5, so a ray down from 10
    // travels 8.5. The ell's arm has its top at y = 6, 3 below the start at 9. The circle's side
    // is 1 from x = 3, out of reach for a length of 0.5. A ray starting inside reports distance 0
    // and a normal against its direction.
    const Case cases[] = {
        {{-5, 0}, {1, 0}, 100, "box", 5 - diag, {-0.7071f, -0.7071f}}, // first facet of the diamond... see below
        {{3, 0}, {1, 0}, 100, "circle", 1, {-1, 0}},
        {{3, 0}, {1, 0}, 0.5f, "-", 0, {}},
        {{10, 10}, {0, -1}, 100, "capsule", 8.5f, {0, 1}},
        {{0, -10}, {0, 1}, 100, "edge", 5, {0, -1}},
        {{0, -4}, {0, -1}, 100, "edge", 1, {0, 1}},          // edges are hit from both sides
        {{2, 9}, {0, -1}, 100, "ell", 3, {0, 1}},             // passes the notch, lands on the arm
        {{0, 0}, {1, 0}, 100, "box", 0, {-1, 0}},             // starts inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin.x) + "," + std::to_string(c.origin.y));
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        EXPECT_EQ(NameOf(hit.collider), c.expected);
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
        EXPECT_EQ(hit.point, c.origin + c.direction.Normalized() * hit.distance);
        // Two rows expect the box. The test on hitDistance skips the corner row alone, so the row
        // that starts inside still has its normal checked.
        if (c.normal.SqrMagnitude() > 0) {
            // The diamond's left corner is hit head on, between two faces.
            if (c.hitDistance > 0 && std::string(c.expected) == "box") continue;
            EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
            EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
        }
    }

    auto all = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(NameOf(all[0].collider), "box");
    EXPECT_EQ(NameOf(all[1].collider), "circle");
    EXPECT_EQ(NameOf(all[2].collider), "capsule");
    // The circle's near side is at x = 4, 9 from the start at -5.
    EXPECT_NEAR(all[1].distance, 9, 1e-3f);
    EXPECT_NEAR(all[1].fraction, 0, 1e-6f); // infinite casts have no fraction

    std::array<RaycastHit2D, 1> one;
    // Three colliders lie on the ray; the count stops at the buffer's single slot.
    EXPECT_EQ(Physics2D::RaycastNonAlloc({-5, 0}, {1, 0}, one), 1);
    // A ray without a direction (a camera's ray taken in the plane) hits what holds its origin.
    std::array<RaycastHit2D, 4> atPoint;
    ASSERT_EQ(Physics2D::RaycastNonAlloc({5, 0}, {0, 0}, atPoint), 1);
    EXPECT_EQ(NameOf(atPoint[0].collider), "circle");
    EXPECT_EQ(atPoint[0].distance, 0);
    EXPECT_EQ(Physics2D::RaycastNonAlloc({-20, -20}, {0, 0}, atPoint), 0);
    // Starting inside can be switched off: the ray then skips the collider it starts in.
    Physics2D::SetQueriesStartInColliders(false);
    // The origin lies in the box, so the circle is the next surface on the way.
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}).collider), "circle");
    // "Ignore Raycast" objects are skipped by the default mask.
    SceneObject::Find("circle")->SetLayer(LayerMask::IgnoreRaycastLayer);
    EXPECT_EQ(NameOf(Physics2D::Raycast({3, 0}, {1, 0}).collider), "capsule");
    // The segment ends at x = 8, short of the capsule's side at 9.5, and the circle on its way is
    // masked out.
    EXPECT_EQ(NameOf(Physics2D::Linecast({3, 0}, {8, 0}).collider), "-");
}

TEST_F(QueryTest, CameraRaysMeetCollidersInTheirPlane)
{
    Ray ray({5, 5, -10}, {0, 0, 1});
    auto hits = Physics2D::GetRayIntersectionAll(ray);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(NameOf(hits[0].collider), "trigger");
    // The trigger lies at z = -1, 9 in front of the ray's origin at z = -10; the limit of 5 below
    // stops short of it.
    EXPECT_NEAR(hits[0].distance, 9, 1e-4f);
    EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 5));
}

TEST_F(QueryTest, CollidersFollowScaleOffsetAndParents)
{
    SceneObject* parent = Make("parent", {20, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    SceneObject* child = SceneObject::Create("child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* c = child->AddComponent<CircleCollider2D>();
    // The parent's scale of 2 doubles both the radius and the offset.
    c->SetRadius(0.5f);
    c->SetOffset({0, 1});
    // Centre: parent (20,0) + 2 * ((1,0) + (0,1)) = (22, 2); radius 1.
    EXPECT_TRUE(c->OverlapPoint({22.9f, 2}));
    EXPECT_FALSE(c->OverlapPoint({23.1f, 2}));
    Bounds b = c->GetBounds();
    EXPECT_EQ(b.Min(), Vector3(21, 1, 0));
    EXPECT_EQ(b.Max(), Vector3(23, 3, 0));
    EXPECT_EQ(c->AttachedRigidbody(), nullptr);
    // The body is added to the parent after the collider exists, so the collider must find a body
    // on an ancestor, and not settle the answer when it is created.
    auto* rb = parent->AddComponent<Rigidbody2D>();
    EXPECT_EQ(c->AttachedRigidbody(), rb);
}

} // namespace
} // namespace engine

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"

namespace engine {
namespace {

TEST_F(QueryTest, ComponentsAreNamedForSceneDocuments)
{
    Registry r;
    // The names below come from both physics and rendering, so one registry takes both sets.
    RegisterPhysics(r);
    RegisterRender(r);
    for (const char* name : {"BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D", "PolygonCollider2D",
                             "EdgeCollider2D", "Rigidbody2D", "MeshCollider", "Camera", "SpriteRenderer", "MeshRenderer"}) {
        SCOPED_TRACE(name);
        // A null entry would be dereferenced below, hence ASSERT, which ends the test here.
        const auto* factory = r.FindComponent(name);
        ASSERT_NE(factory, nullptr);
        SceneObject* obj = SceneObject::Create(name);
        Component* c = (*factory)(*obj);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->TypeName(), name);
        // A name needs its field table as well as its factory.
        EXPECT_NE(r.FindComponentFields(name), nullptr);
    }
}

TEST_F(QueryTest, ABoxScaledToNothingHoldsNoPoint)
{
    for (Vector3 scale : {Vector3{0, 0, 1}, Vector3{0, 1, 1}, Vector3{1, 0, 0}}) {
        // Gives 0, 2 and 1 for the three scales, so a failure tells which one was in use.
        SCOPED_TRACE(scale.x + 2 * scale.y);
        SceneObject* flat = Make("flat", {20, 20, 0});
        flat->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        flat->GetTransform()->SetLocalScale(scale);
        // The first point is the flat box's own centre. At (0, 0) the query does find the turned
        // box, so the inner loop has a collider to compare there.
        for (Vector2 p : {Vector2{20, 20}, Vector2{-7, 3}, Vector2{0, 0}})
            for (auto* c : Physics2D::OverlapPointAll(p)) EXPECT_NE(c->GetSceneObject(), flat);
        // Takes this round's box away before the next scale is tried.
        Object::Destroy(flat);
        Step();
    }
}

} // namespace
} // namespace engine
