/*
 * Checks which camera counts as the main one and how points and rays convert between screen,
 * viewport and world space. A shared helper builds the cameras, and each conversion test fixes the
 * screen or target size first, because the expected numbers depend on it. Round trips are compared
 * within small tolerances.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CameraTest : public test::EngineTest {
protected:
    Camera* MakeCamera(const char* name, Vector3 position, float size, bool main = true)
    {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform()->SetPosition(position);
        if (main) obj->SetTag("MainCamera");
        auto* cam = obj->AddComponent<Camera>();
        cam->SetOrthographicSize(size);
        return cam;
    }
};

TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMain)
{
    Camera* other = MakeCamera("Other", {}, 5, false);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* a = MakeCamera("A", {}, 5);
    Camera* b = MakeCamera("B", {}, 5);
    EXPECT_EQ(Camera::Main(), a);
    // Disabling the component and deactivating its object each take a camera out of the choice,
    // and out of AllCameras below.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), b);
    b->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, OrthographicConversionsRoundTrip)
{
    Screen::SetResolution(800, 600);
    Camera* cam = MakeCamera("Main", {10, 20, -10}, 3);
    EXPECT_FLOAT_EQ(cam->Aspect(), 800.0f / 600.0f);
    // The screen centre is the camera's position, the top edge is size units above it.
    EXPECT_EQ(cam->ScreenToWorldPoint({400, 300, 10}), Vector3(10, 20, 0));
    EXPECT_EQ(cam->ScreenToWorldPoint({400, 600, 10}), Vector3(10, 23, 0));
    // Size 3 shows 6 units over 600 pixels, 0.01 per pixel: the corner lies 400 pixels left and
    // 300 down, so (10 - 4, 20 - 3). The z of 10 is the distance ahead of the camera at z -10.
    EXPECT_EQ(cam->ScreenToWorldPoint({0, 0, 10}), Vector3(6, 17, 0));
    EXPECT_EQ(cam->WorldToScreenPoint({14, 17, 5}), Vector3(800, 0, 15));
    EXPECT_EQ(cam->WorldToViewportPoint({10, 23, 0}), Vector3(0.5f, 1, 10));
    EXPECT_EQ(cam->ViewportToScreenPoint({0.25f, 0.5f, 1}), Vector3(200, 300, 1));
    EXPECT_NEAR(cam->UnitsPerPixel(), 0.01f, 1e-6f);

    Ray ray = cam->ScreenPointToRay({0, 600, 0});
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    EXPECT_NEAR(ray.origin.x, 6, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 23, 1e-4f);
}

TEST_F(CameraTest, RotatedAndTargetedCamerasConvertInTheirOwnFrame)
{
    Camera* cam = MakeCamera("Main", {0, 0, -10}, 1);
    cam->GetTransform()->SetEulerAngles({0, 0, 90});
    auto target = std::make_shared<RenderTexture>(100, 100);
    cam->SetTargetTexture(target);
    // The target's size replaces the screen's, so the centre is (50, 50) and 50 pixels make one
    // unit.
    EXPECT_EQ(cam->PixelRect(), Rect(0, 0, 100, 100));
    // Screen right is world up once the camera is turned a quarter anticlockwise.
    Vector3 w = cam->ScreenToWorldPoint({100, 50, 10});
    EXPECT_NEAR(w.x, 0, 1e-5f);
    EXPECT_NEAR(w.y, 1, 1e-5f);
    Vector3 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(s.x, 100, 1e-3f);
    EXPECT_NEAR(s.y, 50, 1e-3f);
}

TEST_F(CameraTest, PerspectiveScreenPointsScaleWithDistance)
{
    Screen::SetResolution(200, 200);
    Camera* cam = MakeCamera("Main", {0, 0, 0}, 1);
    cam->SetOrthographic(false);
    cam->SetFieldOfView(90);
    // With a square view and 90 degrees, half the width equals the distance (tan 45 = 1), so the
    // right edge is at x 1, then x 4.
    Vector3 near = cam->ScreenToWorldPoint({200, 100, 1});
    Vector3 far = cam->ScreenToWorldPoint({200, 100, 4});
    EXPECT_NEAR(near.x, 1, 1e-4f);
    EXPECT_NEAR(far.x, 4, 1e-4f);
    Vector3 back = cam->WorldToScreenPoint(far);
    EXPECT_NEAR(back.x, 200, 1e-2f);
    Ray r = cam->ScreenPointToRay({200, 100, 0});
    EXPECT_NEAR(r.direction.x, r.direction.z, 1e-4f);
}

} // namespace
} // namespace engine
