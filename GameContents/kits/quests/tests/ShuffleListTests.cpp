// The stage shuffle: a permutation of what it was given, one draw per place from the last down to
// the second, and a different order from run to run.
#include "GameContents/kits/quests/ShuffleList.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

namespace GameContents::Quests::test {
namespace {

using ::testing::ElementsAre;

// A seeded generator that counts what it is asked for (at these list sizes one call a draw).
struct CountingGenerator {
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return std::mt19937::min(); }
    static constexpr result_type max() { return std::mt19937::max(); }
    std::mt19937 random{42};
    int draws = 0;
    result_type operator()()
    {
        ++draws;
        return random();
    }
};

TEST(ShuffleListTest, ShortListsStayAsTheyAreWithoutADraw)
{
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{7}}) {
        auto before = list;
        CountingGenerator random;
        ShuffleList(list, random);
        EXPECT_EQ(list, before);
        EXPECT_EQ(random.draws, 0);
        ShuffleList(list);
        EXPECT_EQ(list, before);
    }
}

TEST(ShuffleListTest, EveryPlaceButTheFirstTakesOneDraw)
{
    std::vector<std::string> list{"a", "b", "c", "d"};
    CountingGenerator random;
    ShuffleList(list, random);
    EXPECT_EQ(random.draws, 3);
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_THAT(sorted, ElementsAre("a", "b", "c", "d"));
}

TEST(ShuffleListTest, AShuffleIsAPermutationAndRunsDiffer)
{
    std::vector<int> stages(12);
    std::iota(stages.begin(), stages.end(), 0);
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 5; ++run) {
        auto list = stages;
        ShuffleList(list);
        auto sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, stages) << "each stage once";
        orders.insert(list);
    }
    // Twelve stages have 479,001,600 orders: five fresh shuffles repeating one is next to impossible.
    EXPECT_GT(orders.size(), 1u) << "a fresh generator is seeded anew each time";
}

TEST(ShuffleListTest, TwoElementsAreSwappedOrKeptWithOneDraw)
{
    std::set<std::vector<char>> seen;
    for (int run = 0; run < 64; ++run) {
        std::vector<char> list{'x', 'y'};
        ShuffleList(list);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 2u) << "both orders come up";
}

} // namespace
} // namespace GameContents::Quests::test
