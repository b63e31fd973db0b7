// The asset types that game modules load by key from their bundles and by path from the
// packed resources.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/tests/ZipMaker.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace engine::test {
namespace {

using Json = nlohmann::json;

std::string Png(int width, int height)
{
    // Goes through the engine's own encoder, so the result is a real PNG. Red rises from left to
    // right as x / width: in an 8 pixel wide picture column 2 has 0.25 and the last column 0.875.
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, Color(float(x) / float(width), 0.5f, 0, 1));
    auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// 16-bit mono PCM.
std::string Wav(int samples, int rate)
{
    std::string wav;
    // WAV numbers are little-endian, so both helpers append the lowest byte first whatever the
    // byte order of the host.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { wav += char(v & 0xFF); wav += char(v >> 8); };
    wav += "RIFF";
    // The RIFF size leaves out the 8 bytes of the tag and of the size itself: 36 bytes of
    // remaining header plus 2 per sample, so 1636 for 800 samples.
    u32(uint32_t(36 + samples * 2));
    wav += "WAVEfmt ";
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second
    // (16000 at 8000 Hz), bytes per frame and bits per sample. These must agree with the 2 bytes
    // that each sample takes below.
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    wav += "data";
    u32(uint32_t(samples * 2));
    // A sawtooth that repeats every 20 samples, from -10000 up to 9000. The cast to uint16_t keeps
    // the two's complement bits of the negative values.
    for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t((i % 20) * 1000 - 10000)));
    return wav;
}

std::string FontBytes()
{
    // Gives an empty string when the font cannot be read; SetUp turns that into a failure with a
    // clear message.
    return Files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf").value_or("");
}

const char* kSprite = R"({"texture": "pics/ball.png", "rect": [2, 0, 4, 6], "pivot": [0.5, 0],
                          "border": [1, 1, 1, 1], "pixelsPerUnit": 2})";
