// The loader in the frame loop over content found by key: its stages, its variants, and what a
// missing file stops or leaves out.
#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "GameContents/kits/tap_kit/Loader.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::TapKit::test {
namespace {

// Drives Loader frame by frame over a KitContent folder and checks what it logged, what data it
// left and how often it completed. The fixture registers the kit, and Load writes the content,
// starts a loader with a completion counter and steps the frames. Other tests overwrite the
// installed configuration for the burst and whack forms, or build MiniGameData by hand with no
// loader at all. The counter and the log carry over between loads within a test, so the tests that
// load in a loop reset both before each case.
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
        // The loader goes first, while the engine and the locators it was started with still
        // stand.
        loader.reset();
        engine::AssetDelivery::ClearResourceLocators();
        EngineTest::TearDown();
    }

    // Starts a loader on `content` and steps until it completes or 60 frames pass.
    void Load(const KitContent& content, const std::string& mechanics = "tap")
    {
        content.Install(dataDir / "content");
        GameTemplateData data;
        data.id = content.id;
        data.mechanics = mechanics;
        loader = std::make_unique<Loader>(data);
        // The handler is added before the first frame is stepped, so no completion can slip by
        // uncounted.
        loader->OnComplete.Add([this] { ++completions; });
        Step(60);
    }

    // Held by the fixture so that a test can read the loaded data after Load returns.
    std::unique_ptr<Loader> loader;
    // Counts every completion since it was last set to zero, so a loader that completes twice
    // shows up as 2.
    int completions = 0;
};

TEST_F(LoaderTest, LoadsConfigurationsThenTheAtlasThenTheClipsAndCompletesOnce)
{
    KitContent content;
    Load(content, "tap");
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(log->Contains("Game Type: tap : numbers"));
    EXPECT_TRUE(log->Contains("[MiniGameConfig] has loaded. Status: Succeeded"));
    EXPECT_TRUE(log->Contains("[MainConfig] has loaded. Status: Succeeded"));
    EXPECT_TRUE(log->Contains("SpriteAtlas has loaded."));
    EXPECT_TRUE(log->Contains("Sprites are added: _coverSprites: 3 _itemSprites: 10 _shadowSprites: 10"));
    for (const char* name : {"end", "task", "tap"}) EXPECT_TRUE(log->Contains(std::string("Sound [") + name + "] has been added"));
    ASSERT_TRUE(loader->ItemData());
    ASSERT_TRUE(loader->CommonData());
    const auto& data = *loader->ItemData();
    // Both flags come from the installed configuration, which sets _hasOrder to true and
    // _hasSoundOrder to false.
    EXPECT_TRUE(data.HasOrder());
    EXPECT_FALSE(data.HasSoundOrder());
    ASSERT_TRUE(data.GetTask());
    // task.mp3 is written as 2000 samples at 1000 a second, so this also proves that the right
    // clip was taken.
    EXPECT_NEAR(data.GetTask()->Length(), 2.0f, 0.01f);
    ASSERT_TRUE(data.Particle());
    EXPECT_EQ(data.Particle()->GetRect().width, 8);
    // The sprites outlive the atlas asset, released once they were taken.
    EXPECT_EQ(data.GetItem(9)->GetRect().width, 40);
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
    // The id has to match whole and in the same case: a capital letter or a suffix such as "_2"
    // already gives Fun.
    for (const Case c : {Case{"numbers", MiniGameData::Type::Numbers}, Case{"Numbers", MiniGameData::Type::Fun},
                         Case{"numbers_2", MiniGameData::Type::Fun}, Case{"fun", MiniGameData::Type::Fun}}) {
        EXPECT_EQ(MiniGameData(c.id, false, false).GameType(), c.type) << c.id;
    }
}

TEST_F(LoaderTest, RatioIsTheScreenHeightOver1080)
{
    EXPECT_FLOAT_EQ(MiniGameData::RatioFor(1080), 1.0f);
    EXPECT_FLOAT_EQ(MiniGameData::RatioFor(2160), 2.0f);
    EXPECT_FLOAT_EQ(MiniGameData::RatioFor(540), 0.5f);
}

