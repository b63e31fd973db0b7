// The boxes game in the frame loop: a big and a small box made from templates under the parent of
// the screen's shape, the round's pictures on the laid-out side panel, pictures dragged by
// simulated touches, the hub recorded.
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameController.h"
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/RandomQueue.h"
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/Register.h"

#include "GameContents/kits/drag_place_kit/tests/PlacingSceneTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6::test {
namespace {

using DragPlaceKit::RightPanel;

class BoxesTest : public DragPlaceKit::test::PlacingSceneTest {
protected:
    void SetUp() override
    {
        PlacingSceneTest::SetUp();
        dunnawaycompany_sort_by_size_412a11c6::Register(engine->GetRegistry());
    }
    // A box of `size`: a body with the arrival and resting points, the place for bodies and the
    // lid (turned and off its closed place until it closes).
    std::shared_ptr<engine::Prefab> BoxTemplate(Size size, const std::string& name, engine::Vector2 extent)
    {
        auto* rect = Rect(name, nullptr, {0, 0}, extent);
        auto* box = rect->GetSceneObject()->AddComponent<Box>();
        box->_size = size;
        auto* body = Rect("Content", rect, {0, 0}, extent);
        body->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        box->_content = body;
        box->_itemParent = Rect("Items", body, {0, 0}, extent);
        box->_from = Rect("From", body, {0, extent.y * 0.7f});
        box->_to = Rect("To", body, {0, -extent.y * 0.1f});
        auto* lid = Rect("Cap", body, {60, extent.y * 0.8f}, {extent.x, 20});
        lid->SetLocalEulerAngles({0, 0, 30});
        box->_cap = lid->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        box->_capClosed = Rect("CapClosed", body, {0, extent.y * 0.5f});
        auto prefab = engine::Prefab::FromObject(rect->GetSceneObject());
        engine::Object::Destroy(rect->GetSceneObject());
        return prefab;
    }
    // A picture of `size`: a root cell with its alpha group and a body with the picture.
    std::shared_ptr<engine::Prefab> ItemTemplate(Size size)
    {
        auto* rect = Rect("Item", nullptr, {0, 0}, {100, 100});
        auto* obj = rect->GetSceneObject();
        auto* group = obj->AddComponent<engine::CanvasGroup>();
        auto* item = obj->AddComponent<DraggableItem>();
        auto* body = Rect("Body", rect, {0, 0}, {90, 90});
        item->_image = body->GetSceneObject()->AddComponent<engine::Image>();
        item->_content = body;
        item->_canvasGroup = group;
        item->_size = size;
        auto prefab = engine::Prefab::FromObject(obj);
        engine::Object::Destroy(obj);
        return prefab;
    }
    // The scene, asleep until Begin(): the rounds' picture sizes, the two boxes' parents and the
    // laid-out panel at the right.
    void Build(std::vector<std::vector<Size>> rounds, bool boxes = true)
    {
        auto* root = canvas->GetTransform();
        settings = std::make_shared<GameSettings>();
        settings->_commonSettings = CommonClips();
        settings->_intro = Clip("intro", 0.5f);
        settings->_tasks = {Clip("task0", 0.4f), Clip("task1", 0.4f)};
        settings->_outro = Clip("outro", 1.0f);
        if (boxes)
            settings->_boxesBlueprints = {BoxTemplate(Size::Big, "Box_Big", {260, 200}),
                                          BoxTemplate(Size::Small, "Box_Small", {180, 140})};
        settings->_itemsBlueprints = {ItemTemplate(Size::Big), ItemTemplate(Size::Small)};
        int n = 0;
        for (const auto& sizes : rounds) {
            Round round;
            for (Size size : sizes) round.roundSets.push_back({size, Picture("pic" + std::to_string(n++))});
            settings->_rounds.push_back(round);
        }
        Step();
        auto* controllerObj = engine::SceneObject::Create("Game");
        controllerObj->SetActive(false);
        game = controllerObj->AddComponent<GameController>();
        game->_settings = settings;
        game->_canvas = root;
        auto* boxesRow = Rect("Boxes", root, {-120, 120}, {600, 250});
        Row(boxesRow->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>(), 40);
        game->_slotsParent = boxesRow;
        auto* boxes4x3 = Rect("Boxes4x3", root, {-120, 140}, {600, 250});
        Row(boxes4x3->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>(), 20);
        game->_slotsParent4x3 = boxes4x3;
        auto* panelRect = Rect("Panel", root, {380, -60}, {200, 600});
        auto* panel = panelRect->GetSceneObject()->AddComponent<RightPanel>();
        panel->_panel = panelRect;
        panel->_itemsParent = panelRect;
        panel->_layoutGroup = panelRect->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
        Row(panel->_layoutGroup.Get(), 10);
        panel->_sizeFitter = panelRect->GetSceneObject()->AddComponent<engine::ContentSizeFitter>();
        panel->EnableLayoutGroup(false);
        game->_rightPanel = panel;
    }
    // Children keep their sizes and sit side by side about the middle.
    static void Row(engine::HorizontalOrVerticalLayoutGroup* group, float spacing)
    {
        group->SetSpacing(spacing);
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        group->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    }
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Step();
    }
    bool Playable() const { return PlacingSceneTest::Playable(game); }
    void UntilPlayable(int frames = 600) { ASSERT_TRUE(StepUntil([&] { return Playable(); }, frames)); }
    Box* BoxOf(Size size) const
    {
        for (const auto& box : game->Slots())
            if (box && box->GetSize() == size) return box.Get();
        return nullptr;
    }
    DraggableItem* Unplaced(Size size) const
    {
        for (const auto& card : game->PanelItems())
            if (auto* item = dynamic_cast<DraggableItem*>(card.Get()); item && !item->IsLocked() && item->GetSize() == size)
                return item;
        return nullptr;
    }
    DraggableItem* AnyUnplaced() const
    {
        for (Size size : {Size::Big, Size::Small})
            if (auto* item = Unplaced(size)) return item;
        return nullptr;
    }
    // Every picture into its box, one after another, each landing before the next.
    void PlaceAll()
    {
        while (auto* item = AnyUnplaced()) {
            DragTo(item, BoxOf(item->GetSize()));
            ASSERT_TRUE(item->IsLocked()) << item->GetSceneObject()->Name();
            Step(62);
        }
    }
    // The round's unplaced pictures put over their boxes and let go in one frame.
    void DropAllAtOnce()
    {
        std::vector<DraggableItem*> items;
        for (const auto& card : game->PanelItems())
            if (auto* item = dynamic_cast<DraggableItem*>(card.Get()); item && !item->IsLocked()) items.push_back(item);
        for (auto* item : items) item->Content()->SetPosition(BoxOf(item->GetSize())->GetTransform()->Position());
        for (auto* item : items) item->OnEndTouch.Raise(item);
        Step();
        for (auto* item : items) EXPECT_TRUE(item->IsLocked()) << item->GetSceneObject()->Name();
    }

