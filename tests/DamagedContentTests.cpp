// Damaged content down the menu road: the sample games of thirteen kits, each scene document
// damaged in one of eight ways, or a skeleton or data asset beside it broken, on a copy of the
// packed content server, opened from the main menu as a child opens them and played by their own
// fixtures. None may hang: a game that cannot be
// played is refused before it opens, or leaves by the in-game canvas's back road, back in the
// menu, with one error line that names the file (or the object and component), the field and
// what was wrong; a damage the game can live with leaves it playable to its one finish.
#include "app/cli/Launcher.h"
#include "protocol/GameEventManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/AssetBundle.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::DamagedContent {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

enum class Outcome { Refused, Left, Finished };

const char* NameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Refused: return "refused before it opened";
    case Outcome::Left: return "left by the back road";
    case Outcome::Finished: return "played to its finish";
    }
    return "";
}

// A field of a component of the scene: a component type and a field name.
struct Target {
    const char* component;
    const char* field;
};

// One kit's sample and the fields of the kit's components (the loaders of the game's content)
// that the damages go to: a number, a field taken out, a list, a count (or the nearest thing to
// one the kit has) and an asset key.
struct Kit {
    const char* name;
    const char* game;
    const char* mechanic;
    Target number, missing, list, count, key;
    // What the damages the reader cannot judge alone come to (the others are all refused).
    Outcome missingOutcome, negativeOutcome, emptyOutcome;
    // A broken skeleton or data asset: refused, unless the game plays on without it (a hint
    // hand's skeleton, template data the game does not read).
    Outcome skeletonOutcome = Outcome::Refused, assetOutcome = Outcome::Refused;
};

// One way of damaging a document of the game's bundle (its scene documents, or the first of
// its skeletons or data assets), and what a kit's game comes to with it.
struct Damage {
    const char* name;
    Outcome (*expected)(const Kit& kit);
    // Changes the document's text; returns the field the error line must name (none when the
    // file alone is named).
    std::function<Target(std::string& text, const Kit& kit)> apply;
    // The entries damaged: every scene document, or the first entry of another kind.
    enum class Entry { Scene, Skeleton, DataAsset } entry = Entry::Scene;
};

ordered_json* FindComponent(ordered_json& scene, const std::string& type)
{
    for (auto& object : scene["objects"])
        for (auto& component : object["components"])
            if (component.value("type", "") == type) return &component;
    return nullptr;
}

// Applies `change` to the fields of the first component of `type` in the document text.
void Change(std::string& text, const std::string& type, const std::function<void(ordered_json& fields)>& change)
{
    auto scene = ordered_json::parse(text);
    ordered_json* component = FindComponent(scene, type);
    EXPECT_TRUE(component) << "the scene has no " << type;
    if (!component) return;
    change((*component)["fields"]);
    text = scene.dump(1);
}

