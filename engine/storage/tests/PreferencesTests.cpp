/*
 * Exercises the static Preferences calls, which share one store for the whole process and find its
 * file through Application's persistent data path. Save hands the write to a background thread, so
 * a test has to wait for it before looking at the disk, while Unload writes what is pending and
 * drops the values, as a restart would. The last test runs a separate program on the same folder
 * to check the flush at process exit.
 */
#include "engine/storage/Preferences.h"
#include "engine/core/BackgroundWrites.h"

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/ChildProgram.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace engine {
namespace {

using storage_tests::TempFolder;

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() : _previousPath(Application::PersistentDataPath()) { Application::SetPersistentDataPath(_data.Path()); }
    ~PreferencesTest() override
    {
        // Has to run while the path still names the temporary folder, so that pending values land
        // there; Application's state is process-wide and is put back for the tests that follow.
        Preferences::Unload();
        Application::Reset();
        Application::SetPersistentDataPath(_previousPath);
    }

    TempFolder _data;
    std::filesystem::path _previousPath;
};

TEST_F(PreferencesTest, KeepsValuesInThePersistentDataFolder)
{
    EXPECT_EQ(Preferences::FilePath(), _data / "prefs.json");
    Preferences::SetInt("DEV", 1);
    Preferences::SetFloat("vol", 0.3f);
    Preferences::SetString("shord-code", "ab12");
    EXPECT_TRUE(Preferences::Save()); // written off this thread
    // Without this wait the check for the file would race with the writing thread.
    BackgroundWrites::Wait(Preferences::FilePath());
    EXPECT_TRUE(std::filesystem::exists(_data / "prefs.json"));

    Preferences::Unload(); // as after a restart
    EXPECT_EQ(Preferences::GetInt("DEV"), 1);
    EXPECT_EQ(Preferences::GetFloat("vol"), 0.3f);
    EXPECT_EQ(Preferences::GetString("shord-code"), "ab12");
    EXPECT_EQ(Preferences::GetInt("vol", 5), 5);
    EXPECT_EQ(Preferences::GetString("missing"), "");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllSurviveARestart)
{
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    // Unload alone has to write the deletion, as no Save was called.
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(Preferences::HasKey("b"));
    Preferences::DeleteAll();
    Preferences::Unload();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, NoticesAChangeOfDataFolder)
{
    TempFolder other;
    Preferences::SetInt("k", 1); // not saved yet
    Application::SetPersistentDataPath(other.Path());
    // The switch happens on this first call after the path change: it writes k = 1 to the old
    // folder, then loads the new one, which has no file.
    EXPECT_FALSE(Preferences::HasKey("k"));
    EXPECT_TRUE(std::filesystem::exists(_data / "prefs.json")) << "pending values go to the old folder";
    Preferences::SetInt("k", 2);

    Application::SetPersistentDataPath(_data.Path());
    EXPECT_EQ(Preferences::GetInt("k"), 1);
    Application::SetPersistentDataPath(other.Path());
    EXPECT_EQ(Preferences::GetInt("k"), 2);
    // Lets go of the store before `other` is destroyed at the end of this body.
    Preferences::Unload();
}

TEST_F(PreferencesTest, QuitWritesPendingValues)
{
    Preferences::SetString("AuthToken", "abc");
    EXPECT_FALSE(std::filesystem::exists(_data / "prefs.json"));
    Application::Quit();
    auto text = Files::Read(_data / "prefs.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("abc"), std::string::npos);
}

TEST_F(PreferencesTest, DamagedFileIsReportedWithItsPath)
{
    ASSERT_TRUE(Files::WriteAtomic(_data / "prefs.json", "{\"format\": 1, \"entries\": ["));
    // Has to be in place before the getter, whose access loads the file and logs the error.
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("a", 3), 3);
    EXPECT_TRUE(log.Contains("Preferences: store file is damaged, starting empty: " + Preferences::FilePath().string()));
    EXPECT_TRUE(std::filesystem::exists(_data / "prefs.json.damaged-1"));
}

// A store made before everything else a program uses is flushed at exit after every later static
// is gone (the app's state, the file layer, the log): its record still lands, and the program ends
// well (the checked build fails a use of anything already destroyed).
TEST_F(PreferencesTest, AStoreMadeFirstIsStillSavedAtExit)
{
    testing::ChildProgram program({VELMORA_SAVE_AT_EXIT_PROGRAM, _data.Path().string()}, true);
    ASSERT_TRUE(program.Started());
    // The output is read to its end before the wait, because a child blocked on a full pipe would
    // never exit; it also goes into the failure message.
    std::string output;
    while (auto line = program.ReadLine()) output += *line + "\n";
    const auto status = program.Wait();
    ASSERT_TRUE(status);
    // The exit code means something only after a normal exit, so that is tested first; a child
    // ended by a signal fails here.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status << "\n" << output;
    // This is the first read of the store in this test, made after the child has ended. Nothing
    // here sets "kept", so the 7 comes from the child's flush at exit.
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
}

} // namespace
} // namespace engine
