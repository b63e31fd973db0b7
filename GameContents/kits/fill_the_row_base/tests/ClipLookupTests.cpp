// The row-game controllers' clip lookups.
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace GameContents::FillTheRowBase::test {
namespace {

// Both lookups take the list, an index and a word that ends up in the warning. A bad index must
// cost only a null clip and one recognisable line, and RoundClipAt words its line differently so
// the log tells which lookup failed.
TEST(ClipLookupTest, InRangeGivesTheClipOutsideLogsAndGivesNone)
{
    const std::vector<engine::AudioClipPtr> clips{engine::AudioClip::Create("a", 10, 1, 1000),
                                                  engine::AudioClip::Create("b", 10, 1, 1000)};
    struct Case {
        bool round;
        int index;
        const char* line;
    };
    // The list holds two clips, so 2 is the first index past its end, and -1 checks that a
    // negative index is refused too.
    for (const Case& c : {Case{false, 2, "[GameController] no task clip 2"}, Case{false, -1, "[GameController] no task clip -1"},
                          Case{true, 3, "[GameController] no task clip for round 3"},
                          Case{true, -1, "[GameController] no task clip for round -1"}}) {
        // A new capture per case, so that a line logged by an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        EXPECT_EQ(c.round ? RoundClipAt(clips, c.index, "task") : ClipAt(clips, c.index, "task"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.line)) << c.line;
    }
    // Valid indices, the last and the first, must log nothing at all; comparing pointers shows
    // that the clip in the list itself comes back.
    engine::LogCapture log;
    EXPECT_EQ(ClipAt(clips, 1, "task"), clips[1]);
    EXPECT_EQ(RoundClipAt(clips, 0, "task"), clips[0]);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
} // namespace GameContents::FillTheRowBase::test