const Damage kDamages[] = {
    {"truncated JSON", [](const Kit&) { return Outcome::Refused; },
     [](std::string& text, const Kit&) {
         text.resize(text.size() / 2);
         return Target{"", ""};
     }},
    {"a wrong type", [](const Kit&) { return Outcome::Refused; },
     [](std::string& text, const Kit& kit) {
         Change(text, kit.number.component, [&](ordered_json& f) { f[kit.number.field] = "soon"; });
         return kit.number;
     }},
    {"a missing field", [](const Kit& kit) { return kit.missingOutcome; },
     [](std::string& text, const Kit& kit) {
         Change(text, kit.missing.component, [&](ordered_json& f) { f.erase(kit.missing.field); });
         return kit.missing;
     }},
    {"a huge number", [](const Kit&) { return Outcome::Refused; },
     [](std::string& text, const Kit& kit) {
         Change(text, kit.number.component, [&](ordered_json& f) { f[kit.number.field] = 1e300; });
         return kit.number;
     }},
    {"a negative count", [](const Kit& kit) { return kit.negativeOutcome; },
     [](std::string& text, const Kit& kit) {
         Change(text, kit.count.component, [&](ordered_json& f) { f[kit.count.field] = -3; });
         return kit.count;
     }},
    {"an empty list", [](const Kit& kit) { return kit.emptyOutcome; },
     [](std::string& text, const Kit& kit) {
         Change(text, kit.list.component, [&](ordered_json& f) { f[kit.list.field] = ordered_json::array(); });
         return kit.list;
     }},
    {"a ../ path", [](const Kit&) { return Outcome::Refused; },
     [](std::string& text, const Kit& kit) {
         Change(text, kit.key.component, [&](ordered_json& f) { f[kit.key.field] = "../../../../../etc/passwd"; });
         return kit.key;
     }},
    {"a 100 MB string", [](const Kit&) { return Outcome::Refused; },
     [](std::string& text, const Kit&) {
         auto scene = ordered_json::parse(text);
         scene["objects"][0]["name"] = std::string(size_t(100) << 20, 'x');
         text = scene.dump();
         return Target{"", ""};
     }},
    {"a truncated skeleton", [](const Kit& kit) { return kit.skeletonOutcome; },
     [](std::string& text, const Kit&) {
         text.resize(text.size() / 2);
         return Target{"", ""};
     },
     Damage::Entry::Skeleton},
    {"a skeleton nested 100,000 deep", [](const Kit& kit) { return kit.skeletonOutcome; },
     [](std::string& text, const Kit&) {
         text = R"({"skeleton":{},"bones":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
         return Target{"", ""};
     },
     Damage::Entry::Skeleton},
    {"a truncated data asset", [](const Kit& kit) { return kit.assetOutcome; },
     [](std::string& text, const Kit&) {
         text.resize(text.size() / 2);
         return Target{"", ""};
     },
     Damage::Entry::DataAsset},
};

