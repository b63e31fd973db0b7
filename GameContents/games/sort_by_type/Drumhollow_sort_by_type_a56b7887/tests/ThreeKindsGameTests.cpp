// The three-kind game in the frame loop: six items of three kinds through a refilling row, each
// jumping into the next free cell of its kind's slot while input is blocked, the hand and one finish.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Register.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/SecondStage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/puzzle_kit/SafeAreaCanvasHelper.h"
#include "GameContents/kits/sort_by_type_kit/Blocker.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotGrid.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/GameTest.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace GameContents::Drumhollow_sort_by_type_a56b7887::test {
namespace {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

class ThreeKindsGameTest : public SortByTypeKit::testing::GameTest<Settings, SecondStage, Root> {
protected:
    ThreeKindsGameTest() : GameTest(kTypePrefix, Register) {}

    void Build(bool stopClip = true, int cells = 3)
    {
        settings = std::make_shared<Settings>();
        const char* kinds[] = {"ball", "bear", "car"};
        for (int k = 0; k < 3; ++k) {
            ItemData& d = k == 0 ? settings->item1 : k == 1 ? settings->item2 : settings->item3;
            d.type = kinds[k];
            d.item = Picture(kinds[k], 100);
            d.itemBg = Picture(std::string("plate_") + kinds[k], 130);
            d.scale = k == 2 ? 0.5f : 1.0f;
            d.offsetY = 10.0f * float(k + 1);
        }
        GivePlateGameClips(stopClip);
        settings->compliments = {Clip("great", 0.4f)};

        canvas = MakeCanvas();
        MakeBlocker(canvas);

        auto* templates = MakeTemplates(canvas);
        auto* item = MakePlateItem(templates, 130, 100)->GetTransform();
        auto* hand = MakeHandOutOfTheWay(templates);

        auto* stageObj = Rect("Stage", canvas, {10, 10})->GetSceneObject();
        stage = Add<SecondStage>(stageObj, "SecondStage");
        for (int k = 0; k < 3; ++k) {
            auto* slotT = Rect("Slot" + std::to_string(k + 1), canvas, {400, 400});
            slotT->SetAnchoredPosition({-600.0f + 600.0f * float(k), 200});
            slotT->GetSceneObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.5f});
            auto* slot = Add<SlotView>(slotT->GetSceneObject(), "SlotView");
            auto* gridT = Rect("Grid", slotT, {400, 400});
            auto* grid = Add<SortByTypeKit::SlotGrid>(gridT->GetSceneObject(), "SlotGrid");
            grid->hasShadow = true;
            for (int c = 0; c < cells; ++c) {
                auto* cell = Rect("Cell" + std::to_string(c), gridT, {120, 120});
                cell->SetAnchoredPosition({-130.0f + 130.0f * float(c), 0});
                auto* shadow = cell->GetSceneObject()->AddComponent<engine::Image>();
                shadow->SetColor({0, 0, 0, 0});
                shadow->SetRaycastTarget(false);
                grid->positionsSlots.emplace_back(cell);
            }
            slot->_grid = grid;
            slots.push_back(slot);
        }
        stage->slotView1 = slots[0];
        stage->slotView2 = slots[1];
        stage->slotView3 = slots[2];
        MakeRow(canvas, -300, stage->positionsItems, stage->positionsItems2, stage->positionsItems3);
        stage->itemPool = MakePool(canvas, item->GetSceneObject());
        MakeDragLayerAndHints(hand);
        MakeEntry();
    }

    ItemDragView* At(int i) { return stage->Items()[std::size_t(i)].Get(); }
    SlotView* SlotOf(const ItemDragView* item)
    {
        for (auto* s : slots)
            if (s->TextId() == item->TextId()) return s;
        return nullptr;
    }
    SlotView* OtherThan(const ItemDragView* item) { return SlotOf(item) == slots[0] ? slots[1] : slots[0]; }
    int RowCount()
    {
        int n = 0;
        for (auto& ref : stage->Items()) n += bool(ref.Get());
        return n;
    }
    void UntilPlaying()
    {
        for (int i = 0; i < 900 && (Blocked() || hub->Count("showRepeat") == 0 || RowCount() < 3); ++i) Step();
        ASSERT_FALSE(Blocked());
        ASSERT_EQ(RowCount(), 3);
    }
    // Drags `item` over its slot (it is taken there) and lets go; waits for the jump and the row.
    void Take(ItemDragView* item, float settle = 1.1f)
    {
        Drag(ScreenOf(item->GetTransform()), ScreenOf(SlotOf(item)->GetTransform()));
        Run(settle);
    }
};

