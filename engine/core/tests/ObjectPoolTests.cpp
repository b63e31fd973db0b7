/*
 * Checks that an object pool hands released items out again, keeps no more than its limit and
 * refuses an item it already holds. A recorder supplies the pool's callbacks and logs them, so
 * tests can compare both the counts and the order of calls.
 */
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Item {
    int id;
    bool active = false;
};

// The callbacks capture this object by pointer, and the pool still calls onDestroy while it is
// being destroyed. A Recorder therefore has to be declared before its pool and must not be moved.
struct Recorder {
    std::vector<std::string> calls;
    int made = 0;
    ObjectPool<std::shared_ptr<Item>>::Options Options(size_t mostKept)
    {
        // Ids count from 1 in the order of creation, so made also tells how many items were not
        // reused.
        return {.create = [this] { return std::make_shared<Item>(Item{++made}); },
                .onGet = [this](auto& i) { i->active = true; calls.push_back("get " + std::to_string(i->id)); },
                .onRelease = [this](auto& i) { i->active = false; calls.push_back("release " + std::to_string(i->id)); },
                .onDestroy = [this](auto& i) { calls.push_back("destroy " + std::to_string(i->id)); },
                .capacity = 2,
                .mostKept = mostKept};
    }
};

TEST(ObjectPoolTest, ReusesTheLastReleasedItemAndCountsWhatItHolds)
{
    Recorder r;
    ObjectPool<std::shared_ptr<Item>> pool(r.Options(4));
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 2u);
    EXPECT_TRUE(pool.Release(a));
    EXPECT_TRUE(pool.Release(b));
    EXPECT_FALSE(a->active);
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(pool.Get(), b); // most recently released first
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(r.made, 2);
    EXPECT_TRUE(a->active);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"get 1", "get 2", "release 1", "release 2", "get 2", "get 1"}));
}

TEST(ObjectPoolTest, ItemsBeyondTheMostKeptAreDestroyedAndClearDestroysTheRest)
{
    Recorder r;
    {
        ObjectPool<std::shared_ptr<Item>> pool(r.Options(1));
        auto a = pool.Get();
        auto b = pool.Get();
        pool.Release(a);
        pool.Release(b); // no room: destroyed
        EXPECT_EQ(pool.CountAll(), 1u);
        EXPECT_EQ(pool.CountInactive(), 1u);
        auto c = pool.Get();
        EXPECT_EQ(c, a);
        pool.Release(c);
        // Drops the earlier calls, among them the destruction of item 2, so that what remains
        // comes from the pool's destructor.
        r.calls.clear();
    } // the pool going away clears it
    EXPECT_EQ(r.calls, (std::vector<std::string>{"destroy 1"}));
}

TEST(ObjectPoolTest, ReleasingAKeptItemAgainIsRefused)
{
    LogCapture log;
    Recorder r;
    ObjectPool<std::shared_ptr<Item>> pool(r.Options(4));
    auto a = pool.Get();
    ASSERT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a));
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_TRUE(log.Contains("released twice"));
    // The first Get returns the kept item and the second has to make a new one. Had the item been
    // kept twice, both would be equal.
    EXPECT_NE(pool.Get(), pool.Get()); // never handed out twice
}

} // namespace
} // namespace engine
