#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Transform.h"
#include "engine/image/ImageDecoder.h"
#include "engine/net/AssetBundle.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/BundledContent.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/HeldPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

namespace engine::test {
namespace {

// A picture of its own size and colour, as a PNG file's bytes.
std::string PngOf(int width, int height, Color color)
{
    Texture2D texture(width, height, TextureFormat::RGBA32, false);
    texture.Fill(color);
    auto bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// A picture's prefab: its body and lines on one picture, its ground on another, a note beside.
const char* kCatBlueprint = R"({"name": "cat", "objects": [
    {"id": "root", "name": "cat", "components": []},
    {"id": "body", "name": "body", "parent": "root", "components": [
        {"type": "SpriteRenderer", "fields": {"_sprite": {"asset": "cat.png"}, "_sortingOrder": -30}}]},
    {"id": "lines", "name": "lines", "parent": "body", "components": [
        {"type": "SpriteRenderer", "fields": {"_sprite": {"asset": "cat.png"}}}]},
    {"id": "ground", "name": "ground", "parent": "root", "components": [
        {"type": "SpriteRenderer", "fields": {"_sprite": {"asset": "ground.png"}}}]}]})";

const std::type_index kPictureType = typeid(Sprite);

class PicturesAheadTest : public EngineTest {
protected:
    // The engine with its renderer's types, and a bundle holding two pictures and a broken one.
    BundledContent Pictures(const std::string& bundle)
    {
        EngineTest::SetUp();
        RegisterRender(engine->GetRegistry());
        BundledContent content(dataDir / "content" / bundle);
        content.Add("cat.png", "Sprite", "Game/cat.png", PngOf(64, 32, Color(1, 0, 0, 1)));
        content.Add("ground.png", "Sprite", "Game/ground.png", PngOf(16, 8, Color(0, 1, 0, 1)));
        content.Add("broken.png", "Sprite", "Game/broken.png", "not a picture");
        return content;
    }
    // Frames with the worker pool held: the end-of-frame wait for the pool is off meanwhile.
    void StepHeld(int frames)
    {
        const bool settle = settleWritesEachFrame;
        settleWritesEachFrame = false;
        Step(frames);
        settleWritesEachFrame = settle;
    }
};

class PreloadTexturesTest : public PicturesAheadTest {
protected:
    void SetUp() override
    {
        BundledContent content = Pictures("pictures.bundle");
        content.Add("notes", "TextAsset", "Game/notes.txt", "hello");
        content.Add("cat", "Prefab", "Game/cat.prefab.json", kCatBlueprint);
        ASSERT_TRUE(content.Register("pictures"));
        prefab = AssetDelivery::LoadAssetAsync<Prefab>("cat");
        ASSERT_TRUE(StepUntil([&] { return prefab.IsDone(); }));
        ASSERT_EQ(prefab.Status(), AsyncOperationStatus::Succeeded) << prefab.OperationException();
        bundle = AssetBundle::FindLoaded("pictures.bundle");
        ASSERT_TRUE(bundle);
    }
    void TearDown() override
    {
        bundle.reset();
        if (prefab.IsValid()) prefab.Release();
        EngineTest::TearDown();
    }
    bool Kept(const std::string& entry) const { return bundle->HasLoadedAssetOfType(kPictureType, entry); }

    AsyncOperationHandle<std::shared_ptr<Prefab>> prefab;
    std::shared_ptr<AssetBundle> bundle;
};

TEST_F(PreloadTexturesTest, APrefabsAssetKeysAreTheAssetsItsFieldsName)
{
    EXPECT_EQ(prefab.Result()->AssetKeys(), (std::vector<std::string>{"cat.png", "ground.png"}))
        << "each key once, in document order";
    auto nested = Prefab::Parse(R"({"objects": [{"name": "a", "transform": {"fields": {"_icon": {"asset": "icon.png"}}},
        "components": [{"type": "X", "fields": {"_name": "plain.png", "_list": [{"asset": "one"}, {"inner": {"asset": "two"}}],
        "_odd": {"asset": "three", "more": 1}}}]}]})");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->AssetKeys(), (std::vector<std::string>{"icon.png", "one", "two"}))
        << "plain strings and objects that are more than an asset's key name no asset";
}

