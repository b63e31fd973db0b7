#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class TransformTest : public test::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, WorldAndLocalFollowTheParent)
{
    auto* parent = SceneObject::Create("P")->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    parent->SetLocalEulerAngles({0, 0, 90});
    auto* child = SceneObject::Create("C", parent)->GetTransform();
    child->SetLocalPosition({1, 0, 0});
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    child->SetPosition({10, 4, 0});
    ExpectNear(child->LocalPosition(), {2, 0, 0});
    EXPECT_NEAR(child->EulerAngles().z, 90, 1e-3);
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPositionOrNot)
{
    auto* a = SceneObject::Create("A")->GetTransform();
    a->SetPosition({5, 5, 0});
    auto* b = SceneObject::Create("B")->GetTransform();
    b->SetPosition({1, 1, 0});
    b->SetParent(a, true);
    ExpectNear(b->Position(), {1, 1, 0});
    ExpectNear(b->LocalPosition(), {-4, -4, 0});
    b->SetParent(nullptr, false);
    ExpectNear(b->Position(), {-4, -4, 0});
}

// A plate that grows from nothing gets its piece put on it while it is still unseen: the piece is
// where it was put once the plate has grown, not as far away as the plate's place.
TEST_F(TransformTest, APlaceGivenUnderAParentScaledToNothingIsThereOnceItGrows)
{
    auto* plate = SceneObject::Create("Plate")->GetTransform();
    plate->SetPosition({620, 40, 0});
    plate->SetLocalScale({0, 0, 1});
    plate->SetLocalEulerAngles({0, 0, 90});
    auto* put = SceneObject::Create("Put", plate)->GetTransform();
    put->SetPosition({620, 40, 0});
    auto* moved = SceneObject::Create("Moved")->GetTransform();
    moved->SetPosition({620, 40, 0});
    moved->SetParent(plate, true);
    ExpectNear(put->LocalPosition(), {0, 0, 0});
    ExpectNear(moved->LocalPosition(), {0, 0, 0});
    put->SetPosition({700, 90, 5});
    ExpectNear(put->LocalPosition(), {0, 0, 5}); // only the axis not scaled to nothing moves
    put->SetPosition({620, 40, 0});
    plate->SetLocalScale({1, 1, 1});
    ExpectNear(put->Position(), {620, 40, 0});
    ExpectNear(moved->Position(), {620, 40, 0});
}

