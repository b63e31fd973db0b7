/*
 * Drives PreferencesStore against real files in a temporary folder. Most tests follow one path: a
 * store sets values and is saved or destroyed, then a second store on the same file reads them
 * back, as after a restart. Others first put the file, a temporary beside it or the file
 * operations into a chosen state, then check the values, the files left and the log. A store loads
 * on first access and writes unsaved values when destroyed, so the order of declarations and the
 * inner braces decide what a test really proves.
 */
#include "engine/storage/PreferencesStore.h"

#include "TempFolder.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/CutOffTemporaries.h"
#include "engine/testing/DeniedReads.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <vector>
#include <unistd.h>

namespace engine {
namespace {

using storage_tests::TempFolder;

class PreferencesStoreTest : public ::testing::Test {
protected:
    // Only names the path. GoogleTest builds a new fixture for each test, so a test starts with no
    // file there.
    std::filesystem::path File() const { return _folder / "prefs.json"; }
    TempFolder _folder;
};

// What a key reads as through each getter, given the defaults -1, -1.5 and "dflt".
struct TypeCase {
    const char* name;
    // A row sets at most one of the three; with none set, the key is never written.
    std::optional<std::int32_t> setInt;
    std::optional<float> setFloat;
    std::optional<std::string> setString;
    // Kept apart from the expected values, since a stored value may equal what a caller would pass
    // as default.
    bool has;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
};

// The rows hold values that a loose reading would mix up. 3.0f must still be a float after a
// restart, not an int, so the file has to record the type and not infer it from the number; "12"
// must not be parsed; 0 and "" must count as present, not as missing.
const TypeCase kTypeCases[] = {
    {"absent", {}, {}, {}, false, -1, -1.5f, "dflt"},
    {"int", 42, {}, {}, true, 42, -1.5f, "dflt"},
    {"int zero", 0, {}, {}, true, 0, -1.5f, "dflt"},
    {"int min", std::numeric_limits<std::int32_t>::min(), {}, {}, true, std::numeric_limits<std::int32_t>::min(),
     -1.5f, "dflt"},
    {"int max", std::numeric_limits<std::int32_t>::max(), {}, {}, true, std::numeric_limits<std::int32_t>::max(),
     -1.5f, "dflt"},
    {"float", {}, 0.25f, {}, true, -1, 0.25f, "dflt"},
    {"float holding a whole number", {}, 3.0f, {}, true, -1, 3.0f, "dflt"},
    {"string", {}, {}, "hello", true, -1, -1.5f, "hello"},
    {"string that looks like a number", {}, {}, "12", true, -1, -1.5f, "12"},
    {"empty string is a value", {}, {}, "", true, -1, -1.5f, ""},
};

void ExpectCase(const PreferencesStore& store, const TypeCase& c, const char* when)
{
    SCOPED_TRACE(std::string(c.name) + " (" + when + ")");
    EXPECT_EQ(store.HasKey("k"), c.has);
    // The defaults differ from the values stored in the table, so a fallback cannot pass for a
    // hit: "int zero" must give 0, while a lost key would give -1.
    EXPECT_EQ(store.GetInt("k", -1), c.asInt);
    EXPECT_EQ(store.GetFloat("k", -1.5f), c.asFloat);
    EXPECT_EQ(store.GetString("k", "dflt"), c.asString);
}

TEST_F(PreferencesStoreTest, TypesAndDefaultsBeforeAndAfterRestart)
{
    for (const auto& c : kTypeCases) {
        // One file per row, because every row uses the key "k" and would otherwise read the value
        // of the row before.
        auto file = _folder / (std::string(c.name) + ".json");
        {
            PreferencesStore store(file);
            if (c.setInt) store.SetInt("k", *c.setInt);
            if (c.setFloat) store.SetFloat("k", *c.setFloat);
            if (c.setString) store.SetString("k", *c.setString);
            ExpectCase(store, c, "in memory");
            // Holds for the "absent" row as well: saving with nothing to write counts as success.
            EXPECT_TRUE(store.Save());
        }
        // The first store is gone by now, so these values can only come from the file.
        PreferencesStore fresh(file);
        ExpectCase(fresh, c, "after restart");
    }
}

TEST_F(PreferencesStoreTest, DefaultArgumentsAreZeroAndEmpty)
{
    PreferencesStore store(File());
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    store.SetString("s", "x");
    // The key exists but holds a string, and a getter of another type treats that like a missing
    // key.
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_EQ(store.GetFloat("s"), 0.0f);
}

TEST_F(PreferencesStoreTest, SettingAnotherTypeReplacesTheValue)
{
    PreferencesStore store(File());
    // A key has one value of one type. After the string is set, the int getter gives -1 and not
    // the earlier 7, so no older value lies hidden under the new one.
    store.SetInt("k", 7);
    store.SetString("k", "seven");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "seven");
    store.SetFloat("k", 7.5f);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.GetFloat("k"), 7.5f);
}