    std::shared_ptr<GameSettings> settings;
    GameController* game = nullptr;
};

// Three rounds: the pictures take the first round's drag only once the introduction has been
// spoken and the task begun; a right drop lands above its box, sinks in and the lid closes; the
// repeat button speaks the first task in every round; between rounds the compliment, the boxes
// shrinking, new boxes; no compliment after the last, one finish, then the applause.
TEST_F(BoxesTest, ThreeRoundsOfPicturesIntoTheirBoxesToOneFinish)
{
    engine::Random::InitState(3);
    engine::Screen::SetResolution(1920, 1080);
    Build({{Size::Big, Size::Small}, {Size::Small, Size::Big, Size::Small}, {Size::Big, Size::Small}});
    Begin();
    ASSERT_TRUE(StepUntil([&] { return SoundPlaying(settings->_intro); }, 200));
    const int introAt = engine::Time::FrameCount();
    EXPECT_EQ(game->Slots().size(), 2u);
    for (const auto& box : game->Slots()) EXPECT_EQ(box->GetTransform()->Parent(), game->_slotsParent.Get());
    EXPECT_FALSE(Playable()) << "not while the introduction is spoken";
    UntilPlayable();
    EXPECT_NEAR(engine::Time::FrameCount() - introAt, 30, 2) << "after the introduction's length";
    EXPECT_TRUE(SoundPlaying(settings->_tasks[0]));
    for (const auto& card : game->PanelItems()) {
        EXPECT_NEAR(card->Content()->LocalScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(card->_canvasGroup->Alpha(), 1.0f, 1e-3f);
    }

    auto* big = Unplaced(Size::Big);
    auto* box = BoxOf(Size::Big);
    const auto cell = big->GetTransform()->Position();
    DragTo(big, box);
    ASSERT_TRUE(big->IsLocked());
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_rightSfx));
    Step(29);
    EXPECT_NEAR((big->Content()->Position() - box->From()->Position()).Magnitude(), 0.0f, 0.02f) << "above the box";
    EXPECT_NE(big->Content()->Parent(), box->ItemParent());
    Step(2);
    EXPECT_EQ(big->Content()->Parent(), box->ItemParent()) << "then inside it";
    Step(31);
    EXPECT_NEAR((big->Content()->Position() - box->To()->Position()).Magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(big->GetTransform()->Position(), cell) << "the cell stays on the panel";
    Step(46);
    auto* cap = box->_cap.Get();
    EXPECT_NEAR(cap->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR((cap->GetTransform()->Position() - box->_capClosed->Position()).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(cap->GetTransform()->LocalEulerAngles().z, 0.0f, 0.05f);
    EXPECT_EQ(game->FinishedDrops(), 1);

    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(SoundPlaying(settings->_tasks[0]));
    Step(30);
    PlaceAll();
    EXPECT_TRUE(game->IsWinAnimated());
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_compliments[0]));
    const int hiddenAt = int(hub->Events().size());
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 1; }, 200));
    for (int i = hiddenAt; i < int(hub->Events().size()); ++i)
        EXPECT_NE(hub->Events()[std::size_t(i)], "showRepeat") << "hidden until the next round";
    UntilPlayable();
    EXPECT_FALSE(SoundPlaying(settings->_intro));
    EXPECT_EQ(game->PanelItems().size(), 3u);
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(SoundPlaying(settings->_tasks[0])) << "the first task in every round";
    EXPECT_FALSE(SoundPlaying(settings->_tasks[1]));
    Step(30);
    // A second picture into the small box closes its lid again: it stays closed.
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 2; }, 200));
    UntilPlayable();
    PlaceAll();
    EXPECT_FALSE(SoundPlaying(settings->_commonSettings->_compliments[0])) << "no compliment after the last round";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 200));
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_applause));
    Step(200);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(SoundPlaying(settings->_outro)) << "the closing voice is not spoken";
}