const Kit kKits[] = {
    {"toolkit", "toolkit_centred_tap", "tap", {"ToolkitCentredTap.GameLogic", "firstDelay"},
     {"ToolkitCentredTap.GameLogic", "elements"}, {"ToolkitCentredTap.GameLogic", "elements"},
     {"ToolkitCentredTap.StandartTapHandler", "loops"}, {"ToolkitCentredTap.StandartTapHandler", "wrong"}, Outcome::Left,
     Outcome::Finished, Outcome::Left, Outcome::Refused, Outcome::Finished},
    {"find_a_match", "find_a_match_drag", "find_a_match",
     {"Fenwarlo_find_a_match_c2b26f73.FindMatchGamePair", "delayBeforePuzzles"},
     {"Fenwarlo_find_a_match_c2b26f73.FindMatchGamePair", "groups"},
     {"Fenwarlo_find_a_match_c2b26f73.FindMatchGamePair", "groups"},
     {"Fenwarlo_find_a_match_c2b26f73.FindMatchElementActivator", "finalSibling"},
     {"Fenwarlo_find_a_match_c2b26f73.FindMatchHandler", "startDragClip"}, Outcome::Left, Outcome::Finished, Outcome::Left,
     Outcome::Refused, Outcome::Finished},
    {"sort_by_color", "sort_by_color_pairs", "sort_by_color",
     {"Fenwarlo_sort_by_color_8c3af454.SortByColorGamePair", "delayBeforePuzzles"},
     {"Fenwarlo_sort_by_color_8c3af454.SortByColorGamePair", "groups"},
     {"Fenwarlo_sort_by_color_8c3af454.SortByColorGamePair", "groups"},
     {"Fenwarlo_sort_by_color_8c3af454.SortByColorType1ElementActivator", "finalSibling"},
     {"Fenwarlo_sort_by_color_8c3af454.SortByColorHandler", "startDragClip"}, Outcome::Left, Outcome::Finished, Outcome::Left,
     Outcome::Refused, Outcome::Finished},
    {"mazes", "maze_tap", "maze", {"Fenwarlo_maze_af74f2d2.MazeLoader", "columns"}, {"Fenwarlo_maze_af74f2d2.MazeLoader", "wall"},
     {"Fenwarlo_maze_af74f2d2.GameLogic", "elements"}, {"Fenwarlo_maze_af74f2d2.MazeLoader", "rows"},
     {"Fenwarlo_maze_af74f2d2.MazeLoader", "floor"}, Outcome::Finished, Outcome::Finished, Outcome::Left, Outcome::Refused,
     Outcome::Finished},
    {"lesson_template", "phonics_card_flip", "phonics", {"LessonTemplate.HintsManager", "_hintTimeOut"},
     {"LessonTemplate.CardFlipSettings", "_settingsList"}, {"LessonTemplate.CardFlipSettings", "_settingsList"},
     {"LessonTemplate.CardFlipperH", "_settingsId"}, {"LessonTemplate.Sounds", "G"}, Outcome::Left, Outcome::Finished,
     Outcome::Left},
    {"connect_the_dots", "connect_the_dots_stars", "connect_the_dots", {"LessonTemplate.HintsManager", "_hintTimeOut"},
     {"QuillonCompany_connect_the_dots_bd72d7de.ShapesGame", "ShapesList"},
     {"QuillonCompany_connect_the_dots_bd72d7de.ShapesGame", "ShapesList"},
     {"QuillonCompany_connect_the_dots_bd72d7de.Shape", "_dotsList"},
     {"QuillonCompany_connect_the_dots_bd72d7de.ShapesGame", "_defaultTaskSound"}, Outcome::Left, Outcome::Refused,
     Outcome::Left},
    {"drag_place_kit", "sequencing_numbers", "sequencing", {"dunnawaycompany_sequencing_f9727a5a.GameController", "_settings"},
     {"dunnawaycompany_sequencing_f9727a5a.GameController", "_slots"},
     {"dunnawaycompany_sequencing_f9727a5a.GameController", "_slots"},
     {"dunnawaycompany_sequencing_f9727a5a.GameController", "_itemPositions"},
     {"dunnawaycompany_sequencing_f9727a5a.GameController", "_settings"}, Outcome::Left, Outcome::Refused, Outcome::Left,
     Outcome::Finished},
    {"tappable_kit", "tap_eggs", "tap", {"TapType11.GameMng", "maxEggs"}, {"TapType11.EggsFactory", "blueprints"},
     {"TapType11.EggsFactory", "blueprints"}, {"TapType11.EggsFactory", "maxItemsOnField"}, {"TapType11.GameMng", "intro"},
     Outcome::Left, Outcome::Left, Outcome::Left, Outcome::Refused, Outcome::Finished},
    {"lantorix_kit", "tap_letters", "tap", {"LantorixManagement_tap_25e97719.LetterGameScenario", "spawbDelay"},
     {"LantorixManagement_tap_25e97719.LetterGameScenario", "letterObjects"},
     {"LantorixManagement_tap_25e97719.LetterGameScenario", "letterObjects"},
     {"LantorixManagement_tap_25e97719.LetterElmnt", "letterId"},
     {"LantorixManagement_tap_25e97719.LetterGameScenario", "intro"}, Outcome::Finished, Outcome::Finished,
     Outcome::Finished, Outcome::Refused, Outcome::Finished},
    {"presented_lesson_kit", "introduction_scripted", "introduction",
     {"LantorixManagement_introduction_0134e3c3.NewIntroductionScenario", "delay"},
     {"LantorixManagement_introduction_0134e3c3.NewIntroductionScenario", "animNames"},
     {"LantorixManagement_introduction_0134e3c3.NewIntroductionScenario", "animNames"},
     {"LantorixManagement_introduction_0134e3c3.NewIntroductionScenario", "counts"},
     {"PresentedLessonKit.TeacherIntroductionElmnt", "flipAudio"}, Outcome::Finished, Outcome::Refused, Outcome::Finished,
     Outcome::Refused, Outcome::Finished},
    {"puzzle_kit", "puzzles_drag", "puzzles", {"PoradinPuzzlesType1_puzzles_f6ddbaa1.ItemDrag", "id"},
     {"PoradinPuzzlesType1_puzzles_f6ddbaa1.GameController", "itemList"},
     {"PoradinPuzzlesType1_puzzles_f6ddbaa1.GameController", "itemList"},
     {"PoradinPuzzlesType1_puzzles_f6ddbaa1.Slot", "id"},
     {"PoradinPuzzlesType1_puzzles_f6ddbaa1.GameController", "gamesMusic"}, Outcome::Finished, Outcome::Left,
     Outcome::Finished, Outcome::Refused, Outcome::Finished},
    {"silhouette_shelf", "sort_by_silhouette_dynamic_list", "sort_by_silhouette",
     {"ZentrimCompany_sort_by_silhouette_bdd13185.GameControllerWithDynamicList", "bgMusic"},
     {"ZentrimCompany_sort_by_silhouette_bdd13185.GameControllerWithDynamicList", "_gameItems"},
     {"ZentrimCompany_sort_by_silhouette_bdd13185.GameControllerWithDynamicList", "_gameItems"},
     {"ZentrimCompany_sort_by_silhouette_bdd13185.GameControllerWithDynamicList", "_shelfPositions"},
     {"ZentrimCompany_sort_by_silhouette_bdd13185.GameControllerWithDynamicList", "intro"}, Outcome::Left, Outcome::Refused,
     Outcome::Left, Outcome::Refused, Outcome::Finished},
    {"named_sound_table", "sequencing_story_cards", "sequencing", {"ZentrimCompany_sequencing_7b1ef51a.GameController", "_slot"},
     {"ZentrimCompany_sequencing_7b1ef51a.GameController", "_gameCards"},
     {"ZentrimCompany_sequencing_7b1ef51a.GameController", "_gameCards"},
     {"ZentrimCompany_sequencing_7b1ef51a.AudioManagerInGame", "sounds"},
     {"ZentrimCompany_sequencing_7b1ef51a.AudioManagerInGame", "sounds"}, Outcome::Finished, Outcome::Refused,
     Outcome::Finished, Outcome::Refused, Outcome::Finished},
};