TEST_F(PreferencesStoreTest, SurvivesARestart)
{
    {
        PreferencesStore first(File());
        first.SetInt("DEV", 1);
        first.SetFloat("MusicVolume", 0.8f);
        // The quotes belong to the value, so they have to be escaped in the file and come back
        // unchanged.
        first.SetString("AuthToken", "\"token\"");
        ASSERT_TRUE(first.Save());
        EXPECT_FALSE(first.IsDirty());
    }
    PreferencesStore second(File());
    EXPECT_EQ(second.GetInt("DEV"), 1);
    EXPECT_EQ(second.GetFloat("MusicVolume"), 0.8f);
    EXPECT_EQ(second.GetString("AuthToken"), "\"token\"");
}

TEST_F(PreferencesStoreTest, TemporariesOfKilledSavesAreRemovedAtOpen)
{
    {
        PreferencesStore first(File());
        first.SetInt("DEV", 1);
        ASSERT_TRUE(first.Save());
    }
    const auto stale = File().string() + ".tmp424242-7";
    const auto own = File().string() + ".tmp" + std::to_string(::getpid()) + "-999"; // may be a write in flight
    const auto other = File().string() + ".tmpl";                                    // not a writer's name
    // The content is cut-off JSON, so the stale temporary cannot supply values, and DEV has to
    // come from the store's file.
    for (const auto& p : {stale, own, other}) ASSERT_TRUE(Files::WriteAtomic(p, "{\"DEV\": "));
    PreferencesStore second(File());
    EXPECT_EQ(second.GetInt("DEV"), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::exists(other));
}

// A save killed after its temporary file was written whole and before the rename: the next
// open takes the newer values, whether the temporary is named as this release names them
// ("<file>.tmp<pid>-<unforeseen part>", of a pid no process has) or as an earlier one did (a
// counter after the pid).
TEST_F(PreferencesStoreTest, ASaveKilledBeforeItsRenameIsTakenAtOpen)
{
    // Process ids on 64-bit Linux stay below 4194304 (2 to the power 22), so the first name cannot
    // belong to a running writer.
    const std::string forms[] = {Files::TemporaryPrefix(File(), 4194304).string() + Files::UnforeseenPart(),
                                 File().string() + ".tmp424242-8"};
    for (const auto& left : forms) {
        SCOPED_TRACE(left);
        // The form before left its recovered values in the file; each form starts without one.
        std::filesystem::remove(File());
        {
            PreferencesStore first(File());
            first.SetInt("DEV", 1);
            ASSERT_TRUE(first.Save());
            first.SetInt("DEV", 2);
            first.SetString("DownloadsGames", "{}");
            auto killed = Files::SystemOperations();
            // Copies the finished temporary to the name under test, then reports failure as a
            // rename that never happened. The copy is needed because the store's own temporary
            // carries this process's id, and such a file may be a write in flight and is left
            // alone at open.
            killed.rename = [left](const Files::At& from, const Files::At&) {
                Files::WriteDurably(left, Files::Read(from.path).value_or(""));
                return -1;
            };
            Files::ScopedOperations kill(killed);
            // The failing rename makes the save fail, so the file still says DEV is 1 and only the
            // copy holds 2.
            EXPECT_FALSE(first.Save());
            // `kill` is declared after `first` and so ends before it, which brings the real rename
            // back. Without the discard, the destructor of `first` would write DEV 2 to the file
            // itself and the checks below would pass with no recovery at all.
            first.Discard();
        }
        PreferencesStore second(File());
        EXPECT_EQ(second.GetInt("DEV"), 2);
        EXPECT_EQ(second.GetString("DownloadsGames"), "{}");
        EXPECT_FALSE(std::filesystem::exists(left));
    }
}

