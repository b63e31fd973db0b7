// The cauldron form of the loader in the frame loop over content found by key: the configs at
// once, then the six pictures and the seventeen clips one key at a time, in order, the clips of
// a folder numbered by their place; and what a missing or odd file leaves out.
#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "GameContents/kits/tap_kit/Loader.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace GameContents::TapKit::test {
namespace {

// The cauldron's content: eight result templates "Result (fK)" with a sound and a voice each
// (sound k lasts 0.1 × (k + 1) s, voice k 0.05 × (k + 1) s), six pictures of widths 11 to 16.
struct CauldronContent {
    std::string id = "cauldron";
    std::set<std::string> missing;
    std::vector<std::string> templateNames = [] {
        std::vector<std::string> names;
        for (int k = 0; k < 8; ++k) names.push_back("Result (f" + std::to_string(k) + ")");
        return names;
    }();
    // Clip file name per key, when not the key's own (a wrongly named clip).
    std::map<std::string, std::string> renamed;

    void Install(const std::filesystem::path& dir) const
    {
        using Json = nlohmann::json;
        KeyedFiles files(dir);
        auto add = [&](const std::string& key, const std::string& type, const std::string& bytes, const std::string& file = {}) {
            if (!missing.count(key)) files.Add(key, type, bytes, file);
        };
        Json rigbones = Json::array();
        for (size_t k = 0; k < templateNames.size(); ++k) {
            const std::string key = id + "/Templates/" + std::to_string(k) + ".prefab";
            rigbones.push_back({{"asset", key}});
            Json prefab = {{"name", templateNames[k]},
                           {"objects", {{{"id", "r"}, {"name", templateNames[k]}, {"transform", {{"type", "RectTransform"}}}}}}};
            add(key, "Prefab", prefab.dump());
        }
        add(id + "/MiniGameConfig.asset", "MiniGameConfig",
            Json{{"type", "MiniGameConfig"}, {"fields", {{"_rigbones", rigbones}}}}.dump());
        add("Common/CommonData.asset", "CommonData",
            Json{{"type", "CommonData"}, {"fields", {{"_tapSound", {{"asset", "Common/Audio/tap.mp3"}}}}}}.dump());
        add("Common/Audio/tap.mp3", "AudioClip", KitContent::Wav(0.1f));
        int width = 11;
        for (const auto& key : Loader::ItemSpriteKeys(id)) add(key, "Sprite", KitContent::Png(width++, 8));
        add(id + "/Audio/intro.mp3", "AudioClip", KitContent::Wav(2.0f));
        for (int k = 0; k < 8; ++k)
            for (const char* clip : {"sound", "voice"}) {
                const std::string key = id + "/Rigbones/f" + std::to_string(k) + "/" + clip + ".mp3";
                auto file = renamed.count(key) ? renamed.at(key) : std::string{};
                const float seconds = (clip[0] == 's' ? 0.1f : 0.05f) * float(k + 1);
                add(key, "AudioClip", KitContent::Wav(seconds), file);
            }
        ASSERT_TRUE(files.Register("cauldron-" + id));
    }
};

class CauldronLoaderTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto module = engine->GetRegistry().ForModule("CauldronLoaderTest");
        RegisterKit(module);
    }
    void TearDown() override
    {
        loader.reset();
        engine::AssetDelivery::ClearResourceLocators();
        EngineTest::TearDown();
    }

    // Starts the loader on `content`; each frame records how many loads it has asked for, until
    // it completes or 200 frames pass.
    void Load(const CauldronContent& content)
    {
        content.Install(dataDir / ("content-" + std::to_string(++installs)));
        GameTemplateData data;
        data.id = content.id;
        data.mechanics = "alchemy";
        completions = 0;
        requests.clear();
        loader = std::make_unique<Loader>(data, Loader::Form::Alchemy);
        loader->OnComplete.Add([this] { ++completions; });
        for (int i = 0; i < 200 && !completions; ++i) {
            Step();
            requests.push_back(loader->HandleCount());
        }
        Step(5);
    }
    float Length(const engine::AudioClipPtr& clip) const { return clip ? clip->Length() : -1.0f; }

    std::unique_ptr<Loader> loader;
    std::vector<int> requests;
    int completions = 0;
    int installs = 0;
};