// A document of a packed game: its bundle and its entry.
struct SceneEntry {
    fs::path bundle;
    std::string address;
};

bool IsEntryOf(Damage::Entry kind, const std::string& name)
{
    switch (kind) {
    case Damage::Entry::Scene: return name.ends_with(".kern");
    case Damage::Entry::Skeleton:
        return name.ends_with(".skel.json") || (name.find("/Skeletons/") != std::string::npos && name.ends_with(".json"));
    case Damage::Entry::DataAsset: return name.ends_with(".asset") || name.ends_with(".asset.json");
    }
    return false;
}

// Every entry of the game's bundles.
std::vector<SceneEntry> AllEntriesOf(const fs::path& gameFolder)
{
    std::vector<SceneEntry> found;
    for (const auto& platform : fs::directory_iterator(gameFolder)) {
        if (!platform.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(platform.path())) {
            if (file.path().extension() != ".bundle") continue;
            zip_t* zip = zip_open(file.path().c_str(), ZIP_RDONLY, nullptr);
            if (!zip) continue;
            for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
                found.push_back({file.path(), zip_get_name(zip, zip_uint64_t(i), 0)});
            zip_close(zip);
        }
    }
    return found;
}

// Every scene document of the game; of another kind the first entry (by name; of data assets one
// of the game's own settings before its template data, which the shell reads).
std::vector<SceneEntry> EntriesOf(const fs::path& gameFolder, Damage::Entry kind)
{
    std::vector<SceneEntry> found;
    for (const auto& platform : fs::directory_iterator(gameFolder)) {
        if (!platform.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(platform.path())) {
            if (file.path().extension() != ".bundle") continue;
            zip_t* zip = zip_open(file.path().c_str(), ZIP_RDONLY, nullptr);
            if (!zip) continue;
            for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
                std::string name = zip_get_name(zip, zip_uint64_t(i), 0);
                if (IsEntryOf(kind, name)) found.push_back({file.path(), name});
            }
            zip_close(zip);
        }
    }
    std::sort(found.begin(), found.end(), [](const SceneEntry& a, const SceneEntry& b) {
        const bool templateA = a.address.ends_with("GameTemplateData.asset"), templateB = b.address.ends_with("GameTemplateData.asset");
        return templateA != templateB ? templateB : a.address < b.address;
    });
    if (kind != Damage::Entry::Scene && found.size() > 1) found.resize(1);
    return found;
}

std::string ReadEntry(const SceneEntry& scene)
{
    zip_t* zip = zip_open(scene.bundle.c_str(), ZIP_RDONLY, nullptr);
    zip_stat_t st;
    zip_stat(zip, scene.address.c_str(), 0, &st);
    std::string text(size_t(st.size), '\0');
    zip_file_t* file = zip_fopen(zip, scene.address.c_str(), 0);
    zip_fread(file, text.data(), text.size());
    zip_fclose(file);
    zip_close(zip);
    return text;
}