TEST_F(LoaderTest, SpritesPastTheListFallBackToTheFirstAndCoversComeFromTheFirstTwo)
{
    KitContent content;
    // Four pictures fill the indexes 0 to 3, so 4 is the first index past the list and 7 is well
    // beyond it.
    content.items = 4;
    content.shadows = 4;
    Load(content);
    ASSERT_EQ(completions, 1);
    const auto& data = *loader->ItemData();
    EXPECT_EQ(data.ItemSpriteCount(), 4);
    EXPECT_EQ(data.GetItem(7), data.GetItem(0));
    EXPECT_EQ(data.GetShadow(4), data.GetShadow(0));
    // Index 3 is the last real one; this guards against a fallback that sets in one place too
    // early.
    EXPECT_NE(data.GetItem(3), data.GetItem(0));
    EXPECT_EQ(data.CoverSpriteCount(), 3);
    // Three covers are loaded but only two may be drawn. Were cover_3 drawn one time in three,
    // sixty draws would miss it with a chance of about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        auto cover = data.GetCover();
        EXPECT_TRUE(cover->Name() == "cover_1" || cover->Name() == "cover_2") << cover->Name();
    }
}

// What each missing file does: a configuration stops everything with a "Failed" line, the atlas
// stops before the clips, a clip is only left out.
TEST_F(LoaderTest, AMissingFileStopsOrLeavesOutWhatItShould)
{
    struct Case {
        std::string missing;
        int completions;
        const char* logged;
        bool atlasLoaded;
    };
    // The atlas case looks for the "Succeeded" line of the common asset, which shows that the load
    // got past the configurations before it stopped.
    const std::vector<Case> cases = {
        {"numbers/MiniGameConfig.asset", 0, "[MiniGameConfig] has loaded. Status: Failed", false},
        {"Common/CommonData.asset", 0, "[MainConfig] has loaded. Status: Failed", false},
        {"numbers/Textures/Atlas/Atlas.spriteatlas", 0, "[MainConfig] has loaded. Status: Succeeded", false},
        {"numbers/Audio/tap.mp3", 1, "SpriteAtlas has loaded.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // All cases install into one folder, so a file left out now may still lie there from the
        // case before. It counts as missing because the new catalog does not list its key, which
        // holds only once the old catalog is gone.
        engine::AssetDelivery::ClearResourceLocators();
        log->Clear();
        completions = 0;
        KitContent content;
        content.missing = {c.missing};
        Load(content);
        EXPECT_EQ(completions, c.completions);
        EXPECT_TRUE(log->Contains(c.logged));
        EXPECT_EQ(log->Contains("SpriteAtlas has loaded."), c.atlasLoaded);
        // Only the clip case completes, so only there is the item data read.
        if (c.completions) {
            EXPECT_FALSE(loader->ItemData()->HasSound("tap"));
            EXPECT_TRUE(loader->ItemData()->HasSound("task"));
            EXPECT_EQ(loader->ItemData()->GetTap(), nullptr);
            EXPECT_TRUE(log->Contains("no clip \"tap\""));
        }
        // This can fail only in the cases without an atlas; where the atlas loads, sound lines are
        // expected.
        EXPECT_FALSE(log->Contains("Sound [") && !c.atlasLoaded) << "no clip is asked for before the atlas";
        // The finished loader is dropped before the next pass clears the locators.
        loader.reset();
    }
}

// The burst form's clips follow its data: the intro, the end only without acceleration, then one
// per character or the numbers 1 to N of the item sprites (or of the skeleton templates when
// no atlas was read).
TEST_F(LoaderTest, TheBurstFormAsksForTheClipsItsDataNeeds)
{
    struct Case {
        std::string characters;
        float acceleration;
        int templates;
        bool atlas; // the atlas stage ran, with 3 item sprites
        std::vector<std::string> keys;
    };
    // A "-" stands for no characters, so the clips are numbered by the three item sprites. An
    // acceleration above 0 drops the end clip. With "cat,dog" each name gives a key, even though
    // the atlas below has no "dog" sprite. The last case has no atlas, so its two templates give 1
    // and 2.
    const std::vector<Case> cases = {
        {"-", 0, 0, true, {"g/Audio/intro.mp3", "g/Audio/end.mp3", "g/Audio/1.mp3", "g/Audio/2.mp3", "g/Audio/3.mp3"}},
        {"-", 0.5f, 0, true, {"g/Audio/intro.mp3", "g/Audio/1.mp3", "g/Audio/2.mp3", "g/Audio/3.mp3"}},
        {"cat,dog", 0, 0, true, {"g/Audio/intro.mp3", "g/Audio/end.mp3", "g/Audio/cat.mp3", "g/Audio/dog.mp3"}},
        {"rigbones", 0.3f, 2, false, {"g/Audio/intro.mp3", "g/Audio/1.mp3", "g/Audio/2.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        MiniGameData data("g", c.acceleration, nullptr);
        std::vector<std::string> parts;
        size_t start = 0;
        // For "cat,dog" the loop finds the comma at 3, stores "cat" and moves the start to 4; the
        // push after the loop adds "dog". Text without a comma skips the loop and becomes the
        // single part.
        for (size_t comma = c.characters.find(','); comma != std::string::npos; start = comma + 1, comma = c.characters.find(',', start))
            parts.push_back(c.characters.substr(start, comma - start));
        parts.push_back(c.characters.substr(start));
        // The templates are null pointers, since only their number matters for the keys.
        data.AddArrs(parts, {}, std::vector<std::shared_ptr<engine::Prefab>>(size_t(c.templates)));
        if (c.atlas) {
            engine::SpriteAtlas atlas;
            // Four sprites go in, yet the expected numbers stop at 3: "cat" does not count as an
            // item sprite.
            for (const char* name : {"1_1", "2_1", "3_1", "cat"})
                atlas.Add(name, engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4)));
            data.AddSprites(atlas);
        }
        EXPECT_EQ(Loader::SoundKeys("g", data), c.keys);
    }
}

TEST_F(LoaderTest, BurstDataKeepsCharacterPlacesAndPicksColoursAndClips)
{
    EXPECT_EQ(MiniGameData("tap_endless_game_2", 0, nullptr).GameType(), MiniGameData::Type::Endless);
    EXPECT_EQ(MiniGameData("tap_burst", 0, nullptr).GameType(), MiniGameData::Type::Fun);
    MiniGameData data("tap_burst", 0, nullptr);
    data.AddArrs({"cat", "owl", "dog"}, {engine::Color(1, 0, 0, 1)}, {});
    engine::SpriteAtlas atlas;
    // The atlas has no "owl", which leaves place 1 of the three characters without a picture.
    // Closing the gap would move "dog" from 2 to 1 and pair it with the wrong clip.
    for (const char* name : {"cat", "dog", "1_1"})
        atlas.Add(name, engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4)));
    data.AddSprites(atlas);
    EXPECT_EQ(data.CharacterSpriteCount(), 3) << "the missing owl keeps its place";
    EXPECT_TRUE(data.GetChar(2));
    EXPECT_FALSE(data.GetChar(1));
    EXPECT_TRUE(log->Contains("no character sprite 1"));
    // The list holds one colour, so index 5 is far past its end and still gets that colour.
    EXPECT_EQ(data.GetColor(5), engine::Color(1, 0, 0, 1)) << "one colour for all";
    data.AddSound("dog", engine::AudioClip::Create("dog", 100, 1, 1000));
    // The clip was added by name and is found by place: "dog" is character 2. Index 7 has no
    // character and gives no clip.
    EXPECT_TRUE(data.GetCharSound(2));
    EXPECT_FALSE(data.GetCharSound(7));
    EXPECT_FALSE(log->Contains("Sound [dog]")) << "the burst form adds clips without a line";
}