TEST_F(CauldronLoaderTest, TheKeysAreTheSixPicturesThenTheIntroAndEachFolderSoundThenVoice)
{
    EXPECT_EQ(Loader::ItemSpriteKeys("g"),
              (std::vector<std::string>{"g/Textures/left1.png", "g/Textures/left2.png", "g/Textures/right1.png",
                                        "g/Textures/right2.png", "g/Textures/right3.png", "g/Textures/right4.png"}));
    EXPECT_EQ(Loader::ResultSoundKeys("g", {"a", "", "c"}),
              (std::vector<std::string>{"g/Audio/intro.mp3", "g/Rigbones/a/sound.mp3", "g/Rigbones/a/voice.mp3", "", "",
                                        "g/Rigbones/c/sound.mp3", "g/Rigbones/c/voice.mp3"}));
    struct Case {
        const char* name;
        const char* folder;
    };
    for (const Case c : {Case{"Potion (red)", "red"}, Case{"(a)(b)", "a"}, Case{"x (a (b) c)", "a (b"}, Case{"()", ""},
                         Case{"Potion", ""}, Case{"Potion (red", ""}, Case{"Potion red)", ""}, Case{") (late)", "late"}})
        EXPECT_EQ(Loader::FolderName(c.name), c.folder) << c.name;
}

