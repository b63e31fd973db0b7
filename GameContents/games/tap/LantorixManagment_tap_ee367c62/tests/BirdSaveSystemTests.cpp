/*
 * Checks the best-score file on its own, without a game: what a save writes, and what a load gives
 * for a good, absent, damaged or unreadable file. Most tests save a score, change the file or the
 * file operations beneath it, then load again and read the log. LoadPlayer() gives an empty result
 * when there is no usable score, which is kept apart from a stored 0. Failing disks are imitated
 * by operations hooked in for one scope, so the real ones are back when it ends.
 */
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdSaveSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/testing/DeniedReads.h"
#include "engine/testing/EngineTest.h"

#include <cerrno>
#include <filesystem>

namespace GameContents::LantorixManagment_tap_ee367c62 {
namespace {

class BirdSaveSystemTest : public engine::test::EngineTest {};

TEST_F(BirdSaveSystemTest, TheFileIsTheOneRecordAndAHigherOrLowerScoreReplacesIt)
{
    EXPECT_EQ(BirdSaveSystem::Path(), dataDir / "score.data");
    BirdSaveSystem::SavePlayer(7);
    auto bytes = engine::Files::Read(BirdSaveSystem::Path());
    ASSERT_TRUE(bytes);
    // Header 17, library 5 + 121, class 5 + 61 + 4 + 6 + 2 + 4, the score 4, the end 1.
    EXPECT_EQ(bytes->size(), 17u + 126u + 82u + 4u + 1u);
    EXPECT_NE(bytes->find("GameContents.LantorixManagment.tap.Common.Scripts.PlayerData"), std::string::npos);
    ASSERT_TRUE(BirdSaveSystem::LoadPlayer());
    EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 7);

    // SavePlayer itself does not compare: the lower 3 replaces the 7. Keeping only higher scores
    // is up to the caller.
    BirdSaveSystem::SavePlayer(3);
    ASSERT_TRUE(BirdSaveSystem::LoadPlayer());
    EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 3);

    BirdSaveSystem::SavePlayer(0);
    ASSERT_TRUE(BirdSaveSystem::LoadPlayer()) << "a stored 0 reads as 0";
    EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 0);
}

TEST_F(BirdSaveSystemTest, NoFileIsNoScoreWithItsLogLine)
{
    EXPECT_FALSE(BirdSaveSystem::LoadPlayer());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "file not founded"));
}

TEST_F(BirdSaveSystemTest, ATruncatedOrForeignFileIsNoScoreAndTheNextSaveReplacesIt)
{
    BirdSaveSystem::SavePlayer(9);
    std::string good = *engine::Files::Read(BirdSaveSystem::Path());
    std::string foreignClass = good;
    // Both replacements are as long as the text they replace, so the record keeps its size and
    // only a name is wrong. The load has to compare the names to refuse these two.
    foreignClass.replace(foreignClass.find("PlayerData"), 10, "PlayerDatb");
    std::string otherMember = good;
    otherMember.replace(otherMember.find("Score"), 5, "Level");
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() - 3)},
        {"empty", ""},
        {"another class", foreignClass},
        {"another member", otherMember},
        {"text", "score=9\n"},
    };
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(engine::Files::WriteAtomic(BirdSaveSystem::Path(), content));
        // Cleared in each round, so the line found below comes from this content and not from an
        // earlier one.
        log->Clear();
        EXPECT_FALSE(BirdSaveSystem::LoadPlayer());
        EXPECT_TRUE(log->Contains("holds no best score record"));
    }
    BirdSaveSystem::SavePlayer(4);
    ASSERT_TRUE(BirdSaveSystem::LoadPlayer());
    EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 4);
}

TEST_F(BirdSaveSystemTest, AFailedWriteIsLoggedAndKeepsTheOldFile)
{
    BirdSaveSystem::SavePlayer(5);
    {
        // The disk is full.
        auto ops = engine::Files::SystemOperations();
        // Only the write is replaced, and it fails as a full disk does, with -1 and errno set. The
        // other operations stay the system's.
        ops.write = [](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        engine::Files::ScopedOperations hooked(ops);
        BirdSaveSystem::SavePlayer(8);
    }
    EXPECT_TRUE(log->Contains("could not write"));
    ASSERT_TRUE(BirdSaveSystem::LoadPlayer());
    // The 8 is gone altogether: after a failed write the load still gives the file's 5.
    EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 5);
}

// A score file this run may not open is no damaged one: it stays as it is byte for byte, one line
// says so, the run's best score counts for the rest of the run, and no save goes over the file.
TEST_F(BirdSaveSystemTest, AScoreFileThatCannotBeOpenedIsLeftAsItIsAndTheRunsScoreIsKeptInMemory)
{
    BirdSaveSystem::SavePlayer(12);
    // The bytes are taken while the file can still be read; each round starts from this copy and
    // is compared with it at the end.
    const auto record = engine::test::BytesOf(BirdSaveSystem::Path());
    ASSERT_TRUE(record);
    for (const auto& [error, code] : engine::test::DenialErrors()) {
        SCOPED_TRACE(error);
        // A data folder of its own: the run holds what it could not read until it ends.
        engine::Application::SetPersistentDataPath(dataDir / error);
        ASSERT_TRUE(engine::Files::WriteAtomic(BirdSaveSystem::Path(), *record));
        engine::Files::ScopedOperations denied(engine::test::DeniedReads(BirdSaveSystem::Path(), code));
        log->Clear();
        EXPECT_FALSE(BirdSaveSystem::LoadPlayer());
        // The 3 is accepted although the file holds a 12, because the run could not read that
        // score. From here on LoadPlayer() answers from memory.
        BirdSaveSystem::SavePlayer(3);
        ASSERT_TRUE(BirdSaveSystem::LoadPlayer());
        EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 3) << "the run's score counts";
        BirdSaveSystem::SavePlayer(4);
        EXPECT_EQ(BirdSaveSystem::LoadPlayer()->Score, 4);
        // Several loads and saves have touched the path by now, so a count of exactly 1 shows that
        // the message is not repeated at each call.
        EXPECT_EQ(log->Count(BirdSaveSystem::Path().string()), 1) << "one line says it cannot be read";
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot read " + BirdSaveSystem::Path().string()));
        EXPECT_EQ(engine::test::BytesOf(BirdSaveSystem::Path()), record);
        EXPECT_TRUE(engine::test::BesideRecord(BirdSaveSystem::Path()).empty());
    }
}

} // namespace
} // namespace GameContents::LantorixManagment_tap_ee367c62