// The pictures are decoded on the workers only: with the pool held, frames go on and nothing is
// decoded; once it is free the pictures arrive in the bundle's keeping, and the prefab's
// instance takes them from there.
TEST_F(PreloadTexturesTest, PicturesAreDecodedOnTheWorkersAndKeptForThePrefabsInstance)
{
    auto& pool = engine->Service<WorkerPool>();
    AsyncOperationHandleVoid preload;
    {
        HeldPool held(pool);
        preload = AssetDelivery::PreloadTexturesAsync(*prefab.Result());
        StepHeld(30);
        EXPECT_FALSE(preload.IsDone()) << "the preload waits for the workers frame by frame";
        EXPECT_FALSE(Kept("Game/cat.png")) << "no decoding on the frame thread";
        EXPECT_FALSE(Kept("Game/ground.png"));
    }
    ASSERT_TRUE(StepUntil([&] { return preload.IsDone(); }, 10));
    EXPECT_EQ(preload.Status(), AsyncOperationStatus::Succeeded) << preload.OperationException();
    ASSERT_TRUE(Kept("Game/cat.png"));
    ASSERT_TRUE(Kept("Game/ground.png"));
    auto cat = std::static_pointer_cast<Sprite>(AssetDelivery::LoadAssetNow(kPictureType, "cat.png"));
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->GetTexture()->Width(), 64);
    EXPECT_EQ(cat->GetTexture()->Height(), 32);
    EXPECT_EQ(Color32(cat->GetTexture()->GetPixel(3, 3)), Color32(255, 0, 0, 255));

    auto* instance = prefab.Result()->Instantiate();
    ASSERT_TRUE(instance);
    auto* body = instance->GetTransform()->GetChild(0);
    EXPECT_EQ(body->GetSceneObject()->GetComponent<SpriteRenderer>()->GetSprite(), cat) << "the kept picture is placed";
    EXPECT_EQ(body->GetChild(0)->GetSceneObject()->GetComponent<SpriteRenderer>()->GetSprite(), cat);
    auto ground = instance->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->GetTexture()->Width(), 16);
    preload.Release();
}

// The bundles are half of a preload's way: with them down and its pictures still to decode on the
// workers, its progress stays short of the end; the last picture decoded and kept ends it.
TEST_F(PreloadTexturesTest, ProgressStaysShortOfTheEndUntilTheLastPictureIsKept)
{
    auto& pool = engine->Service<WorkerPool>();
    AsyncOperationHandleVoid preload;
    {
        HeldPool held(pool);
        preload = AssetDelivery::PreloadTexturesAsync(*prefab.Result());
        StepHeld(5);
        ASSERT_FALSE(preload.IsDone());
        ASSERT_FALSE(Kept("Game/cat.png") || Kept("Game/ground.png"));
        EXPECT_GT(preload.PercentComplete(), 0.0f) << "its bundles are down";
        EXPECT_LT(preload.PercentComplete(), 1.0f) << "its pictures are still decoding";
    }
    ASSERT_TRUE(StepUntil([&] { return preload.IsDone(); }, 10));
    EXPECT_TRUE(Kept("Game/cat.png") && Kept("Game/ground.png"));
    EXPECT_EQ(preload.PercentComplete(), 1.0f);
    preload.Release();
}

// The hand-over is the frame thread's: a picture that a load on the frame thread decoded while
// the workers were busy stays the one kept, and the workers' copy is dropped.
TEST_F(PreloadTexturesTest, APictureLoadedMeanwhileStaysTheOneKept)
{
    auto& pool = engine->Service<WorkerPool>();
    std::shared_ptr<void> early;
    AsyncOperationHandleVoid preload;
    {
        HeldPool held(pool);
        preload = AssetDelivery::PreloadTexturesAsync(*prefab.Result());
        StepHeld(3);
        early = AssetDelivery::LoadAssetNow(kPictureType, "cat.png");
        ASSERT_TRUE(early);
        EXPECT_TRUE(Kept("Game/cat.png"));
    }
    ASSERT_TRUE(StepUntil([&] { return preload.IsDone(); }, 10));
    EXPECT_EQ(AssetDelivery::LoadAssetNow(kPictureType, "cat.png"), early);
    EXPECT_TRUE(Kept("Game/ground.png"));
    preload.Release();
}

