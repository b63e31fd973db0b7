// The left-right pair game in the frame loop: one turn per pair of kinds, child figures dragged
// onto their parents' slots, the fade between turns, the hand and one finish.
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Register.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/Root.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_pairs/SecondStage.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/RigboneView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/testing/GameTest.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"

#include "engine/anim/AnimationState.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace GameContents::Drumhollow_sort_by_type_pairs::test {
namespace {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::RigboneView;
using SortByTypeKit::SlotView;

const std::string kFigureSkeleton = SortByTypeKit::testing::RootScaleSkeleton({{"idle", 1}, {"action", 0.4f, 1, 1.1f}});

// A figure template: a skeleton graphic and its view.
std::shared_ptr<engine::Prefab> FigureTemplate(const std::string& name)
{
    auto prefab = engine::Prefab::Parse(R"({"name":")" + name + R"(","objects":[{"id":"f","name":")" + name +
                                        R"(","transform":{"type":"RectTransform","scale":[2,2,2]},"components":[{"type":"SkeletonGraphic","id":"rig","fields":{"raycastTarget":false}},{"type":"Drumhollow_sort_by_type_pairs.RigboneView","fields":{"rigVisual":{"ref":"rig"},"idleAnimation":"idle","actionAnimation":"action"}}]}]})");
    EXPECT_TRUE(prefab);
    return prefab;
}

class PairsGameTest : public SortByTypeKit::testing::GameTest<Settings, SecondStage, Root> {
protected:
    PairsGameTest() : GameTest(kTypePrefix, Register) {}

    void SetUp() override
    {
        GameTest::SetUp();
        rig = engine::SkeletonData::FromJson(kFigureSkeleton, "figure");
    }

