#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/storage/AppStorage.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/core/Files.h"
#include "engine/testing/CutOffTemporaries.h"
#include "engine/testing/EngineTest.h"

#include <filesystem>

using namespace PelloMi;
using engine::LogLevel;

namespace {

class AppStorageTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetProductName("Demo App");
        AppPlayerPrefs::EnableLogs();
    }
};

TEST_F(AppStorageTest, KeysFollowTheFixedScheme)
{
    EXPECT_EQ(AppPlayerPrefs::GetKey(AppSection::Core, AppStorageKey::MusicVolume), "PelloMi-[DemoApp]-[Core]-[MusicVolume]-[]");
    engine::Application::SetProductName("Velmora");
    EXPECT_EQ(AppPlayerPrefs::GetKey(AppSection::Parental, AppStorageKey::ImagesMd5), "PelloMi-[Velmora]-[Parental]-[ImagesMd5]-[]");
}

TEST_F(AppStorageTest, TypedValuesRoundTripWithTheirLogLines)
{
    AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0.5f);
    EXPECT_FLOAT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1), 0.5f);
    EXPECT_FLOAT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1), 1);
    AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, -1);
    EXPECT_EQ(AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, 0), -1);
    EXPECT_EQ(AppPlayerPrefs::GetString(AppSection::Core, AppStorageKey::Orientation, "horizontal"), "horizontal");
    const std::string key = "PelloMi-[DemoApp]-[Core]-[MusicVolume]-[]";
    EXPECT_TRUE(log->Contains("AppPlayerPrefs =[SetFloat]= Key: " + key + " value: 0.5"));
    EXPECT_TRUE(log->Contains("AppPlayerPrefs =[GetInt]= Key: PelloMi-[DemoApp]-[Core]-[ThematicMode]-[] value: -1"));
    EXPECT_TRUE(log->Contains("AppPlayerPrefs =[GetString]= Key: PelloMi-[DemoApp]-[Core]-[Orientation]-[] value: horizontal"));
    EXPECT_EQ(engine::Preferences::GetFloat(key), 0.5f) << "stored under the composed key";
}

TEST_F(AppStorageTest, AddStringAppendsWithATrailingComma)
{
    AppPlayerPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, "x", "");
    AppPlayerPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, "y", "");
    AppPlayerPrefs::AddString(AppSection::Parental, AppStorageKey::ImagesMd5, "x", "");
    EXPECT_EQ(AppPlayerPrefs::GetString(AppSection::Parental, AppStorageKey::ImagesMd5, ""), "x,y,x,");
    EXPECT_FALSE(log->Contains("=[AddString]="));
}

TEST_F(AppStorageTest, DisablingLogsSilencesOnlyThePreferences)
{
    AppPlayerPrefs::DisableLogs();
    AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, 1);
    EXPECT_EQ(AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, 0), 1);
    EXPECT_FALSE(log->Contains("AppPlayerPrefs"));
    AppStorage::SaveJSON(AppSection::Parental, "Data", "{}");
    EXPECT_TRUE(log->Contains("Json file created at: "));
    AppPlayerPrefs::EnableLogs();
}

TEST_F(AppStorageTest, JsonFilesLiveInLowerCaseSectionFolders)
{
    auto expected = (dataDir / "parental" / "data.json").string();
    EXPECT_EQ(AppStorage::GetPath(AppSection::Parental, "Data", ".json"), expected);
    EXPECT_FALSE(AppStorage::LoadJSON(AppSection::Parental, "Data").has_value());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "NO such a file: " + expected));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "parental")) << "loading never creates the folder";

    ASSERT_TRUE(AppStorage::SaveJSON(AppSection::Parental, "Data", R"({"a":1})"));
    EXPECT_TRUE(log->Contains("Json file created at: " + expected));
    EXPECT_EQ(AppStorage::LoadJSON(AppSection::Parental, "Data").value(), R"({"a":1})");
    EXPECT_EQ(AppStorage::GetPath(AppSection::Parental, "Photo_A", ".png"), (dataDir / "parental" / "photo_a.png").string());
}

