/*
 * Runs the layer checks on small trees written to a temporary folder and compares the lines they
 * return, word for word and in order. Each fixture test writes files whose includes or calls keep
 * or break a rule, calls one check on that root, and looks at the result; the manifest reader is
 * tested on written files in the same way. The last test uses no such folder: it reads the real
 * manifest and expects no finding in the real source tree.
 */
#include "tools/layer-check/LayerCheck.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace Velmora::Tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = LayerUnit::Kind;

// Gives each test an empty root of its own, so that a file left by one test can't add a finding to
// another.
class LayerCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number in the name keeps tests that run at the same time apart.
        root = std::filesystem::temp_directory_path() / ("layers-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Makes the missing folders and replaces a file that is already there, which lets a test
    // change its tree and check again. The stream is a temporary, so the text is on disk when the
    // call returns.
    void Write(const std::string& file, const std::string& text)
    {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    // alpha may use beta, but beta may not use alpha; module one may use alpha, and module two
    // nothing but itself. Each unit lists its own folder among the allowed ones because these are
    // built by hand, without ReadLayerManifest, which would add it.
    std::vector<LayerUnit> Units() const
    {
        return {
            {Kind::Kit, "alpha", "GameContents/kits/alpha", {"GameContents/kits/alpha", "GameContents/kits/beta"}},
            {Kind::Kit, "beta", "GameContents/kits/beta", {"GameContents/kits/beta"}},
            {Kind::Module, "one", "GameContents/games/tap/Studio_tap_one", {"GameContents/games/tap/Studio_tap_one",
                                                                           "GameContents/kits/alpha"}},
            {Kind::Module, "two", "GameContents/games/tap/Studio_tap_two", {"GameContents/games/tap/Studio_tap_two"}},
        };
    }

    std::filesystem::path root;
};

TEST_F(LayerCheckTest, IncludesThatKeepTheLayersPass)
{
    // Covers what a kit may include: a kit it depends on, and headers outside GameContents/ such
    // as those of the engine, which no unit rule looks at.
    Write("GameContents/kits/alpha/A.h", "#pragma once\n#include \"GameContents/kits/beta/B.h\"\n#include \"engine/core/SceneObject.h\"\n");
    Write("GameContents/kits/beta/B.h", "#pragma once\n#include <vector>\n#include \"protocol/GameEventManager.h\"\n");
    Write("GameContents/games/tap/Studio_tap_one/One.cpp",
          "#include \"GameContents/games/tap/Studio_tap_one/One.h\"\n#include \"GameContents/kits/alpha/A.h\"\n");
    // A folder outside may include a kit; only modules are closed to it.
    Write("bench/Kit.cpp", "#include \"GameContents/kits/alpha/A.h\"\n");
    // No file was written under shell here, so this also shows that an absent outside folder adds
    // no finding.
    EXPECT_TRUE(CheckLayers(root, Units(), {"bench", "shell"}).empty());
}

TEST_F(LayerCheckTest, EachBrokenRuleNamesTheFileTheLineAndTheInclude)
{
    // A kit reaching a module, a module another module, a kit a kit it does not carry, a kit the
    // shell, and the shell a module.
    Write("GameContents/kits/beta/B.h", "#pragma once\n\n#include \"GameContents/games/tap/Studio_tap_one/One.h\"\n");
    // Two broken rules in one file give two findings, each with its own line and reason.
    Write("GameContents/kits/beta/C.cpp", "#include \"GameContents/kits/alpha/A.h\"\n#include \"shell/games/GameLoader.h\"\n");
    // Blanks before and after the hash sign are valid C++, so the include must be found in this
    // form too.
    Write("GameContents/games/tap/Studio_tap_two/Two.cpp", "  #  include \"GameContents/games/tap/Studio_tap_one/One.h\"\n");
    Write("shell/menu/Menu.cpp", "#include \"engine/core/SceneObject.h\"\n#include \"GameContents/games/tap/Studio_tap_two/Two.h\"\n");
    auto broken = CheckLayers(root, Units(), {"shell"});
    EXPECT_THAT(broken,
                ElementsAre("GameContents/games/tap/Studio_tap_two/Two.cpp:1: includes \"GameContents/games/tap/Studio_tap_one/One.h\": "
                            "the module two includes a module",
                            "GameContents/kits/beta/B.h:3: includes \"GameContents/games/tap/Studio_tap_one/One.h\": "
                            "the kit beta includes a module",
                            "GameContents/kits/beta/C.cpp:1: includes \"GameContents/kits/alpha/A.h\": "
                            "the kit beta includes a kit it does not depend on",
                            "GameContents/kits/beta/C.cpp:2: includes \"shell/games/GameLoader.h\": the kit beta reaches into the app",
                            "shell/menu/Menu.cpp:2: includes \"GameContents/games/tap/Studio_tap_two/Two.h\": "
                            "only GameContents/ and the generated registry include a module"));
}

TEST_F(LayerCheckTest, TwoFoldersThatIncludeEachOtherAreNamedOnceWithAnIncludeEachWay)
{
    // ui and render reach each other (render at two places, the first one named); core is reached
    // one way only; a folder's tests and a file beside the folders count for nothing.
    Write("engine/ui/Image.cpp", "#include \"engine/ui/Image.h\"\n#include \"engine/core/Log.h\"\n"
                                 "#include \"engine/render/Sprite.h\"\n");
    Write("engine/render/Canvas.cpp", "#include \"engine/core/Log.h\"\n#include \"engine/ui/Image.h\"\n");
    // Batch.cpp sorts before Canvas.cpp, so its include stands for render's way into ui, though
    // Canvas.cpp was written first.
    Write("engine/render/Batch.cpp", "#include \"engine/ui/Graphic.h\"\n");
    // Together with Raycast.cpp below, this would make physics and render a mutual pair if the
    // includes of tests counted.
    Write("engine/render/tests/DrawTests.cpp", "#include \"engine/physics/Physics.h\"\n");
    Write("engine/physics/Raycast.cpp", "#include \"engine/render/Camera.h\"\n");
    // Lies directly in engine/, so it has no folder to include from and is passed over.
    Write("engine/Engine.h", "#include \"engine/render/Camera.h\"\n");
    EXPECT_THAT(CheckOneWayFolders(root, "engine"),
                ElementsAre("engine/render/Batch.cpp:1: includes \"engine/ui/Graphic.h\": the folders engine/render and "
                            "engine/ui include each other (engine/ui/Image.cpp:3 includes \"engine/render/Sprite.h\")"));
    // Taken away, the pair is gone.
    Write("engine/ui/Image.cpp", "#include \"engine/ui/Image.h\"\n");
    // render still includes ui, but one direction alone is allowed.
    EXPECT_THAT(CheckOneWayFolders(root, "engine"), ::testing::IsEmpty());
    EXPECT_THAT(CheckOneWayFolders(root, "shell"), ::testing::IsEmpty()) << "a folder that is not there";
}

TEST_F(LayerCheckTest, TheManifestReadsUnitsAndRefusesAnUnknownKind)
{
    // The empty line between the units has to be skipped, not refused as an unknown kind.
    Write("layers.txt", "kit alpha GameContents/kits/alpha GameContents/kits/beta\n\nmodule one GameContents/games/tap/one\n"
                        "outside shell bench\noneway engine shell\n"
                        "shippedlooks engine/assets/Resources.cpp shell/startup/PackedTexts.cpp\n");
    std::string error;
    auto manifest = ReadLayerManifest(root / "layers.txt", error);
    // An assertion that stops the test, since the checks below mean nothing if the manifest was
    // refused.
    ASSERT_EQ(error, "");
    EXPECT_THAT(manifest.outsideFolders, ElementsAre("shell", "bench"));
    EXPECT_THAT(manifest.oneWayFolders, ElementsAre("engine", "shell"));
    EXPECT_THAT(manifest.shippedLooks, ElementsAre("engine/assets/Resources.cpp", "shell/startup/PackedTexts.cpp"));
    const auto& units = manifest.units;
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].kind, Kind::Kit);
    // The unit's own folder is in front, then the one named after it. Module one, which names no
    // further folder, gets its own alone.
    EXPECT_THAT(units[0].allowedFolders, ElementsAre("GameContents/kits/alpha", "GameContents/kits/beta"));
    EXPECT_EQ(units[1].kind, Kind::Module);
    EXPECT_THAT(units[1].allowedFolders, ElementsAre("GameContents/games/tap/one"));

    Write("bad.txt", "game x GameContents/x\n");
    // `error` is still empty from the first reading, so the text checked next can only come from
    // this one.
    EXPECT_TRUE(ReadLayerManifest(root / "bad.txt", error).units.empty());
    EXPECT_THAT(error, HasSubstr("bad.txt:1: unknown kind \"game\""));
}