// Writes the entry back into its bundle and tells the catalog beside it the bundle's new CRC,
// size and version, as the packer would have.
void WriteEntry(const SceneEntry& scene, const std::string& text)
{
    zip_t* zip = zip_open(scene.bundle.c_str(), 0, nullptr);
    ASSERT_TRUE(zip);
    char* copy = static_cast<char*>(malloc(text.size() ? text.size() : 1));
    std::copy(text.begin(), text.end(), copy);
    zip_source_t* source = zip_source_buffer(zip, copy, text.size(), 1);
    ASSERT_GE(zip_file_add(zip, scene.address.c_str(), source, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(zip), 0);
    std::ifstream in(scene.bundle, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const fs::path catalog = scene.bundle.parent_path() / (scene.bundle.parent_path().parent_path().filename().string() + ".json");
    std::ifstream catalogIn(catalog);
    auto document = ordered_json::parse(catalogIn);
    for (auto& location : document["m_Locations"]) {
        auto& data = location["data"];
        if (!data.is_object() || data.value("bundleName", "") != scene.bundle.filename().string()) continue;
        const uint32_t crc = engine::AssetBundle::ComputeCrc(bytes);
        char hash[33];
        std::snprintf(hash, sizeof hash, "%08x%08x%08x%08x", crc, crc, crc, unsigned(bytes.size()));
        data["crc"] = crc;
        data["bundleSize"] = bytes.size();
        data["hash"] = hash; // a new version: no cached copy of the old one is taken for it
    }
    std::ofstream(catalog) << document.dump(1);
}

// The packed content server, seen through links, but for one game's folder, which is copied so
// that it can be damaged.
fs::path ServerWithACopyOf(const fs::path& packed, const fs::path& into, const std::string& mechanic, const std::string& game)
{
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(packed)) {
        if (entry.path().filename() != mechanic) {
            fs::create_directory_symlink(entry.path(), into / entry.path().filename());
            continue;
        }
        fs::create_directories(into / mechanic);
        for (const auto& inner : fs::directory_iterator(entry.path())) {
            if (inner.path().filename() == game) fs::copy(inner.path(), into / mechanic / game, fs::copy_options::recursive);
            else if (inner.is_directory()) fs::create_directory_symlink(inner.path(), into / mechanic / inner.path().filename());
            else fs::create_symlink(inner.path(), into / mechanic / inner.path().filename());
        }
    }
    return into / mechanic / game;
}

// How a damaged game came out: refused, left or finished (none: stuck), the error lines but the
// fixture's own, and how often it finished.
struct Played {
    std::optional<Outcome> outcome;
    std::vector<std::string> errors;
    int finishes = 0;
    bool leftLine = false;
    std::string failure;
};

class DamagedPlay : public engine::test::EngineTest {
protected:
    static int& Finishes()
    {
        static int count = 0;
        return count;
    }
    static void CountFinish() { ++Finishes(); }

    // Plays `game` from a copy of the packed content server whose game folder `damage` changed,
    // from the main menu with the game's own fixture, until it is refused, left or finished
    // (bounded by game time).
    Played Play(const char* game, const char* mechanic, const std::function<std::string(const fs::path& gameFolder)>& damage)
    {
        Played played;
        const fs::path packed = engine::testing::BinaryDir() / "content-server";
        const fs::path run = engine::test::MakeTempDir(std::string("velmora-damaged-") + game);
        const fs::path gameFolder = ServerWithACopyOf(packed, run / "server", mechanic, game);
        const std::string sceneAddress = damage(gameFolder);
        if (sceneAddress.empty()) return played;

        // A device of its own: nothing cached from the case before.
        dataDir = run / "data";
        RestartEngine();
        log->Clear();
        const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / game / "play.input";
        auto options = Cli::CommandLine::Parse({"--play", game, "--input", fixture.string(), "--cdn-url",
                                                "file://" + (run / "server").string(), "--data", dataDir.string()});
        EXPECT_EQ(options.error, "");
        auto launcher = std::make_unique<Cli::Launcher>(options, run);
        std::string why;
        EXPECT_TRUE(launcher->Start(why)) << why;
        Finishes() = 0;
        GameEventManager::OnFinish().Add(&CountFinish);
        const int& finishes = Finishes();

        // Refused (the road fails), left again (the menu is the active scene once more and the
        // canvas is gone), or finished; bounded by game time: never a hang.
        bool opened = false;
        auto* road = launcher->Play();
        const std::string gameScene = fs::path(sceneAddress).stem().string();
        auto outcome = [&]() -> std::optional<Outcome> {
            if (finishes > 0) return Outcome::Finished;
            // Refused: the road could not start it (its scene did not load).
            if (road->GetState() == Cli::MenuRoad::State::Failed) return Outcome::Refused;
            auto* active = engine::SceneManager::GetActiveScene();
            if (road->GetState() == Cli::MenuRoad::State::Playing && active && active->Name() == gameScene) opened = true;
            if (opened && active && active->Name() == road->MenuScene() && !engine::SceneObject::Find("CanvasGames"))
                return Outcome::Left;
            return std::nullopt;
        };
        engine::test::StepUntilServed(*engine, [&] { return outcome().has_value(); }, 6000);
        played.outcome = outcome();
        played.failure = launcher->Player()->Failure();
        engine::test::StepUntilServed(*engine, [] { return false; }, 30);
        GameEventManager::OnFinish().Remove(&CountFinish);
        played.finishes = finishes;
        if (played.outcome && *played.outcome != Outcome::Finished) {
            EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), road->MenuScene());
        }
        played.leftLine = log->Contains("[UICanvasGame] the game's content cannot be played; back to the menu");
        for (const auto& entry : log->Entries())
            if (entry.level == engine::LogLevel::Error && !entry.message.starts_with("Play: ") &&
                !entry.message.starts_with("Input script line"))
                played.errors.push_back(entry.message);
        launcher.reset();
        std::error_code ec;
        fs::remove_all(run, ec);
        return played;
    }

    static std::string Lines(const std::vector<std::string>& errors)
    {
        std::string all;
        for (const auto& line : errors) all += "\n  " + line.substr(0, 400);
        return "error lines:" + all;
    }
};