// Covers both ways to write a region: a bare array of four numbers and an object with a "rect".
const char* kAtlas = R"({"texture": "pics/hero.png", "regions": {"head": [0, 0, 4, 4], "body": {"rect": [4, 0, 4, 8]}}})";
// The last rotate key is at 1.5, which is the duration the test expects of "idle". The document
// gives the skeleton no name, yet the loaded one must be called "hero".
const char* kSkeleton = R"({"skeleton": {"version": "4.1"}, "bones": [{"name": "root"}],
    "slots": [{"name": "head", "bone": "root", "attachment": "head"}],
    "skins": [{"name": "default", "attachments": {"head": {"head": {"width": 4, "height": 4}}}}],
    "animations": {"idle": {"bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 1.5, "value": 10}]}}}}})";
// The names have to match across the sections: the layer starts in state "Walk", and that state
// plays the clip "walk".
const char* kController = R"({"parameters": [{"name": "speed", "type": "Float"}],
    "clips": [{"name": "walk", "length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]}],
    "layers": [{"name": "Base", "defaultState": "Walk", "states": [{"name": "Walk", "clip": "walk"}]}]})";
// Has no name of its own either; the test expects the loaded clip to be called "grow".
const char* kClip = R"({"length": 2, "curves": [{"property": "localScale.y", "keys": [[0, 1], [2, 3]]}]})";

// One bundle with an entry of each type, and the catalog naming each by key and type.
class ModuleContentTest : public EngineTest {
protected:
    // One asset in the forms the tests need: address is its path in the zip, its internal id in
    // the catalog and its path under the resources root. SetUp fills the fields by position, so
    // their order matters.
    struct Entry {
        std::string address, type, key, bytes;
    };
    void SetUp() override
    {
        EngineTest::SetUp();
        // The font must stay last, because the check below looks at entries.back().
        entries = {{"Game/pics/ball.png", "Texture2D", "ball-texture", Png(8, 6)},
                   {"Game/ball.sprite.json", "Sprite", "ball", kSprite},
                   {"Game/pics/hero.png", "Texture2D", "hero-texture", Png(8, 8)},
                   {"Game/hero.atlas.json", "SkeletonAtlas", "hero-atlas", kAtlas},
                   {"Game/hero.skel.json", "SkeletonData", "hero", kSkeleton},
                   {"Game/hero.controller.json", "RuntimeAnimatorController", "hero-controller", kController},
                   {"Game/grow.anim.json", "AnimationClip", "grow", kClip},
                   {"Game/pop.wav", "AudioClip", "pop", Wav(800, 8000)},
                   {"Game/round.ttf", "Font", "round", FontBytes()}};
        ASSERT_FALSE(entries.back().bytes.empty()) << "the DejaVu font is part of the build's packages";
        std::map<std::string, std::string> files;
        for (auto& e : entries) files[e.address] = e.bytes;
        bundle = MakeZip(dataDir / "content.zip", files);
        srv.server.Get("/content/content.bundle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bundle.begin(), bundle.end()), "application/octet-stream");
        });
        // The catalog is built anew for each request, so srv.Url is asked while the server is
        // answering, and the CRC and size describe the very bytes that the other handler sends.
        srv.server.Get("/content/catalog.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Catalog().dump(), "application/json");
        });
        srv.Start();
    }
    void TearDown() override
    {
        // The server stops before the fixture is torn down, since its handlers reach into this
        // object through the captured pointer.
        srv.Stop();
        EngineTest::TearDown();
    }
    Json Catalog()
    {
        // Locations refer to ids and types by index, and index 0 of each list is the bundle
        // itself. Entry n of the table, counted from 0, therefore lands at n + 1 in all three
        // lists: the sprite "ball" is entry 1 and gets index 2. A type that occurs twice is listed
        // twice, which keeps the lists in step.
        Json ids = {srv.Url("/content/content.bundle")}, types = {"AssetBundle"}, keys = Json::array();
        // The bundle has a location but no entry in the keys; the assets reach it through their
        // dependency on location 0. Its provider 0 and the assets' provider 1 are indexes into
        // m_ProviderIds below.
        Json locations = {{{"internalId", 0}, {"provider", 0}, {"type", 0}, {"primaryKey", "content.bundle"},
                           {"data", {{"bundleName", "content.bundle"}, {"crc", AssetBundle::ComputeCrc(bundle)},
                                     {"bundleSize", bundle.size()}}}}};
        for (auto& e : entries) {
            ids.push_back(e.address);
            types.push_back(e.type);
            // The indexes are read after the pushes above, so size() - 1 is the element just
            // added; pushing the location first would make it point at the previous entry.
            locations.push_back({{"internalId", ids.size() - 1}, {"provider", 1}, {"type", types.size() - 1},
                                 {"dependencies", {0}}});
            keys.push_back({{"key", e.key}, {"locations", {locations.size() - 1}}});
        }
        return {{"m_LocatorId", "module"}, {"m_InternalIds", ids},
                {"m_ProviderIds", {"AssetBundleProvider", "BundledAssetProvider", "SceneProvider"}},
                {"m_ResourceTypes", types}, {"m_Locations", locations}, {"m_Keys", keys}};
    }
    // Loads a key to its end and hands back the asset, while the handle goes into `held` so that
    // the caller decides when to release it. Failures are reported with EXPECT because ASSERT
    // works only in functions returning void; callers therefore check the returned pointer before
    // using it.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key, std::vector<AsyncOperationHandle<std::shared_ptr<T>>>& held)
    {
        auto handle = AssetDelivery::LoadAssetAsync<T>(key);
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); }, 2'000'000));
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << key << ": " << handle.OperationException();
        held.push_back(handle);
        return handle.Result();
    }

    std::vector<Entry> entries;
    std::vector<uint8_t> bundle;
    TestServer srv;
};