// A cut-off save beside the store's file replaces it only when the store would load it (read
// within the store's cap, a whole store file); any other is set aside and the values stay.
TEST_F(PreferencesStoreTest, ACutOffSaveReplacesTheValuesOnlyWhenItIsAStoreFileWithinTheCap)
{
    const auto newerFile = _folder / "newer" / "prefs.json";
    {
        // This store serves only to produce the text of a whole, valid file in which DEV is 2; it
        // has its own folder so that nothing lies beside the file under test.
        PreferencesStore newer(newerFile);
        newer.SetInt("DEV", 2);
        ASSERT_TRUE(newer.Save());
    }
    const std::string newer = Files::Read(newerFile).value_or("");
    // The second argument is 4 shifted left by 20, or 4194304 bytes, the cap around which the
    // cases are built.
    for (const auto& c : test::CutOffTemporaries(newer, std::size_t(4) << 20)) {
        SCOPED_TRACE(c.name);
        {
            // Brings DEV back to 1 for this case, since a case that was taken leaves 2 in the
            // file.
            PreferencesStore first(File());
            first.SetInt("DEV", 1);
            ASSERT_TRUE(first.Save());
        }
        test::LeaveCutOffTemporary(c, File());
        LogCapture log;
        PreferencesStore second(File());
        EXPECT_EQ(second.GetInt("DEV"), c.taken ? 2 : 1);
        // Taken or set aside, the temporary no longer has its old name; the next check tells the
        // two outcomes apart.
        EXPECT_FALSE(std::filesystem::exists(test::DeadWritersTemporary(File())));
        EXPECT_EQ(std::filesystem::exists(test::DeadWritersTemporary(File()).string() + ".damaged-1"), !c.taken);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Preferences: set aside prefs.json.tmp4194304-0"), !c.taken);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged file")) << "the store's file is not refused";
        // Frees the name so that the next refused case gets damaged-1 again and not damaged-2. For
        // a taken case there is nothing to remove, and that is no error.
        std::filesystem::remove(test::DeadWritersTemporary(File()).string() + ".damaged-1");
    }
}

TEST_F(PreferencesStoreTest, UnsavedValuesAreWrittenWhenTheStoreIsDestroyed)
{
    {
        PreferencesStore first(File());
        first.SetInt("a", 5);
        EXPECT_TRUE(first.IsDirty());
        // Setting a value changes memory only, so the file found later can only come from the
        // destructor.
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
    PreferencesStore second(File());
    EXPECT_EQ(second.GetInt("a"), 5);
}

// Two apps on one data folder each keep the whole store in memory: a save keeps the keys the
// other app changed since, in the foreground and in the background alike; a key both changed
// takes the later saver's value, and a key one deleted stays deleted.
TEST_F(PreferencesStoreTest, TwoStoresOnOneFileKeepEachOthersKeys)
{
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "in the foreground");
        // The background round must not start from the values of the foreground round.
        std::filesystem::remove(File());
        {
            PreferencesStore before(File());
            before.SetInt("both", 0);
            before.SetString("dropped", "x");
            ASSERT_TRUE(before.Save());
        }
        PreferencesStore first(File()), second(File());
        // These reads make both stores load the same starting state before either one changes it.
        // Without them, `second` would first read the file after `first` had saved, and there
        // would be no stale copy to merge.
        EXPECT_EQ(first.GetInt("both"), 0);
        EXPECT_EQ(second.GetInt("both"), 0);
        auto save = [&](PreferencesStore& store) {
            ASSERT_TRUE(background ? store.SaveInBackground() : store.Save());
            // The background write has to be on disk before the other store saves, or the result
            // would depend on timing. In the foreground round this has nothing to wait for.
            BackgroundWrites::WaitAll();
        };
        first.SetInt("first", 1);
        first.SetInt("both", 1);
        // `second` still holds "dropped" in memory; its save must not write the key back, because
        // it did not change that key itself.
        first.DeleteKey("dropped");
        save(first);
        second.SetFloat("second", 2.5f);
        second.SetInt("both", 2);
        save(second);
        // By now the memory of `first` is out of date: it lacks "second" and has 1 for "both".
        // Only "first-again" changed since its last save, so this save adds that key and leaves
        // the 2 that `second` wrote.
        first.SetString("first-again", "yes");
        save(first);

        PreferencesStore reopened(File());
        EXPECT_EQ(reopened.GetInt("first"), 1);
        EXPECT_EQ(reopened.GetFloat("second"), 2.5f);
        EXPECT_EQ(reopened.GetString("first-again"), "yes");
        EXPECT_EQ(reopened.GetInt("both"), 2) << "the later saver's value";
        EXPECT_FALSE(reopened.HasKey("dropped"));
    }
}