// A preload let go before its pictures arrive keeps none of them and gives its bundles back.
TEST_F(PreloadTexturesTest, AReleasedPreloadKeepsNothingAndGivesItsBundlesBack)
{
    auto& pool = engine->Service<WorkerPool>();
    {
        HeldPool held(pool);
        auto preload = AssetDelivery::PreloadTexturesAsync(*prefab.Result());
        StepHeld(3);
        preload.Release();
    }
    Step(5);
    EXPECT_FALSE(Kept("Game/cat.png"));
    EXPECT_FALSE(Kept("Game/ground.png"));
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 1) << "the prefab's handle holds the bundle still";
    prefab.Release();
    Step();
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
}

// What is no picture, does not decode or is named by no catalog is left to its own load.
TEST_F(PreloadTexturesTest, WhatIsNoPictureOrDoesNotDecodeIsLeftToItsLoad)
{
    auto preload = AssetDelivery::PreloadTexturesAsync({"notes", "broken.png", "missing.png", "ground.png"}, "mixed");
    ASSERT_TRUE(StepUntil([&] { return preload.IsDone(); }, 10));
    EXPECT_EQ(preload.Status(), AsyncOperationStatus::Succeeded) << preload.OperationException();
    EXPECT_TRUE(Kept("Game/ground.png"));
    EXPECT_FALSE(Kept("Game/broken.png"));
    EXPECT_FALSE(bundle->HasLoadedAssetOfType(typeid(TextAsset), "Game/notes.txt"));
    std::string why;
    EXPECT_FALSE(AssetDelivery::LoadAssetNow(kPictureType, "broken.png", &why));
    EXPECT_NE(why.find("cannot be used"), std::string::npos) << why;
    preload.Release();
}

// ---- a scene's pictures, made on the workers before its build

std::string SpritesScene(const std::vector<std::pair<std::string, std::string>>& spriteObjects)
{
    std::string objects;
    for (auto& [name, picture] : spriteObjects)
        objects += std::string(objects.empty() ? "" : ",") + R"({"id": ")" + name + R"(", "name": ")" + name +
                   R"(", "components": [{"type": "SpriteRenderer", "fields": {"_sprite": {"asset": ")" + picture +
                   R"("}}}]})";
    return R"({"name": "level", "objects": [)" + objects + "]}";
}

class SceneTexturesAheadTest : public PicturesAheadTest {
protected:
    void SetUp() override
    {
        BundledContent content = Pictures("level.bundle");
        content.Add("level", "Scene", "Game/level.scene.json", SpritesScene({{"cat", "cat.png"}, {"ground", "ground.png"}}));
        content.Add("plain", "Scene", "Game/plain.scene.json", R"({"name": "plain", "objects": [{"name": "cat"}]})");
        content.Add("faulty", "Scene", "Game/faulty.scene.json", SpritesScene({{"cat", "cat.png"}, {"bad", "broken.png"}}));
        ASSERT_TRUE(content.Register("level"));
    }
    static bool Kept(const std::string& entry)
    {
        auto bundle = AssetBundle::FindLoaded("level.bundle");
        return bundle && bundle->HasLoadedAssetOfType(typeid(Sprite), entry);
    }
    // The scene's load stepped 30 frames with the workers held; `meanwhile` looks at it before
    // they are let go.
    AsyncOperationHandle<SceneInstance> LoadWithTheWorkersHeld(
        const std::string& key, const std::function<void(AsyncOperationHandle<SceneInstance>&)>& meanwhile = {})
    {
        HeldPool held(engine->Service<WorkerPool>());
        auto handle = AssetDelivery::LoadSceneAsync(key, LoadSceneMode::Single);
        StepHeld(30);
        if (meanwhile) meanwhile(handle);
        return handle;
    }
    // Frames from the load's call to the frame whose end built it.
    int FramesToBuild(const std::string& key)
    {
        auto handle = AssetDelivery::LoadSceneAsync(key, LoadSceneMode::Single);
        int frames = 0;
        while (!SceneObject::Find("cat") && frames < 100) {
            Step();
            ++frames;
        }
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); }, 10));
        handle.Release();
        Step(2);
        return frames;
    }
};

