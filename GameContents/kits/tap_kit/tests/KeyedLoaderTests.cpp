// The keyed loader in the frame loop over content found by key: the clips asked for once the
// configuration has made the data, when a game's clips depend on it.
#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "GameContents/kits/tap_kit/KeyedLoader.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace GameContents::TapKit::test {
namespace {

// Runs a KeyedLoader over files written to disk and checks that the callback which picks clip keys
// from the finished data takes the place of the fixed key list. The three structs are the loader's
// type parameters: the configuration and the common asset expose their values through Fields, and
// the data object records the clips handed to it. The fixture registers both asset types and gives
// each game its files and catalog. The test then steps the frames and compares the recorded names
// with what the configuration implies.
struct KeyedTestConfig {
    bool second = false;
    template <class V>
    void Fields(V& v)
    {
        v("second", second);
    }
};
struct KeyedTestCommon {
    int value = 0;
    template <class V>
    void Fields(V& v)
    {
        v("value", value);
    }
};
// AddSound keeps only the name, in order of arrival, so a test sees both which clips came and in
// what sequence.
struct KeyedTestData {
    bool second = false;
    std::vector<std::string> heard;
    void AddSound(const std::string& name, const engine::AudioClipPtr&) { heard.push_back(name); }
};
using TestLoader = KeyedLoader<KeyedTestConfig, KeyedTestCommon, KeyedTestData>;

class KeyedLoaderTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AssetTypes::RegisterDataAsset<KeyedTestConfig>("KeyedTestConfig");
        engine::AssetTypes::RegisterDataAsset<KeyedTestCommon>("KeyedTestCommon");
    }
    void TearDown() override
    {
        engine::AssetDelivery::ClearResourceLocators();
        EngineTest::TearDown();
    }

    // The game `id` with its two configurations and the clips "a" and "b".
    void Install(const std::string& id, bool second)
    {
        using Json = nlohmann::json;
        KeyedFiles files(dataDir / "content");
        files.Add(id + "/MiniGameConfig.asset", "KeyedTestConfig",
                  Json{{"type", "KeyedTestConfig"}, {"fields", {{"second", second}}}}.dump());
        files.Add("Common/CommonData.asset", "KeyedTestCommon", Json{{"type", "KeyedTestCommon"}, {"fields", {{"value", 3}}}}.dump());
        for (const char* name : {"a", "b"}) files.Add(id + "/Audio/" + name + ".mp3", "AudioClip", KitContent::Wav(0.1f));
        ASSERT_TRUE(files.Register("keyed-" + id));
    }
};

TEST_F(KeyedLoaderTest, TheClipsTheDataAsksForAreLoadedInPlaceOfTheFixedOnes)
{
    // With false, road1 should hear only "a"; with true, road2 should hear "a" and then "b".
    for (bool second : {false, true}) {
        const std::string id = second ? "road2" : "road1";
        Install(id, second);
        GameTemplateData data;
        data.id = id;
        data.mechanics = "tracing";
        // The fixed list names only "b", so the false case tells the outcomes apart: using the
        // list would give "b", merging it would give both, and replacing it gives "a".
        TestLoader loader(
            data, {id + "/Audio/b.mp3"},
            [](const std::string&, const KeyedTestConfig& config) {
                auto made = std::make_shared<KeyedTestData>();
                made->second = config.second;
                return made;
            },
            false,
            [id](const KeyedTestData& made) {
                std::vector<std::string> keys{id + "/Audio/a.mp3"};
                if (made.second) keys.push_back(id + "/Audio/b.mp3");
                return keys;
            });
        int completions = 0;
        loader.OnComplete.Add([&] { ++completions; });
        Step(60);
        ASSERT_EQ(completions, 1) << second;
        ASSERT_TRUE(loader.ItemData());
        ASSERT_TRUE(loader.CommonData());
        EXPECT_EQ(loader.CommonData()->value, 3);
        // The keys are full paths such as road1/Audio/a.mp3, but the data receives the bare name
        // without folder or extension.
        const std::vector<std::string> expected = second ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{"a"};
        EXPECT_EQ(loader.ItemData()->heard, expected) << second;
        EXPECT_EQ(loader.SoundPaths().size(), expected.size());
        loader.Dispose();
        engine::AssetDelivery::ClearResourceLocators();
    }
}

} // namespace
} // namespace GameContents::TapKit::test
