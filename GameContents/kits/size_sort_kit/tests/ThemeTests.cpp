// A themed size-sorting scene made in code on an overlay canvas: three stages of two items
// each with their slots, the counting kit's voice player, megaphone and drag hint; touches by
// the input simulator.
#include <algorithm>

#include "GameContents/kits/size_sort_kit/KitRegistration.h"
#include "GameContents/kits/size_sort_kit/SizeDrag.h"
#include "GameContents/kits/size_sort_kit/SizeSlot.h"
#include "GameContents/kits/size_sort_kit/SizeSortController.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace GameContents::SizeSortKit {
// A theme's case prints as its theme's name (its row is long).
void PrintTo(const ThemeRow* row, std::ostream* os)
{
    *os << (row ? row->theme : std::string("no theme"));
}
} // namespace GameContents::SizeSortKit

namespace GameContents::SizeSortKit::test {
namespace {

using CountingKit::test::CountingKitTest;

class ThemeTest : public CountingKitTest, public ::testing::WithParamInterface<const ThemeRow*> {
protected:
    void SetUp() override
    {
        CountingKitTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
        engine::Random::InitState(7);
    }

    // Intro 1 s, tasks 2 s, compliments 1.5 s and 2 s.
    void MakeScene()
    {
        row = GetParam();
        MakeCanvas();
        MakeKit(CountingKit::KitForm::SizeSort);
        sound->voices = CountingKit::test::CountingKitTest::Clips("voice", {1, 2, 2, 2, 2});
        sound->compliments = CountingKit::test::CountingKitTest::Clips("compliment", {1.5f, 2, 2});
        sound->soundAppear = engine::SceneObject::Create("Appear")->AddComponent<engine::AudioSource>();

        hint = MakeDragHint();

        auto* controllerObj = engine::SceneObject::Create("Controller");
        controllerObj->SetActive(false);
        controller = controllerObj->AddComponent<SizeSortController>();
        controller->row = row;
        controller->stages.resize(row->stages.size());
        controller->soundController = sound;
        controller->megaPhoneController = megaphone;
        controller->hintController = hint;

        for (size_t s = 0; s < row->stages.size(); ++s) {
            for (int k = 0; k < 2; ++k) {
                const int n = int(s) * 2 + k;
                const int id = TwoSlots() ? k : n;
                if (!TwoSlots() || s == 0) {
                auto* slotRt = Rect("Slot" + std::to_string(id), canvas, {float(-500 + 200 * id), 300}, {150, 150});
                slotRt->GetSceneObject()->AddComponent<engine::Image>();
                auto* slot = slotRt->GetSceneObject()->AddComponent<SizeSlot>();
                slot->row = row;
                slot->id = id;
                slot->gameController = controller;
                slot->hintController = hint;
                slot->audioSuccess = slotRt->GetSceneObject()->AddComponent<engine::AudioSource>();
                slot->audioWrong = engine::SceneObject::Create("Wrong")->AddComponent<engine::AudioSource>();
                slot->audioWrong->SetClip(Clip("wrong", 0.5f));
                slotRt->GetSceneObject()->SetActive(!row->slotsOn);
                controller->slots.push_back(slot);
                }

                auto* itemRt = Rect("Item" + std::to_string(n), canvas, {float(-300 + 600 * k), -250}, {140, 140});
                auto* obj = itemRt->GetSceneObject();
                obj->AddComponent<engine::CanvasGroup>();
                obj->AddComponent<engine::Image>();
                auto* drag = obj->AddComponent<SizeDrag>();
                drag->row = row;
                drag->id = id;
                drag->isItSmall = k == 1;
                drag->isItBig = k == 0;
                drag->soundController = sound;
                drag->hintController = hint;
                drag->gameController = controller;
                itemRt->SetLocalScale({0, 0, 0});
                obj->SetActive(false);
                controller->stages[s].items.push_back(obj);
                if (!row->stages[s].outlines.empty()) {
                    auto* outline = Rect("Outline" + std::to_string(n), canvas, {float(-500 + 200 * id), 300});
                    outline->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
                    controller->stages[s].outlines.push_back(outline->GetSceneObject());
                }
            }
        }
        controllerObj->SetActive(true);
    }

