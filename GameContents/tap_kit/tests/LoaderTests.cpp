// The loader in the frame loop over content found by key: its stages, its variants, and what a
// missing file stops or leaves out.
#include "GameContents/tap_kit/tests/KitContent.h"

#include "GameContents/tap_kit/Loader.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::TapKit::test {
namespace {

// Runs a real loader against content installed for the test and counts its completions.
class LoaderTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto module = engine->GetRegistry().ForModule("TapKitTest");
        RegisterKit(module);
    }
    void TearDown() override
    {
        // The loader goes first, so its handles are released while the locators and the engine
        // still exist.
        loader.reset();
        engine::AssetDelivery::ClearResourceLocators();
        EngineTest::TearDown();
    }

    // Starts a loader on `content` and steps until it completes or 60 frames pass.
    void Load(const KitContent& content, const std::string& mechanics = "tap")
    {
        // The content must be in place before the loader is built, because the constructor already
        // requests the configurations.
        content.Install(dataDir / "content");
        GameTemplateData data;
        data.id = content.id;
        data.mechanics = mechanics;
        loader = std::make_unique<Loader>(data);
        // Subscribing after construction is early enough: the completion comes from the frames
        // stepped below.
        loader->OnComplete.Add([this] { ++completions; });
        Step(60);
    }

    std::unique_ptr<Loader> loader;
    int completions = 0;
};

TEST_F(LoaderTest, LoadsConfigurationsThenTheAtlasThenTheClipsAndCompletesOnce)
{
    KitContent content;
    Load(content, "tap");
    ASSERT_EQ(completions, 1);
    // The line is built as mechanics, then id, so this also shows that the default content has the
    // id "numbers".
    EXPECT_TRUE(log->Contains("Game Type: tap : numbers"));
    EXPECT_TRUE(log->Contains("[MiniGameConfig] has loaded. Status: Succeeded"));
    EXPECT_TRUE(log->Contains("[MainConfig] has loaded. Status: Succeeded"));
    EXPECT_TRUE(log->Contains("SpriteAtlas has loaded."));
    EXPECT_TRUE(log->Contains("Sprites are added: _coverSprites: 3 _itemSprites: 10 _shadowSprites: 10"));
    for (const char* name : {"end", "task", "tap"}) EXPECT_TRUE(log->Contains(std::string("Sound [") + name + "] has been added"));
    ASSERT_TRUE(loader->ItemData());
    ASSERT_TRUE(loader->CommonData());
    const auto& data = *loader->ItemData();
    EXPECT_TRUE(data.HasOrder());
    EXPECT_FALSE(data.HasSoundOrder());
    ASSERT_TRUE(data.GetTask());
    EXPECT_NEAR(data.GetTask()->Length(), 2.0f, 0.01f);
    ASSERT_TRUE(data.Particle());
    EXPECT_EQ(data.Particle()->GetRect().width, 8);
    // The sprites outlive the atlas asset, released once they were taken.
    EXPECT_EQ(data.GetItem(9)->GetRect().width, 40);
    // `data` refers to the object that Destroy lets go, so it must not be read after these calls.
    loader->Dispose();
    loader->Destroy();
    EXPECT_FALSE(loader->ItemData());
}

TEST_F(LoaderTest, TheVariantIsNumbersOnlyForTheIdNumbers)
{
    struct Case {
        const char* id;
        MiniGameData::Type type;
    };
    // The near misses, a capital letter and a suffix, show that the id is compared whole and
    // case-sensitively.
    for (const Case c : {Case{"numbers", MiniGameData::Type::Numbers}, Case{"Numbers", MiniGameData::Type::Fun},
                         Case{"numbers_2", MiniGameData::Type::Fun}, Case{"fun", MiniGameData::Type::Fun}}) {
        EXPECT_EQ(MiniGameData(c.id, false, false).GameType(), c.type) << c.id;
    }
}

// RatioFor is tested rather than RATIO, which keeps its first result and could not give three
// different values in one run.
TEST_F(LoaderTest, RatioIsTheScreenHeightOver1080)
{
    EXPECT_FLOAT_EQ(MiniGameData::RatioFor(1080), 1.0f);
    EXPECT_FLOAT_EQ(MiniGameData::RatioFor(2160), 2.0f);
    EXPECT_FLOAT_EQ(MiniGameData::RatioFor(540), 0.5f);
}

TEST_F(LoaderTest, SpritesPastTheListFallBackToTheFirstAndCoversComeFromTheFirstTwo)
{
    KitContent content;
    // With 4 sprites the valid indices are 0 to 3. Index 4 is the first past the end and must fall
    // back, while 3 must still give its own sprite.
    content.items = 4;
    content.shadows = 4;
    Load(content);
    ASSERT_EQ(completions, 1);
    const auto& data = *loader->ItemData();
    EXPECT_EQ(data.ItemSpriteCount(), 4);
    EXPECT_EQ(data.GetItem(7), data.GetItem(0));
    EXPECT_EQ(data.GetShadow(4), data.GetShadow(0));
    EXPECT_NE(data.GetItem(3), data.GetItem(0));
    EXPECT_EQ(data.CoverSpriteCount(), 3);
    // The content has three covers. If the third could be drawn with equal chance, 60 draws would
    // miss it with a probability of (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        auto cover = data.GetCover();
        EXPECT_TRUE(cover->Name() == "cover_1" || cover->Name() == "cover_2") << cover->Name();
    }
}

// What each missing file does: a configuration stops everything with a "Failed" line, the atlas
// stops before the clips, a clip is only left out.
TEST_F(LoaderTest, AMissingFileStopsOrLeavesOutWhatItShould)
{
    // `logged` is a line that must appear, and `atlasLoaded` tells whether the atlas line may
    // appear as well.
    struct Case {
        std::string missing;
        int completions;
        const char* logged;
        bool atlasLoaded;
    };
    // A failed atlas writes no line of its own, so its case looks for the configuration's success
    // line and relies on the missing atlas line.
    const std::vector<Case> cases = {
        {"numbers/MiniGameConfig.asset", 0, "[MiniGameConfig] has loaded. Status: Failed", false},
        {"Common/CommonData.asset", 0, "[MainConfig] has loaded. Status: Failed", false},
        {"numbers/Textures/Atlas/Atlas.spriteatlas", 0, "[MainConfig] has loaded. Status: Succeeded", false},
        {"numbers/Audio/tap.mp3", 1, "SpriteAtlas has loaded.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Locators, log and counter are reset so that a pass cannot succeed on what the one before
        // it left behind.
        engine::AssetDelivery::ClearResourceLocators();
        log->Clear();
        completions = 0;
        KitContent content;
        content.missing = {c.missing};
        Load(content);
        EXPECT_EQ(completions, c.completions);
        EXPECT_TRUE(log->Contains(c.logged));
        EXPECT_EQ(log->Contains("SpriteAtlas has loaded."), c.atlasLoaded);
        if (c.completions) {
            EXPECT_FALSE(loader->ItemData()->HasSound("tap"));
            EXPECT_TRUE(loader->ItemData()->HasSound("task"));
            // GetTap writes the warning that the next check looks for, so the two must stay in
            // this order.
            EXPECT_EQ(loader->ItemData()->GetTap(), nullptr);
            EXPECT_TRUE(log->Contains("no clip \"tap\""));
        }
        // This can fail only in the cases without an atlas, since clips are requested after the
        // atlas has been handled.
        EXPECT_FALSE(log->Contains("Sound [") && !c.atlasLoaded) << "no clip is asked for before the atlas";
        loader.reset();
    }
}

} // namespace
} // namespace GameContents::TapKit::test