    void Build(int kinds = 3, int tasks = -1, float taskSeconds = 0.5f, bool endClip = true)
    {
        settings = std::make_shared<Settings>();
        const char* names[] = {"cat", "dog", "rabbit", "fox"};
        for (int k = 0; k < kinds; ++k) {
            ItemData d;
            d.type = names[k];
            d.parent = FigureTemplate(std::string("parent_") + names[k]);
            d.child = FigureTemplate(std::string("child_") + names[k]);
            d.Orientation = k == 0 ? Orientation::Right : Orientation::Left;
            d.voice = Clip(std::string("say_") + names[k], 0.3f);
            settings->items.push_back(d);
        }
        const int turns = kinds * (kinds - 1) / 2;
        for (int i = 0; i < (tasks < 0 ? turns : tasks); ++i) settings->taskClip.push_back(Clip("task" + std::to_string(i), taskSeconds));
        settings->introClip = Clip("intro", 0.5f);
        if (endClip) settings->endClip = Clip("end", 0.5f);
        settings->complements = {Clip("bravo", 0.4f)};
        settings->successAudio = Clip("right", 0.2f);
        settings->wrongAudio = Clip("wrong", 0.2f);

        canvas = MakeCanvas();
        auto* veilT = Rect("Veil", canvas, {1920, 1080});
        veil = veilT->GetSceneObject()->AddComponent<engine::Image>();
        veil->SetColor({0, 0, 0, 0});
        veil->SetRaycastTarget(false);
        auto* templates = MakeTemplates(canvas);
        auto* itemT = Rect("Item", templates, {200, 200});
        itemT->GetSceneObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.01f});
        itemT->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        Add<ItemDragView>(itemT->GetSceneObject(), "ItemDragView")->getItemClip = Clip("tap", 0.1f);
        auto* hand = MakeHandOutOfTheWay(templates);

        auto* stageObj = engine::SceneObject::Create("Stage");
        stage = Add<SecondStage>(stageObj, "SecondStage");
        for (int s = 0; s < 2; ++s) {
            auto* slotT = Rect("Slot" + std::to_string(s), canvas, {400, 400});
            slotT->SetAnchoredPosition({s == 0 ? -600.0f : 600.0f, 150});
            slotT->GetSceneObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.01f});
            auto* slot = Add<SlotView>(slotT->GetSceneObject(), "SlotView");
            slot->parent = Rect("Parent", slotT, {10, 10});
            slot->child = Rect("Child", slotT, {10, 10});
            slot->Orientation = s == 0 ? Orientation::Left : Orientation::Right;
            slots.push_back(slot);
            stage->slotView.emplace_back(slot);
            auto* place = Rect("ItemPlace" + std::to_string(s), canvas, {10, 10});
            place->SetAnchoredPosition({s == 0 ? -250.0f : 250.0f, -300});
            stage->positionsItems.emplace_back(place);
            stage->orientationItems.push_back(Orientation::Left);
        }
        stage->itemPool = MakePool(canvas, itemT->GetSceneObject());
        MakeDragLayerAndHints(hand);
        MakeEntry();
        root->bg = veil;
    }

    std::vector<ItemDragView*> Items() { return LiveItems(); }
    // Gives the turn's figures their skeleton (the templates here carry none).
    void Animate()
    {
        for (auto* slot : slots)
            if (auto* f = slot->Figure()) f->rigVisual->SetSkeletonDataAsset(rig);
        for (auto* item : Items())
            if (auto* f = item->Figure()) f->rigVisual->SetSkeletonDataAsset(rig);
    }
    // Waits until the turn's items can be dragged.
    void UntilLive()
    {
        for (int i = 0; i < 900; ++i) {
            auto items = Items();
            bool live = items.size() == 2;
            for (auto* item : items) live &= item->Interactable();
            if (live) break;
            Step();
        }
        ASSERT_EQ(Items().size(), 2u);
        ASSERT_TRUE(Items()[0]->Interactable());
        Animate();
    }
    // A game of two kinds, live, with its first task spoken (the repeat button shown).
    void LiveWithTheTaskSpoken()
    {
        Build(2);
        UntilLive();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 600 && hub->Count("showRepeat") == 0; ++i) Step();
    }
    // Drags item i onto slot i and waits for its arrival (move, voice).
    void Deliver(int i)
    {
        ItemDragView* item = stage->Items()[std::size_t(i)].Get();
        ASSERT_NE(item, nullptr);
        Drag(ScreenOf(item->GetTransform()), ScreenOf(slots[std::size_t(i)]->GetTransform()));
        Run(0.7f);
    }
    const char* Speaking()
    {
        for (auto& clip : settings->taskClip)
            if (auto voice = engine::SoundManager::GetUISoundAudio(clip); voice && voice->IsPlaying()) return clip->Name().c_str();
        return "";
    }

    engine::SkeletonDataPtr rig;
    engine::Image* veil = nullptr;
};

// The pairs of 1..n in lexicographic order, none for fewer than two; triples too.
TEST(CombinationsTest, LexicographicPairsAndTriples)
{
    struct Case {
        int m, n;
        std::vector<std::vector<int>> expected;
    };
    const Case cases[] = {
        {2, 0, {}},
        {2, 1, {}},
        {2, 2, {{1, 2}}},
        {2, 3, {{1, 2}, {1, 3}, {2, 3}}},
        {2, 4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}},
        {3, 4, {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}},
        {0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + " of " + std::to_string(c.n));
        std::vector<std::vector<int>> got;
        auto sequence = Root::Combinations(c.m, c.n);
        while (sequence.Next()) got.push_back(sequence.Current());
        EXPECT_EQ(got, c.expected);
    }
}

