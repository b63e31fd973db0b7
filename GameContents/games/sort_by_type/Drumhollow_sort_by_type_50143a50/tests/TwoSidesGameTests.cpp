// The two-side game in the frame loop: eight items of two kinds in a refilling row, dragged into
// the containers of their kinds, the blocker while the row moves, the hand and one finish.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Register.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/SecondStage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/Blocker.h"
#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotGrid.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/GameTest.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace GameContents::Drumhollow_sort_by_type_50143a50::test {
namespace {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

class TwoSidesGameTest : public SortByTypeKit::testing::GameTest<Settings, SecondStage, Root> {
protected:
    TwoSidesGameTest() : GameTest(kTypePrefix, Register) {}

    void Build(bool closingClip = true, bool complements = true, int cells = 5)
    {
        settings = std::make_shared<Settings>();
        const char* kinds[] = {"apple", "carrot"};
        for (int k = 0; k < 2; ++k) {
            ItemData& d = k == 0 ? settings->item1 : settings->item2;
            d.type = kinds[k];
            d.item = Picture(kinds[k], 100);
            d.itemBg = Picture(std::string("plate_") + kinds[k], 140);
            d.bgPanel = Picture(std::string("panel_") + kinds[k], 300);
        }
        GivePlateGameClips(closingClip);
        if (complements) settings->stopComplements = {Clip("well_done", 0.4f)};

        canvas = MakeCanvas();
        MakeBlocker(canvas);

        auto* templates = MakeTemplates(canvas);
        auto* item = MakePlateItem(templates, 140, 100)->GetTransform();
        auto* hand = MakeHandOutOfTheWay(templates);

        auto* stageObj = Rect("Stage", canvas, {10, 10})->GetSceneObject();
        stage = Add<SecondStage>(stageObj, "SecondStage");
        for (int k = 0; k < 2; ++k) {
            auto* slotT = Rect("Container" + std::to_string(k + 1), canvas, {400, 400});
            slotT->SetAnchoredPosition({k == 0 ? -600.0f : 600.0f, 200});
            auto* image = slotT->GetSceneObject()->AddComponent<engine::Image>();
            auto* slot = Add<SlotView>(slotT->GetSceneObject(), "SlotView");
            slot->image = image;
            auto* gridT = Rect("Grid", slotT, {400, 400});
            auto* grid = Add<SortByTypeKit::SlotGrid>(gridT->GetSceneObject(), "SlotGrid");
            for (int c = 0; c < cells; ++c) {
                auto* cell = Rect("Cell" + std::to_string(c), gridT, {10, 10});
                cell->SetAnchoredPosition({-150.0f + 75.0f * float(c), 0});
                grid->positionsSlots.emplace_back(cell);
            }
            slot->_grid = grid;
            slots.push_back(slot);
        }
        stage->slotView1 = slots[0];
        stage->slotView2 = slots[1];
        MakeRow(canvas, -300, stage->positionsItems, stage->positionsItems2, stage->positionsItems3);
        stage->itemPool = MakePool(canvas, item->GetSceneObject());
        MakeDragLayerAndHints(hand);
        MakeEntry(true);
    }