// A save cut off between its temporary and the rename: only a whole JSON text within the cap
// the store reads its files with replaces the file; any other is set aside and the file stays.
// Whole JSON nested deeper than a reader can take is no record either.
TEST_F(AppStorageTest, ACutOffJsonSaveReplacesTheFileOnlyWhenItIsWholeWithinTheCap)
{
    const std::filesystem::path file = AppStorage::GetPath(AppSection::Parental, "Data", ".json");
    auto cases = engine::test::CutOffTemporaries(R"({"a":2})", std::size_t(16) << 20);
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    cases.push_back({"100,000 nested lists", [deep](const std::filesystem::path& p) { engine::Files::WriteDurably(p, deep); },
                     false});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AppStorage::SaveJSON(AppSection::Parental, "Data", R"({"a":1})"));
        engine::test::LeaveCutOffTemporary(c, file);
        log->Clear();
        EXPECT_EQ(AppStorage::LoadJSON(AppSection::Parental, "Data").value_or(""), c.taken ? R"({"a":2})" : R"({"a":1})");
        const auto left = engine::test::DeadWritersTemporary(file);
        EXPECT_FALSE(std::filesystem::exists(left));
        EXPECT_EQ(std::filesystem::exists(left.string() + ".damaged-1"), !c.taken) << "set aside";
        EXPECT_EQ(log->Contains(LogLevel::Warning, "AppStorage: set aside data.json.tmp4194304-0"), !c.taken);
        std::filesystem::remove(left.string() + ".damaged-1");
    }
}

TEST_F(AppStorageTest, FileNamesThatLeaveTheSectionFolderAreRefused)
{
    const std::string tooLong(AppStorage::MaxFileNameLength + 1, 'a');
    for (const std::string& name : {std::string("../prefs"), std::string("a/b"), std::string(".."), std::string(""),
                                    std::string("x\\y"), std::string(".hidden"), std::string("a b"),
                                    std::string("a:b"), tooLong}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AppStorage::IsSafeFileName(name));
        EXPECT_EQ(AppStorage::GetPath(AppSection::Parental, name, ".json"), "");
        EXPECT_FALSE(AppStorage::SaveJSON(AppSection::Parental, name, "{}"));
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.json"));
    EXPECT_TRUE(AppStorage::IsSafeFileName(std::string(AppStorage::MaxFileNameLength, 'a')));
    EXPECT_TRUE(AppStorage::IsSafeFileName("Photo_A-2.v1.png"));
}

TEST_F(AppStorageTest, AnAddressNamesItsFileByItsLastSegmentOrItsHash)
{
    EXPECT_EQ(AppStorage::FileNameForAddress("http://host/gallery/A1.png"), "A1.png");
    EXPECT_EQ(AppStorage::FileNameForAddress("A1.png"), "A1.png");
    for (const char* address : {"http://host/../x/..", "http://host/gallery/", "http://host/a\\b.png",
                                "http://host/.png", "http://host/a%20b.png"}) {
        SCOPED_TRACE(address);
        std::string name = AppStorage::FileNameForAddress(address);
        EXPECT_TRUE(AppStorage::IsSafeFileName(name));
        EXPECT_EQ(name, AppStorage::FileNameForAddress(address)) << "the same address keeps its name";
    }
    EXPECT_NE(AppStorage::FileNameForAddress("http://host/a/"), AppStorage::FileNameForAddress("http://host/b/"));
}

TEST_F(AppStorageTest, TheDomainLivesForTheProcessOnly)
{
    AppStorage::SetDomain("https://cdn.example");
    EXPECT_EQ(AppStorage::CdnDomain().value(), "https://cdn.example");
    AppStorage::SetCdnDomain(std::nullopt);
    EXPECT_FALSE(AppStorage::CdnDomain().has_value());
}

} // namespace