// The scene's pictures are made on the workers: with them held, frames go on, nothing is decoded
// on the frame thread and the scene is not built; once they are free it is, with the pictures.
TEST_F(SceneTexturesAheadTest, ASceneIsBuiltOnceTheWorkersHaveMadeItsPictures)
{
    auto handle = LoadWithTheWorkersHeld("level", [](AsyncOperationHandle<SceneInstance>& loading) {
        EXPECT_FALSE(SceneObject::Find("cat")) << "the build waits for the pictures";
        EXPECT_FALSE(loading.IsDone());
        EXPECT_FALSE(Kept("Game/cat.png") || Kept("Game/ground.png")) << "no decoding on the frame thread";
    });
    ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }, 10));
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
    auto* cat = SceneObject::Find("cat");
    ASSERT_TRUE(cat);
    auto sprite = cat->GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(sprite && sprite->GetTexture());
    EXPECT_EQ(sprite->GetTexture()->Width(), 64);
    EXPECT_EQ(sprite->GetTexture()->Height(), 32);
    EXPECT_EQ(Color32(sprite->GetTexture()->GetPixel(3, 3)), Color32(255, 0, 0, 255));
    auto ground = SceneObject::Find("ground")->GetComponent<SpriteRenderer>()->GetSprite();
    ASSERT_TRUE(ground);
    EXPECT_EQ(Color32(ground->GetTexture()->GetPixel(1, 1)), Color32(0, 255, 0, 255));
    EXPECT_TRUE(Kept("Game/cat.png")) << "kept by the bundle as a load keeps it";

    // A texture made ahead serves one load: the picture loaded as a texture of its own now is
    // not the sprite's, as before.
    auto texture = std::static_pointer_cast<Texture2D>(AssetDelivery::LoadAssetNow(typeid(Texture2D), "cat.png"));
    ASSERT_TRUE(texture);
    EXPECT_NE(texture, sprite->GetTexture());
    EXPECT_EQ(texture->Width(), 64);
    handle.Release();
}

// While each frame waits for the workers (as the tests and an unpaced run do), a scene with
// pictures is built in the same frame as one without: the fixtures' frames do not move.
TEST_F(SceneTexturesAheadTest, AsFramesWaitForTheWorkersAScenesPicturesAddNoFrame)
{
    const int plain = FramesToBuild("plain");
    EXPECT_GT(plain, 0);
    EXPECT_EQ(FramesToBuild("level"), plain);
}

// A picture that does not decode is left to the build, which fails the scene with its reason.
TEST_F(SceneTexturesAheadTest, APictureThatDoesNotDecodeFailsTheBuildAsBefore)
{
    auto handle = AssetDelivery::LoadSceneAsync("faulty", LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }, 20));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(handle.OperationException().find("broken.png"), std::string::npos) << handle.OperationException();
    EXPECT_FALSE(SceneObject::Find("cat")) << "a scene that failed to build is taken away";
    handle.Release();
}

// The build takes the textures the workers made: the frame thread decodes none of those pictures
// again. Decoding is refused once the workers are done, and the scene is still built with them.
TEST_F(SceneTexturesAheadTest, TheBuildDecodesNoPictureTheWorkersMade)
{
    auto handle = LoadWithTheWorkersHeld("level");
    engine->Service<WorkerPool>().WaitIdle();
    ASSERT_FALSE(SceneObject::Find("cat")) << "built after the workers made the pictures";
    const ImageLimits limits = ImageDecoder::GetLimits();
    ImageDecoder::SetLimits({1, 1}); // from here on every picture is refused
    const bool done = StepUntil([&] { return handle.IsDone(); }, 10);
    ImageDecoder::SetLimits(limits);
    ASSERT_TRUE(done);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
    for (const auto& [name, width] : {std::pair<std::string, int>{"cat", 64}, {"ground", 16}}) {
        auto* object = SceneObject::Find(name);
        ASSERT_TRUE(object) << name;
        auto sprite = object->GetComponent<SpriteRenderer>()->GetSprite();
        ASSERT_TRUE(sprite && sprite->GetTexture()) << name;
        EXPECT_EQ(sprite->GetTexture()->Width(), width) << name;
    }
    EXPECT_FALSE(log->Contains("is not a picture"));
    handle.Release();
}

} // namespace
} // namespace engine::test