    ItemDragView* Front() { return stage->Items().empty() ? nullptr : stage->Items()[0].Get(); }
    SlotView* ContainerOf(const ItemDragView* item) { return item && item->TextId() == "apple" ? slots[0] : slots[1]; }
    SlotView* OtherThan(const ItemDragView* item) { return ContainerOf(item) == slots[0] ? slots[1] : slots[0]; }
    std::size_t RowCount()
    {
        std::size_t n = 0;
        for (auto& ref : stage->Items()) n += bool(ref.Get());
        return n;
    }
    // Every voice shows the repeat button at its end: the start clip's, then the task's (and the
    // stage, hearing the repeat press from then on, shows it once more).
    void UntilTaskSpoken()
    {
        for (int i = 0; i < 900 && hub->Count("showRepeat") < 2; ++i) Step();
    }
    // Waits until the row has come and the task has been spoken.
    void UntilPlaying()
    {
        for (int i = 0; i < 900 && (Blocked() || hub->Count("showRepeat") < 2 || RowCount() < 3); ++i) Step();
        ASSERT_FALSE(Blocked());
        ASSERT_EQ(RowCount(), 3u);
    }
    // Drags `item` into its container and waits for its slide and the row's move (`settle` s).
    void Place(ItemDragView* item, float settle = 0.9f)
    {
        Drag(ScreenOf(item->GetTransform()), ScreenOf(ContainerOf(item)->GetTransform()));
        Run(settle);
    }
    // A drop on `slot` of the item under the pointer at `item`'s place, without moving it.
    void DropInPlace(ItemDragView* item, SlotView* slot)
    {
        engine::PointerEventData data(nullptr);
        data.pointerDrag = item->GetSceneObject();
        slot->OnDrop(data);
    }
};

// Eight items, four of each kind, in a shuffled order; each container begins with a sample; the
// row keeps three while the queue lasts, then two, then one, and the eighth placement ends the
// game with the closing voice and one finish, the blocker staying on.
TEST_F(TwoSidesGameTest, EightItemsRowLayoutsAndOneFinish)
{
    engine::Random::InitState(3);
    Build();
    Run(0.05f);
    EXPECT_TRUE(log->Contains("!!!!!!!!!!"));
    EXPECT_TRUE(Blocked()) << "blocked while the row arrives";
    UntilPlaying();
    if (HasFatalFailure()) return;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(slots[std::size_t(k)]->ItemCount(), 1u) << "the sample";
        EXPECT_EQ(slots[std::size_t(k)]->Grid()->LastFreeIndex(), 1);
    }
    // The samples are spawned first, then the row.
    EXPECT_EQ(slots[0]->Grid()->PositionsSlots()[0]->GetChild(0)->GetSceneObject()->Name(), "0");
    EXPECT_EQ(slots[1]->Grid()->PositionsSlots()[0]->GetChild(0)->GetSceneObject()->Name(), "1");
    EXPECT_EQ(Front()->GetSceneObject()->Name(), "2");
    std::map<std::string, int> kinds;
    std::vector<int> layouts;
    for (int n = 0; n < 8; ++n) {
        ItemDragView* item = Front();
        ASSERT_NE(item, nullptr) << n;
        ++kinds[item->TextId()];
        // The last one: until its slide is over and the closing voice has begun.
        Place(item, n < 7 ? 0.9f : 0.35f);
        if (n < 7) {
            EXPECT_FALSE(Blocked()) << n;
            layouts.push_back(stage->Layout());
            EXPECT_EQ(RowCount(), std::size_t(std::min(3, 7 - n))) << n;
        }
    }
    EXPECT_EQ(kinds["apple"], 4);
    EXPECT_EQ(kinds["carrot"], 4);
    EXPECT_EQ(layouts, (std::vector<int>{3, 3, 3, 3, 3, 2, 1}));
    EXPECT_EQ(slots[0]->ItemCount(), 5u);
    EXPECT_EQ(slots[1]->ItemCount(), 5u);
    EXPECT_TRUE(log->Contains("The end"));
    EXPECT_TRUE(Blocked()) << "the block stays on to the end";
    EXPECT_EQ(hub->Count("finish"), 0) << "the closing voice first";
    Run(0.6f);
    EXPECT_EQ(hub->Count("finish"), 1);
    Run(2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The draw differs from game to game: two seeds, two orders, each four of each kind.
TEST_F(TwoSidesGameTest, TheOrderOfTheItemsIsDrawn)
{
    std::vector<std::string> orders;
    for (unsigned seed : {1u, 2u}) {
        Clear({"Canvas", "Root", "EventSystem"});
        slots.clear();
        engine::Random::InitState(seed);
        Build();
        Run(0.1f);
        std::string order;
        for (auto& ref : stage->Items()) order += ref.Get() ? ref->TextId().substr(0, 1) : "-";
        order += "|" + std::to_string(stage->Queued());
        orders.push_back(order);
    }
    EXPECT_NE(orders[0], orders[1]);
}

// The plate item's drops, by where it is let go.
TEST_F(TwoSidesGameTest, DropCasesOfThePlateItem)
{
    engine::Random::InitState(4);
    Build();
    UntilPlaying();
    if (HasFatalFailure()) return;
    struct Case {
        const char* name;
        std::function<void(ItemDragView*)> act;
        bool placed;
    };
    const Case cases[] = {
        // The other kind's container: the error sound, a wobble, and back to its place.
        {"wrong container", [this](ItemDragView* i) { Drag(ScreenOf(i->GetTransform()), ScreenOf(OtherThan(i)->GetTransform())); }, false},
        // Let go over nothing: back to its place.
        {"nowhere", [this](ItemDragView* i) { Drag(ScreenOf(i->GetTransform()), {960, 700}); }, false},
        // A press that moves it less than 10 units is no drop, even over its own container.
        {"tap", [this](ItemDragView* i) {
             engine::InputSimulator::TouchDown(0, ScreenOf(i->GetTransform()));
             Step();
             DropInPlace(i, ContainerOf(i));
             engine::InputSimulator::TouchUp(0);
             Step();
         }, false},
        {"own container", [this](ItemDragView* i) { Drag(ScreenOf(i->GetTransform()), ScreenOf(ContainerOf(i)->GetTransform())); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemDragView* item = Front();
        ASSERT_NE(item, nullptr);
        const engine::Vector3 home = item->GetTransform()->Position();
        const std::size_t before = ContainerOf(item)->ItemCount();
        c.act(item);
        Run(1.3f);
        EXPECT_EQ(ContainerOf(item)->ItemCount(), before + (c.placed ? 1 : 0));
        if (c.placed) {
            EXPECT_FALSE(item->Interactable());
            EXPECT_EQ(item->GetTransform()->Parent(), ContainerOf(item)->Grid()->PositionsSlots()[before].Get());
            EXPECT_NEAR(item->GetTransform()->LocalPosition().x, 0, 0.5f);
            EXPECT_NE(Front(), item) << "the row closed up";
            // Dropped again on the container that holds it: nothing.
            DropInPlace(item, ContainerOf(item));
            EXPECT_EQ(ContainerOf(item)->ItemCount(), before + 1);
        } else {
            EXPECT_TRUE(item->Interactable());
            EXPECT_NEAR(item->GetTransform()->Position().x, home.x, 1.0f);
            EXPECT_NEAR(item->GetTransform()->Position().y, home.y, 1.0f);
            EXPECT_NEAR(item->GetTransform()->LocalRotation().EulerAngles().z, 0, 0.5f);
            EXPECT_NEAR(item->bgItem->Color().a, 1, 1e-3f) << "the plate back";
            EXPECT_EQ(Front(), item) << "the row does not change";
        }
    }
}

// A container whose grid has no free cell left takes no item: it goes back to its place (logged).
TEST_F(TwoSidesGameTest, AFullContainerSendsARightItemBack)
{
    engine::Random::InitState(8);
    Build(true, true, 1);
    UntilPlaying();
    if (HasFatalFailure()) return;
    ItemDragView* item = Front();
    const engine::Vector3 home = item->GetTransform()->Position();
    Drag(ScreenOf(item->GetTransform()), ScreenOf(ContainerOf(item)->GetTransform()));
    Run(1.3f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no free cell"));
    EXPECT_EQ(ContainerOf(item)->ItemCount(), 1u) << "only its sample";
    EXPECT_TRUE(item->Interactable());
    EXPECT_NEAR(item->GetTransform()->Position().x, home.x, 1.0f);
    EXPECT_EQ(Front(), item);
}

// While a right item slides into its cell no container takes a drop; a container destroyed
// mid-slide leaves the module's drop lock open.
TEST_F(TwoSidesGameTest, NoDropWhileOneSlidesInAndTheLockGoesWithItsContainer)
{
    engine::Random::InitState(5);
    Build();
    UntilPlaying();
    if (HasFatalFailure()) return;
    ItemDragView* first = Front();
    ItemDragView* second = stage->Items()[1].Get();
    Drag(ScreenOf(first->GetTransform()), ScreenOf(ContainerOf(first)->GetTransform()));
    auto& classWide = stage->Context().Family<SortByTypeKit::SortByTypeClassWide>();
    EXPECT_TRUE(classWide.slotBlock);
    // The second item moved away from its place and let go on its own container mid-slide.
    engine::InputSimulator::TouchDown(0, ScreenOf(second->GetTransform()));
    Step();
    engine::InputSimulator::TouchMove(0, ScreenOf(second->GetTransform()) + engine::Vector2{0, 50});
    Step();
    DropInPlace(second, ContainerOf(second));
    EXPECT_TRUE(second->Interactable()) << "not taken";
    engine::InputSimulator::TouchUp(0);
    Run(0.3f);
    EXPECT_FALSE(classWide.slotBlock) << "open again once the slide is over";
    Run(0.9f);
    Drag(ScreenOf(Front()->GetTransform()), ScreenOf(ContainerOf(Front())->GetTransform()));
    EXPECT_TRUE(classWide.slotBlock);
    engine::Object::DestroyImmediate(slots[0]->GetSceneObject());
    engine::Object::DestroyImmediate(slots[1]->GetSceneObject());
    EXPECT_FALSE(classWide.slotBlock);
    // The stage disabled: nobody hears the block any more.
    stage->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(classWide.EventBlock.IsEmpty());
}

// The hand: 8 s after the task voice from the front item to its container (the second one aimed
// a quarter of the screen further right), every 8 s; after a placement it comes 16 s after the release.
TEST_F(TwoSidesGameTest, HandAfterIdleAndSixteenSecondsAfterAPlacement)
{
    engine::Random::InitState(6);
    Build();
    UntilTaskSpoken();
    Run(7.9f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.2f);
    ASSERT_TRUE(hintC->hintObject.Get());
    auto* hand = hintC->hintObject->GetTransform();
    ItemDragView* front = Front();
    EXPECT_NEAR(hand->Position().x, front->GetTransform()->Position().x, 1.0f);
    Run(1.1f); // tap 0.5 s, then the 0.5 s move
    engine::Vector3 aim = ContainerOf(front)->GetTransform()->Position();
    if (ContainerOf(front) == slots[1]) aim.x += 1920 * 0.25f;
    ASSERT_TRUE(hintC->hintObject.Get());
    EXPECT_NEAR(hand->Position().x, aim.x, 1.0f);
    EXPECT_NEAR(hand->Position().y, aim.y, 1.0f);
    Run(7.0f);
    // A placement: the next check only clears the mark.
    Place(Front());
    Run(8.0f - 0.9f + 0.05f);
    EXPECT_FALSE(hintC->hintObject.Get()) << "8 s after the release";
    Run(7.9f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.2f);
    EXPECT_TRUE(hintC->hintObject.Get()) << "16 s after the release";
}

// A repeat press hides the button while the task is spoken again; a second press meanwhile is
// not heard; once the voice is over the button works again.
TEST_F(TwoSidesGameTest, RepeatPressWhileTheTaskIsSpokenIsNotHeard)
{
    Build();
    UntilPlaying();
    if (HasFatalFailure()) return;
    const int hidden = hub->Count("hideRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 1);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 1);
    const int shown = hub->Count("showRepeat");
    Run(0.6f);
    EXPECT_EQ(hub->Count("showRepeat"), shown + 1);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 2);
}

// The closing voice: a complement when there is no closing clip; with neither, no voice (logged)
// and still one finish.
TEST_F(TwoSidesGameTest, ClosingVoiceFallsBackToAComplementOrToNone)
{
    for (const bool complements : {true, false}) {
        SCOPED_TRACE(complements);
        Clear({"Canvas", "Root", "EventSystem"});
        slots.clear();
        hub->entries.clear();
        Build(false, complements);
        UntilPlaying();
        if (HasFatalFailure()) return;
        for (int n = 0; n < 8; ++n) {
            ItemDragView* item = Front();
            ASSERT_NE(item, nullptr);
            Place(item, n < 7 ? 0.9f : 0.35f);
        }
        if (complements) {
            auto voice = engine::SoundManager::GetUISoundAudio(settings->stopComplements[0]);
            EXPECT_TRUE(voice && voice->IsPlaying());
        } else {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no closing voice"));
        }
        Run(0.6f);
        EXPECT_EQ(hub->Count("finish"), 1);
    }
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_50143a50::test