class DamagedContentTest : public DamagedPlay, public ::testing::WithParamInterface<Kit> {};

TEST_P(DamagedContentTest, NoDamagedSceneOpensAGameThatCannotEndAndOneLineSaysWhy)
{
    const Kit& kit = GetParam();
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(std::string(kit.name) + ": " + damage.name);
        Target damaged{"", ""};
        std::string address;
        bool none = false;
        const Played played = Play(kit.game, kit.mechanic, [&](const fs::path& gameFolder) -> std::string {
            for (const auto& scene : EntriesOf(gameFolder, damage.entry)) {
                std::string text = ReadEntry(scene);
                damaged = damage.apply(text, kit);
                address = scene.address;
                WriteEntry(scene, text);
            }
            if (address.empty() && damage.entry != Damage::Entry::Scene) {
                none = true;
                return {};
            }
            EXPECT_FALSE(address.empty()) << "no scene document in " << gameFolder;
            std::string sceneAddress = address;
            for (const auto& scene : EntriesOf(gameFolder, Damage::Entry::Scene)) sceneAddress = scene.address;
            return sceneAddress;
        });
        if (none) {
            std::printf("[ case     ] %s, %s: no such document\n", kit.name, damage.name);
            continue;
        }
        if (HasFailure() && address.empty()) return;
        const bool ended = played.outcome.has_value();
        EXPECT_TRUE(ended) << "the damaged game neither stayed shut, nor came back to the menu, nor finished; the "
                           << "fixture: " << played.failure;
        const Outcome expected = damage.expected(kit);
        std::printf("[ case     ] %s, %s: %s\n", kit.name, damage.name, ended ? NameOf(*played.outcome) : "stuck");
        EXPECT_EQ(played.outcome.value_or(Outcome::Finished), expected)
            << "expected " << NameOf(expected) << ", was " << (ended ? NameOf(*played.outcome) : "stuck");
        if (expected == Outcome::Finished) {
            EXPECT_EQ(played.finishes, 1);
        } else {
            if (expected == Outcome::Left) {
                EXPECT_TRUE(played.leftLine);
            }
            // One line names the file (or the object and component), the field and what was wrong.
            const auto& errors = played.errors;
            const std::string file = fs::path(address).filename().string();
            const std::string field = damaged.field, component = damaged.component;
            const std::string type = component.substr(component.rfind('.') + 1);
            const auto says = std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
                return (line.find(file) != std::string::npos || (!type.empty() && line.find(type) != std::string::npos)) &&
                       (field.empty() || line.find(field) != std::string::npos);
            });
            EXPECT_EQ(says, 1) << Lines(errors);
        }
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Kits, DamagedContentTest, ::testing::ValuesIn(kKits),
                         [](const ::testing::TestParamInfo<Kit>& info) { return std::string(info.param.name); });