// The drops, one table: beside every box (home, silent), on the other box (the wrong sound, the
// wide shake and home), on its own box (placed).
TEST_F(BoxesTest, ADropMissesShakesOnTheWrongBoxOrLands)
{
    engine::Random::InitState(5);
    Build({{Size::Small, Size::Big}});
    Begin();
    UntilPlayable();
    Step(30);
    auto* small = Unplaced(Size::Small);
    struct Case {
        const char* what;
        engine::Vector2 to;
        bool wrong, placed;
    };
    const std::vector<Case> cases = {
        {"beside every box", {60, 60}, false, false},
        {"on the big box", ScreenOf(BoxOf(Size::Big)), true, false},
        {"on its own box", ScreenOf(BoxOf(Size::Small)), false, true},
    };
    for (const Case& k : cases) {
        engine::SoundManager::StopAllSounds();
        DragTo(small, k.to);
        EXPECT_EQ(small->IsLocked(), k.placed) << k.what;
        EXPECT_EQ(SoundPlaying(settings->_commonSettings->_wrongSfx), k.wrong) << k.what;
        if (k.wrong) {
            Step(9);
            EXPECT_NEAR(small->Content()->LocalEulerAngles().z, 20.0f, 0.6f) << k.what;
            EXPECT_FALSE(small->IsInteractable()) << k.what << ": held while it shakes";
            Step(22);
        }
        Step(32);
        if (!k.placed) {
            EXPECT_NEAR(small->Content()->LocalPosition().Magnitude(), 0.0f, 1e-3f) << k.what << ": back in its cell";
            EXPECT_NEAR(small->Content()->LocalEulerAngles().z, 0.0f, 0.05f) << k.what;
            EXPECT_TRUE(small->IsInteractable()) << k.what;
        }
    }
    Step(40);
    EXPECT_EQ(game->FinishedDrops(), 3) << "every finished drop counts";
}

// Bursts: all of a round's pictures let go in one frame end the round once, one round on, in a
// middle round (after its compliment) and in the last (one finish); a round of one picture ends
// too.
TEST_F(BoxesTest, ABurstOfDropsEndsTheRoundOnceAndAOnePictureRoundEnds)
{
    engine::Random::InitState(13);
    Build({{Size::Big, Size::Small, Size::Small, Size::Big}, {Size::Small},
           {Size::Big, Size::Small, Size::Big, Size::Small}});
    Begin();
    UntilPlayable();
    DropAllAtOnce();
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 1; }, 300));
    UntilPlayable(300);
    EXPECT_EQ(game->Round(), 1) << "one round on, not two";
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 2; }, 300)) << "the one-picture round ended";
    UntilPlayable(300);
    // A miss first, then the burst.
    DragTo(AnyUnplaced(), engine::Vector2{60, 60});
    Step(40);
    DropAllAtOnce();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300));
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(game->Round(), 3);
}

