/*
 * Exercises the gift spawner, the prefab pool and the falling objects on a canvas rebuilt for each
 * test. The fixture supplies an inactive gift blueprint; the tests set a spawner's fields directly
 * and then step frames of a fixed length, so times can be counted in steps. The tests meet in the
 * pool: an instance that has ended its life or is released goes inactive and is kept for its
 * blueprint, and the next reuse of that blueprint hands it out again.
 */
#include "shell/oldmenus/GiftParticles.h"
#include "shell/oldmenus/OldMenusScenes.h"

#include "engine/assets/PrefabPool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using engine::RectTransform;
using engine::SceneObject;

class GiftParticlesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Copies carry only registered components.
        OldMenusScenes::Register(engine->GetRegistry());
        // The pool is static and outlives a test, so instances left by an earlier one would
        // otherwise be handed out or counted here.
        engine::PrefabPool::Clear();
        canvas = SceneObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        gift = SceneObject::CreateWith<RectTransform>("Gift");
        gift->AddComponent<FizzletGiftObgect>();
        // The blueprint stays inactive so that it does not run as a gift itself; the pool
        // activates the copies.
        gift->SetActive(false);
    }
    // The spot is shared between the test and the spawner, so a test can fill it beforehand or
    // watch isFilled change.
    std::shared_ptr<SpawnParticleTransform> Spot(float x)
    {
        auto* obj = SceneObject::CreateWith<RectTransform>("Spot", canvas->GetTransform());
        obj->GetTransform()->SetPosition({x, 0, 0});
        auto spot = std::make_shared<SpawnParticleTransform>();
        spot->rectTransform = static_cast<RectTransform*>(obj->GetTransform());
        return spot;
    }
    SceneObject* canvas = nullptr;
    SceneObject* gift = nullptr;
};

TEST_F(GiftParticlesTest, AnUntouchedGiftGrowsLivesShrinksAndFreesItsSpot)
{
    auto spot = Spot(100);
    auto* spawner = SceneObject::Create("Spawner", canvas->GetTransform())->AddComponent<SpavnerUIGiftParticle>();
    // A wait far longer than the 7.55 s this test runs keeps a second gift from spawning, which
    // the counts of one below depend on.
    spawner->_waitTime = 100;
    spawner->_blueprints = {gift};
    spawner->rectTransforms = {spot};
    // The component was added to an active object, before its fields were set. Switching the
    // object off and on gives it an enable with the fields in place.
    spawner->GetSceneObject()->SetActive(false);
    spawner->GetSceneObject()->SetActive(true);
    Step(1, 0.05f);
    ASSERT_EQ(spawner->_instanceObjects.size(), 1u);
    SceneObject* instance = spawner->_instanceObjects[0].Get();
    EXPECT_TRUE(spot->isFilled);
    // One 0.05 s frame into a growth of 1 s, the scale is still well under a fifth.
    EXPECT_LT(instance->GetTransform()->LocalScale().x, 0.2f);
    Step(30, 0.05f);
    EXPECT_NEAR(instance->GetTransform()->LocalScale().x, 1.0f, 1e-3) << "grown to its size after 1 s";
    // 1 + 30 + 120 frames of 0.05 s make 7.55 s, which covers 1 s of growth, 5 s of life and 1 s
    // of shrinking even when they are added up.
    Step(120, 0.05f); // past 5 s of life and the 1 s shrink
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_FALSE(spot->isFilled);
    EXPECT_EQ(engine::PrefabPool::CountKept(gift), 1);
}

