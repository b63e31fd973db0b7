// The pool's copies and its search from the first, its shared instance, and the shuffle's draws
// from the engine's integer range.
#include "GameContents/kits/board_game_kit/Extensions.h"
#include "GameContents/kits/board_game_kit/tests/KitTest.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace GameContents::BoardGameKit::test {
namespace {

class PoolTest : public BoardKitTest {
protected:
    ObjectsPool* MakePool(int amount)
    {
        auto* templ = engine::SceneObject::Create("Ripple");
        templ->GetTransform()->SetLocalPosition({3, 4, 0});
        parent = engine::SceneObject::Create("Ripples")->GetTransform();
        auto* pool = engine::SceneObject::Create("Pool")->AddComponent<ObjectsPool>();
        pool->objectToPool = templ;
        pool->amountToPool = amount;
        pool->objectsParent = parent;
        return pool;
    }
    engine::Transform* parent = nullptr;
};

// Copies are made inactive under the parent when the scene starts; the earliest free copy wins,
// none when all are in use, and a copy given back is handed out again.
TEST_F(PoolTest, TheEarliestFreeCopyWins)
{
    auto* pool = MakePool(3);
    EXPECT_TRUE(pool->pooledObjects.empty());
    Step();
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    ASSERT_EQ(parent->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parent->GetChild(i)->GetSceneObject(), pool->pooledObjects[size_t(i)].Get());
        EXPECT_FALSE(pool->pooledObjects[size_t(i)]->ActiveSelf());
        EXPECT_EQ(pool->pooledObjects[size_t(i)]->GetTransform()->LocalPosition(), engine::Vector3(3, 4, 0));
    }
    auto copy = [&](int i) { return pool->pooledObjects[size_t(i)].Get(); };
    EXPECT_EQ(pool->GetPooledObject(), copy(0));
    copy(0)->SetActive(true);
    copy(1)->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject(), copy(2));
    copy(2)->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    copy(0)->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), copy(0));
    // A copy counts as in use only when active in the hierarchy.
    copy(0)->SetActive(true);
    parent->GetSceneObject()->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), copy(0));
}

// A pool of none, or of a negative count, stays empty and answers none; a pool without a
// template says so and stays empty.
TEST_F(PoolTest, EmptyPools)
{
    for (int amount : {0, -2}) {
        auto* pool = MakePool(amount);
        Step();
        EXPECT_TRUE(pool->pooledObjects.empty());
        EXPECT_EQ(pool->GetPooledObject(), nullptr);
    }
    auto* pool = MakePool(2);
    pool->objectToPool = nullptr;
    Step();
    EXPECT_TRUE(pool->pooledObjects.empty());
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    EXPECT_EQ(log->Count("no object to pool"), 1);
}

// A count raised after the start does not read past the copies that were made.
TEST_F(PoolTest, ACountRaisedLaterStaysWithinTheCopies)
{
    auto* pool = MakePool(1);
    Step();
    pool->pooledObjects[0]->SetActive(true);
    pool->amountToPool = 5;
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
}

// The shared instance is the pool that sets it, until that pool is destroyed.
TEST_F(PoolTest, TheSharedInstanceLivesWithItsPool)
{
    EXPECT_EQ(ObjectsPool::SharedInstance, nullptr);
    auto* obj = engine::SceneObject::Create("Pool");
    obj->SetActive(false);
    auto* pool = obj->AddComponent<ObjectsPool>();
    pool->setsSharedInstance = true;
    obj->SetActive(true);
    EXPECT_EQ(ObjectsPool::SharedInstance, pool);
    auto* plain = MakePool(1);
    Step();
    EXPECT_EQ(ObjectsPool::SharedInstance, pool) << "a pool without the setting leaves it alone";
    engine::Object::DestroyImmediate(plain->GetSceneObject());
    EXPECT_EQ(ObjectsPool::SharedInstance, pool);
    engine::Object::DestroyImmediate(obj);
    EXPECT_EQ(ObjectsPool::SharedInstance, nullptr);
}

using ShuffleTest = BoardKitTest;

// The shuffle takes its numbers from the engine's integer range: a seeded run repeats, one
// element draws nothing, two draw one number on [0, 2) and swap when it is 0.
TEST_F(ShuffleTest, DrawsFromTheEnginesRange)
{
    std::vector<int> one{9};
    engine::Random::InitState(11);
    Extensions::Shuffle(one);
    const int next = engine::Random::Range(0, 1000000);
    engine::Random::InitState(11);
    EXPECT_EQ(engine::Random::Range(0, 1000000), next) << "a list of one draws no number";
    EXPECT_EQ(one, std::vector<int>{9});

    for (uint32_t seed = 1; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        const int k = engine::Random::Range(0, 2);
        engine::Random::InitState(seed);
        std::vector<char> two{'a', 'b'};
        Extensions::Shuffle(two);
        EXPECT_EQ(two, k == 0 ? (std::vector<char>{'b', 'a'}) : (std::vector<char>{'a', 'b'})) << seed;
    }
}

// Lists and arrays take the same numbers in the same order, and every order comes up about
// equally often.
TEST_F(ShuffleTest, ListsAndArraysAgreeAndOrdersAreEven)
{
    for (uint32_t seed : {3u, 5u, 8u}) {
        std::vector<int> list{1, 2, 3, 4, 5, 6};
        std::array<int, 6> array{1, 2, 3, 4, 5, 6};
        engine::Random::InitState(seed);
        Extensions::Shuffle(list);
        engine::Random::InitState(seed);
        Extensions::Shuffle(array);
        EXPECT_TRUE(std::equal(list.begin(), list.end(), array.begin())) << seed;
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
    engine::Random::InitState(99);
    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> list{0, 1, 2};
        Extensions::Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}

} // namespace
} // namespace GameContents::BoardGameKit::test