// A call that changes, makes or removes what stands on the disk, or looks at it by path, outside
// the file layer is refused with its file and line; the same in the layer's own files, in a test,
// in a comment or a text, or a call of another name, passes. A file named as reading only what the
// app ships may look, but not change.
TEST_F(LayerCheckTest, ACallThatChangesOrLooksOutsideTheFileLayerIsRefusedWithItsFileAndLine)
{
    // The reasons are spelled out here again, so a change of wording in CheckFileCalls has to be
    // made in both places.
    const std::string changes = ": only the file layer changes or removes what stands on the disk";
    const std::string looks = ": only the file layer looks at what stands on the disk by path "
                              "(or a file the layer manifest names as reading only what the app ships)";
    // Change is refused in ordinary files and in those named as shipped readers; Look is refused
    // in ordinary files only.
    enum class Verdict { Passes, Change, Look };
    // `refused` is the name as the finding prints it: "fs::" in the code comes out as
    // "std::filesystem::", while a system call has no prefix. It is null where the row passes and
    // must not be read then.
    struct Row {
        const char* code;
        const char* refused; // the call's name in the line
        Verdict verdict;
    };
    // Among the rows that pass are near misses: copy_options starts like copy, ops.rename is a
    // method, space looks at a disk and not at a path's contents, and the last four name a call
    // only in a comment or a text. The row with exists around symlink_status yields one finding,
    // for the call that comes first in the line.
    const Row rows[] = {
        {"std::filesystem::permissions(path, perms);", "std::filesystem::permissions", Verdict::Change},
        {"fs::remove(path, ec);", "std::filesystem::remove", Verdict::Change},
        {"std::filesystem::remove_all(cache, ec);", "std::filesystem::remove_all", Verdict::Change},
        {"fs::rename(from, to);", "std::filesystem::rename", Verdict::Change},
        {"std::filesystem::create_symlink(to, at);", "std::filesystem::create_symlink", Verdict::Change},
        {"fs::copy_file(a, b, fs::copy_options::overwrite_existing, ec);", "std::filesystem::copy_file", Verdict::Change},
        {"fs::copy(a, b);", "std::filesystem::copy", Verdict::Change},
        {"std::filesystem::create_directories(folder, ec);", "std::filesystem::create_directories", Verdict::Change},
        {"fs::create_directory(folder);", "std::filesystem::create_directory", Verdict::Change},
        {"::chmod(path.c_str(), 0600);", "chmod", Verdict::Change},
        {"::unlink(path.c_str());", "unlink", Verdict::Change},
        {"if (rename(a, b) != 0) return;", "rename", Verdict::Change},
        {"::renameat(a, b, c, d);", "renameat", Verdict::Change},
        {"std::filesystem::exists(path, ec);", "std::filesystem::exists", Verdict::Look},
        {"if (fs::exists(fs::symlink_status(p, ec))) return;", "std::filesystem::exists", Verdict::Look},
        {"auto s = fs::symlink_status(p, ec);", "std::filesystem::symlink_status", Verdict::Look},
        {"auto n = std::filesystem::file_size(p, ec);", "std::filesystem::file_size", Verdict::Look},
        {"return fs::is_regular_file(p, ec);", "std::filesystem::is_regular_file", Verdict::Look},
        {"if (!std::filesystem::is_directory(p, ec)) {}", "std::filesystem::is_directory", Verdict::Look},
        {"for (fs::directory_iterator it(p, ec), end; it != end; ++it) {}", "std::filesystem::directory_iterator", Verdict::Look},
        {"for (auto it = fs::recursive_directory_iterator(p); false;) {}", "std::filesystem::recursive_directory_iterator",
         Verdict::Look},
        {"auto t = fs::last_write_time(p, ec);", "std::filesystem::last_write_time", Verdict::Look},
        {"auto n = fs::hard_link_count(p, ec);", "std::filesystem::hard_link_count", Verdict::Look},
        {"engine::Files::Remove(path);", nullptr, Verdict::Passes},
        {"auto looked = engine::Files::Look(path);", nullptr, Verdict::Passes},
        {"fs::copy_options o = fs::copy_options::none;", nullptr, Verdict::Passes},
        {"auto s = fs::space(path, ec);", nullptr, Verdict::Passes},
        {"ops.rename(from, to);", nullptr, Verdict::Passes},
        {"// fs::remove_all(cache) once did this", nullptr, Verdict::Passes},
        {"// fs::exists(cache) once did this", nullptr, Verdict::Passes},
        {"Log(\"fs::remove(x) failed\");", nullptr, Verdict::Passes},
        {"Log(\"fs::is_directory(x) failed\");", nullptr, Verdict::Passes},
    };
    int n = 0;
    std::vector<std::string> expected;
    std::vector<std::string> shipped;
    // All files are written before the single check at the end, so the rows are judged together
    // and a finding from one can't be taken for another's: each has its own number in the file
    // name.
    for (const auto& row : rows) {
        const std::string file = "engine/net/Case" + std::to_string(n) + ".cpp";
        const std::string reader = "engine/assets/Shipped" + std::to_string(n) + ".cpp";
        ++n;
        Write(file, std::string("void f()\n{\n    ") + row.code + "\n}\n");
        Write(reader, std::string("void r()\n{\n    ") + row.code + "\n}\n");
        shipped.push_back(reader);
        // A Change row adds two expected lines, a Look row one and a passing row none. The 13
        // Change rows and 10 Look rows make 13 * 2 + 10 = 36 lines.
        if (row.verdict != Verdict::Passes) {
            const std::string& why = row.verdict == Verdict::Change ? changes : looks;
            expected.push_back(file + ":3: calls " + row.refused + why);
            // A file that reads only what the app ships looks, but never changes.
            if (row.verdict == Verdict::Change) expected.push_back(reader + ":3: calls " + row.refused + why);
        }
        // The layer's own files and the tests may.
        Write("engine/core/Files.cpp", std::string("void g() { ") + row.code + " }\n");
        // n has already moved on, so the first row's test is Case1Tests.cpp; the names only have
        // to differ. The folder "tests" in the path is what exempts the file.
        Write("engine/net/tests/Case" + std::to_string(n) + "Tests.cpp", std::string("void t() { ") + row.code + " }\n");
    }
    // CheckFileCalls sorts its findings as text, where Case10 comes before Case2, so the rows' own
    // order would not match.
    std::sort(expected.begin(), expected.end());
    // The whole lists are compared, so a call refused wrongly fails the test just as one that was
    // missed.
    EXPECT_EQ(CheckFileCalls(root, {"engine"}, {"engine/core/Files.cpp"}, shipped), expected);
}