TEST_F(PreferencesStoreTest, ReadsTheFileOnFirstAccessNotAtConstruction)
{
    PreferencesStore late(File());
    {
        // Writes the file after `late` was constructed; the closing brace flushes it. Had the
        // constructor of `late` read the file, it would have found none and would return 0.
        PreferencesStore writer(File());
        writer.SetInt("a", 9);
    }
    EXPECT_EQ(late.GetInt("a"), 9);
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllArePersisted)
{
    {
        PreferencesStore store(File());
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        // Deleting a key that does not exist is allowed and does no harm to the others.
        store.DeleteKey("not there");
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferencesStore store(File());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetFloat("b"), 2.0f);
        EXPECT_EQ(store.GetString("c"), "3");
        // There is no Save after this, so the destructor has to treat the deletion as an unsaved
        // change and write it.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("c"));
    }
    PreferencesStore store(File());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PreferencesStoreTest, FloatsRoundTripExactly)
{
    // The values need full precision or sit at the edges of the type. The neighbour of 1 is about
    // 1.00000012, and six printed digits would turn it into 1. JSON has no number for infinity or
    // NaN, so the file has to hold these in another form.
    const float values[] = {
        0.1f,
        1.0f / 3.0f,
        0.8f,
        -2.5e-7f,
        123456.789f,
        16777216.0f,
        std::nextafter(1.0f, 2.0f),
        FLT_MIN,
        std::numeric_limits<float>::denorm_min(),
        FLT_MAX,
        std::numeric_limits<float>::lowest(),
        0.0f,
        -0.0f,
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
    };
    {
        PreferencesStore store(File());
        for (size_t i = 0; i < std::size(values); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
        // Kept out of the table because many bit patterns are NaN; only being NaN is checked after
        // the restart.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    PreferencesStore store(File());
    for (size_t i = 0; i < std::size(values); ++i) {
        // 42 is not in the table, so a key that was lost shows up as a mismatch.
        float read = store.GetFloat("f" + std::to_string(i), 42.0f);
        // Compares bits because -0.0f == 0.0f is true: a lost sign would pass an ordinary
        // comparison, while 0x80000000 and 0 differ.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i]))
            << "value " << values[i] << " read as " << read;
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
}

TEST_F(PreferencesStoreTest, StringsAndKeysKeepEveryByte)
{
    using namespace std::string_literals;
    // JSON text has to be UTF-8, and the later entries are not: an overlong form, a lone
    // surrogate, a three-byte character cut after two bytes, a lone continuation byte. They have
    // to survive byte for byte all the same. The s suffix on the NUL entry keeps what follows the
    // zero byte; a plain literal would end at "nul ".
    const std::string values[] = {
        "plain",
        "héllo wörld",
        "\xF0\x9F\x98\x80 emoji",
        "quotes \" and \\ backslash\n\t\r",
        "control \x01\x1F",
        "nul \0 inside"s,
        "\xFF\xFE not UTF-8",
        "\xC0\xAF overlong",
        "\xED\xA0\x80 surrogate",
        "cut \xE2\x82",
        std::string(1, '\x80'),
    };
    {
        PreferencesStore store(File());
        for (size_t i = 0; i < std::size(values); ++i) {
            store.SetString("s" + std::to_string(i), values[i]);
            store.SetInt(values[i], int(i)); // the same bytes as a key
        }
        ASSERT_TRUE(store.Save());
    }
    auto text = Files::Read(File());
    ASSERT_TRUE(text);
    // Parses the whole file with a separate JSON reader, so bytes that are not UTF-8 may not have
    // been written raw.
    EXPECT_TRUE(nlohmann::json::accept(*text));
    EXPECT_NE(text->find("héllo wörld"), std::string::npos) << "UTF-8 stays readable in the file";

    PreferencesStore store(File());
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.GetString("s" + std::to_string(i)), values[i]);
        // With -1 as default, a missing key cannot pass for index 0.
        EXPECT_EQ(store.GetInt(values[i], -1), int(i));
    }
}

std::string ValidStoreText()
{
    // Fixes the file format independently of the store's own writer: a change to these field names
    // would break reading files already on users' disks, and this text would show it.
    return R"({"format": 1, "entries": [{"key": "a", "type": "int", "value": 1}, {"key": "b", "type": "string", "value": "xyz"}]})";
}

TEST_F(PreferencesStoreTest, ReadsAValidFileWrittenByHand)
{
    ASSERT_TRUE(Files::WriteAtomic(File(), ValidStoreText()));
    PreferencesStore store(File());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("b"), "xyz");
}

