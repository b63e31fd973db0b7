// The sort-by-amount kit's pieces and its first type's game on a scene made in code on an
// overlay canvas (world units are screen pixels); touches by the input simulator.
#include "GameContents/kits/sort_by_amount_kit/tests/AmountTest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace GameContents::SortByAmountKit::test {
namespace {

// The game's key is the name of the folder two above the scene file. Its type joins the pieces
// between underscores and leaves out the last: a_b_c gives ab, and Sport, with one piece, gives an
// empty type.
TEST(SceneKeysTest, TheFolderTwoLevelsUpNamesTheGameAndItsType)
{
    struct Case {
        std::string path, gameType, localPath;
    };
    const std::string root = "Root/";
    const Case cases[] = {
        {"Assets/sort_by_amount_type1/Scenes/Main.kern", "sortbyamount", "Root/sort_by_amount_type1"},
        {"Assets/Sport/Scenes/Main.kern", "", "Root/Sport"},
        {"a_b_c/Scenes/Main.kern", "ab", "Root/a_b_c"},
    };
    for (const Case& c : cases) {
        const auto keys = TapKit::Loader::KeysFromScenePath(c.path, root);
        EXPECT_EQ(keys.gameType, c.gameType) << c.path;
        EXPECT_EQ(keys.localPath, c.localPath) << c.path;
        EXPECT_EQ(keys.commonPath, "Root/Common") << c.path;
    }
    EXPECT_EQ(TapKit::Loader::KeysFromScenePath("Main.kern", root).localPath, "") << "too short a path gives no keys";
}

// Case counts: "Sport" is not "sport" and comes out as Food.
TEST(AmountDataTest, TheThemeIsReadByExactSpelling)
{
    EXPECT_EQ(MiniGameData::TypeOf("sport"), MiniGameData::Type::Sport);
    EXPECT_EQ(MiniGameData::TypeOf("Sport"), MiniGameData::Type::Food);
    EXPECT_EQ(MiniGameData::TypeOf("vegetables"), MiniGameData::Type::Vegetables);
    EXPECT_EQ(MiniGameData::TypeOf("toys"), MiniGameData::Type::Toys);
}

class AmountGameTest : public AmountTest {
protected:
    AmountGameTest() : AmountTest(11) {}

    // The pictures share one 100 × 100 texture and differ only by name, so an item's width is 100
    // before scaling.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name)
    {
        static auto texture = std::make_shared<engine::Texture2D>(100, 100);
        auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 100));
        sprite->SetName(name);
        return sprite;
    }
    // Boxes at x 400, 960, 1520 (y 700); items along y 250; intro 1 s, tasks 1 s. The sport
    // form hangs its items in a masked holder and brings no intro.
    void MakeScene(int items = 3, const GameProfile* profile = nullptr)
    {
        auto* canvas = MakeCanvas("CanvasSortByAmountType1");
        auto* boxes = Rect("Boxes", canvas, {960, 540});
        for (int i = 0; i < 3; ++i) {
            auto* box = Rect("Box" + std::to_string(i), boxes, {400.0f + 560 * i, 700}, {200, 200});
            Rect("Picture", box, {400.0f + 560 * i, 700})->GetSceneObject()->AddComponent<engine::Image>();
            // Both number images are made whichever profile is used, so one scene serves the first
            // type and the sport form.
            Rect("Number", box, {400.0f + 560 * i, 700})->GetSceneObject()->AddComponent<engine::Image>();
            Rect("SportNumber", box, {400.0f + 560 * i, 700})->GetSceneObject()->AddComponent<engine::Image>();
        }
        auto* holder = Rect("Holder", canvas, {960, 250}, {1800, 300});
        holder->GetSceneObject()->AddComponent<engine::Image>();
        // With a profile the items hang two levels below the holder, as Item::SetHolderClips
        // climbs from view to layer to holder.
        auto* itemLayer = Rect(profile ? "SportItems" : "Items", profile ? holder : canvas, {960, 540});
        for (int i = 0; i < items; ++i)
            Rect("Item" + std::to_string(i), itemLayer, {600.0f + 300 * i, 250})->GetSceneObject()->AddComponent<engine::Image>();
        auto* blinds = Rect("Blinds", canvas, {960, 540}, {1920, 1080})->GetSceneObject();
        // The blinds cover the whole screen above the items, so they must let rays through or no
        // touch would reach an item.
        blinds->AddComponent<engine::Image>()->SetRaycastTarget(false);

        auto common = std::make_shared<CommonData>();
        common->_putInSound = Clip("put", 0.2f);
        auto config = std::make_shared<MiniGameConfig>();
        config->_numbers = {Picture("1"), Picture("2"), Picture("3")};
        config->_items = {NumSprites{{Picture("carrot"), Picture("tomato"), Picture("pepper")}}};
        // Voices are short and of known length, because tests count steps against the 1 s task.
        for (int i = 0; i < 3; ++i)
            config->_itData.push_back({Clip("task" + std::to_string(i), 1.0f), Clip("compliment" + std::to_string(i), 0.5f)});
        auto* obj = engine::SceneObject::Create("Game");
        // Asleep while its fields are filled, so that the controller wakes with its data and
        // sounds in place.
        obj->SetActive(false);
        controller = obj->AddComponent<GameController>();
        controller->profile = profile;
        if (profile) controller->_itemsContainer = itemLayer;
        controller->_commomData = common;
        controller->_miniConfig = config;
        if (!profile) controller->_introSound = Clip("intro", 1.0f);
        controller->_endSound = Clip("end", 1.0f);
        obj->SetActive(true);
    }

    engine::Vector2 At(const std::string& name)
    {
        auto p = engine::SceneObject::Find(name)->GetTransform()->Position();
        return {p.x, p.y};
    }
    // Until the task voice of the running iteration has been spoken.
    void WaitForItems()
    {
        // Waits until the row's last item is shown and has stopped acting. The 600 steps are a
        // bound, so a game that never shows its items fails the test instead of hanging it.
        for (int i = 0; i < 600 && !(controller->Items().size() > 0 && controller->Items().back()->View()->ActiveSelf() &&
                                    !controller->Items().back()->IsActing());
             ++i)
            Step();
        Step(30);
    }

};