// Damage to a whole document: every value of a kind changed at once, as a broken export or a
// careless tool would leave it.
enum class WholeDamage { FieldsMissing, EmptyLists, Negative, Huge };

const char* NameOf(WholeDamage damage)
{
    switch (damage) {
    case WholeDamage::FieldsMissing: return "fields missing";
    case WholeDamage::EmptyLists: return "empty lists";
    case WholeDamage::Negative: return "negative";
    case WholeDamage::Huge: return "huge";
    }
    return "";
}

// Fields missing: every object below the root emptied to {} (the root's keys kept); empty lists:
// every list at any depth []; negative: every whole number -2^31, every other number -1e9; huge:
// every whole number 2^63-1, every other number 1e308.
void DamageAll(ordered_json& value, WholeDamage damage, int depth = 0)
{
    switch (damage) {
    case WholeDamage::FieldsMissing:
        if (value.is_object() && depth > 0) value = ordered_json::object();
        break;
    case WholeDamage::EmptyLists:
        if (value.is_array()) {
            value = ordered_json::array();
            return;
        }
        break;
    case WholeDamage::Negative:
        if (value.is_number_integer()) value = std::int64_t(-2147483648LL);
        else if (value.is_number_float()) value = -1e9;
        break;
    case WholeDamage::Huge:
        if (value.is_number_integer()) value = std::int64_t(9223372036854775807LL);
        else if (value.is_number_float()) value = 1e308;
        break;
    }
    if (value.is_object() || value.is_array())
        for (auto& inner : value) DamageAll(inner, damage, depth + 1);
}

// One damaged sample: its scene document or its data (its settings, or without them its
// skeletons) damaged one way, and what the one error line must name (the object, or the
// document, and the field).
struct WholeCase {
    const char* game;
    const char* mechanic;
    Damage::Entry entry;
    WholeDamage damage;
    const char* object;
    const char* field;
};