    // The truck, fruit and toy scenes: two slots take every stage.
    bool TwoSlots() const { return row->hintTarget == HintTarget::FirstOfTwo; }
    int SlotOf(int n) const { return TwoSlots() ? n % 2 : n; }
    float EndSeconds() const
    {
        float seconds = 0;
        for (int c : row->endCompliments) seconds += CountingKit::LengthOf(sound->compliments, c);
        return seconds;
    }
    SizeDrag* Item(int id) { return engine::SceneObject::Find("Item" + std::to_string(id))->GetComponent<SizeDrag>(); }
    SizeSlot* Slot(int id) { return controller->slots[size_t(id)].Get(); }
    int StageShown()
    {
        int shown = -1;
        for (size_t s = 0; s < controller->stages.size(); ++s)
            if (controller->stages[s].items[0]->ActiveSelf()) shown = int(s);
        return shown;
    }
    // Waits until stage `s` is shown and its items have popped up.
    void WaitForStage(int s)
    {
        for (int i = 0; i < 600 && !(StageShown() == s && Item(2 * s + 1)->GetTransform()->LocalScale().x > row->itemOneScale - 0.005f); ++i)
            Step();
        Step(10);
    }
    // Carries item `id` onto slot `slot` and lifts the finger there.
    void Place(int id, int slot)
    {
        Carry(At(Item(id)), At(Slot(slot)), 12);
        Lift();
    }