// Two items of each kind, six in all: the fourth to sixth rise after the first three takes into
// the last place of the three-item layout (the front item's take moves the others forward, the
// last one's leaves them); then two, then one; the sixth take ends the stage with the closing
// clip, the blocker on, and one finish. Each slot ends with its sample and two items.
TEST_F(ThreeKindsGameTest, TheRefillOrderAndOneFinish)
{
    engine::Random::InitState(11);
    Build();
    UntilPlaying();
    if (HasFatalFailure()) return;
    std::map<std::string, int> kinds;
    // The front of three.
    ItemDragView* second = At(1);
    ItemDragView* third = At(2);
    ++kinds[At(0)->TextId()];
    Take(At(0));
    EXPECT_EQ(At(0), second);
    EXPECT_EQ(At(1), third);
    ASSERT_NE(At(2), nullptr);
    EXPECT_EQ(At(2)->GetTransform()->Parent(), stage->positionsItems[2].Get()) << "the new one in the last place";
    EXPECT_EQ(stage->Layout(), 3);
    // The last of three.
    ItemDragView* first = At(0);
    second = At(1);
    ++kinds[At(2)->TextId()];
    Take(At(2));
    EXPECT_EQ(At(0), first);
    EXPECT_EQ(At(1), second);
    ASSERT_NE(At(2), nullptr);
    EXPECT_EQ(stage->Layout(), 3);
    EXPECT_EQ(stage->Queued(), 1u);
    std::vector<int> layouts;
    for (int n = 2; n < 6; ++n) {
        ++kinds[At(0)->TextId()];
        Take(At(0), n < 5 ? 1.1f : 0.5f);
        if (n < 5) {
            layouts.push_back(stage->Layout());
            EXPECT_FALSE(Blocked());
        }
    }
    EXPECT_EQ(layouts, (std::vector<int>{3, 2, 1}));
    for (const char* kind : {"ball", "bear", "car"}) EXPECT_EQ(kinds[kind], 2) << kind;
    for (auto* slot : slots) EXPECT_EQ(slot->ItemCount(), 3u) << "the sample and two items";
    EXPECT_TRUE(Blocked()) << "the last take's block stays on";
    EXPECT_EQ(hub->Count("finish"), 0);
    Run(0.6f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(stage->HintLoopRunning()) << "the hint ends with the stage";
    Run(2);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(Blocked());
}

// The jumping item's drops, by where it is dragged and let go.
TEST_F(ThreeKindsGameTest, DropCasesOfTheJumpingItem)
{
    engine::Random::InitState(12);
    Build();
    UntilPlaying();
    if (HasFatalFailure()) return;
    struct Case {
        const char* name;
        bool toOwnSlot, toOtherSlot;
    };
    for (const Case& c : {Case{"other slot", false, true}, Case{"nowhere", false, false}, Case{"own slot", true, false}}) {
        SCOPED_TRACE(c.name);
        ItemDragView* item = At(0);
        ASSERT_NE(item, nullptr);
        SlotView* own = SlotOf(item);
        const engine::Vector3 home = item->GetTransform()->Position();
        const int cell = own->Grid()->LastFreeIndex();
        const engine::Vector2 to = c.toOwnSlot ? ScreenOf(own->GetTransform()) : c.toOtherSlot ? ScreenOf(OtherThan(item)->GetTransform())
                                                                                              : engine::Vector2{60, 400};
        Drag(ScreenOf(item->GetTransform()), to, false);
        EXPECT_EQ(item->DragedOverSlot(), c.toOwnSlot) << "taken while the finger still moves";
        if (c.toOwnSlot) {
            EXPECT_FALSE(item->Interactable());
            Step();
            EXPECT_TRUE(Blocked()) << "input blocked while it jumps";
        }
        engine::InputSimulator::TouchUp(0);
        Step();
        Run(c.toOwnSlot ? 0.5f : 1.2f);
        if (c.toOwnSlot) {
            auto* target = own->Grid()->PositionsSlots()[std::size_t(cell)].Get();
            EXPECT_EQ(item->GetTransform()->Parent(), target) << "in the next free cell";
            EXPECT_NEAR(item->GetTransform()->LocalPosition().y, item->TextId() == "ball" ? 10 : item->TextId() == "bear" ? 20 : 30, 0.5f);
            EXPECT_NEAR(item->GetTransform()->LocalPosition().x, 0, 0.5f);
            Run(0.1f);
            EXPECT_NEAR(item->bgItem->Color().a, 0, 1e-3f) << "the plate fades once it has landed";
        } else {
            EXPECT_TRUE(item->Interactable());
            EXPECT_NEAR(item->GetTransform()->Position().x, home.x, 1.0f);
            EXPECT_NEAR(item->GetTransform()->Position().y, home.y, 1.0f);
            EXPECT_NEAR(item->bgItem->Color().a, 1, 1e-3f);
            EXPECT_EQ(At(0), item) << "the row is not rearranged";
            // After a rejection it stays lifted until its next press; a plain return ends under its place.
            if (!c.toOtherSlot) { EXPECT_EQ(item->GetTransform()->Parent(), stage->positionsItems[0].Get()); }
        }
        Run(0.6f);
    }
    // A tap on a sample changes nothing.
    auto* sample = slots[0]->Grid()->PositionsSlots()[0]->GetChild(0);
    const engine::Vector3 at = sample->Position();
    Tap(ScreenOf(sample));
    Run(0.6f);
    EXPECT_EQ(sample->Position(), at);
    EXPECT_EQ(sample->Parent(), slots[0]->Grid()->PositionsSlots()[0].Get());
}

// The item's press sound is "onTouch" in this game's scenes.
TEST_F(ThreeKindsGameTest, ScenesSetThePressSoundAsOnTouch)
{
    ItemDragView* item = ItemFromDocument(R"("onTouch": "press")");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->getItemClip) << "a scene's press sound is heard";
    EXPECT_EQ(item->getItemClip->Name(), "press");
}

