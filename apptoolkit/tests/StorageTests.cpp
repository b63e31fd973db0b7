/*
 * Exercises the two stores an app keeps its data in: typed preferences under composed keys, and
 * files in one folder per section. Most tests write a value, read it back and also check the log
 * lines, since those tell whether a file was missing, unreadable or set aside. The file tests go
 * on to the hard cases: a save interrupted before its rename, a file that cannot be opened, and
 * names that would lead out of the folder. The product name, the log switch and the domain are
 * static state, so the fixture or the tests themselves set them before relying on them.
 */
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/storage/AppStorage.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/core/Files.h"
#include "engine/testing/CutOffTemporaries.h"
#include "engine/testing/DeniedReads.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"

#include <filesystem>
#include <functional>

using namespace PelloMi;
using engine::LogLevel;

namespace {

class AppStorageTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The product name becomes part of the preference keys. The space in it is deliberate: the
        // keys must contain "DemoApp".
        engine::Application::SetProductName("Demo App");
        // The switch is class-wide and several tests look for log lines, so it is turned on
        // whatever an earlier test left.
        AppPlayerPrefs::EnableLogs();
    }
};

TEST_F(AppStorageTest, KeysFollowTheFixedScheme)
{
    // Stored values are found by this exact text, so any change to the scheme would cut an
    // installed app off from what it saved before.
    EXPECT_EQ(AppPlayerPrefs::GetKey(AppSection::Core, AppStorageKey::MusicVolume), "PelloMi-[DemoApp]-[Core]-[MusicVolume]-[]");
    // The name is changed between two calls, so the key has to be composed anew and not remembered
    // from the first.
    engine::Application::SetProductName("Velmora");
    EXPECT_EQ(AppPlayerPrefs::GetKey(AppSection::Parental, AppStorageKey::ImagesMd5), "PelloMi-[Velmora]-[Parental]-[ImagesMd5]-[]");
}

TEST_F(AppStorageTest, TypedValuesRoundTripWithTheirLogLines)
{
    AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0.5f);
    EXPECT_FLOAT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1), 0.5f);
    // Nothing was stored under this key, so the caller's default of 1 comes back.
    EXPECT_FLOAT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1), 1);
    // A negative value that differs from the default of 0 shows that the result comes from the
    // store.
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
    // A comma follows each value and repeated values are kept, so the text grows as "x,", "x,y,",
    // "x,y,x,". A reader that splits it at the commas gets an empty last part.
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
    // The file store logs on its own account, so its line has to appear while the preferences are
    // silent.
    AppStorage::SaveJSON(AppSection::Parental, "Data", "{}");
    EXPECT_TRUE(log->Contains("Json file created at: "));
    // Puts the class-wide switch back for whatever runs next.
    AppPlayerPrefs::EnableLogs();
}

TEST_F(AppStorageTest, JsonFilesLiveInLowerCaseSectionFolders)
{
    // Section and file name are both lowered, so names that differ in case alone lead to the same
    // file.
    auto expected = (dataDir / "parental" / "data.json").string();
    EXPECT_EQ(AppStorage::GetPath(AppSection::Parental, "Data", ".json"), expected);
    // A missing file gives an empty optional and an error line, and does not throw.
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
    // The second argument is the size cap, 16 shifted left by 20 bits, or 16,777,216 bytes. A case
    // carries a way to write the leftover and a flag telling whether it should be taken over.
    auto cases = engine::test::CutOffTemporaries(R"({"a":2})", std::size_t(16) << 20);
    // At 200,000 characters this text is far below the cap and its brackets are balanced, so its
    // depth is the one reason left to refuse it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    cases.push_back({"100,000 nested lists", [deep](const std::filesystem::path& p) { engine::Files::WriteDurably(p, deep); },
                     false});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the old record back in each pass, because a case that was taken over has left
        // {"a":2} in the file. The leftover is planted after this save and is then found by the
        // load.
        ASSERT_TRUE(AppStorage::SaveJSON(AppSection::Parental, "Data", R"({"a":1})"));
        engine::test::LeaveCutOffTemporary(c, file);
        log->Clear();
        // Loading is what settles the leftover: a whole one becomes the record, any other leaves
        // the old record to be read. Either way it is gone from its temporary name.
        EXPECT_EQ(AppStorage::LoadJSON(AppSection::Parental, "Data").value_or(""), c.taken ? R"({"a":2})" : R"({"a":1})");
        const auto left = engine::test::DeadWritersTemporary(file);
        EXPECT_FALSE(std::filesystem::exists(left));
        EXPECT_EQ(std::filesystem::exists(left.string() + ".damaged-1"), !c.taken) << "set aside";
        EXPECT_EQ(log->Contains(LogLevel::Warning, "AppStorage: set aside data.json.tmp4194304-0"), !c.taken);
        // Removed so that the next case cannot mistake this set-aside copy for its own.
        std::filesystem::remove(left.string() + ".damaged-1");
    }
}