TEST_F(ModuleContentTest, EachAssetTypeLoadsByKeyFromABundleAndGoesWithIt)
{
    // The keys used below come from this catalog, so its load must have succeeded before the first
    // asset is asked for.
    auto catalog = AssetDelivery::LoadContentCatalogAsync(srv.Url("/content/catalog.json"));
    ASSERT_TRUE(StepUntil([&] { return catalog.IsDone(); }, 2'000'000));
    ASSERT_EQ(catalog.Status(), AsyncOperationStatus::Succeeded) << catalog.OperationException();

    // A handle's type includes its asset's type, so each asset type needs a list of its own.
    std::vector<AsyncOperationHandle<std::shared_ptr<Sprite>>> sprites;
    std::vector<AsyncOperationHandle<std::shared_ptr<SkeletonAtlas>>> atlases;
    std::vector<AsyncOperationHandle<std::shared_ptr<SkeletonData>>> skeletons;
    std::vector<AsyncOperationHandle<std::shared_ptr<RuntimeAnimatorController>>> controllers;
    std::vector<AsyncOperationHandle<std::shared_ptr<AnimationClip>>> clips;
    std::vector<AsyncOperationHandle<std::shared_ptr<AudioClip>>> sounds;
    std::vector<AsyncOperationHandle<std::shared_ptr<Font>>> fonts;

    auto sprite = Load<Sprite>("ball", sprites);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetRect(), Rect(2, 0, 4, 6));
    EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0));
    EXPECT_EQ(sprite->Border(), Vector4(1, 1, 1, 1));
    EXPECT_EQ(sprite->PixelsPerUnit(), 2);
    EXPECT_EQ(sprite->Size(), Vector2(2, 3));
    ASSERT_TRUE(sprite->GetTexture());
    EXPECT_EQ(sprite->GetTexture()->Width(), 8);

    auto atlas = Load<SkeletonAtlas>("hero-atlas", atlases);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Count(), 2u);
    ASSERT_TRUE(atlas->Find("body"));
    EXPECT_EQ(atlas->Find("body")->GetRect(), Rect(4, 0, 4, 8));

    auto skeleton = Load<SkeletonData>("hero", skeletons);
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->Name(), "hero");
    EXPECT_FLOAT_EQ(skeleton->AnimationDuration("idle"), 1.5f);

    auto controller = Load<RuntimeAnimatorController>("hero-controller", controllers);
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->FindParameter("speed"));
    ASSERT_EQ(controller->AnimationClips().size(), 1u);

    auto clip = Load<AnimationClip>("grow", clips);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "grow");
    EXPECT_FLOAT_EQ(clip->Length(), 2);

    auto sound = Load<AudioClip>("pop", sounds);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Name(), "pop");
    EXPECT_EQ(sound->Samples(), 800);
    // 800 samples at 8000 per second last 0.1 seconds.
    EXPECT_FLOAT_EQ(sound->Length(), 0.1f);

    auto font = Load<Font>("round", fonts);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasGlyph(U'A'));
    EXPECT_GT(font->MeasureWidth("Ball", 16), 0);

    // The wrong type for a key fails instead of handing out something else.
    auto wrong = AssetDelivery::LoadAssetAsync<AudioClip>("ball");
    ASSERT_TRUE(StepUntil([&] { return wrong.IsDone(); }, 2'000'000));
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
    wrong.Release();

    // Seven assets loaded from the same bundle still count as one loaded bundle.
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 1);
    // Weak pointers watch the assets without keeping them alive, and are taken before the strong
    // ones are dropped below.
    std::weak_ptr<Sprite> keptSprite = sprite;
    std::weak_ptr<Texture2D> keptTexture = sprite->GetTexture();
    std::weak_ptr<AudioClip> keptSound = sound;
    // The test's own references go first; otherwise they would keep the assets alive and the
    // expired() checks at the end would fail even with the bundle gone.
    sprite.reset();
    sound.reset();
    atlas.reset();
    skeleton.reset();
    controller.reset();
    clip.reset();
    font.reset();
    auto releaseAll = [](auto& handles) {
        for (auto& h : handles) h.Release();
        handles.clear();
    };
    releaseAll(sprites);
    releaseAll(atlases);
    releaseAll(skeletons);
    releaseAll(controllers);
    releaseAll(clips);
    releaseAll(sounds);
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 1); // the font still holds it
    releaseAll(fonts);
    Step(2);
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // What the bundle made (the sprite's texture with it) is gone with the bundle.
    EXPECT_TRUE(keptSprite.expired());
    EXPECT_TRUE(keptTexture.expired());
    EXPECT_TRUE(keptSound.expired());
}