// Each taken cell's shadow fades in over 0.3 s, the sample's first; a slot with no free cell
// takes nothing (logged) and the item goes back.
TEST_F(ThreeKindsGameTest, ShadowsAndAFullSlot)
{
    engine::Random::InitState(13);
    Build(true, 1);
    UntilPlaying();
    if (HasFatalFailure()) return;
    for (auto* slot : slots) {
        auto* shadow = slot->Grid()->PositionsSlots()[0]->GetSceneObject()->GetComponent<engine::Image>();
        EXPECT_NEAR(shadow->Color().a, 1, 1e-3f);
    }
    ItemDragView* item = At(0);
    const engine::Vector3 home = item->GetTransform()->Position();
    Drag(ScreenOf(item->GetTransform()), ScreenOf(SlotOf(item)->GetTransform()));
    EXPECT_FALSE(item->DragedOverSlot()) << "a full slot takes nothing as it is passed over";
    Run(1.2f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no free cell"));
    EXPECT_TRUE(item->Interactable());
    EXPECT_NEAR(item->GetTransform()->Position().x, home.x, 1.0f);
    EXPECT_EQ(SlotOf(item)->ItemCount(), 1u);
}

// The hand: every 8 s from the front item to the slot of its kind, also while an item is held;
// the tick after a take is skipped.
TEST_F(ThreeKindsGameTest, HandEveryEightSecondsFromTheFrontItem)
{
    engine::Random::InitState(14);
    Build();
    for (int i = 0; i < 900 && hub->Count("showRepeat") == 0; ++i) Step();
    Run(7.9f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.2f);
    ASSERT_TRUE(hintC->hintObject.Get());
    ItemDragView* front = At(0);
    auto* hand = hintC->hintObject->GetTransform();
    EXPECT_NEAR(hand->Position().x, front->GetTransform()->Position().x, 1.0f);
    Run(1.05f); // tap 0.5 s, then the move while it releases
    EXPECT_NEAR(hand->Position().x, SlotOf(front)->GetTransform()->Position().x, 1.0f);
    // Held across the next tick: the hand still comes.
    Run(5.5f);
    engine::InputSimulator::TouchDown(0, ScreenOf(At(1)->GetTransform()));
    Step();
    engine::InputSimulator::TouchMove(0, ScreenOf(At(1)->GetTransform()) + engine::Vector2{0, 40});
    Run(1.5f);
    EXPECT_TRUE(hintC->hintObject.Get()) << "a press does not stop the loop";
    engine::InputSimulator::TouchUp(0);
    Run(1.0f);
    // A take: the next tick only clears the mark.
    Run(4.0f);
    Take(At(0));
    for (int i = 0; i < Frames(8.0f) && !hintC->hintObject.Get(); ++i) Step();
    EXPECT_FALSE(hintC->hintObject.Get()) << "the tick after the take is skipped";
}

// The repeat press speaks the task again; without a closing clip a compliment is spoken.
TEST_F(ThreeKindsGameTest, RepeatAndAComplementAtTheEnd)
{
    engine::Random::InitState(15);
    Build(false);
    UntilPlaying();
    if (HasFatalFailure()) return;
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    auto task = engine::SoundManager::GetUISoundAudio(settings->taskClip);
    EXPECT_TRUE(task && task->IsPlaying());
    Run(0.6f);
    for (int n = 0; n < 6; ++n) {
        ASSERT_NE(At(0), nullptr) << n;
        Take(At(0), n < 5 ? 1.1f : 0.5f);
    }
    auto voice = engine::SoundManager::GetUISoundAudio(settings->compliments[0]);
    EXPECT_TRUE(voice && voice->IsPlaying());
    Run(0.5f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The module's safe-area helper moves only its own lower-left anchor, to the safe area's right edge.
TEST_F(ThreeKindsGameTest, TheSafeAreaHelperFollowsTheRightEdge)
{
    auto* canvasT = MakeCanvas();
    auto* panel = Rect("Panel", canvasT, {300, 300});
    auto* child = Rect("Child", panel, {10, 10});
    child->SetAnchorMin({0.2f, 0.2f});
    engine::Screen::SetSafeArea({0, 0, 1728, 1080});
    Add<PuzzleKit::SafeAreaCanvasHelper>(panel->GetSceneObject(), "SafeAreaCanvasHelper");
    Step();
    EXPECT_NEAR(panel->AnchorMin().x, 0.9f, 1e-4f);
    EXPECT_NEAR(child->AnchorMin().x, 0.2f, 1e-4f) << "its children stay";
    engine::Screen::SetSafeArea({0, 0, 1920, 1080});
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_a56b7887::test