std::string NameOf(const WholeCase& c)
{
    std::string name = std::string(c.game) + "_" + (c.entry == Damage::Entry::Scene ? "scene" : "data") + "_" + NameOf(c.damage);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

using E = Damage::Entry;
using W = WholeDamage;
const WholeCase kWholeCases[] = {
    // Scenes with fields missing.
    {"connect_the_dots_stars", "connect_the_dots", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"sequencing_numbers", "sequencing", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"tap_eggs", "tap", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"tap_letters", "tap", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"introduction_scripted", "introduction", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"puzzles_drag", "puzzles", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"sort_by_silhouette_dynamic_list", "sort_by_silhouette", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    {"sequencing_story_cards", "sequencing", E::Scene, W::FieldsMissing, "Main.kern", "objects"},
    // Scenes with every list empty.
    {"connect_the_dots_stars", "connect_the_dots", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"sequencing_numbers", "sequencing", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"tap_eggs", "tap", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"tap_letters", "tap", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"introduction_scripted", "introduction", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"puzzles_drag", "puzzles", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"sort_by_silhouette_dynamic_list", "sort_by_silhouette", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    {"sequencing_story_cards", "sequencing", E::Scene, W::EmptyLists, "Main.kern", "objects"},
    // Scenes with every number negative.
    {"connect_the_dots_stars", "connect_the_dots", E::Scene, W::Negative, "\"Canvas\"", "_anchoredPosition"},
    {"sequencing_numbers", "sequencing", E::Scene, W::Negative, "\"Main Camera\"", "position"},
    {"tap_eggs", "tap", E::Scene, W::Negative, "\"Main Camera\"", "position"},
    {"tap_letters", "tap", E::Scene, W::Negative, "\"Main Camera\"", "position"},
    {"puzzles_drag", "puzzles", E::Scene, W::Negative, "\"Main Camera\"", "position"},
    {"sort_by_silhouette_dynamic_list", "sort_by_silhouette", E::Scene, W::Negative, "\"Main Camera\"", "position"},
    {"sequencing_story_cards", "sequencing", E::Scene, W::Negative, "\"Main Camera\"", "position"},
    // A scene with every number huge.
    {"connect_the_dots_stars", "connect_the_dots", E::Scene, W::Huge, "\"Canvas\"", "_anchoredPosition"},
    // Data: the settings of the number game, the skeletons of the games without settings.
    {"sequencing_numbers", "sequencing", E::DataAsset, W::FieldsMissing, "GameController \"Game\"", "_settings"},
    {"sequencing_numbers", "sequencing", E::DataAsset, W::EmptyLists, "GameController \"Game\"", "_settings"},
    {"sequencing_numbers", "sequencing", E::DataAsset, W::Negative, "GameController \"Game\"",
     "_settings._rounds[0].roundSet[0].number"},
    {"tap_eggs", "tap", E::DataAsset, W::Huge, "(\"Egg\") SkeletonGraphic", "\"time\": 9223372036854775807"},
    {"introduction_scripted", "introduction", E::DataAsset, W::Huge, "(\"GardenRig\") SkeletonGraphic", "skeletonDataAsset"},
};

class WholeDocumentDamageTest : public DamagedPlay, public ::testing::WithParamInterface<WholeCase> {};

// A game whose scene or data asset is damaged throughout never opens to sit: it is refused
// before it opens, or leaves at once by the back road, with one line naming the object and
// the field.
TEST_P(WholeDocumentDamageTest, IsRefusedOrLeftAtOnceWithOneLineNamingTheObjectAndField)
{
    const WholeCase& c = GetParam();
    std::string damagedFile;
    const Played played = Play(c.game, c.mechanic, [&](const fs::path& gameFolder) -> std::string {
        // The data the game reads beside its scene: its settings (the template data, which the
        // shell reads, aside), or its skeletons when it has no settings.
        std::vector<SceneEntry> entries;
        if (c.entry == E::Scene) entries = EntriesOf(gameFolder, E::Scene);
        else {
            const auto all = AllEntriesOf(gameFolder);
            for (const auto& entry : all)
                if (IsEntryOf(E::DataAsset, entry.address) && !entry.address.ends_with("GameTemplateData.asset"))
                    entries.push_back(entry);
            if (entries.empty())
                for (const auto& entry : all)
                    if (IsEntryOf(E::Skeleton, entry.address)) entries.push_back(entry);
        }
        EXPECT_FALSE(entries.empty()) << "no such document in " << gameFolder;
        for (const auto& entry : entries) {
            auto document = ordered_json::parse(ReadEntry(entry));
            DamageAll(document, c.damage);
            WriteEntry(entry, document.dump(1));
            damagedFile = fs::path(entry.address).filename().string();
        }
        std::string sceneAddress;
        for (const auto& scene : EntriesOf(gameFolder, E::Scene)) sceneAddress = scene.address;
        return sceneAddress;
    });
    ASSERT_FALSE(damagedFile.empty());
    std::printf("[ case     ] %s: %s\n%s\n", NameOf(c).c_str(), played.outcome ? NameOf(*played.outcome) : "stuck",
                Lines(played.errors).c_str());
    ASSERT_TRUE(played.outcome.has_value()) << "the damaged game opened and sat; the fixture: " << played.failure;
    EXPECT_NE(*played.outcome, Outcome::Finished);
    if (*played.outcome == Outcome::Left) {
        EXPECT_TRUE(played.leftLine);
    }
    // The lines about the game's content (this device has no network: those lines aside): one,
    // naming the object and the field.
    std::vector<std::string> content;
    for (const auto& line : played.errors)
        if (line.find("Cannot resolve destination host") == std::string::npos) content.push_back(line);
    ASSERT_EQ(content.size(), 1u) << Lines(played.errors);
    EXPECT_NE(content[0].find(c.object), std::string::npos) << content[0];
    EXPECT_NE(content[0].find(c.field), std::string::npos) << content[0];
}

INSTANTIATE_TEST_SUITE_P(Samples, WholeDocumentDamageTest, ::testing::ValuesIn(kWholeCases),
                         [](const ::testing::TestParamInfo<WholeCase>& info) { return NameOf(info.param); });

} // namespace
} // namespace Velmora::DamagedContent