TEST_F(PreferencesStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    struct Case {
        const char* name;
        std::string content;
    };
    const std::string valid = ValidStoreText();
    // Each text breaks one rule. 4294967296 is 2 to the power 32 and would become 0 if cut to 32
    // bits; 1e300 is far above the largest float, about 3.4e38. The binary case passes its length
    // because its first byte is zero. In the last case the brackets balance, so the nesting depth
    // alone is the reason to refuse it.
    const Case cases[] = {
        {"not JSON", "this is not json"},
        {"empty file", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"binary garbage", std::string("\x00\xFF\x13\x37", 4)},
        {"root is an array", "[1, 2, 3]"},
        {"no format", R"({"entries": []})"},
        {"unknown format", R"({"format": 2, "entries": []})"},
        {"entries not a list", R"({"format": 1, "entries": {"a": 1}})"},
        {"entry without key", R"({"format": 1, "entries": [{"type": "int", "value": 1}]})"},
        {"unknown type", R"({"format": 1, "entries": [{"key": "a", "type": "bool", "value": true}]})"},
        {"int out of range", R"({"format": 1, "entries": [{"key": "a", "type": "int", "value": 4294967296}]})"},
        {"int not whole", R"({"format": 1, "entries": [{"key": "a", "type": "int", "value": 1.5}]})"},
        {"float out of range", R"({"format": 1, "entries": [{"key": "a", "type": "float", "value": 1e300}]})"},
        {"string not text", R"({"format": 1, "entries": [{"key": "a", "type": "string", "value": 5}]})"},
        {"bad hex", R"({"format": 1, "entries": [{"key": "a", "type": "string", "valueHex": "zz"}]})"},
        {"nested 10000 deep", R"({"format": 1, "entries": [], "x": )" + std::string(10000, '[') + std::string(10000, ']') + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the file set aside is damaged-1 every time.
        TempFolder folder;
        auto file = folder / "prefs.json";
        ASSERT_TRUE(Files::WriteAtomic(file, c.content));
        LogCapture log;
        {
            PreferencesStore store(file);
            // This first access loads the file, logs the error and moves the file; the checks on
            // the log and the disk depend on it coming first.
            EXPECT_FALSE(store.HasKey("a"));
            EXPECT_EQ(store.GetInt("a", -1), -1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences: store file is damaged, starting empty: " + file.string()));

            auto aside = folder / "prefs.json.damaged-1";
            EXPECT_EQ(Files::Read(aside), c.content) << "the damaged file is kept as it was";
            // The damaged file was moved, not copied, which leaves the name free for the next
            // save.
            EXPECT_FALSE(std::filesystem::exists(file));

            store.SetInt("a", 2);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(Files::Read(aside), c.content) << "saving does not touch the kept file";
        }
        PreferencesStore fresh(file);
        EXPECT_EQ(fresh.GetInt("a"), 2);
    }
}

TEST_F(PreferencesStoreTest, EachDamagedFileGetsItsOwnName)
{
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(Files::WriteAtomic(File(), "broken " + std::to_string(n)));
        PreferencesStore store(File());
        // The access triggers the load that sets the file aside. The store has no changes, so its
        // destructor writes nothing and the next round starts with the name free: "broken 1" goes
        // to damaged-1 and, that name being in use, "broken 2" goes to damaged-2.
        EXPECT_FALSE(store.HasKey("a"));
    }
    EXPECT_EQ(Files::Read(_folder / "prefs.json.damaged-1"), "broken 1");
    EXPECT_EQ(Files::Read(_folder / "prefs.json.damaged-2"), "broken 2");
}

TEST_F(PreferencesStoreTest, FailedWriteIsReportedAndKeepsTheValuesUnsaved)
{
    // A regular file where the folder should be: nothing can be written below it.
    ASSERT_TRUE(Files::WriteAtomic(_folder / "blocker", "x"));
    PreferencesStore store(_folder / "blocker" / "prefs.json");
    store.SetInt("a", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    // A failed save leaves the values marked as unsaved, so that a later save can try again.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences: could not write store file"));
    EXPECT_EQ(store.GetInt("a"), 1);
    store.Discard(); // nothing to flush at destruction
}

TEST_F(PreferencesStoreTest, SaveWithoutChangesDoesNotWrite)
{
    PreferencesStore store(File());
    EXPECT_EQ(store.GetInt("a"), 0);
    // Nothing changed, so this succeeds without creating a file.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // 0 is also what a missing key reads as, yet the key becomes present, and that is a change to
    // save.
    store.SetInt("a", 0);
    store.Save();
    // remove returns true only if there was a file, which proves that the save before it wrote
    // one.
    ASSERT_TRUE(std::filesystem::remove(File()));
    store.SetInt("a", 0); // same value: nothing changed
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(PreferencesStoreTest, FirstRunCreatesTheDataFolder)
{
    // The folder has never existed here, so the save at destruction may create it. The next test
    // covers the opposite case, a folder that was there and then went away.
    auto file = _folder / "not yet" / "prefs.json";
    {
        PreferencesStore store(file);
        store.SetInt("a", 1);
    }
    PreferencesStore fresh(file);
    EXPECT_EQ(fresh.GetInt("a"), 1);
}

TEST_F(PreferencesStoreTest, AutomaticSaveDoesNotBringBackARemovedDataFolder)
{
    auto folder = _folder / "data";
    std::filesystem::create_directories(folder);
    // Declared outside the braces so that it still records when the store's destructor logs the
    // warning.
    LogCapture log;
    {
        PreferencesStore store(folder / "prefs.json");
        store.SetInt("a", 1);
        std::filesystem::remove_all(folder);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preferences: persistent data folder is gone"));
}

TEST_F(PreferencesStoreTest, DiscardDropsUnsavedChangesAndRereads)
{
    PreferencesStore store(File());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 2);
    // Drops the 2 from memory along with the loaded state; the next getter reads the file again
    // and finds the saved 1.
    store.Discard();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PreferencesStoreTest, ConcurrentCallersDoNotLoseValues)
{
    constexpr int kThreads = 4, kKeys = 200;
    {
        PreferencesStore store(File());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kKeys; ++i) {
                    // The thread number is part of the key, as in "2/150", so the threads share
                    // the store but never a key, and each can expect to read back its own value.
                    auto key = std::to_string(t) + "/" + std::to_string(i);
                    store.SetInt(key, i);
                    EXPECT_EQ(store.GetInt(key), i);
                    // Saves at i = 0, 50, 100 and 150, which makes 16 saves in all while other
                    // threads are setting values. A value set during such a save must stay marked
                    // as unsaved, or the final flush would skip it.
                    if (i % 50 == 0) store.Save();
                }
            });
        // All threads have to end before the brace destroys the store they use; its destructor
        // then writes whatever the last saves did not cover.
        for (auto& th : threads) th.join();
    }
    PreferencesStore store(File());
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store.GetInt(std::to_string(t) + "/" + std::to_string(i), -1), i);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// A store file this run may not open is not damaged: it stays where it is byte for byte (with
// the newer record a killed writer left beside it), one line says so, the run's values are kept
// in memory, and no save, nor the one at the store's end, writes over it.
TEST_F(PreferencesStoreTest, AFileThatCannotBeOpenedIsLeftAsItIsAndTheValuesAreKeptInMemory)
{
    for (const auto& [error, code] : test::DenialErrors()) {
        SCOPED_TRACE(error);
        // The case before leaves a store file and a temporary behind, and the check at the end
        // lists exactly what lies beside the file.
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
        std::string record, newer;
        {
            PreferencesStore earlier(File());
            earlier.SetString("kept", "from an earlier run");
            ASSERT_TRUE(earlier.Save());
            record = *test::BytesOf(File());
            earlier.SetString("kept", "cut off before its rename");
            ASSERT_TRUE(earlier.Save());
            newer = *test::BytesOf(File());
        }
        // Puts the older record back, so the file and the temporary hold different values and a
        // swap of the two would be noticed.
        ASSERT_TRUE(Files::WriteAtomic(File(), record));
        const auto temporary = test::DeadWritersTemporary(File());
        ASSERT_TRUE(Files::WriteDurably(temporary, newer));
        // Sets the temporary two seconds ahead of the file, so it is clearly the newer one even
        // where file times are coarse.
        std::filesystem::last_write_time(temporary, std::filesystem::last_write_time(File()) + std::chrono::seconds(2));

        // Declared before the store and so destroyed after it: reads stay denied through the load,
        // both saves and the flush in the destructor.
        Files::ScopedOperations denied(test::DeniedReads(File(), code));
        LogCapture log;
        {
            PreferencesStore store(File());
            EXPECT_FALSE(store.HasKey("kept"));
            store.SetString("OnboardingCompleted", "true");
            store.SetInt("IsFirstRun", 0);
            EXPECT_EQ(store.GetString("OnboardingCompleted"), "true");
            EXPECT_EQ(store.GetInt("IsFirstRun", 1), 0);
            // The result is not checked here; what counts is that the file stays untouched, which
            // is compared after the store has ended.
            store.Save();
            EXPECT_TRUE(store.SaveInBackground());
            BackgroundWrites::WaitAll();
            EXPECT_EQ(store.GetString("OnboardingCompleted"), "true") << "kept for the rest of the run";
        } // and its end
        BackgroundWrites::WaitAll();
        // The path is logged once for the whole run, so neither the two saves nor the destructor
        // may repeat the message.
        EXPECT_EQ(log.Count(File().string()), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences: cannot read " + File().string() + "; it is left as it is"));
        EXPECT_EQ(test::BytesOf(File()), record);
        // Only the temporary may lie beside the file: no damaged-1 copy, and no leftover of an
        // attempted save.
        EXPECT_EQ(test::BesideRecord(File()), std::vector<std::string>{temporary.filename().string()});
    }
}

// A store file that could not be read at one load and can be at the next (its mode mended while
// the app runs, the store read again) is the store's own again: what is set since is saved.
TEST_F(PreferencesStoreTest, AFileReadableAgainAtTheNextLoadIsSavedAgain)
{
    {
        PreferencesStore earlier(File());
        earlier.SetString("kept", "from an earlier run");
        ASSERT_TRUE(earlier.Save());
    }
    PreferencesStore store(File());
    {
        Files::ScopedOperations denied(test::DeniedReads(File()));
        // This access has to happen inside the braces, since it makes the store load while reads
        // are denied.
        EXPECT_FALSE(store.HasKey("kept")) << "it cannot be read";
    }
    // Without this the store would go on with the empty state of the failed load; after it, the
    // next getter reads the file, which can now be opened.
    store.Discard();
    EXPECT_EQ(store.GetString("kept"), "from an earlier run");
    store.SetString("OnboardingCompleted", "true");
    ASSERT_TRUE(store.Save());
    PreferencesStore after(File());
    EXPECT_EQ(after.GetString("OnboardingCompleted"), "true") << "saved once readable again";
    // The save has to write the earlier value together with the new one, not the new one alone.
    EXPECT_EQ(after.GetString("kept"), "from an earlier run");
}

} // namespace
} // namespace engine