// The screen's shape: about 4:3 either way round puts the boxes under their 4:3 parent and
// widens the panel to 623; a wide screen uses the other parent and keeps the panel's width.
TEST_F(BoxesTest, AFourByThreeScreenTakesItsOwnBoxesParentAndPanelWidth)
{
    struct Case {
        int w, h;
        bool ipad;
    };
    for (const Case& k : {Case{2048, 1536, true}, Case{1536, 2048, true}, Case{1920, 1080, false}}) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        engine::Screen::SetResolution(k.w, k.h);
        Build({{Size::Big, Size::Small}});
        Begin();
        ASSERT_TRUE(StepUntil([&] { return game->PanelItems().size() == 2; }, 300));
        Step(3);
        for (const auto& box : game->Slots())
            EXPECT_EQ(box->GetTransform()->Parent(), k.ipad ? game->_slotsParent4x3.Get() : game->_slotsParent.Get());
        EXPECT_EQ(static_cast<engine::RectTransform*>(game->_rightPanel->_panel.Get())->SizeDelta().x == 623.0f, k.ipad);
        // The layout was frozen once it had placed the cells.
        EXPECT_FALSE(game->_rightPanel->_layoutGroup->Enabled());
        const auto first = game->PanelItems()[0]->GetTransform()->LocalPosition();
        const auto second = game->PanelItems()[1]->GetTransform()->LocalPosition();
        EXPECT_NEAR((first - second).Magnitude(), 110.0f, 0.5f) << "each picture in a cell of its own";
        engine::Object::Destroy(game->GetSceneObject());
        Step();
    }
}

// The hand: 8 s after the pictures can be taken it taps at an unplaced picture's cell and glides
// to the box of its size; never at a placed picture.
TEST_F(BoxesTest, TheHandPointsFromAnUnplacedPictureToItsBox)
{
    engine::Random::InitState(7);
    Build({{Size::Big, Size::Small}});
    Begin();
    UntilPlayable();
    const int start = engine::Time::FrameCount();
    auto* hand = ArmedHand(game);
    ASSERT_TRUE(hand);
    ASSERT_TRUE(StepUntil([&] { return hand->IsShown(); }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - start, 8 * 60, 3);
    DragTo(Unplaced(Size::Big), BoxOf(Size::Big));
    Step(80);
    ASSERT_TRUE(StepUntil([&] { return !hand->IsShown(); }, 400));
    auto* small = Unplaced(Size::Small);
    for (int show = 0; show < 3; ++show) {
        ASSERT_TRUE(StepUntil([&] { return hand->IsShown(); }, 700));
        Step();
        EXPECT_LT((hand->Cursor()->GetTransform()->Position() - small->GetTransform()->Position()).Magnitude(), 1e-3f)
            << "at the unplaced picture";
        ASSERT_TRUE(StepUntil([&] { return !hand->IsShown(); }, 400));
    }
}

// Data limits: a picture whose size has no box is logged and left out, and its round still ends;
// a game without boxes says so and does not start.
TEST_F(BoxesTest, APictureWithoutABoxIsLeftOutAndAGameWithoutBoxesDoesNotStart)
{
    engine::Random::InitState(9);
    Build({{Size::Big, Size::Small}});
    settings->_boxesBlueprints.pop_back();
    Begin();
    UntilPlayable();
    EXPECT_TRUE(log->Contains("of size 1; the picture is left out"));
    EXPECT_EQ(game->PanelItems().size(), 1u);
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300));
    engine::Object::Destroy(game->GetSceneObject());
    Step();

    log->Clear();
    Build({{Size::Big}}, false);
    Begin();
    Step(200);
    EXPECT_TRUE(log->Contains("the boxes game has no boxes"));
    EXPECT_TRUE(game->PanelItems().empty());
}

// The queue: n elements once each in n dequeues, the list keeps its order, an empty queue gives
// a default element with a log line.
TEST_F(BoxesTest, TheQueueGivesEveryElementOnceAndLeavesTheListAlone)
{
    engine::Random::InitState(21);
    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7};
    RandomQueue<int> queue(list);
    EXPECT_EQ(queue.AmountOnCreate(), 7);
    std::multiset<int> seen;
    std::vector<int> order;
    for (int i = 0; i < queue.AmountOnCreate(); ++i) order.push_back(queue.Dequeue());
    seen.insert(order.begin(), order.end());
    EXPECT_EQ(seen, std::multiset<int>(list.begin(), list.end()));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(queue.Dequeue(), 0);
    EXPECT_TRUE(log->Contains("dequeued when empty"));
}

} // namespace
} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6::test