// The tree itself keeps its layers and its folders' directions (the build checks it too, before it
// links the app).
TEST(LayerCheckTree, TheTreeAsBuiltKeepsItsLayers)
{
    std::string error;
    // Both the manifest and the root come from macros, so this test depends on the real tree and
    // fails when any source file in it breaks a layer.
    auto manifest = ReadLayerManifest(VELMORA_LAYER_MANIFEST, error);
    ASSERT_EQ(error, "");
    // A check over no units finds nothing wrong. The bound makes sure that an empty or cut-off
    // manifest can't pass for a tree that keeps its rules; the checks for non-empty lists serve
    // the same end.
    EXPECT_GT(manifest.units.size(), 200u);
    EXPECT_FALSE(manifest.outsideFolders.empty());
    EXPECT_THAT(CheckLayers(VELMORA_SOURCE_ROOT, manifest.units, manifest.outsideFolders), ::testing::IsEmpty());
    // The exact list, so dropping a folder from the one-way rule, or adding one, needs a change
    // here too.
    EXPECT_THAT(manifest.oneWayFolders, ElementsAre("engine", "shell"));
    for (const auto& top : manifest.oneWayFolders) {
        // Adds the folder's name to a failure message, since the expectation below is the same for
        // each turn.
        SCOPED_TRACE(top);
        EXPECT_THAT(CheckOneWayFolders(VELMORA_SOURCE_ROOT, top), ::testing::IsEmpty());
    }
    // Without folders to search, CheckFileCalls would return an empty list and the last
    // expectation would prove nothing.
    EXPECT_FALSE(manifest.fileCallFolders.empty());
    EXPECT_FALSE(manifest.shippedLooks.empty());
    EXPECT_THAT(CheckFileCalls(VELMORA_SOURCE_ROOT, manifest.fileCallFolders, manifest.fileLayer,
                               manifest.shippedLooks), ::testing::IsEmpty());
}

} // namespace
} // namespace Velmora::Tools