TEST_F(AmountGameTest, TheNearestBoxWinsAndTheEarlierOfEquallyNearOnes)
{
    MakeScene();
    Step();
    Item& item = *controller->Items()[0];
    struct Case {
        engine::Vector3 at;
        int box;
    };
    // The last two points lie halfway between boxes: 680 is 280 from both 400 and 960, and 1240 is
    // 280 from both 960 and 1520, so the earlier box must win.
    const Case cases[] = {{{400, 700, 0}, 0}, {{1500, 650, 0}, 2}, {{680, 700, 0}, 0}, {{1240, 700, 0}, 1}};
    for (const Case& c : cases) {
        item.View()->GetTransform()->SetPosition(c.at);
        EXPECT_EQ(controller->NearestBox(item), controller->Boxes()[size_t(c.box)]) << c.at.x;
    }
}

TEST_F(AmountGameTest, ThreeIterationsEndInOneFinishBehindTheBlinds)
{
    MakeScene();
    std::vector<std::vector<engine::Vector3>> places;
    for (int it = 0; it < 3; ++it) {
        WaitForItems();
        ASSERT_EQ(controller->CurrentIteration(), it);
        std::vector<engine::Vector3> at;
        // Places are stored by the box's type, not by its position in a list, so that the same box
        // is compared later.
        for (int t = 0; t < 3; ++t) at.push_back(BoxOfType(t)->Position());
        places.push_back(at);
        // A dropped item leaves the row once it is in its box, so the front is the next one to
        // take; the 50 steps cover the 0.6 s put-in.
        while (!controller->Items().empty()) {
            Item* item = controller->Items().front();
            const auto p = item->Position();
            // Type 0 is the right box in all three iterations of the first type.
            const auto b = BoxOfType(0)->Position();
            Drag({p.x, p.y}, {b.x, b.y});
            Step(50);
        }
    }
    Step(240);
    EXPECT_EQ(log->Count("[Next Iteration]"), 3);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("[GameOver]"), 1);
    for (int it = 1; it < 3; ++it)
        for (int t = 0; t < 3; ++t)
            EXPECT_NE(places[size_t(it)][size_t(t)], places[size_t(it - 1)][size_t(t)]) << "every box leaves its place";
    // Waits on past the end to catch a second finish.
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(AmountGameTest, AFarDropFliesHomeAndAWrongBoxSwaysBack)
{
    MakeScene();
    WaitForItems();
    Item* item = controller->Items()[0];
    const auto home = item->StaticPosition();
    // Ends at y 410, still 290 short of the boxes' centres at 700.
    Drag({home.x, home.y}, {home.x, home.y + 160});
    Step(40);
    EXPECT_NEAR(item->Position().y, home.y, 1.0f) << "dropped away from every box, it flies home";
    // The items here want type 0, so the box of type 1 refuses them.
    const auto wrong = BoxOfType(1)->Position();
    Drag({home.x, home.y}, {wrong.x, wrong.y});
    // Longer than the first wait, as the sway plays before the 0.5 s flight home.
    Step(90);
    EXPECT_NEAR(item->Position().x, home.x, 1.0f);
    EXPECT_EQ(controller->Items().size(), 3u) << "a wrong box keeps the item in play";
}