TEST_F(CauldronLoaderTest, LoadsOneKeyAtATimeInOrderAndNumbersEachFoldersClips)
{
    CauldronContent content;
    Load(content);
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(log->Contains("Game Type: alchemy : cauldron"));
    EXPECT_TRUE(log->Contains("[MiniGameConfig] has loaded. Status: Succeeded"));
    EXPECT_TRUE(log->Contains("[CommonData] has loaded. Status: Succeeded"));
    EXPECT_TRUE(log->Contains("[17] sounds were loaded"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, ""));
    // The two configs together, then never more than one new load a frame: 2 + 6 + 17 in all.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), 25);
    for (size_t i = 1; i < requests.size(); ++i) EXPECT_LE(requests[i] - requests[i - 1], 1) << "frame " << i;
    const auto& data = *loader->ItemData();
    EXPECT_EQ(data.GetForm(), MiniGameData::Form::Alchemy);
    EXPECT_EQ(data.GameType(), MiniGameData::Type::Endless);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(data.GetItem(i)) << i;
        EXPECT_EQ(data.GetItem(i)->GetRect().width, 11 + i) << "picture " << i << " in shelf order";
    }
    EXPECT_NEAR(Length(data.GetIntro()), 2.0f, 0.01f);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(Length(data.GetItemEffect(k)), 0.1f * float(k + 1), 0.002f) << "sound" << k;
        EXPECT_NEAR(Length(data.GetItemVoice(k)), 0.05f * float(k + 1), 0.002f) << "voice" << k;
        ASSERT_TRUE(data.ItemBlueprint(k));
        EXPECT_EQ(data.ItemBlueprint(k)->Name(), "Result (f" + std::to_string(k) + ")");
    }
    EXPECT_EQ(loader->FolderNames(), (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7"}));
    ASSERT_TRUE(loader->BurstCommonData());
    EXPECT_TRUE(loader->BurstCommonData()->TapSound());
    loader->Destroy();
    loader->Dispose();
    EXPECT_EQ(loader->HandleCount(), 0);
    EXPECT_FALSE(loader->ItemData());
}

// A config that fails stops everything with its line; a picture or clip that fails is left out
// in its own place (logged), the rest keep theirs, and the loading still completes.
TEST_F(CauldronLoaderTest, AFailedLoadStopsOrLeavesOutOnlyItsOwnPlace)
{
    {
        SCOPED_TRACE("config");
        CauldronContent content;
        content.missing = {"cauldron/MiniGameConfig.asset"};
        Load(content);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(log->Contains("[MiniGameConfig] has loaded. Status: Failed"));
        EXPECT_EQ(loader->HandleCount(), 2) << "no picture asked for";
    }
    {
        SCOPED_TRACE("common");
        log->Clear();
        engine::AssetDelivery::ClearResourceLocators();
        CauldronContent content;
        content.missing = {"Common/CommonData.asset"};
        Load(content);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(log->Contains("[CommonData] has loaded. Status: Failed"));
    }
    {
        SCOPED_TRACE("picture and clips");
        log->Clear();
        engine::AssetDelivery::ClearResourceLocators();
        CauldronContent content;
        content.missing = {"cauldron/Textures/right1.png", "cauldron/Rigbones/f3/sound.mp3", "cauldron/Audio/intro.mp3"};
        Load(content);
        ASSERT_EQ(completions, 1);
        const auto& data = *loader->ItemData();
        EXPECT_FALSE(data.GetItem(2)) << "item 2 has no picture";
        EXPECT_TRUE(log->Contains("no sprite for item 2"));
        for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(data.GetItem(i)->GetRect().width, 11 + i) << i;
        EXPECT_FALSE(data.GetItem(6)) << "no place past the shelf";
        EXPECT_FALSE(data.GetItemEffect(3));
        EXPECT_NEAR(Length(data.GetItemVoice(3)), 0.2f, 0.002f);
        EXPECT_NEAR(Length(data.GetItemEffect(4)), 0.5f, 0.002f) << "later clips keep their numbers";
        EXPECT_FALSE(data.GetIntro());
        EXPECT_TRUE(log->Contains("cauldron/Rigbones/f3/sound.mp3 did not load"));
        EXPECT_TRUE(log->Contains("[17] sounds were loaded"));
    }
}

// Fewer than eight templates, or a name without a folder: the folder is empty (logged), its two
// clips are not asked for, the others keep their numbers, and no template past the list is read.
TEST_F(CauldronLoaderTest, ShortOrUnnamedTemplatesLeaveTheirResultsOut)
{
    CauldronContent content;
    content.templateNames = {"Result (f0)", "Result f1", "Result (f2)", "Result (f3)", "Result (f4)", "Result (f5)"};
    Load(content);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(loader->FolderNames(), (std::vector<std::string>{"f0", "", "f2", "f3", "f4", "f5", "", ""}));
    EXPECT_TRUE(log->Contains("\"Result f1\" names no folder"));
    EXPECT_TRUE(log->Contains("no result template 6"));
    EXPECT_TRUE(log->Contains("no result template 7"));
    EXPECT_EQ(loader->HandleCount(), 2 + 6 + 1 + 2 * 5) << "only the named folders' clips";
    const auto& data = *loader->ItemData();
    EXPECT_FALSE(data.GetItemEffect(1));
    EXPECT_NEAR(Length(data.GetItemEffect(2)), 0.3f, 0.002f);
    EXPECT_NEAR(Length(data.GetItemVoice(5)), 0.3f, 0.002f);
    EXPECT_FALSE(data.GetItemEffect(6));
    EXPECT_TRUE(data.ItemBlueprint(5));
    EXPECT_FALSE(data.ItemBlueprint(6));
    EXPECT_FALSE(data.ItemBlueprint(-1));
    EXPECT_TRUE(log->Contains("[17] sounds were loaded"));
}

// A folder's clip named like another's: the later would take the other's place, so the first
// stays (logged); the wrongly named clip itself is then missing under its own number.
TEST_F(CauldronLoaderTest, AClipNameTwiceKeepsTheFirst)
{
    CauldronContent content;
    content.renamed["cauldron/Rigbones/f2/voice.mp3"] = "cauldron/Rigbones/f2/sound.mp3.wrong/sound.mp3";
    Load(content);
    ASSERT_EQ(completions, 1);
    const auto& data = *loader->ItemData();
    EXPECT_NEAR(Length(data.GetItemEffect(2)), 0.3f, 0.002f) << "the first \"sound2\" stays";
    EXPECT_FALSE(data.GetItemVoice(2));
    EXPECT_TRUE(log->Contains("a second clip named \"sound2\"; the first is kept"));
    MiniGameData direct("x", {});
    direct.AddSound("intro", engine::AudioClip::Create("intro", 100, 1, 1000));
    auto first = direct.GetIntro();
    direct.AddSound("intro", engine::AudioClip::Create("intro", 300, 1, 1000));
    EXPECT_EQ(direct.GetIntro(), first);
}

} // namespace
} // namespace GameContents::TapKit::test