// Three kinds: turns (cat, dog), (cat, rabbit), (dog, rabbit) with task clips 0, 1, 2; the intro
// only before the first; a 0.6 s fade between turns; the end clip, then one finish.
TEST_F(PairsGameTest, ThreeKindsThreeTurnsThenOneFinish)
{
    Build(3);
    const std::vector<std::pair<std::string, std::string>> expected = {{"cat", "dog"}, {"cat", "rabbit"}, {"dog", "rabbit"}};
    for (std::size_t turn = 0; turn < expected.size(); ++turn) {
        SCOPED_TRACE(turn);
        UntilLive();
        if (HasFatalFailure()) return;
        EXPECT_EQ(slots[0]->TextId(), expected[turn].first);
        EXPECT_EQ(slots[1]->TextId(), expected[turn].second);
        EXPECT_EQ(stage->Items()[0]->TextId(), expected[turn].first);
        EXPECT_EQ(std::string(Speaking()), "task" + std::to_string(turn)) << "the turn's own task clip";
        auto intro = engine::SoundManager::GetUISoundAudio(settings->introClip);
        if (turn > 0) { EXPECT_FALSE(intro && intro->IsPlaying()); }
        Deliver(0);
        Deliver(1);
        if (turn + 1 < expected.size()) {
            float darkest = 0;
            for (int f = 0; f < Frames(0.6f); ++f) {
                Step();
                darkest = std::max(darkest, veil->Color().a);
            }
            EXPECT_GT(darkest, 0.95f) << "dark between turns";
            EXPECT_EQ(hub->Count("finish"), 0);
        }
    }
    EXPECT_EQ(log->Count("!!!!!!!"), 3);
    EXPECT_EQ(hub->Count("finish"), 0) << "the end clip first";
    Run(0.6f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(stage->HintLoopRunning()) << "the hint ends with the last turn";
    Run(2);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Fewer than two kinds: no turn, the finish at once. Fewer task clips than turns: the later turns
// are played without one (logged) and the game still ends.
TEST_F(PairsGameTest, NoTurnsOrTooFewTaskClips)
{
    Build(1);
    Run(0.1f);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_TRUE(Items().empty());

    Clear({"Canvas", "Stage", "Root", "EventSystem"});
    slots.clear();
    hub->entries.clear();
    Build(3, 1, 0.5f, false);
    for (int turn = 0; turn < 3; ++turn) {
        UntilLive();
        if (HasFatalFailure()) return;
        if (turn > 0) { EXPECT_STREQ(Speaking(), ""); }
        Deliver(0);
        Deliver(1);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "3 turns but 1 task clips"));
    Run(0.5f);
    EXPECT_EQ(hub->Count("finish"), 1) << "a complement in place of the end clip";
}

// The figure item's drops, by where it is let go; the figures face their places.
TEST_F(PairsGameTest, DropCasesOfTheFigureItemAndMirroring)
{
    Build(2);
    UntilLive();
    if (HasFatalFailure()) return;
    // Kind 0 faces right in its templates: slot 0 (left) and item place 0 (left) mirror it, slot 1 does not mirror kind 1.
    EXPECT_FLOAT_EQ(slots[0]->Figure()->GetTransform()->LocalScale().x, -2);
    EXPECT_FLOAT_EQ(slots[0]->Figure()->GetTransform()->LocalScale().y, 2);
    EXPECT_FLOAT_EQ(slots[1]->Figure()->GetTransform()->LocalScale().x, -2) << "kind 1 faces left, slot 1 right";
    EXPECT_FLOAT_EQ(Items()[0]->Figure()->GetTransform()->LocalScale().x, -2);
    EXPECT_FLOAT_EQ(Items()[1]->Figure()->GetTransform()->LocalScale().x, 2);

    ItemDragView* cat = stage->Items()[0].Get();
    auto* place0 = stage->positionsItems[0].Get();
    struct Case {
        const char* name;
        std::function<void()> act;
        float settle;
    };
    const Case cases[] = {
        // The other slot: nothing while dragged over it; let go there, the wrong sound, a 0.6 s
        // shake and 0.3 s back, touchable again.
        {"other slot", [&] {
             Drag(ScreenOf(cat->GetTransform()), ScreenOf(slots[1]->GetTransform()), false);
             EXPECT_TRUE(cat->Interactable());
             engine::InputSimulator::TouchUp(0);
             Step();
             auto wrong = engine::SoundManager::GetUISoundAudio(settings->wrongAudio);
             EXPECT_TRUE(wrong && wrong->IsPlaying());
         }, 1.0f},
        // Nowhere: back in 0.3 s and under its place again.
        {"nowhere", [&] { Drag(ScreenOf(cat->GetTransform()), {960, 800}); }, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 home = cat->GetTransform()->Position();
        c.act();
        Run(c.settle);
        EXPECT_TRUE(cat->Interactable());
        EXPECT_NEAR(cat->GetTransform()->Position().x, home.x, 1.0f);
        EXPECT_NEAR(cat->GetTransform()->Position().y, home.y, 1.0f);
    }
    EXPECT_EQ(cat->GetTransform()->Parent(), place0) << "back under its place once home";
    // Its own slot takes it while the finger still moves; the release does nothing more.
    Drag(ScreenOf(cat->GetTransform()), ScreenOf(slots[0]->GetTransform()), false);
    EXPECT_FALSE(cat->Interactable());
    EXPECT_EQ(cat->GetTransform()->Parent(), slots[0]->child.Get());
    engine::InputSimulator::TouchUp(0);
    Step();
    Run(0.35f);
    EXPECT_NEAR(cat->GetTransform()->LocalPosition().y, 1, 0.01f);
    // Arrived: the figure's action, its voice, then back to idle.
    auto entry = cat->Figure()->rigVisual->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation()->Name(), "action");
    EXPECT_EQ(stage->Items()[0].Get(), cat) << "arrived once its voice is over";
    Run(0.5f);
    EXPECT_EQ(stage->Items()[0].Get(), nullptr);
    EXPECT_EQ(cat->Figure()->rigVisual->GetAnimationState()->GetCurrent(0)->Animation()->Name(), "idle");
    // An item that is not touchable takes no press.
    engine::InputSimulator::TouchDown(0, ScreenOf(cat->GetTransform()));
    Step();
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(cat->GetTransform()->Parent(), slots[0]->child.Get());
}

// The item's press sound is "tapClip" in this game's scenes.
TEST_F(PairsGameTest, ScenesSetThePressSoundAsTapClip)
{
    ItemDragView* item = ItemFromDocument(R"("tapClip": "press")");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->getItemClip) << "a scene's press sound is heard";
    EXPECT_EQ(item->getItemClip->Name(), "press");
}

