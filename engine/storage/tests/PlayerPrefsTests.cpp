/*
 * Exercises the static PlayerPrefs calls, which share one store for the whole process and find its
 * file through Application's persistent data path. The fixture points that path at a temporary
 * folder, and Unload plays the part of a restart: it writes what is pending and drops the values,
 * so the next call loads the file again. Changing the path or quitting the application has to
 * write pending values too.
 */
#include "engine/storage/PlayerPrefs.h"

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using storage_tests::TempFolder;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The old path is copied in the initializer list, before the body replaces it.
    PlayerPrefsTest() : _previousPath(Application::PersistentDataPath()) { Application::SetPersistentDataPath(_data.Path()); }
    ~PlayerPrefsTest() override
    {
        // Unload comes first, while the path still names the temporary folder and _data is alive;
        // after the path is restored, pending test values would have the wrong folder as their
        // current one.
        PlayerPrefs::Unload();
        Application::Reset();
        Application::SetPersistentDataPath(_previousPath);
    }

    TempFolder _data;
    std::filesystem::path _previousPath;
};

TEST_F(PlayerPrefsTest, KeepsValuesInThePersistentDataFolder)
{
    EXPECT_EQ(PlayerPrefs::FilePath(), _data / "prefs.json");
    PlayerPrefs::SetInt("DEV", 1);
    PlayerPrefs::SetFloat("vol", 0.3f);
    PlayerPrefs::SetString("shord-code", "ab12");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(_data / "prefs.json"));

    PlayerPrefs::Unload(); // as after a restart
    EXPECT_EQ(PlayerPrefs::GetInt("DEV"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("shord-code"), "ab12");
    // "vol" holds a float, so the int getter gives the caller's default and does not convert 0.3
    // to 0.
    EXPECT_EQ(PlayerPrefs::GetInt("vol", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllSurviveARestart)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // No Save was called: Unload alone has to write the deletion.
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, NoticesAChangeOfDataFolder)
{
    TempFolder other;
    PlayerPrefs::SetInt("k", 1); // not saved yet
    Application::SetPersistentDataPath(other.Path());
    // This first call after the path change is what makes the switch happen, so the old folder's
    // file is checked after it.
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_TRUE(std::filesystem::exists(_data / "prefs.json")) << "pending values go to the old folder";
    PlayerPrefs::SetInt("k", 2);

    Application::SetPersistentDataPath(_data.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    Application::SetPersistentDataPath(other.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
    // `other` is destroyed before the fixture's destructor runs, so the store is let go while its
    // folder still exists.
    PlayerPrefs::Unload();
}

TEST_F(PlayerPrefsTest, QuitWritesPendingValues)
{
    PlayerPrefs::SetString("AuthToken", "abc");
    EXPECT_FALSE(std::filesystem::exists(_data / "prefs.json"));
    Application::Quit();
    auto text = Files::Read(_data / "prefs.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("abc"), std::string::npos);
}

TEST_F(PlayerPrefsTest, DamagedFileIsReportedWithItsPath)
{
    ASSERT_TRUE(Files::WriteAtomic(_data / "prefs.json", "{\"format\": 1, \"entries\": ["));
    // The file is loaded by the first getter, so the capture has to start before it.
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
    EXPECT_TRUE(log.Contains("PlayerPrefs: store file is damaged, starting empty: " + PlayerPrefs::FilePath().string()));
    EXPECT_TRUE(std::filesystem::exists(_data / "prefs.json.damaged-1"));
}

} // namespace
} // namespace engine
