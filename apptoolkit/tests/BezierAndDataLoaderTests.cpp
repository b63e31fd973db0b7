/*
 * Tests two separate parts of the toolkit: movement along Bezier paths and loading of a data asset
 * by address. The Bezier fixture builds paths from child objects and a mover that starts when its
 * object is activated, then advances frames as long as one fixed step, so positions can be worked
 * out by hand. The loader fixture writes an asset file and a catalog that leads to it, registers
 * both the asset's type and the catalog, and counts what the loader's events report.
 */
#include "apptoolkit/bezier/BezierPath.h"
#include "apptoolkit/bezier/MovableObject.h"
#include "apptoolkit/storage/DataLoader.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using BezierMoving::BezierPath;
using BezierMoving::MovableObject;
using engine::Vector3;

namespace toolkit_test {
namespace {

class BezierTest : public engine::test::EngineTest {
protected:
    // Passed to Step as the frame length and set as the engine's fixed step, so that one frame
    // runs one fixed step.
    static constexpr float kFixed = 0.02f;
    BezierPath* Path(std::initializer_list<Vector3> points)
    {
        auto* object = engine::SceneObject::Create("Path");
        auto* path = object->AddComponent<BezierPath>();
        for (auto p : points) {
            auto* point = engine::SceneObject::Create("Point", object->GetTransform());
            // The path object stays at the origin, so these local positions are world positions
            // too.
            point->GetTransform()->SetLocalPosition(p);
            path->Points.push_back(point->GetTransform());
        }
        return path;
    }
    MovableObject* Mover(std::vector<BezierPath*> paths, float speed, float pause = 0)
    {
        // Replaced on each call, so after a second Mover call the tests look at the newer object.
        moved = engine::SceneObject::Create("Moved")->GetTransform();
        auto* object = engine::SceneObject::Create("Mover");
        // The route starts when the component is enabled. Keeping the object inactive until its
        // fields are filled stops it from starting with no paths and ending at once.
        object->SetActive(false);
        auto* mover = object->AddComponent<MovableObject>();
        for (auto* p : paths) mover->_bezierPaths.push_back(p);
        mover->_object = moved;
        mover->_speed = speed;
        mover->_pauseBetweenPaths = pause;
        object->SetActive(true);
        return mover;
    }
    void FixedSteps(int n) { Step(n, kFixed); }

