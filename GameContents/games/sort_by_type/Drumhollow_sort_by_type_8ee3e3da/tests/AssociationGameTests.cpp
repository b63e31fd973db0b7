// The association game in the frame loop: rounds of one slot and three cards judged at their
// release, the words of touched cards, the timed hand that repeats, and the closing and finish.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Register.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/SecondStage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/GameTest.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/audio/Audio.h"
#include "engine/render/RenderHooks.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da::test {
namespace {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

class AssociationGameTest : public SortByTypeKit::testing::GameTest<Settings, SecondStage, Root> {
protected:
    AssociationGameTest() : GameTest(kTypePrefix, Register) {}

    void Build(int entries = 3, bool withStopClip = true)
    {
        settings = std::make_shared<Settings>();
        const char* kinds[] = {"dog", "cat", "rabbit", "cow"};
        for (int i = 0; i < entries; ++i) {
            ItemData d;
            d.type = kinds[i];
            d.item = Picture(std::string(kinds[i]) + "_card");
            d.associated = Picture(std::string(kinds[i]) + "_food", 160);
            d.word = Clip(std::string("word_") + kinds[i], 0.6f);
            d.wordAssociated = Clip(std::string("food_") + kinds[i], 0.6f);
            d.intro = Clip("intro", 0.5f);
            d.task = Clip("task", 0.5f);
            d.outro = Clip("outro", 0.5f);
            settings->items.push_back(d);
        }
        settings->successAudio = Clip("right", 0.2f);
        settings->errorAudio = Clip("wrong", 0.2f);
        settings->startClip = Clip("start", 0.5f);
        if (withStopClip) settings->stopClip = Clip("stop", 0.5f);
        settings->compliments = {Clip("well_done", 0.4f)};
        settings->cardShelf = Picture("shelf", 200);

        const auto [card, hand] = MakeCanvasWithCardTemplates(false);

        auto* slotT = Rect("Slot", canvas, {300, 300});
        slotT->SetAnchoredPosition({0, 254});
        slotT->GetSceneObject()->AddComponent<engine::Image>();
        slot = Add<SlotView>(slotT->GetSceneObject(), "SlotView");
        auto* shelf = Rect("Shelf", slotT, {300, 300});
        slot->slotBg = shelf->GetSceneObject()->AddComponent<engine::Image>();
        shelf->GetSceneObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
        auto* picture = Rect("Picture", slotT, {120, 120});
        slot->slot = picture->GetSceneObject()->AddComponent<engine::Image>();
        picture->GetSceneObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
        slot->itemSlot = Rect("Seat", slotT, {10, 10});
        slotT->GetSceneObject()->SetActive(false);

        auto* poolT = Rect("Cards", canvas, {1200, 200});
        poolT->SetAnchoredPosition({0, -250});
        poolT->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
        auto* pool = Add<CatchBase::Pool>(poolT->GetSceneObject(), "Pool");
        pool->blueprint = card->GetSceneObject();
        auto* stageObj = engine::SceneObject::Create("Stage");
        stage = Add<SecondStage>(stageObj, "SecondStage");
        stage->slotView = slot;
        stage->itemPool = pool;
        for (int i = 0; i < entries; ++i) stage->positionsItems.emplace_back(Rect("Place" + std::to_string(i), poolT, {200, 200}));
        MakeDragLayerAndHints(hand);
        MakeEntry();
    }
    // The round's cards that can be touched.
    std::vector<ItemDragView*> Cards() { return LiveItems(); }
    ItemDragView* Card(bool right)
    {
        for (auto* c : Cards())
            if ((c->TextId() == slot->TextId()) == right) return c;
        return nullptr;
    }
    // Waits until the round's cards have all landed and can be touched.
    void UntilCardsLand()
    {
        for (int i = 0; i < 600; ++i) {
            auto cards = Cards();
            bool all = !cards.empty();
            for (auto* c : cards) all &= c->Interactable();
            if (all && cards.size() == settings->items.size()) return;
            Step();
        }
        FAIL() << "the cards never all landed";
    }
    void DropOnSlot(ItemDragView* card)
    {
        Drag(ScreenOf(card->GetTransform()), ScreenOf(slot->GetTransform()));
    }