// Both items delivered while the long task clip is still spoken: the turn ends, and neither the
// repeat button nor the hand comes in it.
TEST_F(PairsGameTest, BothDeliveredDuringTheTaskClip)
{
    Build(2, -1, 4.0f);
    UntilLive();
    if (HasFatalFailure()) return;
    Deliver(0);
    Deliver(1);
    Run(5);
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    EXPECT_FALSE(stage->HintLoopRunning());
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The hand: 8 s after the task clip from the first waiting item to the slot of its kind; every
// 8 s; each release counts anew; the tick after an arrival is skipped.
TEST_F(PairsGameTest, HandFromTheFirstWaitingItemToItsSlot)
{
    LiveWithTheTaskSpoken();
    if (HasFatalFailure()) return;
    Run(7.9f);
    EXPECT_FALSE(hintC->hintObject.Get());
    Run(0.2f);
    ASSERT_TRUE(hintC->hintObject.Get());
    auto* hand = hintC->hintObject->GetTransform();
    EXPECT_NEAR(hand->Position().x, stage->Items()[0]->GetTransform()->Position().x, 1.0f);
    Run(1.0f);
    EXPECT_NEAR(hand->Position().x, slots[0]->GetTransform()->Position().x, 1.0f) << "the move ends before the release";
    // A release over nothing counts the 8 s anew.
    ItemDragView* cat = stage->Items()[0].Get();
    Run(3.0f);
    Drag(ScreenOf(cat->GetTransform()), {960, 800});
    Run(7.5f);
    EXPECT_FALSE(hintC->hintObject.Get()) << "the wait started again at the release";
    Run(0.6f);
    EXPECT_TRUE(hintC->hintObject.Get());
}

// A repeat press hides the button while the task is spoken again, and shows it at its end.
TEST_F(PairsGameTest, RepeatPressSpeaksTheTurnsTaskAgain)
{
    LiveWithTheTaskSpoken();
    if (HasFatalFailure()) return;
    Run(0.2f);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    EXPECT_STREQ(Speaking(), "task0");
    Run(0.6f);
    EXPECT_EQ(hub->Count("showRepeat"), 2);
}

} // namespace
} // namespace GameContents::Drumhollow_sort_by_type_pairs::test
