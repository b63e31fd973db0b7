/*
 * Checks 3D ray casts against quads with mesh colliders: which quad is hit, where on its texture,
 * and how masks and trigger settings filter the result. Quad builds the targets. One test shoots
 * rays straight along z, the other takes its rays from screen points through a camera.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/MainCamera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RaycastTest : public test::EngineTest {
protected:
    // A 4 x 2 quad centred at (1, 1, 0), facing the camera at -z.
    MeshCollider* Quad(const char* name, Vector3 at, Vector3 scale = {4, 2, 1})
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(at);
        obj->GetTransform()->SetLocalScale(scale);
        // The mesh filter is the one place the shape is given; the collider added next gets no
        // mesh set on it.
        obj->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
        return obj->AddComponent<MeshCollider>();
    }
};

TEST_F(RaycastTest, QuadHitsReportTheirTextureCoordinate)
{
    Quad("board", {1, 1, 0});
    struct Case {
        Vector2 at;
        bool hits;
        Vector2 uv;
    };
    // The board spans x from -1 to 3 and y from 0 to 2, so uv is ((x + 1) / 4, y / 2). For (2,
    // 0.5) that is (0.75, 0.25); x = 3.1 is just off the right side.
    const Case cases[] = {
        {{1, 1}, true, {0.5f, 0.5f}},   {{-1, 0}, true, {0, 0}},      {{3, 2}, true, {1, 1}},
        {{2, 0.5f}, true, {0.75f, 0.25f}}, {{-0.5f, 1.5f}, true, {0.125f, 0.75f}}, {{3.1f, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        RaycastHit hit;
        bool got = Physics::Raycast(Ray({c.at.x, c.at.y, -10}, {0, 0, 1}), hit);
        EXPECT_EQ(got, c.hits);
        // After a miss the fields of hit mean nothing to check.
        if (!got) continue;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(hit.distance, 10, 1e-4f);
        EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
        EXPECT_EQ(hit.transform->GetSceneObject()->Name(), "board");
    }
    // From behind the quad shows its back: no hit.
    EXPECT_FALSE(Physics::Raycast(Ray({1, 1, 10}, {0, 0, -1})));
}

TEST_F(RaycastTest, CameraRaysFindTheNearestQuadAndRespectMasks)
{
    Screen::SetResolution(200, 100);
    // Size 1 shows 2 units over 100 pixels, so 50 pixels make one unit.
    auto* cam = test::MakeMainCamera({0, 0, -10}, 1);
    Quad("back", {0, 0, 2});
    MeshCollider* front = Quad("front", {0, 0, 1}, {1, 1, 1});
    // The screen centre sees both; the front one is nearer.
    auto all = Physics::RaycastAll(cam->ScreenPointToRay({100, 50, 0}));
    ASSERT_EQ(all.size(), 2u);
    // Results come nearest first: the front quad is 11 from the camera, the back one 12.
    EXPECT_EQ(all[0].collider, front);
    EXPECT_EQ(all[1].transform->GetSceneObject()->Name(), "back");
    // Mirrored quads still face the camera; turned ones report their own uv.
    front->GetTransform()->SetLocalScale({-1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({112.5f, 50, 0}), hit)); // world x = 0.25
    EXPECT_EQ(hit.collider, front);
    // Unmirrored, x = 0.25 on a quad from -0.5 to 0.5 would give u = 0.75; the negative scale
    // turns it into 0.25.
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f);
    front->GetSceneObject()->SetLayer(3);
    // Pixel 110 is world x = 0.2, still on the front quad, so just the cleared bit 3 lets the ray
    // through to the back.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({110, 50, 0}), hit, Physics::Infinity, ~(1 << 3)));
    EXPECT_EQ(hit.transform->GetSceneObject()->Name(), "back");
    front->SetIsTrigger(true);
    // Back on layer 0, the front quad can be dropped for being a trigger and for no other reason.
    front->GetSceneObject()->SetLayer(0);
    EXPECT_EQ(Physics::RaycastAll(cam->ScreenPointToRay({110, 50, 0}), Physics::Infinity, -1,
                                  QueryTriggerInteraction::Ignore).size(), 1u);
}

} // namespace
} // namespace engine