TEST_F(LoaderTest, ASkeletonBurstGameSkipsTheAtlas)
{
    KitContent content;
    content.id = "rig";
    // Install comes first because it writes the catalog as well. The overwrite that follows
    // changes the bytes at the same path, so the key leads to the new configuration.
    content.Install(dataDir / "content");
    // A configuration of skeleton pictures over the installed files: its clips are intro and 1.
    engine::Files::WriteAtomic(dataDir / "content" / "rig" / "MiniGameConfig.asset",
                               R"({"type": "MiniGameConfig", "fields": {"_characters": "rigbones", "_acceleration": 1}})");
    GameTemplateData data;
    data.id = "rig";
    data.mechanics = "tap";
    Loader loader(data, Loader::Form::Burst);
    loader.OnComplete.Add([this] { ++completions; });
    Step(60);
    // The content keeps its default common type, MainConfig, while this form wants CommonData, so
    // the load ends here without completing.
    EXPECT_TRUE(log->Contains("[CommonData] has loaded. Status: Failed")) << "the covers common asset is no burst one";
    EXPECT_EQ(completions, 0);
}

// The whack form: its configuration and the common asset, no atlas, the intro clip only; the
// end clip comes from the configuration and may be missing; the variant from the id.
TEST_F(LoaderTest, TheWhackFormReadsTwoAssetsAndTheIntroAndNoAtlas)
{
    for (bool withEnd : {true, false}) {
        SCOPED_TRACE(withEnd);
        log->Clear();
        KitContent content;
        // Each pass has its own id, and with it its own folder and catalog name.
        content.id = withEnd ? "whack" : "whack_plain";
        // The type is given twice, for the catalog entry and inside the document, and the two must
        // name the same one. The empty _numSounds is why number clip 0 is absent further down.
        content.commonType = "CommonData";
        content.common = R"({"type": "CommonData", "fields": {"_numSounds": []}})";
        content.Install(dataDir / "content");
        const auto dir = dataDir / "content" / content.id;
        // The configuration names its clips by full key, such as whack/Audio/tap.mp3. Without
        // withEnd only the reference is left out: end.mp3 is still installed, so an end clip found
        // by its path alone would fail the check below.
        engine::Files::WriteAtomic(dir / "MiniGameConfig.asset",
                                   std::string(R"({"type": "MiniGameConfig", "fields": {"_tapSounds": [{"asset": ")") + content.id +
                                       R"(/Audio/tap.mp3"}], "_upSounds": [])" +
                                       (withEnd ? std::string(R"(, "_endSound": {"asset": ")") + content.id + R"(/Audio/end.mp3"})" : "") + "}}");
        GameTemplateData data;
        data.id = content.id;
        data.mechanics = "tap";
        completions = 0;
        Loader whack(data, Loader::Form::Whack);
        whack.OnComplete.Add([this] { ++completions; });
        Step(60);
        EXPECT_TRUE(log->Contains("[CommonData] has loaded. Status: Succeeded"));
        EXPECT_FALSE(log->Contains("SpriteAtlas has loaded."));
        EXPECT_FALSE(log->Contains("sounds were loaded")) << "the whack form says nothing of its clips";
        ASSERT_EQ(completions, 1);
        ASSERT_TRUE(whack.ItemData());
        const auto& got = *whack.ItemData();
        EXPECT_EQ(got.GetForm(), MiniGameData::Form::Whack);
        EXPECT_EQ(got.GameType(), MiniGameData::Type::Fun);
        EXPECT_EQ(bool(got.GetEndSound()), withEnd);
        EXPECT_TRUE(got.GetTapSound());
        ASSERT_TRUE(got.GetIntroSound());
        EXPECT_NEAR(got.GetIntroSound()->Length(), 3.7f, 0.01f);
        auto common = engine::AudioClip::Create("up", 100, 1, 1000);
        // _upSounds is empty, so the clip passed in comes back; the call is repeated so that one
        // lucky pick cannot pass the test.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(got.GetUpSound(common), common) << "no up clips of its own";
        ASSERT_TRUE(whack.BurstCommonData());
        EXPECT_FALSE(whack.BurstCommonData()->GetNumSound(0));
        EXPECT_TRUE(log->Contains("no number clip 0"));
        engine::AssetDelivery::ClearResourceLocators();
    }
}

TEST_F(LoaderTest, TheWhackVariantComesFromTheId)
{
    struct Case {
        std::string id;
        MiniGameData::Type type;
    };
    // The first id contains both "endless_game" and "ocean", and endless wins. "numbers" gives Fun
    // here, although the covers form gives it a variant of its own.
    for (const auto& c : {Case{"whack_endless_game_ocean", MiniGameData::Type::Endless}, Case{"tap_ocean_2", MiniGameData::Type::Ocean},
                          Case{"tap_whack", MiniGameData::Type::Fun}, Case{"numbers", MiniGameData::Type::Fun}})
        EXPECT_EQ(MiniGameData(c.id, std::shared_ptr<engine::Prefab>(), std::shared_ptr<engine::Prefab>()).GameType(), c.type) << c.id;
}

} // namespace
} // namespace GameContents::TapKit::test