    engine::Transform* moved = nullptr;
};

TEST_F(BezierTest, TheCurveIsTheCubicBezierOfItsFourPoints)
{
    // The points lie at z = 5 while the results are expected at z = 0: the curve is worked out in
    // x and y.
    std::array<Vector3, 4> p{Vector3(0, 0, 5), Vector3(0, 3, 5), Vector3(3, 3, 5), Vector3(3, 0, 5)};
    EXPECT_EQ(BezierPath::Evaluate(p, 0), Vector3(0, 0, 0));
    EXPECT_EQ(BezierPath::Evaluate(p, 1), Vector3(3, 0, 0));
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x = 3 x 3/8 + 3 x 1/8 = 1.5 and y = 3 x
    // 3/8 + 3 x 3/8 = 2.25.
    EXPECT_EQ(BezierPath::Evaluate(p, 0.5f), Vector3(1.5f, 2.25f, 0));
}

TEST_F(BezierTest, TheObjectFollowsThePathsInTurnAndStartsOver)
{
    engine::Time::SetFixedDeltaTime(kFixed);
    // Evenly spaced points on a line make x = 3t. With a speed of 0.1, t grows by 0.1 a step: the
    // first step gives 0.3 and the fifth 1.5.
    auto* first = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    auto* second = Path({{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}});
    Mover({first, second}, 0.1f, 0.1f);
    EXPECT_NEAR(moved->LocalPosition().x, 0.3f, 1e-4) << "the first step happens at once";
    FixedSteps(4);
    EXPECT_NEAR(moved->LocalPosition().x, 1.5f, 1e-4);
    EXPECT_NEAR(moved->LocalPosition().y, 0.0f, 1e-4);
    // The object's up axis points the way it goes; it turns in the screen plane only.
    EXPECT_LT((moved->Up() - Vector3(1, 0, 0)).Magnitude(), 1e-3f);
    EXPECT_LT((moved->Forward() - Vector3(0, 0, 1)).Magnitude(), 1e-3f);

    // The wait covers the rest of the first path, the pause of 0.1 s and the start of the second
    // path.
    ASSERT_TRUE(StepUntil([&] { return moved->LocalPosition().y > 1.0f; }, 200, kFixed)) << "on to the second path";
    EXPECT_NEAR(moved->LocalPosition().x, 3.0f, 1e-3);
    EXPECT_LT((moved->Up() - Vector3(0, 1, 0)).Magnitude(), 1e-3f) << "facing +y";

    ASSERT_TRUE(StepUntil([&] { return moved->LocalPosition().y < 0.5f; }, 200, kFixed)) << "and from the first again";
}

TEST_F(BezierTest, ATurnAngleIsAddedAboutTheScreenAxis)
{
    engine::Time::SetFixedDeltaTime(kFixed);
    auto* path = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    auto* mover = Mover({path}, 0.05f);
    // Set after the mover has started, so the angle must be read during the route and not just
    // once at its start.
    mover->_zRotation = 30;
    FixedSteps(3);
    EXPECT_NEAR(moved->EulerAngles().z, 270.0f + 30.0f, 0.5f) << "facing +x is 270 degrees, plus the turn";
}

TEST_F(BezierTest, EmptyAndDegenerateRoutes)
{
    engine::Time::SetFixedDeltaTime(kFixed);
    Mover({}, 0.1f);
    FixedSteps(5);
    EXPECT_EQ(moved->LocalPosition(), Vector3(0, 0, 0)) << "no path: nothing moves and the routine ends";

    // Four equal points give no direction to turn to. The object must still be placed on the point
    // and stay there.
    auto* point = Path({{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}});
    auto* mover = Mover({point}, 0.1f, 1.0f);
    for (int i = 0; i < 5; ++i) {
        FixedSteps(1);
        EXPECT_EQ(moved->LocalPosition(), Vector3(2, 2, 0));
    }
    // Added while the route is running. The 100 steps are 2 s, enough to finish the curve and the
    // 1 s pause and to come to this path, which has one point.
    mover->_bezierPaths.push_back(Path({{0, 0, 0}}));
    FixedSteps(100);
    EXPECT_EQ(moved->LocalPosition(), Vector3(2, 2, 0)) << "a path without four points is skipped";
}

TEST_F(BezierTest, DisablingStopsAndEnablingStartsFromTheFirstPath)
{
    engine::Time::SetFixedDeltaTime(kFixed);
    auto* path = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    auto* mover = Mover({path}, 0.1f);
    FixedSteps(4);
    mover->SetEnabled(false);
    const float stoppedAt = moved->LocalPosition().x;
    FixedSteps(4);
    EXPECT_FLOAT_EQ(moved->LocalPosition().x, stoppedAt);
    // Enabling takes the first step at once, so x is 0.3 before any frame has passed.
    mover->SetEnabled(true);
    EXPECT_NEAR(moved->LocalPosition().x, 0.3f, 1e-4) << "t starts at 0 again";
    // One more step must add 0.3. If the route from before were still running, the object would be
    // moved by two routines.
    FixedSteps(1);
    EXPECT_NEAR(moved->LocalPosition().x, 0.6f, 1e-4) << "one route, not two";
}

// The asset's fields are filled by name through Fields, so "level" has to match the name in the
// JSON file.
struct LoaderSettings {
    int64_t level = 0;
    template <class V> void Fields(V& v) { v("level", level); }
};

class DataLoaderTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The registered name ties the parts together: the asset file, the catalog and the
        // loader's _assetType must use the same one.
        engine::AssetTypes::RegisterDataAsset<LoaderSettings>("LoaderSettings");
        auto file = dataDir / "Game.asset.json";
        engine::Files::WriteAtomic(file, R"({"type": "LoaderSettings", "fields": {"level": 7}})");
        // The catalog has one key, the address the loader builds from path and name. The zeros in
        // its location are indexes into the lists before it, leading to the file, its provider and
        // its type.
        std::string catalog = R"({"m_LocatorId": "test", "m_InternalIds": [")" + file.string() +
                              R"("], "m_ProviderIds": ["BundledAssetProvider"], "m_ResourceTypes": ["LoaderSettings"],
            "m_Locations": [{"internalId": 0, "provider": 0, "type": 0, "primaryKey": "Assets/Settings/Game.asset"}],
            "m_Keys": [{"key": "Assets/Settings/Game.asset", "locations": [0]}]})";
        std::string error;
        auto locator = engine::ResourceLocator::Parse(catalog, "test", &error);
        ASSERT_TRUE(locator) << error;
        engine::AssetDelivery::AddResourceLocator(locator);
        loader = engine::SceneObject::Create("Loader")->AddComponent<PelloMi::DataLoader>();
        loader->_assetType = "LoaderSettings";
        loader->_onLoadSuccess.Add([this](const std::shared_ptr<void>& asset) { loaded = asset; });
        loader->_onLoadFail.Add([this] { ++failures; });
    }
    PelloMi::DataLoader* loader = nullptr;
    std::shared_ptr<void> loaded;
    int failures = 0;
};

TEST_F(DataLoaderTest, LoadsTheAssetAtItsAddressInALaterFrame)
{
    loader->_assetName = "Game";
    EXPECT_EQ(loader->Address(), "Assets/Settings/Game.asset");
    loader->LoadAsset();
    EXPECT_EQ(loaded, nullptr) << "not in the same frame";
    // Waiting for either outcome ends the wait at once on a failure, and the next check then
    // reports it.
    ASSERT_TRUE(StepUntil([&] { return loaded || failures; }, 10));
    ASSERT_NE(loaded, nullptr);
    // The event hands over an untyped pointer. The cast is not checked at run time and is right
    // just because the loader was given the matching type name.
    EXPECT_EQ(std::static_pointer_cast<LoaderSettings>(loaded)->level, 7);
    EXPECT_TRUE(log->Contains("Asset has been loaded: [Game]"));
}

TEST_F(DataLoaderTest, AnyOtherOutcomeFails)
{
    // The type is valid and the address is not in the catalog, so the failure comes from the load
    // itself and is waited for.
    loader->_assetName = "Missing";
    loader->LoadAsset();
    ASSERT_TRUE(StepUntil([&] { return loaded || failures; }, 10));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log->Contains("Asset load has failed!"));

    loader->_assetName = "Game";
    // Here the address exists but its type is not registered. The failure is raised inside
    // LoadAsset, before any frame, so listeners must be added before the call. The count of 2
    // includes the failure above.
    loader->_assetType = "NoSuchType";
    loader->LoadAsset();
    EXPECT_EQ(failures, 2);
}

} // namespace
} // namespace toolkit_test