TEST_F(AmountGameTest, TheFirstTypeLogsEachDropAndTheSportVariantDoesNot)
{
    for (const GameProfile* profile : {static_cast<const GameProfile*>(nullptr), &SportProfile()}) {
        MakeScene(3, profile);
        WaitForItems();
        // The log goes on across both rounds, so only the difference counts.
        const int before = log->Count("Drop");
        Item* item = controller->Items()[0];
        const auto home = item->StaticPosition();
        Drag({home.x, home.y}, {home.x, home.y + 160});
        Step(40);
        EXPECT_EQ(log->Count("Drop") - before, profile ? 0 : 1) << (profile ? "sport" : "type one");
        // The first scene has to go, since objects are found by name and the next round builds the
        // same names again.
        engine::Object::Destroy(controller->GetSceneObject());
        engine::Object::Destroy(engine::SceneObject::Find("CanvasSortByAmountType1"));
        Step();
    }
}

TEST_F(AmountGameTest, AnItemGoingIntoItsBoxCannotBePickedAgain)
{
    MakeScene(3);
    WaitForItems();
    Item* item = controller->Items()[0];
    const auto b = BoxOfType(0)->Position();
    Drag({item->Position().x, item->Position().y}, {b.x, b.y});
    ASSERT_TRUE(item->IsActing());
    // A second press where the item now flies: it is not picked, however near.
    const auto p = item->Position();
    EXPECT_NE(controller->Input()->PickItem({p.x, p.y, 0}), item);
    // The second drag ends at the right box too, so an item wrongly taken again would be counted
    // there.
    Drag({p.x, p.y}, {b.x, b.y});
    Step(60);
    EXPECT_EQ(controller->Items().size(), 2u) << "the item is counted once";
    EXPECT_EQ(log->Count("[Next Iteration]"), 0);
}

TEST_F(AmountGameTest, TheRepeatPressSpeaksTheTaskAgain)
{
    MakeScene();
    WaitForItems();
    EXPECT_EQ(hub->Count("showRepeat") > 0, true);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    // One showMegafone belongs to the task itself, the second to the repeat.
    EXPECT_GE(hub->Count("showMegafone"), 2) << "the repeat press speaks the task again";
}

TEST_F(AmountGameTest, UnloadingMidGameLeavesNoListener)
{
    MakeScene();
    WaitForItems();
    engine::Object::Destroy(controller->GetSceneObject());
    Step();
    // A listener left behind would be called here, after its controller is gone.
    GameEventManager::TriggerButtonRepetitionClick();
    Step(600);
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(AmountGameTest, WithoutAnIntroTheFirstTaskIsSpokenBeforeTheItemsPopUp)
{
    MakeScene(3, &SportProfile());
    // Stops at the first step that speaks the task, so the steps below count from its start.
    for (int i = 0; i < 300 && hub->Count("showMegafone") == 0; ++i) Step();
    ASSERT_EQ(hub->Count("showMegafone"), 1);
    EXPECT_FALSE(controller->Items()[0]->View()->ActiveSelf()) << "the task first";
    // 30 steps fall inside the 1 s task voice; 40 more, 70 in all, pass its end and the items
    // appear.
    Step(30);
    EXPECT_FALSE(controller->Items()[0]->View()->ActiveSelf()) << "the items wait for the task's end";
    Step(40);
    EXPECT_TRUE(controller->Items()[0]->View()->ActiveSelf());
}

TEST_F(AmountGameTest, AConfigurationThatFailsToLoadIsLoggedWithItsKeyAndTheLoaderWaits)
{
    GameTemplateData data;
    data.id = "absent_game";
    data.mechanics = "sort_by_amount";
    ContentLoader loader(data);
    int completions = 0;
    loader.OnComplete.Add([&] { ++completions; });
    // Nothing can be loaded under this id, so both loads fail within these steps.
    Step(30);
    EXPECT_TRUE(log->Contains("Game Type: sort_by_amount : absent_game"));
    EXPECT_TRUE(log->Contains("\"absent_game/MiniGameConfig.asset\" did not load"));
    EXPECT_TRUE(log->Contains("\"Common/CommonData.asset\" did not load"));
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(loader.Completed());
    // Failed loads keep their handles, one for the game's configuration and one for the common
    // data, until Dispose.
    EXPECT_EQ(loader.HandleCount(), 2);
    loader.Dispose();
    EXPECT_EQ(loader.HandleCount(), 0) << "every handle is released";
}

TEST_F(AmountGameTest, TheBlindsDarkenThenClearAndCallOnlyTheListenersOfTheirStart)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Blinds");
    obj->AddComponent<engine::Canvas>();
    obj->AddComponent<engine::Image>();
    auto* blinds = obj->AddComponent<TapKit::UIController>();
    std::vector<std::string> order;
    std::function<void()> late = [&] { order.push_back("late"); };
    // Filled inside OnShow, because the blinds begin to clear afterwards and a later look would
    // find them lighter.
    float darkness = 0;
    blinds->OnShow.Add([&] {
        order.push_back("show");
        darkness = blinds->Blinds()->Color().a;
    });
    blinds->OnHide.Add([&] {
        order.push_back("hide");
    });
    blinds->ShowBlinds();
    // Half of the run: 0.4 s to darken, with two steps to spare; the same again below to clear.
    Step(Frames(0.4f) + 2);
    EXPECT_EQ(order, (std::vector<std::string>{"show"}));
    EXPECT_NEAR(darkness, 1.0f, 0.01f) << "dark when OnShow comes";
    blinds->OnHide.Add(late); // added during the clearing: not called by it
    Step(Frames(0.4f) + 2);
    // The missing "late" shows that the clearing calls the listeners it had when it began.
    EXPECT_EQ(order, (std::vector<std::string>{"show", "hide"}));
    EXPECT_NEAR(blinds->Blinds()->Color().a, 0.0f, 0.05f);
}

