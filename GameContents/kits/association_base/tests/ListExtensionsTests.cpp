// The association shuffle: its draws, its generator per module, and lists of references and
// of positions.
#include "GameContents/kits/association_base/ListExtensions.h"

#include "engine/core/Vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace GameContents::AssociationBase::test {
namespace {

// Empty tags: only the type matters, as each one selects a separate static in ListExtensionsOf.
struct ModuleA {};
struct ModuleB {};

// For 7 elements the bounds run from 7 down to 2, which makes six draws. Sizes 0 and 1 never enter
// the walk, yet Shuffle makes its generator before it.
TEST(ListExtensionsTest, AListOfNDrawsNMinusOneNumbers)
{
    for (size_t n : {0u, 1u, 2u, 3u, 7u}) {
        SCOPED_TRACE(n);
        ListExtensions shuffle;
        std::vector<int> list(n);
        for (size_t i = 0; i < n; ++i) list[i] = int(i);
        shuffle.Shuffle(list);
        EXPECT_TRUE(shuffle.HasGenerator()) << "the first call makes the generator, even with nothing to draw";
        EXPECT_EQ(shuffle.Draws(), n > 1 ? n - 1 : 0);
        // Sorting gives back 0 to n - 1 only if the shuffle neither lost nor doubled an element.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < n; ++i) EXPECT_EQ(sorted[i], int(i));
    }
}

// The generator's seed is not fixed here, so the margins are wide: 6000 runs give about 3000 for
// each of two orders and 1000 for each of six, and both margins are more than five standard
// deviations.
TEST(ListExtensionsTest, EveryOrderIsAboutEquallyLikely)
{
    ListExtensions shuffle;
    std::map<std::vector<char>, int> two, three;
    for (int run = 0; run < 6000; ++run) {
        std::vector<char> a{'a', 'b'};
        shuffle.Shuffle(a);
        ++two[a];
        std::vector<char> b{'a', 'b', 'c'};
        shuffle.Shuffle(b);
        ++three[b];
    }
    // The size is checked first because an order that never came up has no entry, and the loop
    // over the counts would not miss it.
    ASSERT_EQ(two.size(), 2u);
    for (auto& [order, count] : two) EXPECT_NEAR(count, 3000, 250);
    ASSERT_EQ(three.size(), 6u);
    for (auto& [order, count] : three) EXPECT_NEAR(count, 1000, 150);
}

TEST(ListExtensionsTest, ReferencesAndPositionsKeepTheirValues)
{
    ListExtensions shuffle;
    std::string x = "x", y = "y", z = "z";
    std::vector<std::string*> refs{&x, &y, &z};
    shuffle.Shuffle(refs);
    // Pointers sort by address, which need not follow x, y, z, so the expected list is sorted the
    // same way.
    std::sort(refs.begin(), refs.end());
    std::vector<std::string*> expected{&x, &y, &z};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(refs, expected);

    std::vector<engine::Vector3> places{{1, 2, 3}, {4, 5, 6}, {-1, 0, 2}, {0, 0, 0}};
    auto before = places;
    shuffle.Shuffle(places);
    // The four positions differ, so finding each of them in a list of unchanged length shows that
    // none was overwritten.
    for (auto& p : before) EXPECT_NE(std::find(places.begin(), places.end(), p), places.end());
}

TEST(ListExtensionsTest, EachModuleHasAGeneratorOfItsOwn)
{
    auto& a = ListExtensionsOf<ModuleA>();
    auto& b = ListExtensionsOf<ModuleB>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(&a, &ListExtensionsOf<ModuleA>());
    std::vector<int> list{1, 2, 3, 4};
    // The module's shuffle is a static that outlives a test, so the count is compared with its
    // earlier value, not with zero.
    const size_t drawnB = b.Draws();
    a.Shuffle(list);
    EXPECT_EQ(b.Draws(), drawnB) << "a shuffle of one module draws nothing from the other's";
}

// With the random source a parameter the walk asks it for n, n - 1, ..., 2 and swaps each
// place with the one it answers.
TEST(ListExtensionsTest, TheWalkTakesItsDrawsFromTheGivenSource)
{
    std::vector<size_t> asked;
    std::vector<int> list{0, 1, 2, 3};
    ListExtensions::ShuffleWith(list, [&](size_t n) {
        asked.push_back(n);
        return size_t(0);
    });
    EXPECT_EQ(asked, (std::vector<size_t>{4, 3, 2}));
    // 0<->3: 3 1 2 0; 0<->2: 2 1 3 0; 0<->1: 1 2 3 0.
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 0}));
    std::vector<int> one{5};
    asked.clear();
    ListExtensions::ShuffleWith(one, [&](size_t n) {
        asked.push_back(n);
        return size_t(0);
    });
    EXPECT_TRUE(asked.empty());
}

} // namespace
} // namespace GameContents::AssociationBase::test