TEST_F(TransformTest, SiblingIndexAndCycles)
{
    auto* p = SceneObject::Create("P")->GetTransform();
    auto* a = SceneObject::Create("A", p)->GetTransform();
    auto* b = SceneObject::Create("B", p)->GetTransform();
    auto* c = SceneObject::Create("C", p)->GetTransform();
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), b);
    p->SetParent(a); // would make a cycle: refused
    EXPECT_EQ(p->Parent(), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables)
{
    struct Counter : Behaviour {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* obj = SceneObject::Create("Go");
    auto* c = obj->AddComponent<Counter>();
    obj->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_EQ(c->disables, 1);
    EXPECT_FALSE(obj->ActiveInHierarchy());
}

TEST(MathTest, EulerRoundTripsAndQuaternionRotates)
{
    struct Case { Vector3 euler; };
    for (Vector3 e : {Vector3{0, 0, 45}, Vector3{30, 60, 90}, Vector3{10, 200, 300}, Vector3{0, 90, 0}}) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
}

TEST(MathTest, HelpersMatchTheirDefinitions)
{
    EXPECT_FLOAT_EQ(Maths::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Maths::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(Maths::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Maths::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Maths::DeltaAngle(350, 10), 20);
    EXPECT_TRUE(Maths::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Maths::Approximately(1.0f, 1.001f));
    float velocity = 0;
    float v = 0;
    for (int i = 0; i < 600; ++i) v = Maths::SmoothDamp(v, 1, velocity, 0.1f, Maths::Infinity, 1.0f / 60);
    EXPECT_NEAR(v, 1, 1e-3);
    Color c;
    EXPECT_TRUE(Color::TryParseHtml("#FF800080", c));
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(Color::TryParseHtml("#12345", c));
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
}

TEST(RandomTest, RangesHonourTheirEnds)
{
    Random::InitState(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

class DepthProbe : public Behaviour {
public:
    int* disabled = nullptr;
    int* destroyed = nullptr;
    void OnDisable() override { ++*disabled; }
    void OnDestroy() override { ++*destroyed; }
};

// Every walk over a hierarchy (moves, world position, activation, find, destruction and the
// end of the scene) takes a parent chain far deeper than the stack allows recursion over.
TEST_F(TransformTest, AParentChainFiftyThousandDeepIsWalkedWithoutRecursion)
{
    constexpr int kDepth = 50000;
    for (bool destroyedByTheScene : {false, true}) {
        SceneObject* root = SceneObject::Create("chain-root");
        Transform* last = root->GetTransform();
        for (int i = 1; i < kDepth; ++i) {
            last = SceneObject::Create(i == kDepth - 1 ? "chain-end" : "link", last)->GetTransform();
            last->SetLocalPosition({1, 0, 0});
        }
        int disabled = 0, destroyed = 0;
        auto* probe = last->GetSceneObject()->AddComponent<DepthProbe>();
        probe->disabled = &disabled;
        probe->destroyed = &destroyed;
        Step();

        root->GetTransform()->SetLocalPosition({5, 0, 0});
        EXPECT_NEAR(last->Position().x, 5.0f + float(kDepth - 1), 1.0f);
        EXPECT_EQ(last->Rotation().w, 1.0f);
        EXPECT_EQ(SceneObject::Find("chain-end"), last->GetSceneObject());
        std::string path = "chain-root";
        for (int i = 1; i < kDepth - 1; ++i) path += "/link";
        EXPECT_EQ(SceneObject::Find(path + "/chain-end"), last->GetSceneObject());
        root->SetActive(false);
        EXPECT_EQ(disabled, 1);
        EXPECT_FALSE(last->GetSceneObject()->ActiveInHierarchy());
        root->SetActive(true);

        if (destroyedByTheScene) {
            RestartEngine(); // the old engine's scenes go with it
            EXPECT_EQ(destroyed, 1);
        } else {
            Ref<SceneObject> end(last->GetSceneObject());
            Object::Destroy(root);
            Step();
            EXPECT_FALSE(end);
            EXPECT_EQ(destroyed, 1);
            EXPECT_EQ(disabled, 2);
        }
    }
}

// A chain built link by link as a scene builds it: each link made where it stands, put under
// the last one keeping its world place, a behaviour added. Each step sees its parent's world
// place and activity as they were worked out for the step before, so the build is linear in
// its depth.
TEST_F(TransformTest, AParentChainTwoHundredThousandDeepIsBuiltLinkByLink)
{
    constexpr int kDepth = 200000;
    int disabled = 0, destroyed = 0;
    std::vector<Transform*> links{SceneObject::Create("link-0")->GetTransform()};
    links.reserve(kDepth);
    for (int i = 1; i < kDepth; ++i) {
        SceneObject* link = SceneObject::Create("link");
        link->GetTransform()->SetPosition({float(i), 0, 0});
        link->GetTransform()->SetParent(links.back(), i % 2 == 0);
        if (i % 2 == 1) link->GetTransform()->SetLocalPosition({1, 0, 0});
        auto* probe = link->AddComponent<DepthProbe>();
        probe->disabled = &disabled;
        probe->destroyed = &destroyed;
        links.push_back(link->GetTransform());
    }
    Step();
    Transform* last = links.back();
    for (int i : {1, 2, kDepth / 2, kDepth - 1}) {
        EXPECT_EQ(links[size_t(i)]->LocalPosition().x, 1.0f) << i;
        EXPECT_EQ(links[size_t(i)]->Position().x, float(i)) << i;
        EXPECT_EQ(links[size_t(i)]->Parent(), links[size_t(i) - 1]) << i;
    }
    EXPECT_TRUE(last->IsChildOf(links[0]));
    EXPECT_EQ(last->Root(), links[0]);

    // A move at the top reaches the end; so does a link switched off half way down, and only
    // below it.
    links[0]->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(last->Position().x, 5.0f + float(kDepth - 1));
    links[kDepth / 2]->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(links[kDepth / 2 - 1]->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(links[kDepth / 2 + 1]->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(last->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(disabled, kDepth / 2);
    links[kDepth / 2]->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(last->GetSceneObject()->ActiveInHierarchy());

    // The end moved to the top and back keeps its world place; no link can take one below it.
    last->SetParent(links[0], true);
    EXPECT_EQ(last->Position().x, 5.0f + float(kDepth - 1));
    last->SetParent(links[kDepth - 2], true);
    EXPECT_EQ(last->LocalPosition().x, 1.0f);
    links[kDepth / 2]->SetParent(last);
    EXPECT_EQ(links[kDepth / 2]->Parent(), links[kDepth / 2 - 1]);

    Object::Destroy(links[0]->GetSceneObject());
    Step();
    EXPECT_EQ(destroyed, kDepth - 1);
}

} // namespace