TEST_F(ModuleContentTest, PackedResourcesLoadEachTypeByPathWithItsPicturesBesideIt)
{
    auto root = dataDir / "resources";
    // Each file keeps its bundle address under the root, so the relative picture paths in the
    // documents lead to the same pictures as in the bundle.
    for (auto& e : entries) ASSERT_TRUE(Files::WriteAtomic(root / e.address, e.bytes));
    // A plain picture is a sprite of all of it; the document of the same path wins.
    ASSERT_TRUE(Files::WriteAtomic(root / "Game/ball.png", Png(4, 2)));
    Resources::SetRootPath(root);

    auto sprite = Resources::Load<Sprite>("Game/ball");
    ASSERT_TRUE(sprite);
    // This rect is the document's; the 4 by 2 picture at Game/ball.png taken whole would give (0,
    // 0, 4, 2).
    EXPECT_EQ(sprite->GetRect(), Rect(2, 0, 4, 6));
    auto whole = Resources::Load<Sprite>("Game/pics/hero");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(whole->NormalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(Resources::Load<Sprite>("Game/ball"), sprite); // the same while it lives

    // Three documents share the path Game/hero (atlas, skeleton and controller), and the requested
    // type decides which one is loaded.
    auto atlas = Resources::Load<SkeletonAtlas>("Game/hero");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Count(), 2u);
    EXPECT_TRUE(Resources::Load<SkeletonData>("Game/hero"));
    EXPECT_TRUE(Resources::Load<RuntimeAnimatorController>("Game/hero"));
    EXPECT_TRUE(Resources::Load<AnimationClip>("Game/grow"));
    EXPECT_TRUE(Resources::Load<AudioClip>("Game/pop"));
    EXPECT_TRUE(Resources::Load<Font>("Game/round"));

    // Hides the fixture's log for the rest of this test.
    LogCapture log;
    ASSERT_TRUE(Files::WriteAtomic(root / "Game/lost.sprite.json", R"({"texture": "nowhere.png"})"));
    EXPECT_FALSE(Resources::Load<Sprite>("Game/lost"));
    EXPECT_TRUE(log.Contains("nowhere.png"));
    ASSERT_TRUE(Files::WriteAtomic(root / "Game/outside.sprite.json", R"({"texture": "../../secret.png"})"));
    EXPECT_FALSE(Resources::Load<Sprite>("Game/outside"));
}

// A packed name with nothing at it is missing; one whose file cannot even be looked at (a loop of
// links here; a folder that cannot be entered alike) is unreadable, with the system's reason,
// and not taken for missing.
TEST_F(ModuleContentTest, APackedNameThatCannotBeReachedIsUnreadableNotMissing)
{
    auto root = dataDir / "resources";
    std::filesystem::create_directories(root);
    Resources::SetRootPath(root);
    std::string error;
    bool missing = false;
    EXPECT_FALSE(Resources::Load<TextAsset>("games", &error, &missing));
    EXPECT_TRUE(missing) << error;
    EXPECT_EQ(error, "no resource \"games\" in " + root.string());

    // The relative target is resolved in the link's own folder, so following the link comes back
    // to the link until the system gives up with ELOOP.
    std::filesystem::create_symlink("games.json", root / "games.json"); // leads to itself
    EXPECT_FALSE(Resources::Load<TextAsset>("games", &error, &missing));
    EXPECT_FALSE(missing);
    // The expected text takes the reason from strerror, so it follows the wording of the system
    // the test runs on.
    EXPECT_EQ(error, (root / "games.json").string() + " is unreadable (" + std::strerror(ELOOP) + ")");

    // The looping games.json is still there, so this load succeeds only if an unreadable candidate
    // does not end the search.
    ASSERT_TRUE(Files::WriteAtomic(root / "games.txt", "{}")); // a later name that can be read
    EXPECT_TRUE(Resources::Load<TextAsset>("games", &error, &missing));
    EXPECT_FALSE(missing);
}

} // namespace
} // namespace engine::test