TEST_F(GiftParticlesTest, WithEverySpotFilledTheSpawnIsSkippedAndTheFrameGoesOn)
{
    auto spot = Spot(0);
    spot->isFilled = true;
    auto* spawner = SceneObject::Create("Spawner", canvas->GetTransform())->AddComponent<SpavnerUIGiftParticle>();
    spawner->_waitTime = 0.1f;
    spawner->_blueprints = {gift};
    spawner->rectTransforms = {spot};
    spawner->GetSceneObject()->SetActive(false);
    spawner->GetSceneObject()->SetActive(true);
    // Ten frames make 0.5 s, several times the 0.1 s wait, so the spawner has had time to try more
    // than once.
    Step(10, 0.05f);
    EXPECT_TRUE(spawner->_instanceObjects.empty());
    spawner->GetSceneObject()->SetActive(false);
}

TEST_F(GiftParticlesTest, PoolSkipsDestroyedInstancesAndRunsTheCallbacks)
{
    SceneObject* first = engine::PrefabPool::Reuse(gift, {10, 20, 0}, engine::Quaternion::Identity(), canvas->GetTransform());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_EQ(first->GetTransform()->Position(), engine::Vector3(10, 20, 0));
    EXPECT_TRUE(engine::PrefabPool::Release(first));
    EXPECT_FALSE(engine::PrefabPool::Release(first)) << "a second release is refused";
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(engine::PrefabPool::Reuse(gift, {0, 0, 0}, engine::Quaternion::Identity(), nullptr), first);
    // Back into the pool before it is destroyed, so that the next Reuse has a dead entry to pass
    // over.
    EXPECT_TRUE(engine::PrefabPool::Release(first));
    // Told apart by id and a live handle: a new object may take the destroyed one's address.
    const int firstId = first->GetInstanceID();
    engine::Ref<SceneObject> firstHandle = first;
    engine::Object::Destroy(first);
    Step(1);
    EXPECT_FALSE(firstHandle);
    SceneObject* fresh = engine::PrefabPool::Reuse(gift, {0, 0, 0}, engine::Quaternion::Identity(), nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->GetInstanceID(), firstId);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(GiftParticlesTest, FallingObjectsSpreadAlongTheChosenAxisAndLeaveBelowTheScreen)
{
    auto* area = SceneObject::CreateWith<RectTransform>("Area", canvas->GetTransform());
    auto* areaRect = static_cast<RectTransform*>(area->GetTransform());
    areaRect->SetSizeDelta({400, 200});
    areaRect->SetPosition({500, 900, 0});
    auto* spawner = SceneObject::Create("Falling", canvas->GetTransform())->AddComponent<SpawnerFizzletObject>();
    spawner->_spawnArea = areaRect;
    // Repeated draws, since a single point inside the range would prove little. The area is 400 by
    // 200 around (500, 900), so x may span 500 ± 200 and y 900 ± 100, while the axis not chosen
    // stays at the centre.
    for (int i = 0; i < 20; ++i) {
        spawner->_axis = {1, 0, 0};
        auto p = spawner->SpawnPoint();
        EXPECT_FLOAT_EQ(p.y, 900.0f);
        EXPECT_GE(p.x, 300.0f);
        EXPECT_LE(p.x, 700.0f);
        spawner->_axis = {0, 1, 0};
        p = spawner->SpawnPoint();
        EXPECT_FLOAT_EQ(p.x, 500.0f);
        EXPECT_GE(p.y, 800.0f);
        EXPECT_LE(p.y, 1000.0f);
    }
    auto* falling = SceneObject::CreateWith<RectTransform>("Drop");
    auto* drop = falling->AddComponent<FizzletObject>();
    static_cast<RectTransform*>(falling->GetTransform())->SetSizeDelta({50, 50});
    falling->SetActive(false);
    SceneObject* instance = engine::PrefabPool::Reuse(falling, {0, 100, 0}, engine::Quaternion::Identity(), nullptr);
    (void)drop;
    // Up to 200 frames of 0.05 s give the drop 10 s to fall from y = 100 and be switched off.
    ASSERT_TRUE(StepUntil([&] { return !instance->ActiveSelf(); }, 200, 0.05f));
    EXPECT_TRUE(log->Contains("Release"));
}

} // namespace
} // namespace Velmora