TEST(FreshOrderTest, AShuffleTakesAnOrderNotUsedBeforeWithinItsTries)
{
    engine::Random::InitState(3);
    // Five of the six orders are used, which leaves only {2, 1, 0}; twenty rounds make a lucky
    // draw unlikely to pass.
    const std::vector<std::vector<int>> five = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(FreshOrder({0, 1, 2}, five), (std::vector<int>{2, 1, 0}));
    const std::vector<std::vector<int>> all = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // With all six used no fresh order exists, so only the size can be checked.
    const auto taken = FreshOrder({0, 1, 2}, all);
    EXPECT_EQ(taken.size(), 3u) << "after the tries the last draw is taken";
}

TEST_F(AmountGameTest, SportTurnsAskForTheirOwnBoxInOrdersThatNeverRepeat)
{
    MakeScene(3, &SportProfile());
    std::vector<int> types;
    for (int turn = 0; turn < 6; ++turn) {
        WaitForItems();
        ASSERT_EQ(controller->IterationsCount(), turn);
        // Sport asks for a different type from one turn to the next, so the right box is looked up
        // from the item and not taken as type 0.
        const int type = controller->Items().front()->Type();
        types.push_back(type);
        while (!controller->Items().empty()) {
            Item* item = controller->Items().front();
            const auto p = item->Position();
            const auto b = BoxOfType(type)->Position();
            Drag({p.x, p.y}, {b.x, b.y});
            Step(50);
        }
    }
    Step(240);
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 1, 2, 1}));
    EXPECT_EQ(hub->Count("finish"), 1);
    auto orders = controller->UsedCombinations();
    // Three boxes have 3! = 6 orders, so six turns without a repeat use up all of them.
    ASSERT_EQ(orders.size(), 6u);
    // Sorting puts equal orders side by side; std::unique then returns end() only when there are
    // none.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(std::unique(orders.begin(), orders.end()), orders.end()) << "no order twice in a game";
}

TEST_F(AmountGameTest, SportPicksOnlyAnItemUnderTheFingerAndItsHintStopsOnATouch)
{
    MakeScene(3, &SportProfile());
    WaitForItems();
    Item* item = controller->Items()[0];
    const auto p = item->Position();
    EXPECT_NEAR(InputController::WorldWidth(*item->View()), 150.0f, 1.0f) << "its picture's width at 1.5";
    // The picture is 100 wide and shown at 1.5, so the reach is 150: 20 away is inside it, 400 is
    // outside.
    EXPECT_EQ(controller->Input()->PickItem({p.x + 20, p.y, 0}), item);
    EXPECT_EQ(controller->Input()->PickItem({p.x, p.y + 400, 0}), nullptr) << "farther than its width";
    EXPECT_NEAR(item->View()->GetTransform()->LocalScale().x, 1.5f, 0.01f);
}

} // namespace
} // namespace GameContents::SortByAmountKit::test