    SlotView* slot = nullptr;
};

// Three entries: three rounds, each with the round's own card as the only right one, cards in a
// new order, then the closing clip and one finish.
TEST_F(AssociationGameTest, ThreeRoundsEachWonByItsOwnCardThenOneFinish)
{
    engine::InstallRenderHooks(); // pictures know their native size
    Build(3);
    std::set<std::string> rounds;
    for (int round = 0; round < 3; ++round) {
        UntilCardsLand();
        if (HasFatalFailure()) return;
        rounds.insert(slot->TextId());
        EXPECT_EQ(slot->TextId(), settings->items[std::size_t(round)].type);
        ItemDragView* right = Card(true);
        ASSERT_TRUE(right);
        // Only the card's picture takes its native size; the slot's keeps its laid-out size.
        EXPECT_EQ(right->imageItem->GetRectTransform()->SizeDelta(), (engine::Vector2{100, 100}));
        EXPECT_EQ(slot->slot->GetRectTransform()->SizeDelta(), (engine::Vector2{120, 120}));
        DropOnSlot(right);
        Run(0.6f);
        EXPECT_EQ(right->GetTransform()->Parent(), slot->itemSlot.Get()) << "seated in the slot";
        EXPECT_TRUE(stage->Ended());
        Run(0.6f + 1.6f); // outro, clearing
    }
    EXPECT_EQ(rounds.size(), 3u);
    Run(1.0f);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Each drop case of the card, one row each: a wrong card wobbles 1 s and flies back in 0.5 s; a
// card over empty space flies back in 0.5 s; neither is taken while dragged over the slot.
TEST_F(AssociationGameTest, DropCasesOfTheCard)
{
    struct Case {
        const char* name;
        bool right;
        bool onSlot;
        float back; // seconds until it stands at its place again
    };
    const Case cases[] = {{"a wrong card on the slot", false, true, 1.6f}, {"a card on empty space", false, false, 0.6f}};
    Build(3);
    UntilCardsLand();
    if (HasFatalFailure()) return;
    Run(1.5f); // past the round's clips
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemDragView* card = Card(c.right);
        ASSERT_TRUE(card);
        const auto start = card->GetTransform()->Position();
        const engine::Vector2 to = c.onSlot ? ScreenOf(slot->GetTransform()) : engine::Vector2{200, 900};
        Drag(ScreenOf(card->GetTransform()), to, false);
        EXPECT_TRUE(card->Interactable()) << "nothing is judged before the release";
        engine::InputSimulator::TouchUp(0);
        Step();
        Run(c.back);
        EXPECT_NEAR(card->GetTransform()->Position().x, start.x, 1.0f);
        EXPECT_NEAR(card->GetTransform()->Position().y, start.y, 1.0f);
        EXPECT_TRUE(card->Interactable());
        EXPECT_FALSE(stage->Ended());
    }
}

// Touching a card speaks its word on the sound channel, not again while it still plays; the
// slot speaks its own word beside it, and stopping the interface sounds does not cut them.
TEST_F(AssociationGameTest, WordsAreNotRestartedOverThemselves)
{
    Build(3);
    UntilCardsLand();
    if (HasFatalFailure()) return;
    ItemDragView* card = Card(false);
    ASSERT_TRUE(card);
    const engine::AudioClipPtr* word = nullptr;
    for (auto& d : settings->items)
        if (d.type == card->TextId()) word = &d.word;
    ASSERT_TRUE(word);
    Tap(ScreenOf(card->GetTransform()));
    auto first = engine::SoundManager::GetSoundAudio(*word);
    ASSERT_TRUE(first && first->IsPlaying());
    const int id = first->AudioID();
    Run(0.2f);
    Tap(ScreenOf(card->GetTransform()));
    EXPECT_EQ(engine::SoundManager::GetSoundAudio(*word)->AudioID(), id) << "not started again";
    Tap(ScreenOf(slot->GetTransform()));
    engine::SoundManager::StopAllUISounds();
    Step();
    EXPECT_TRUE(engine::SoundManager::GetSoundAudio(*word)->IsPlaying());
    auto food = engine::SoundManager::GetSoundAudio(settings->items[0].wordAssociated);
    ASSERT_TRUE(food);
    EXPECT_TRUE(food->IsPlaying()) << "the slot's word plays beside the card's";
    Run(0.7f);
    Tap(ScreenOf(card->GetTransform()));
    EXPECT_NE(engine::SoundManager::GetSoundAudio(*word)->AudioID(), id) << "spoken again once over";
}

// The idle hand: from the right card to the slot 8 s after the task clip, then again 8 s after
// each hand; a press cancels the wait and a release starts it anew.
TEST_F(AssociationGameTest, TheHandRepeatsWhileTheChildIsIdle)
{
    Build(3);
    auto* hints = stage->hint.Get();
    // The round's clips are over once the hand's target is named (the cards are still landing).
    for (int i = 0; i < 300 && !log->Contains(" Slot"); ++i) Step();
    ASSERT_TRUE(log->Contains(" Slot"));
    Run(7.9f);
    EXPECT_EQ(hints->GetTransform()->ChildCount(), 0);
    Run(0.2f);
    ASSERT_EQ(hints->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(log->Count("  Slot"), 1);
    Run(3.0f); // the hand plays out
    EXPECT_EQ(hints->GetTransform()->ChildCount(), 0);
    Run(7.0f);
    EXPECT_EQ(log->Count("  Slot"), 2) << "again 8 s after the hand";
    Run(2.0f);
    // A press and release over empty space: the wait starts at the release.
    ItemDragView* card = Card(false);
    Drag(ScreenOf(card->GetTransform()), {200, 900});
    Run(7.5f);
    EXPECT_EQ(log->Count("  Slot"), 2);
    Run(1.0f);
    EXPECT_EQ(log->Count("  Slot"), 3);
}

// The repeat press: the button hides, the round's task is spoken again as the scene's one voice,
// and the button shows again once it is over; a later press speaks it once more.
TEST_F(AssociationGameTest, RepeatPressSpeaksTheTaskAgainAsTheOneVoice)
{
    Build(3);
    UntilCardsLand();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 300 && hub->Count("showRepeat") == 0; ++i) Step(); // the task voice is over
    ASSERT_EQ(hub->Count("showRepeat"), 1);
    Run(0.2f);
    const engine::AudioClipPtr& taskClip = settings->items[0].task;
    const int hidden = hub->Count("hideRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("hideRepeat"), hidden + 1);
    auto task = engine::SoundManager::GetUISoundAudio(taskClip);
    ASSERT_TRUE(task && task->IsPlaying());
    const int id = task->AudioID();
    Run(0.3f);
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "hidden while the task is spoken";
    Run(0.3f);
    EXPECT_EQ(hub->Count("showRepeat"), 2) << "shown again once it is over";
    GameEventManager::TriggerButtonRepetitionClick();
    auto again = engine::SoundManager::GetUISoundAudio(taskClip);
    ASSERT_TRUE(again && again->IsPlaying());
    EXPECT_NE(again->AudioID(), id);
}

// Without a closing clip a compliment is spoken before the finish; four entries make a clearing
// longer than its wait, and the next round waits for it.
TEST_F(AssociationGameTest, ComplimentWithoutClosingClipAndFourEntriesWaitForTheClearing)
{
    Build(4, false);
    for (int round = 0; round < 4; ++round) {
        UntilCardsLand();
        if (HasFatalFailure()) return;
        DropOnSlot(Card(true));
        for (int i = 0; i < 400 && !slot->GetSceneObject()->ActiveSelf(); ++i) Step();
        // Wait for the slot to leave and come back for the next round.
        for (int i = 0; i < 400 && slot->GetSceneObject()->ActiveSelf() && round < 3; ++i) Step();
    }
    EXPECT_TRUE(log->Contains("the clearing outlasts its wait"));
    for (int i = 0; i < 300 && hub->Count("finish") == 0; ++i) Step();
    EXPECT_EQ(hub->Count("finish"), 1);
    // The last voice before the finish is the compliment (0.4 s; the outro is 0.5 s).
    const auto& e = hub->entries;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[e.size() - 1].event, "finish");
    EXPECT_EQ(e[e.size() - 2].event, "hideMegafone");
    EXPECT_EQ(e[e.size() - 3].event, "showMegafone");
    EXPECT_NEAR(e[e.size() - 2].frame - e[e.size() - 3].frame, 24, 2);
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da::test
