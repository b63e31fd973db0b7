// The cauldron's controller in the frame loop over content found by key with one shelf picture
// missing: that item stays hidden and out of play, the hint that would start on it is skipped
// (logged), and the other items still make their results.
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/GameController.h"

#include "GameContents/kits/tap_kit/tests/KitContent.h"

#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/tests/CauldronScene.h"

#include "engine/input/InputSimulator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace GameContents::OblasterCompany_alchemy_4c45ade5::test {
namespace {

using Json = nlohmann::json;

// The animation lasts one second and has item_in at 0.3 and item_out at 0.8, so one pass of
// "magic" reaches both events, in that order.
const char* kEngine = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "events": {"item_in": {}, "item_out": {}},
  "animations": {"magic": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.1, "y": 1.1}]}},
    "events": [{"name": "item_in", "time": 0.3}, {"name": "item_out", "time": 0.8}]}}})";
// The tap ends at scale 0.8 and the release starts from 0.8, so the hand does not jump when one
// follows the other.
const char* kHand = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {
  "tap": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1.6, "x": 0.8, "y": 0.8}]}}},
  "release": {"bones": {"root": {"scale": [{"time": 0, "x": 0.8, "y": 0.8}, {"time": 0.3, "x": 1, "y": 1}]}}}}})";

class CauldronControllerTest : public CauldronSceneTest {
protected:
    // The base SetUp has to run first, because the engine, the data directory and the engine view
    // used here are inherited from it. The content is registered before the controller exists, so
    // its keys can already be found when it starts.
    void SetUp() override
    {
        CauldronSceneTest::SetUp();
        auto module = engine->GetRegistry().ForModule("CauldronControllerTest");
        TapKit::RegisterKit(module);
        Install(dataDir / "content");
        Animate(engineView, kEngine);
        auto* host = engine::SceneObject::Create("GameController");
        // The host is inactive while the component is added and given its template data, so the
        // controller becomes active only once the id "cauldron" is set, the same prefix that the
        // keys in Install carry.
        host->SetActive(false);
        controller = host->AddComponent<GameController>();
        auto data = std::make_shared<GameTemplateData>();
        data->id = "cauldron";
        data->mechanics = "alchemy";
        controller->_templateData = data;
        host->SetActive(true);
    }
    void TearDown() override
    {
        // The locators are static state filled by Install; left in place, they would still answer
        // for this test's keys in the next one.
        engine::AssetDelivery::ClearResourceLocators();
        CauldronSceneTest::TearDown();
    }
    // The content of "cauldron" without its third shelf picture.
    void Install(const std::filesystem::path& dir)
    {
        TapKit::test::KeyedFiles files(dir);
        Json rigbones = Json::array();
        for (int k = 0; k < 8; ++k) {
            // For k = 1 the key is "cauldron/Rigbones/f1/Result.prefab" and the object is named
            // "Result (f1)". The test recognises the result it gets by that name, so the number
            // has to be the same in both.
            const std::string key = "cauldron/Rigbones/f" + std::to_string(k) + "/Result.prefab", name = "Result (f" + std::to_string(k) + ")";
            rigbones.push_back({{"asset", key}});
            files.Add(key, "Prefab", Json{{"name", name}, {"objects", {{{"id", "r"}, {"name", name}, {"transform", {{"type", "RectTransform"}}}}}}}.dump());
            files.Add("cauldron/Rigbones/f" + std::to_string(k) + "/sound.mp3", "AudioClip", TapKit::test::KitContent::Wav(0.2f));
            files.Add("cauldron/Rigbones/f" + std::to_string(k) + "/voice.mp3", "AudioClip", TapKit::test::KitContent::Wav(0.2f));
        }
        files.Add("cauldron/MiniGameConfig.asset", "MiniGameConfig", Json{{"type", "MiniGameConfig"}, {"fields", {{"_rigbones", rigbones}}}}.dump());
        files.Add("Common/Skeletons/hand.json", "SkeletonData", kHand);
        files.Add("Common/Cursor.prefab", "Prefab",
                  Json{{"name", "Cursor"},
                       {"objects", {{{"id", "c"}, {"name", "Cursor"}, {"transform", {{"type", "RectTransform"}}},
                                     {"components", {{{"type", "SkeletonGraphic"},
                                                      {"fields", {{"skeletonDataAsset", {{"asset", "Common/Skeletons/hand.json"}}}, {"raycastTarget", false}}}}}}}}}}
                      .dump());
        files.Add("Common/CommonData.asset", "CommonData",
                  Json{{"type", "CommonData"}, {"fields", {{"_cursor", {{"asset", "Common/Cursor.prefab"}}}}}}.dump());
        // The keys come from the loader itself, so the pictures match what it will ask for.
        // Leaving out right1.png is the one gap, and the test sees it as item 2.
        for (const auto& key : TapKit::Loader::ItemSpriteKeys("cauldron"))
            if (key != "cauldron/Textures/right1.png") files.Add(key, "Sprite", TapKit::test::KitContent::Png(40, 40));
        files.Add("cauldron/Audio/intro.mp3", "AudioClip", TapKit::test::KitContent::Wav(0.5f));
        ASSERT_TRUE(files.Register("cauldron-controller"));
    }
    void Drag(engine::Vector3 from, engine::Vector3 to)
    {
        // Press, move and release each get their own step, so the input is seen as three separate
        // states and not as one that has already ended. Only x and y of the positions are used.
        engine::InputSimulator::TouchDown(0, {from.x, from.y});
        Step();
        engine::InputSimulator::TouchMove(0, {to.x, to.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    GameController* controller = nullptr;
};

TEST_F(CauldronControllerTest, AnItemWithoutItsPictureStaysOutOfPlay)
{
    ASSERT_TRUE(StepUntil([&] { return controller->Started(); }, 200));
    EXPECT_TRUE(log->Contains("item 2 has no picture; it is left out"));
    EXPECT_EQ(controller->Items().size(), 5u);
    // ItemAt goes by shelf number and not by place among the five items left: 2 gives null, while
    // 0 and 3 still give their own items.
    EXPECT_EQ(controller->ItemAt(2), nullptr);
    auto* hidden = controller->GetShelf()->View()->GetTransform()->Find("Item2");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
    Step(40);
    auto* engineEntity = controller->GetEngine();
    Drag(controller->ItemAt(0)->Position(), engineEntity->LeftSlot());
    // The hint and the result below both need a filled left slot, so the test stops here if the
    // first drag failed.
    ASSERT_TRUE(engineEntity->HasLeftItem());
    // The hint from the first right item: it is missing, so none is shown.
    ASSERT_TRUE(StepUntil([&] { return log->Contains("no item to show the hint on"); }, 700));
    ASSERT_NE(controller->GetHint(), nullptr);
    EXPECT_FALSE(controller->GetHint()->IsShown());
    Step(20);
    // Item 3 is the right item after the missing one, so with item 0 on the left it makes f1. The
    // "(Clone)" in the expected name shows that the result is an instance of the prefab.
    Drag(controller->ItemAt(3)->Position(), engineEntity->RightSlot());
    ASSERT_TRUE(StepUntil([&] { return engineEntity->Result() != nullptr; }, 60));
    EXPECT_EQ(engineEntity->Result()->Name(), "Result (f1)(Clone)");
    // The result appears while the cauldron is still acting, so the count is read only after the
    // action has ended.
    ASSERT_TRUE(StepUntil([&] { return !engineEntity->IsActing(); }, 120));
    EXPECT_EQ(engineEntity->Results(), 1);
}

} // namespace
} // namespace GameContents::OblasterCompany_alchemy_4c45ade5::test