// A kept document or picture this run may not open is left as it is byte for byte, with one
// line: what the run saves under its name (a fresh download) is kept in memory and read back
// from there, and never written over the file.
TEST_F(AppStorageTest, AFileThatCannotBeOpenedIsLeftAsItIsAndTheRunsCopyIsKeptInMemory)
{
    engine::Texture2D picture(2, 2);
    const auto png = picture.EncodeToPNG();
    struct Kind {
        const char* name;
        const char* extension;
        std::function<bool(const std::string& file)> save;   // saves this run's copy
        std::function<bool(const std::string& file)> loaded; // it reads back
    };
    // The two kinds run through the same steps by way of their callbacks. The picture callback
    // holds a reference, so the picture has to outlive this table.
    const Kind kinds[] = {
        {"a JSON document", ".json",
         [](const std::string& file) { return AppStorage::SaveJSON(AppSection::Parental, file, R"({"fresh": true})"); },
         [](const std::string& file) { return AppStorage::LoadJSON(AppSection::Parental, file) == R"({"fresh": true})"; }},
        {"a picture", ".png",
         [&](const std::string& file) { return AppStorage::SaveTexture2D(AppSection::Parental, file, picture); },
         [](const std::string& file) { return AppStorage::LoadTexture2D(AppSection::Parental, file) != nullptr; }},
    };
    int n = 0;
    for (const auto& kind : kinds) {
        for (const auto& [error, code] : engine::test::DenialErrors()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + error);
            // A fresh name in each pass: a copy kept in memory under a used name could answer the
            // first load, which has to fail.
            const std::string file = "kept" + std::to_string(n++);
            const std::filesystem::path path = AppStorage::GetPath(AppSection::Parental, file, kind.extension);
            const std::string record = kind.extension == std::string(".png") ? std::string(png.begin(), png.end())
                                                                              : R"({"stored": "by an earlier run"})";
            // Written past the store, so that the store knows nothing of the file and the first
            // load has to go to the disk.
            ASSERT_TRUE(engine::Files::WriteAtomic(path, record));
            // Reads of this one path fail with the given error until the end of the pass, so the
            // copy read back further down cannot come from the file.
            engine::Files::ScopedOperations denied(engine::test::DeniedReads(path, code));
            log->Clear();
            if (kind.extension == std::string(".json")) EXPECT_FALSE(AppStorage::LoadJSON(AppSection::Parental, file));
            else EXPECT_FALSE(AppStorage::LoadTexture2D(AppSection::Parental, file));
            EXPECT_TRUE(kind.save(file));
            EXPECT_TRUE(kind.loaded(file)) << "the run's copy";
            // A second save must not try the file again either, nor add another line to the log.
            EXPECT_TRUE(kind.save(file));
            EXPECT_EQ(log->Count(path.string()), 1) << "one line says it cannot be read";
            EXPECT_TRUE(log->Contains(LogLevel::Error, "AppStorage: cannot read " + path.string() + "; it is left as it is"));
            EXPECT_EQ(engine::test::BytesOf(path), record);
            // Nothing may lie beside the record, neither a temporary nor a set-aside copy: an
            // unreadable file is not treated as a damaged one.
            EXPECT_TRUE(engine::test::BesideRecord(path).empty());
        }
    }
}

TEST_F(AppStorageTest, FileNamesThatLeaveTheSectionFolderAreRefused)
{
    const std::string tooLong(AppStorage::MaxFileNameLength + 1, 'a');
    // Covers both kinds of slash, the parent folder, the empty name, a leading dot, a space, a
    // colon and a name one character over the limit. The check, the path and the save all have to
    // refuse them, so a caller who skips the check still gets no file.
    for (const std::string& name : {std::string("../prefs"), std::string("a/b"), std::string(".."), std::string(""),
                                    std::string("x\\y"), std::string(".hidden"), std::string("a b"),
                                    std::string("a:b"), tooLong}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AppStorage::IsSafeFileName(name));
        EXPECT_EQ(AppStorage::GetPath(AppSection::Parental, name, ".json"), "");
        EXPECT_FALSE(AppStorage::SaveJSON(AppSection::Parental, name, "{}"));
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.json"));
    // The limit itself is allowed; one more character, as in the list above, is refused.
    EXPECT_TRUE(AppStorage::IsSafeFileName(std::string(AppStorage::MaxFileNameLength, 'a')));
    EXPECT_TRUE(AppStorage::IsSafeFileName("Photo_A-2.v1.png"));
}

TEST_F(AppStorageTest, AnAddressNamesItsFileByItsLastSegmentOrItsHash)
{
    // The last segment is used as it stands when it is an acceptable file name. Its capitals
    // survive here and are lowered later, when the path is built.
    EXPECT_EQ(AppStorage::FileNameForAddress("http://host/gallery/A1.png"), "A1.png");
    EXPECT_EQ(AppStorage::FileNameForAddress("A1.png"), "A1.png");
    // In these the last segment is no acceptable name: a parent folder, nothing at all, a
    // backslash, a leading dot or a percent sign. They get a name made from a hash, which must be
    // the same on repeated calls so that a stored file can be found again.
    for (const char* address : {"http://host/../x/..", "http://host/gallery/", "http://host/a\\b.png",
                                "http://host/.png", "http://host/a%20b.png"}) {
        SCOPED_TRACE(address);
        std::string name = AppStorage::FileNameForAddress(address);
        EXPECT_TRUE(AppStorage::IsSafeFileName(name));
        EXPECT_EQ(name, AppStorage::FileNameForAddress(address)) << "the same address keeps its name";
    }
    // Both addresses end in an empty segment, so the hash has to cover more than that segment;
    // otherwise the two would share one file.
    EXPECT_NE(AppStorage::FileNameForAddress("http://host/a/"), AppStorage::FileNameForAddress("http://host/b/"));
}

TEST_F(AppStorageTest, TheDomainLivesForTheProcessOnly)
{
    AppStorage::SetDomain("https://cdn.example");
    EXPECT_EQ(AppStorage::CdnDomain().value(), "https://cdn.example");
    // Both setters act on the same value, and clearing it here keeps it from reaching later tests.
    AppStorage::SetCdnDomain(std::nullopt);
    EXPECT_FALSE(AppStorage::CdnDomain().has_value());
}

} // namespace
