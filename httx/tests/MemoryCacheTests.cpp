/*
 * Pins the eviction order, expiry and release callbacks of the memory cache, and the ordered
 * dictionary with the same least-recently-used behaviour. Reading an entry moves it to the recent
 * end, so the order of calls in a test decides what leaves next. A recorder collects each released
 * value with a flag that is true for expiry and false for eviction or replacement.
 */
#include "httx/Caches/Collections/LinkedDictionary.h"
#include "httx/Caches/Memory/MemoryCache.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace Httx;
using Httx::Caches::Collections::LinkedDictionary;
using Httx::Caches::Memory::MemoryCache;

// Keeps the releases in call order, so tests can check their sequence as well as their number.
struct Evictions {
    std::vector<std::pair<std::string, bool>> calls;
    auto Callback()
    {
        // Captures the recorder by address, so it has to outlive the cache. The tests declare it
        // first, and it is destroyed last.
        return [this](const std::string& v, bool expired) { calls.emplace_back(v, expired); };
    }
};

TEST(MemoryCache, CapacityTwoEvictsTheLeastRecentlyUsed)
{
    Evictions ev;
    MemoryCache<std::string> cache(2, MemoryCache<>::DefaultMaxAge, -1, ev.Callback());
    cache.Put("k1", "v1");
    cache.Put("k2", "v2");
    // This read makes k1 the more recent of the two, so the next put evicts k2 instead.
    EXPECT_EQ(cache.Get("k1"), "v1");
    cache.Put("k3", "v3");
    ASSERT_EQ(ev.calls.size(), 1u);
    EXPECT_EQ(ev.calls[0], (std::pair<std::string, bool>{"v2", false}));
    EXPECT_EQ(cache.Get("k2", [] { return std::string("miss"); }), "miss");
    EXPECT_EQ(cache.Get("k1"), "v1");
    EXPECT_EQ(cache.Get("k3"), "v3");
}

TEST(MemoryCache, ReplacingAKeyInAFullCacheFirstEvictsTheLeastRecentlyUsed)
{
    Evictions ev;
    MemoryCache<std::string> cache(3, MemoryCache<>::DefaultMaxAge, -1, ev.Callback());
    cache.Put("k1", "v1");
    cache.Put("k2", "old");
    // Not full: the old value is released and nothing else leaves.
    cache.Put("k2", "new");
    EXPECT_EQ(cache.Keys(), (std::vector<std::string>{"k1", "k2"}));
    ASSERT_EQ(ev.calls.size(), 1u);
    EXPECT_EQ(ev.calls[0], (std::pair<std::string, bool>{"old", false}));
    // The same value put again is not released.
    cache.Put("k2", "new");
    EXPECT_EQ(ev.calls.size(), 1u);
    cache.Put("k3", "v3");
    // Full: the least recently used key goes even though k3 only replaces its own item.
    cache.Put("k3", "v3b");
    EXPECT_EQ(cache.Keys(), (std::vector<std::string>{"k2", "k3"}));
    // The put of "v3b" released two values in this order: "v1" to make room, then "v3" as the
    // replaced one. The cache is left with two of its three places filled.
    EXPECT_EQ(ev.calls, (std::vector<std::pair<std::string, bool>>{{"old", false}, {"v1", false}, {"v3", false}}));
    EXPECT_EQ(cache.Get("k1", [] { return std::string("miss"); }), "miss");
    // When the least recently used item is the one replaced, it leaves once, as an eviction.
    cache.Put("k4", "v4");
    EXPECT_EQ(cache.Keys(), (std::vector<std::string>{"k2", "k3", "k4"}));
    cache.Put("k2", "newer");
    EXPECT_EQ(cache.Keys(), (std::vector<std::string>{"k3", "k4", "k2"}));
    EXPECT_EQ(ev.calls.back(), (std::pair<std::string, bool>{"new", false}));
    // Four and not five: "new" was released by the eviction, and the put that followed found no
    // old value to replace.
    EXPECT_EQ(ev.calls.size(), 4u);
    EXPECT_EQ(cache.Get("k2"), "newer");
}