    const ThemeRow* row = nullptr;
    SizeSortController* controller = nullptr;
    CountingKit::HintDragController* hint = nullptr;
};

TEST_P(ThemeTest, StagesChangeAfterEverySecondDropAndTheSceneFinishesOnce)
{
    MakeScene();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the intro speaks under the icon";
    EXPECT_EQ(StageShown(), -1);
    const int drops = row->Drops();
    for (int s = 0; s < int(row->stages.size()); ++s) {
        WaitForStage(s);
        ASSERT_EQ(StageShown(), s);
        if (!row->stages[s].outlines.empty()) {
            for (int k = 0; k < int(row->stages.size()); ++k)
                EXPECT_EQ(controller->stages[size_t(k)].outlines[0]->GetComponent<engine::Image>()->Enabled(), k == s);
        }
        Place(2 * s, SlotOf(2 * s));
        EXPECT_TRUE(Item(2 * s)->isTouched) << "taken on entering, before the release";
        EXPECT_EQ(Item(2 * s)->GetTransform()->Parent(), Slot(SlotOf(2 * s))->GetTransform());
        EXPECT_EQ(controller->progress, 2 * s + 1);
        Step(40);
        EXPECT_EQ(StageShown(), s) << "one drop does not change the stage";
        Place(2 * s + 1, SlotOf(2 * s + 1));
        EXPECT_EQ(controller->progress, 2 * s + 2);
    }
    EXPECT_EQ(controller->progress, drops);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(Frames(EndSeconds()) - 10);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(15);
    EXPECT_EQ(hub->Count("finish"), 1) << "the end compliments' length after the last drop";
    controller->Complete();
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1) << "a further count does nothing";
}

TEST_P(ThemeTest, AWrongDropWigglesHomeAndLocksTheItem)
{
    MakeScene();
    WaitForStage(0);
    const engine::Vector3 home = Item(0)->GetTransform()->LocalPosition();
    Place(0, 1);
    EXPECT_FALSE(Item(0)->isTouched);
    EXPECT_TRUE(Item(0)->isWrong);
    EXPECT_TRUE(Slot(1)->audioWrong->IsPlaying());
    EXPECT_FALSE(Item(0)->interactable);
    EXPECT_EQ(controller->progress, 0);
    Step(Frames(row->lockSeconds) - 10);
    EXPECT_FALSE(Item(0)->interactable) << "locked until the lock time has passed";
    Step(20);
    EXPECT_TRUE(Item(0)->interactable);
    // The wiggle home takes 1.5 s, which may outlast the lock.
    Step(std::max(0, Frames(1.5f) - Frames(row->lockSeconds)));
    EXPECT_FALSE(Item(0)->isWrong);
    EXPECT_NEAR(Item(0)->GetTransform()->LocalPosition().x, home.x, 1.0f);
}

TEST_P(ThemeTest, AnIgnoredHintHandComesBackEveryEightSeconds)
{
    MakeScene();
    // Frames at which a hand begins to show.
    std::vector<int> shown;
    bool was = false;
    for (int i = 0; i < Frames(30); ++i) {
        Step();
        const bool now = engine::SceneObject::FindObjectOfType<CountingKit::HintDrag>() != nullptr;
        if (now && !was) shown.push_back(i);
        was = now;
    }
    const bool speaksFirst = row->taskVoice == TaskVoice::Before;
    if (speaksFirst && row->stages[0].leadSeconds > 0) {
        // The intro's wait ends before the first items pop up, so the first hint waits for a drop.
        EXPECT_TRUE(shown.empty());
        return;
    }
    ASSERT_GE(shown.size(), 2u) << "the hand shows after 8 s idle and again after each showing";
    // The intro (1 s), the wait for the clip then held (the intro, or a task spoken at once), 8 s.
    const float held = speaksFirst ? CountingKit::LengthOf(sound->voices, row->stages[0].taskClip) : 1.0f;
    EXPECT_NEAR(shown[0], Frames(1.0f + held + 8.0f), 10);
    EXPECT_GT(shown[1] - shown[0], Frames(8));
}

TEST_P(ThemeTest, RepeatReplaysTheTaskOnlyWhenSilent)
{
    MakeScene();
    WaitForStage(0);
    Step(Frames(2.0f) + 5);
    // Where the intro is the task, its protocol and the first stage both show the button.
    EXPECT_EQ(hub->Count("showRepeat"), row->introIsTask ? 2 : 1) << "the first task's end shows the button";
    EXPECT_FALSE(sound->VoicePlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(sound->VoicePlaying());
    // A scene without stage tasks repeats its intro.
    const int task = row->taskVoice == TaskVoice::None ? 0 : row->stages[0].taskClip;
    EXPECT_EQ(sound->CurrentVoiceClip()->Name(), "voice" + std::to_string(task));
    const int shows = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(hub->Count("showMegafone"), shows) << "a replay shows no icon";
}

// Each theme's own turn on the common flow, checked on its scene.
TEST_P(ThemeTest, TheThemesOwnTurns)
{
    MakeScene();
    const std::string theme = row->controllerName;
    if (theme == "WeatherGameController") {
        // The task is spoken first; the items pop up half-way through it.
        Step(Frames(1.0f) + Frames(0.5f) + 10);
        EXPECT_EQ(sound->CurrentVoiceClip()->Name(), "voice1");
        EXPECT_TRUE(sound->VoicePlaying());
        EXPECT_EQ(StageShown(), -1) << "nothing shown while the first half of the task plays";
        WaitForStage(0);
        // An accepted item may take a new picture; shoes bring their slot to the front.
        auto picture = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
        Item(0)->newScarf = picture;
        Item(1)->isItShoes = true;
        Place(0, 0);
        EXPECT_EQ(Item(0)->GetSceneObject()->GetComponent<engine::Image>()->GetSprite(), picture);
        Place(1, 1);
        EXPECT_EQ(Slot(1)->GetTransform()->GetSiblingIndex(), 0);
        // The hat stage follows a compliment in place of the short wait.
        Step(Frames(1.0f));
        EXPECT_GE(hub->Count("hideRepeat"), 1);
        EXPECT_EQ(sound->CurrentVoiceClip()->Name(), "compliment0");
        EXPECT_NE(StageShown(), 1);
        WaitForStage(1);
        EXPECT_EQ(StageShown(), 1);
    } else if (theme == "HouseController") {
        // The intro is the task: its end shows the button, the stages speak nothing.
        Step(Frames(1.0f) + 5);
        EXPECT_EQ(hub->Count("showRepeat"), 2);
        EXPECT_GE(hub->Count("hideMegafone"), 1);
        WaitForStage(0);
        Step(Frames(2.5f));
        EXPECT_EQ(sound->CurrentVoiceClip()->Name(), "voice0") << "no stage task";
        // A taken slot still takes its id, but the hint looks for a free one.
        Place(0, 0);
        EXPECT_TRUE(Slot(0)->isItOccupied);
        EXPECT_EQ(Item(0)->GetTransform()->GetSiblingIndex(), std::min(2, Slot(0)->GetTransform()->ChildCount() - 1));
        Slot(1)->id = Slot(0)->id;
        Item(1)->id = Slot(0)->id;
        controller->HintValidator(controller->stages[0].items);
        EXPECT_EQ(hint->to, Slot(1)->GetPosition()) << "the last free slot of the id";
        Place(1, 0);
        EXPECT_TRUE(Item(1)->isTouched) << "an occupied slot of the id still takes it";
    } else if (theme == "ClothingController") {
        // The dress task is spoken as the intro ends; the dresses pop up half-way through it.
        Step(Frames(1.0f) + 5);
        EXPECT_EQ(sound->CurrentVoiceClip()->Name(), "voice1");
        EXPECT_EQ(StageShown(), -1);
        WaitForStage(0);
        // The press leaves the hint timer and the drawing order alone.
        hint->timerIsRunning = true;
        const int before = Item(0)->GetTransform()->GetSiblingIndex();
        engine::InputSimulator::TouchDown(0, At(Item(0)));
        Step();
        EXPECT_TRUE(hint->timerIsRunning);
        EXPECT_EQ(Item(0)->GetTransform()->GetSiblingIndex(), before);
        Lift();
        Place(0, 0);
        Place(1, 1);
        Step(Frames(0.5f));
        // The later stages have no task of their own.
        WaitForStage(1);
        EXPECT_EQ(sound->CurrentVoiceClip()->Name(), "voice1");
        Slot(2)->GetTransform()->SetSiblingIndex(2);
        const int slotAt = Slot(2)->GetTransform()->GetSiblingIndex();
        Place(2, 2);
        EXPECT_EQ(Slot(2)->GetTransform()->GetSiblingIndex(), slotAt) << "no reordering of the slots";
    } else if (theme == "ClothingGameController") {
        WaitForStage(0);
        // The press leaves the drawing order alone; the drag brings the item to the front.
        auto* parent = Item(0)->GetTransform()->Parent();
        const int before = Item(0)->GetTransform()->GetSiblingIndex();
        engine::InputSimulator::TouchDown(0, At(Item(0)));
        Step();
        EXPECT_EQ(Item(0)->GetTransform()->GetSiblingIndex(), before);
        EXPECT_FALSE(hint->timerIsRunning);
        engine::InputSimulator::TouchMove(0, At(Item(0)) + engine::Vector2(40, 40));
        Step(3);
        EXPECT_EQ(Item(0)->GetTransform()->GetSiblingIndex(), parent->ChildCount() - 1);
        Lift();
        EXPECT_FALSE(Item(0)->Enabled()) << "every release locks it";
        Step(Frames(1.0f) + 5);
        EXPECT_TRUE(Item(0)->Enabled());
        EXPECT_TRUE(Item(0)->interactable);
        // A slot third in its parent's order becomes first when it takes an item.
        Slot(0)->GetTransform()->SetSiblingIndex(2);
        Place(0, 0);
        EXPECT_EQ(Slot(0)->GetTransform()->GetSiblingIndex(), 0);
    } else if (theme == "BallGameController") {
        for (int s = 0; s < int(row->stages.size()); ++s) {
            WaitForStage(s);
            Place(2 * s, SlotOf(2 * s));
            Place(2 * s + 1, SlotOf(2 * s + 1));
        }
        ASSERT_EQ(controller->progress, row->Drops());
        // A hand that ends during the closing compliments arms the count again; the finish
        // stops it, so no hand comes up over the end of the game.
        Step(Frames(1.0f));
        hint->timerIsRunning = true;
        for (int i = 0; i < 600 && hub->Count("finish") == 0; ++i) Step();
        ASSERT_EQ(hub->Count("finish"), 1);
        EXPECT_FALSE(hint->timerIsRunning);
    } else if (theme == "SpaceGameController") {
        WaitForStage(0);
        // A running press tween is completed at once.
        engine::InputSimulator::TouchDown(0, At(Item(1)));
        Step();
        EXPECT_LT(Item(1)->GetTransform()->LocalScale().x, 0.84f - 0.001f);
        Item(1)->ForceCompleteAnimations();
        EXPECT_NEAR(Item(1)->GetTransform()->LocalScale().x, 0.84f, 0.001f);
        Lift();
        Step(Frames(0.2f));
        EXPECT_NEAR(Item(1)->GetTransform()->LocalScale().x, 0.8f, 0.001f) << "the small one rests at 0.8";
    }
}

// A controller of a scene's own that only counts what the items and slots report.
class CountingGame : public SizeGame {
public:
    int completes = 0;
    int hints = 0;
    void Complete() override { ++completes; }
    engine::Routine InitHint() override
    {
        ++hints;
        co_return;
    }
};

class ShelfRowTest : public CountingKitTest {};

// The toys shelf's row, on a controller of its own: a slot judges only what is let go over it.
TEST_F(ShelfRowTest, ASlotJudgesTheDropAndTheItemSettlesWhenItsDragEnds)
{
    engine::Screen::SetResolution(1600, 1000);
    MakeCanvas();
    const ThemeRow& row = Toys37Theme();
    auto* game = engine::SceneObject::Create("Shelf")->AddComponent<CountingGame>();
    auto* hint = engine::SceneObject::Create("Hints")->AddComponent<CountingKit::HintDragController>();
    SizeSlot* slots[2];
    for (int id = 0; id < 2; ++id) {
        auto* rt = Rect("Slot" + std::to_string(id), canvas, {float(-300 + 600 * id), 250}, {150, 150});
        rt->GetSceneObject()->AddComponent<engine::Image>();
        auto* slot = rt->GetSceneObject()->AddComponent<SizeSlot>();
        slot->row = &row;
        slot->id = id;
        slot->gameController = game;
        slot->audioSuccess = rt->GetSceneObject()->AddComponent<engine::AudioSource>();
        slot->audioWrong = engine::SceneObject::Create("Wrong")->AddComponent<engine::AudioSource>();
        slot->audioWrong->SetClip(Clip("wrong", 0.5f));
        slots[id] = slot;
    }
    auto* itemRt = Rect("Toy", canvas, {0, -250}, {120, 120});
    itemRt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    itemRt->GetSceneObject()->AddComponent<engine::Image>();
    auto* drag = itemRt->GetSceneObject()->AddComponent<SizeDrag>();
    drag->row = &row;
    drag->id = 0;
    drag->yPosition = -200;
    drag->gameController = game;
    drag->hintController = hint;
    Step();
    auto centre = [](engine::Component* c) {
        const auto p = c->GetTransform()->Position();
        return engine::Vector2(p.x, p.y);
    };
    const auto toy = centre(drag);
    const auto own = centre(slots[0]);
    // Carried over its own slot and on: not taken; let go over the other: wrong, locked.
    engine::InputSimulator::TouchDown(0, toy);
    Step();
    const auto other = centre(slots[1]);
    for (int k = 1; k <= 20; ++k) {
        engine::InputSimulator::TouchMove(0, k <= 10 ? toy + (own - toy) * (float(k) / 10) : own + (other - own) * (float(k - 10) / 10));
        Step();
        if (k == 10) { EXPECT_FALSE(drag->isTouched) << "carried over its slot, not let go there"; }
    }
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_TRUE(drag->isWrong);
    EXPECT_TRUE(slots[1]->audioWrong->IsPlaying());
    EXPECT_FALSE(drag->Enabled());
    EXPECT_EQ(drag->StartPosition().y, -200) << "the home's height is its own, fixed at the first press";
    Step(100);
    ASSERT_TRUE(drag->Enabled());
    EXPECT_NEAR(drag->GetTransform()->LocalPosition().y, -200, 0.5f);
    // Let go over its own slot: taken and counted once, then it settles into the slot's centre.
    engine::InputSimulator::Drag(centre(drag), own, 10);
    Step(13);
    EXPECT_TRUE(drag->isTouched);
    EXPECT_TRUE(slots[0]->isItOccupied);
    EXPECT_EQ(game->completes, 1);
    EXPECT_EQ(game->hints, 1);
    EXPECT_EQ(drag->GetTransform()->Parent(), slots[0]->GetTransform());
    Step(40);
    EXPECT_NEAR(drag->GetTransform()->LocalPosition().x, 0, 0.5f);
    EXPECT_FALSE(drag->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeTest, ::testing::ValuesIn(Themes()),
                         [](const auto& info) { return info.param->theme; });
// The clothing module's single scene on the same kit.
INSTANTIATE_TEST_SUITE_P(ClothingModule, ThemeTest, ::testing::Values(&Clothing18Theme()),
                         [](const auto& info) { return info.param->controllerName; });

} // namespace
} // namespace GameContents::SizeSortKit::test