TEST(MemoryCache, ZeroTimeToLiveIsNeverReturned)
{
    MemoryCache<std::string> cache(4);
    cache.Put("k", "v", 0);
    // An expired item counts as missing, so the fallback supplies the value.
    EXPECT_EQ(cache.Get("k", [] { return std::string("fallback"); }), "fallback");
    // Without sweeps the expired item still holds its slot.
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(MemoryCache, SweepsOnEveryPutAfterTheFirstWithFrequencyOne)
{
    Evictions ev;
    MemoryCache<std::string> cache(10, MemoryCache<>::DefaultMaxAge, 1, ev.Callback());
    cache.Put("a", "dead", 0); // first put: no sweep
    EXPECT_EQ(cache.Count(), 1u);
    cache.Put("b", "dead too", 0); // sweeps "a"
    EXPECT_EQ(cache.Count(), 1u);
    cache.Put("c", "alive"); // sweeps "b"
    EXPECT_EQ(cache.Count(), 1u);
    ASSERT_EQ(ev.calls.size(), 2u);
    EXPECT_EQ(ev.calls[0], (std::pair<std::string, bool>{"dead", true}));
    EXPECT_EQ(ev.calls[1], (std::pair<std::string, bool>{"dead too", true}));
}

// An empty std::any is a legal value, so a hit must be decided by the key and not by whether the
// value holds something.
TEST(MemoryCache, NoneIsAStoredValue)
{
    MemoryCache<> cache(2);
    cache.Put("k", std::any());
    bool fallback = false;
    auto v = cache.Get("k", [&] {
        fallback = true;
        return std::any(1);
    });
    EXPECT_FALSE(fallback);
    EXPECT_FALSE(v.has_value());
}

TEST(MemoryCache, CapacityBelowOneIsRaisedToOne)
{
    // Must exist before the cache, because the warning is written during construction.
    engine::LogCapture log;
    MemoryCache<std::string> cache(0);
    EXPECT_EQ(cache.Size(), 1);
    EXPECT_TRUE(log.Contains("memory cache capacity 0 is below 1"));
    cache.Put("a", "1");
    cache.Put("b", "2");
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Get("b"), "2");
}

TEST(MemoryCache, CallbackErrorsReachThePutAndStoreNothing)
{
    // Capacity one makes the second put evict, which is where this callback throws.
    MemoryCache<std::string> cache(1, MemoryCache<>::DefaultMaxAge, -1,
                                   [](const std::string&, bool) { throw std::runtime_error("release failed"); });
    cache.Put("a", "1");
    EXPECT_THROW(cache.Put("b", "2"), std::runtime_error);
    // The failed put left the old entry in place and did not add the new one, so this read falls
    // back to the default value.
    EXPECT_EQ(cache.Get("b"), "");
    EXPECT_EQ(cache.Get("a"), "1");
}

TEST(MemoryCache, ManyThreadsPutAndGet)
{
    MemoryCache<int> cache(64);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&cache, t] {
            for (int i = 0; i < 2000; ++i) {
                // The keys range over 100 names against 64 places, so the threads keep evicting
                // while others read.
                cache.Put("k" + std::to_string((i * 7 + t) % 100), i);
                cache.Get("k" + std::to_string(i % 100));
            }
        });
    for (auto& th : threads) th.join();
    // Counted only after all threads have joined; which keys remain depends on timing, but the
    // limit does not.
    EXPECT_LE(cache.Count(), 64u);
}

TEST(LinkedDictionary, LookupsMoveAndContainsKeyDoesNot)
{
    LinkedDictionary<std::string, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    EXPECT_TRUE(d.ContainsKey("a"));
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    int v = 0;
    // A successful lookup moves the entry to the end, which makes "b" the first and oldest.
    EXPECT_TRUE(d.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    EXPECT_EQ(d.begin()->first, "b");
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_FALSE(d.TryGetValue("zz", v));
    // A failed lookup also resets the output, which still held 1 from the earlier hit.
    EXPECT_EQ(v, 0);
}

TEST(LinkedDictionary, DuplicateAddFailsAndChangesNothing)
{
    LinkedDictionary<std::string, int> d;
    d.Add("a", 1);
    EXPECT_THROW(d.Add("a", 2), ArgumentException);
    // Set does not overwrite: an existing key is refused just as in Add.
    EXPECT_THROW(d.Set("a", 2), ArgumentException);
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_EQ(d.Get("a"), 1);
    EXPECT_THROW(d.Get("b"), KeyNotFoundException);
    EXPECT_TRUE(d.Contains({"a", 1}));
    EXPECT_FALSE(d.Contains({"a", 2}));
    // Removing a pair goes by the key alone, so the value 99 does not matter, whereas Contains
    // compares both.
    EXPECT_TRUE(d.Remove(std::pair<std::string, int>{"a", 99}));
    EXPECT_EQ(d.Count(), 0u);
}

TEST(LinkedDictionary, NullValuesReadAsMissing)
{
    LinkedDictionary<std::string, std::shared_ptr<int>> d;
    d.Add("a", nullptr);
    // The key is present, yet a null value is reported as not found. Copying below still includes
    // the entry.
    EXPECT_THROW(d.Get("a"), KeyNotFoundException);
    std::vector<std::pair<std::string, std::shared_ptr<int>>> out(2);
    d.CopyTo(out, 1);
    EXPECT_EQ(out[1].first, "a");
    // Index 2 is the end of a two-element target, so the single entry has no room.
    EXPECT_THROW(d.CopyTo(out, 2), ArgumentException);
}

} // namespace
