// The sled quest on a scene made in code, stepped in the frame loop with real touches and a
// recording hub: the start and the task voice, placing, the drops that go back, the sled's items
// carried to the next stage, the slides and their panels, the finish, and stage counts the flow
// does not reach the end with.
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/DragItem.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/GameController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/HintHelper.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Register.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/SlegController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/TargetItem.h"

#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/quests/tests/QuestEngineTest.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace GameContents::Quest_drag_to_target_e54f403b::test {
namespace {

using ::testing::ElementsAre;

// One stage blueprint: its items and slots by id, at points of the panel (the panel is the size
// of the screen, its centre at the screen's centre once in view).
struct StageSpec {
    std::vector<int> items;
    std::vector<int> targets;
    int iteracion = 2;
};

class SledQuestTest : public Quests::test::QuestEngineTest {
protected:
    void SetUp() override
    {
        QuestEngineTest::SetUp();
        Register(engine->GetRegistry());
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        hub.reset();
        EngineTest::TearDown();
    }

    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                       engine::Vector2 size)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        rt->SetLocalPosition({at.x, at.y, 0});
        return rt;
    }
    engine::SceneObject* Blueprint(const std::string& name, const StageSpec& spec)
    {
        auto* panel = Rect(name, canvas, {0, 0}, {1920, 1080});
        auto* stage = panel->GetSceneObject()->AddComponent<Stage>();
        stage->iteracion = spec.iteracion;
        for (size_t i = 0; i < spec.items.size(); ++i) {
            auto* r = Rect(name + "Item" + std::to_string(spec.items[i]), panel, {-600.0f + 250.0f * float(i), 200}, {120, 120});
            r->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
            auto* item = r->GetSceneObject()->AddComponent<DragItem>();
            item->id = spec.items[i];
            item->get = getClip;
            item->wrong = wrongClip;
            stage->dragItems.emplace_back(item);
        }
        for (size_t i = 0; i < spec.targets.size(); ++i) {
            auto* r = Rect(name + "Target" + std::to_string(spec.targets[i]), panel, {300.0f + 250.0f * float(i), 200}, {150, 150});
            r->GetSceneObject()->AddComponent<engine::Image>();
            auto* slot = r->GetSceneObject()->AddComponent<TargetItem>();
            slot->id = spec.targets[i];
            stage->targetItems.emplace_back(slot);
        }
        panel->GetSceneObject()->SetActive(false);
        return panel->GetSceneObject();
    }
    // The scene: one level per entry of `levels`, each with its stages; a sled of four parts whose
    // first two carry slots with ids 1 and 2; the idle hint and its helper. Nothing runs before
    // the first Step.
    void Build(const std::vector<std::vector<StageSpec>>& levels)
    {
        auto* canvasObj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObj->AddComponent<engine::Canvas>();
        canvasObj->AddComponent<engine::GraphicRaycaster>();
        canvas = canvasObj->GetTransform();
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        es->AddComponent<engine::StandaloneInputModule>();

        auto* root = engine::SceneObject::Create("Game");
        root->SetActive(false);
        auto* scrollRect = Rect("ScrollCanvas", canvas, {0, 0}, {1920, 1080});
        scroll = scrollRect->GetSceneObject()->AddComponent<ScrollCanvas>();
        scroll->backgroundWidth = 1920;
        scroll->snow = Clip("snow", 0.5f);
        scroll->parentStages = Rect("Stages", scrollRect, {0, 0}, {1920, 1080});
        auto* hintRect = Rect("Hints", canvas, {0, 0}, {10, 10});
        hint = hintRect->GetSceneObject()->AddComponent<HintController>();
        hint->toLastSibling = true;
        auto* hand = Rect("Hand", canvas, {0, 0}, {50, 50});
        hand->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
        hand->GetSceneObject()->AddComponent<CountingKit::HintDrag>()->rigVisual =
            hand->GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
        hand->GetSceneObject()->SetActive(false);
        hint->hintBlueprints = hand->GetSceneObject();

        auto* sledObj = Rect("Sled", canvas, {0, -350}, {800, 150});
        sled = sledObj->GetSceneObject()->AddComponent<SlegController>();
        sled->upTrfnsform = Rect("Up", canvas, {0, -250}, {1, 1});
        sled->downTrfnsform = Rect("Down", canvas, {0, -400}, {1, 1});
        for (int i = 0; i < 4; ++i) {
            auto* part = Rect("Part" + std::to_string(i), canvas, {-450.0f + 300.0f * float(i), -350}, {250, 150});
            sled->slegs.emplace_back(part);
            if (i < 2) {
                auto* slotRect = Rect("SledSlot" + std::to_string(i + 1), part, {0, 0}, {200, 140});
                slotRect->GetSceneObject()->AddComponent<engine::Image>();
                auto* slot = slotRect->GetSceneObject()->AddComponent<TargetItem>();
                slot->id = i + 1;
                slot->isSleg = true;
                slot->targetTransform = Rect("Place", slotRect, {0, 10}, {1, 1});
                sledSlots.push_back(slot);
            }
        }

        game = root->AddComponent<GameController>();
        game->scrollCanvas = scroll;
        game->hintController = hint;
        game->slegController = sled;
        game->bacMysik = Clip("music", 10);
        game->voiceOver = Clip("voice", 1.5f);
        game->fanfars = Clip("fanfare", 1.25f);
        int n = 0;
        for (auto& stages : levels) {
            auto* level = root->AddComponent<Level>();
            for (auto& spec : stages) level->stages.emplace_back(Blueprint("Stage" + std::to_string(++n), spec));
            game->levels.emplace_back(level);
        }
        auto* helper = root->AddComponent<HintHelper>();
        helper->gameController = game;
        helper->scrollCanvas = scroll;
        for (auto* slot : sledSlots) helper->targetItems.emplace_back(slot);
        root->SetActive(true);
    }

    static engine::Vector2 At(engine::Component* c)
    {
        auto p = c->GetTransform()->Position();
        return {p.x, p.y};
    }
    // A touch from `from` to `to` in ten frames, lifted in the next.
    void Drag(engine::Vector2 from, engine::Vector2 to)
    {
        engine::InputSimulator::TouchDown(0, from);
        Step();
        for (int k = 1; k <= 10; ++k) {
            engine::InputSimulator::TouchMove(0, from + (to - from) * (float(k) / 10.0f));
            Step();
        }
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    void Drag(DragItem* item, engine::Component* onto) { Drag(At(item), At(onto)); }
    // The item of the stage in view with this id.
    DragItem* Item(int id) const
    {
        for (auto& i : game->CurrentStage()->dragItems)
            if (i && i->id == id) return i.Get();
        return nullptr;
    }
    TargetItem* Target(int id) const
    {
        for (auto& t : game->CurrentStage()->targetItems)
            if (t && t->id == id) return t.Get();
        return nullptr;
    }
    std::vector<std::string> PanelNames() const
    {
        std::vector<std::string> names;
        for (auto& p : scroll->panels) names.push_back(p ? p->GetSceneObject()->Name() : "-");
        return names;
    }
    int FinishFrame() const { return hub->Count("finish") ? hub->FrameOf("finish") : -1; }
    bool SoundPlaying(const engine::AudioClipPtr& clip) const { return engine::SoundManager::GetSoundAudio(clip) != nullptr; }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    engine::Transform* canvas = nullptr;
    ScrollCanvas* scroll = nullptr;
    HintController* hint = nullptr;
    SlegController* sled = nullptr;
    GameController* game = nullptr;
    std::vector<TargetItem*> sledSlots;
    engine::AudioClipPtr getClip = Clip("get", 0.2f), wrongClip = Clip("wrong", 0.2f);
};

const StageSpec kLoad{{1, 2}, {}, 2};   // both items onto the sled
const StageSpec kUnload{{}, {1, 2}, 2}; // the sled's items onto the stage's targets

// Two stages: the voice after 2 s mirrored to the shell, the first stage's items onto the sled,
// the only slide made without fanfare, the sled's items onto the next stage's targets, and one
// finish 2000 ms plus the fanfare's length after the last placement.
TEST_F(SledQuestTest, TwoStagesLoadTheSledCarryItsItemsOverAndFinishOnceAfterTheFanfare)
{
    Build({{kLoad}, {kUnload}});
    Step();
    EXPECT_THAT(PanelNames(), ElementsAre("1", "2"));
    EXPECT_EQ(scroll->panels[0]->AnchoredPosition(), engine::Vector2(0, 0)) << "the first stage in view";
    EXPECT_EQ(scroll->panels[1]->AnchoredPosition(), engine::Vector2(1920, 0)) << "the next one right of it";
    EXPECT_EQ(scroll->panels[0]->GetTransform()->GetSiblingIndex(), 1) << "each new panel behind the others";
    EXPECT_TRUE(hub->Events().empty());
    Step(Frames(2.0f));
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone"));
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the repeat press is not heard while the voice plays";
    Step(Frames(1.5f) + 1);
    EXPECT_THAT(hub->Events(), ElementsAre("hideRepeat", "showMegafone", "showRepeat", "hideMegafone"));
    // The repeat press plays the voice again with the same steps.
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 2);
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "nor while it plays again";
    Step(Frames(1.5f) + 1);
    EXPECT_EQ(hub->Count("showRepeat"), 2);

    DragItem* one = Item(1);
    DragItem* two = Item(2);
    Drag(one, sledSlots[0]);
    EXPECT_TRUE(log->Contains("SetOnSlot"));
    EXPECT_EQ(one->GetTransform()->Parent(), sledSlots[0]->TargetTransform()) << "placed under the slot's place";
    EXPECT_TRUE(sledSlots[0]->Filled());
    EXPECT_TRUE(one->isSleg);
    EXPECT_EQ(game->CurrentStage()->iteracionComplite, 1);
    Drag(two, sledSlots[1]);
    const int lastLoad = engine::Time::FrameCount();
    EXPECT_EQ(game->CurrentStage()->iteracionComplite, 2);
    Step(Frames(2.0f) + 1);
    EXPECT_FALSE(SoundPlaying(game->fanfars)) << "the slide that brings the last stage in plays no fanfare";
    EXPECT_TRUE(game->isGameComplite);
    EXPECT_TRUE(SoundPlaying(scroll->snow));
    EXPECT_TRUE(one->isFilled && two->isFilled) << "every item inert during the slide";
    EXPECT_THAT(PanelNames(), ElementsAre("1", "2")) << "no panel dropped with two";
    Step(Frames(3.5f) - 10);
    EXPECT_TRUE(one->isFilled) << "still inert just before 3500 ms";
    Step(12);
    EXPECT_FALSE(one->isFilled) << "ready 3500 ms into the slide, on the sled too";
    Step(Frames(1.6f));
    EXPECT_EQ(scroll->panels[1]->AnchoredPosition(), engine::Vector2(0, 0)) << "the second stage in view";
    EXPECT_EQ(game->CurrentStage(), scroll->panels[1]->GetSceneObject()->GetComponent<Stage>());
    (void)lastLoad;

    // The sled's items go onto the new stage's targets, and count for it.
    Drag(one, Target(1));
    EXPECT_FALSE(sledSlots[0]->Filled()) << "the sled slot is freed";
    EXPECT_EQ(game->CurrentStage()->iteracionComplite, 1);
    EXPECT_EQ(FinishFrame(), -1);
    Drag(two, Target(2));
    const int lastPlacement = engine::Time::FrameCount();
    EXPECT_TRUE(StepUntil([&] { return FinishFrame() >= 0; }, Frames(4.0f)));
    EXPECT_NEAR(FinishFrame() - lastPlacement, Frames(2.0f + 1.25f), 2) << "2000 ms and the fanfare's length";
    EXPECT_EQ(log->Count("Game Complite!!!"), 1);
    Step(Frames(6.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The drops that do not place: a right slot already filled and a slot of another kind shake the
// item back with the wrong sound; a drop where the item itself is not under its position goes
// back without it; moving an item from one slot to another frees the first, and dropping it on
// the slot it rests on is wrong as that slot is still filled.
TEST_F(SledQuestTest, DropsThatDoNotPlaceGoBackAndMovingBetweenSlotsFreesTheFirst)
{
    Build({{{{1, 2}, {1}, 5}}, {kUnload}});
    Step(Frames(2.0f) + 1);
    DragItem* one = Item(1);
    DragItem* two = Item(2);
    const engine::Vector2 twoHome = At(two);

    struct Case {
        const char* what;
        std::function<void()> setUp;
        engine::Component* onto;
        const char* logged;
        bool wrongSound;
    };
    const Case cases[] = {
        {"a slot of another kind", [] {}, sledSlots[0], "ShowAsIncorrectMove", true},
        {"the right slot, filled", [&] { sledSlots[1]->SetFilled(true); }, sledSlots[1], "ShowAsIncorrectMove", true},
        {"nothing under it", [&] { sledSlots[1]->SetFilled(false); }, canvas->GetSceneObject()->GetComponent<engine::Canvas>(),
         "MoveToOriginalPosition", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        log->Clear();
        engine::SoundManager::StopAllSounds();
        Drag(At(two), c.onto == canvas->GetSceneObject()->GetComponent<engine::Canvas>() ? engine::Vector2(960, 900) : At(c.onto));
        EXPECT_TRUE(log->Contains(c.logged));
        EXPECT_EQ(SoundPlaying(wrongClip), c.wrongSound);
        EXPECT_TRUE(two->isFilled) << "inert while it goes back";
        Step(Frames(0.7f));
        EXPECT_FALSE(two->isFilled);
        EXPECT_NEAR((At(two) - twoHome).Magnitude(), 0, 0.5f);
        EXPECT_EQ(game->CurrentStage()->iteracionComplite, 0);
    }

    // Its own object not under its position (its picture drawn off its pivot): no wrong sound.
    auto* rect = two->rectTransform();
    rect->SetPivot({3, 3});
    log->Clear();
    engine::SoundManager::StopAllSounds();
    const engine::Vector2 grab = At(two) - engine::Vector2(2.5f * 120, 2.5f * 120);
    Drag(grab, grab + (At(sledSlots[1]) - At(two)));
    EXPECT_TRUE(log->Contains("MoveToOriginalPosition"));
    EXPECT_FALSE(SoundPlaying(wrongClip));
    Step(Frames(0.5f));
    rect->SetPivot({0.5f, 0.5f});

    // From one slot to another: the first is freed; back onto the slot it rests on: wrong.
    Drag(one, sledSlots[0]);
    Step(Frames(0.5f));
    EXPECT_TRUE(sledSlots[0]->Filled());
    EXPECT_FALSE(Target(1)->Filled());
    one->StartItem(); // as every item is after a slide
    Drag(one, Target(1));
    Step(Frames(0.5f));
    EXPECT_FALSE(sledSlots[0]->Filled()) << "the first slot is freed";
    EXPECT_TRUE(Target(1)->Filled());
    EXPECT_EQ(game->CurrentStage()->iteracionComplite, 2) << "both placements count";
    one->StartItem();
    log->Clear();
    Drag(one, Target(1));
    EXPECT_TRUE(log->Contains("ShowAsIncorrectMove")) << "its own slot is still filled";
    Step(Frames(0.7f));
    EXPECT_EQ(one->GetTransform()->Parent(), Target(1)->TargetTransform()) << "back on its slot";
    EXPECT_EQ(game->CurrentStage()->iteracionComplite, 2);
}

// Four stages: fanfares on the first two changes and none on the slide that brings the last in,
// the oldest panel dropped from the fourth set up on, the sled bouncing at each change, and the
// panel at index 1 the stage in view after every slide.
TEST_F(SledQuestTest, FourStagesDropTheOldestPanelFromTheFourthOnAndBounceTheSled)
{
    Build({{kLoad}, {kUnload}, {kLoad}, {kUnload}});
    Step(Frames(2.0f) + 1);
    const float rest = sled->slegs[0]->Position().y;
    auto playStage = [&](bool load) {
        if (load) {
            Drag(Item(1), sledSlots[0]);
            Drag(Item(2), sledSlots[1]);
        } else {
            auto* a = sledSlots[0]->TargetTransform()->GetChild(0)->GetSceneObject()->GetComponent<DragItem>();
            auto* b = sledSlots[1]->TargetTransform()->GetChild(0)->GetSceneObject()->GetComponent<DragItem>();
            Drag(a, Target(1));
            Drag(b, Target(2));
        }
        Step(Frames(2.0f) + 1);
    };
    struct Change {
        bool load;
        std::vector<std::string> panels;
        bool fanfare;
    };
    const Change changes[] = {{true, {"1", "2", "3"}, true}, {false, {"2", "3", "4"}, true}, {true, {"3", "4"}, false}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.panels.back());
        engine::SoundManager::StopAllSounds();
        playStage(c.load);
        EXPECT_EQ(PanelNames(), c.panels);
        EXPECT_EQ(SoundPlaying(game->fanfars), c.fanfare);
        Step(Frames(0.2f));
        EXPECT_LT(sled->slegs[0]->Position().y, rest) << "the sled bounces";
        Step(Frames(5.5f));
        EXPECT_EQ(game->CurrentStage(), scroll->panels[1]->GetSceneObject()->GetComponent<Stage>());
        EXPECT_NEAR(scroll->panels[1]->AnchoredPosition().x, 0, 1e-3) << "in view";
        EXPECT_NEAR(sled->slegs[0]->Position().y, rest, 1e-3) << "four bounces done by now";
    }
    EXPECT_EQ(game->CurrentStage()->GetSceneObject()->Name(), "4");
    playStage(false);
    EXPECT_TRUE(StepUntil([&] { return FinishFrame() >= 0; }, Frames(2.0f)));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(log->Contains("the game ends"));
}

// One or three stages in all: the flow would never reach the finish; the game ends after the last
// stage all the same, and says so.
class FewStagesTest : public SledQuestTest, public ::testing::WithParamInterface<int> {};

TEST_P(FewStagesTest, TheGameEndsAfterTheLastStageAndSaysSo)
{
    const int count = GetParam();
    std::vector<std::vector<StageSpec>> levels;
    for (int i = 0; i < count; ++i) levels.push_back({i % 2 == 0 ? kLoad : kUnload});
    Build(levels);
    Step(Frames(2.0f) + 1);
    EXPECT_TRUE(log->Contains(std::to_string(count) + (count == 1 ? " stage" : " stages") + " in all"));
    for (int stage = 0; stage < count; ++stage) {
        SCOPED_TRACE(stage);
        if (stage % 2 == 0) {
            Drag(Item(1), sledSlots[0]);
            Drag(Item(2), sledSlots[1]);
        } else {
            Drag(sledSlots[0]->TargetTransform()->GetChild(0)->GetSceneObject()->GetComponent<DragItem>(), Target(1));
            Drag(sledSlots[1]->TargetTransform()->GetChild(0)->GetSceneObject()->GetComponent<DragItem>(), Target(2));
        }
        ASSERT_EQ(game->CurrentStage()->iteracionComplite, 2) << "the stage in view is the one just played";
        if (stage + 1 < count) Step(Frames(2.0f + 5.5f));
    }
    const int lastPlacement = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return FinishFrame() >= 0; }, Frames(4.0f))) << "the game ends";
    EXPECT_NEAR(FinishFrame() - lastPlacement, Frames(2.0f + 1.25f), 2);
    EXPECT_TRUE(log->Contains(count == 1 ? "the stage just played was the last one" : "three stages in all"));
    Step(Frames(3.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

INSTANTIATE_TEST_SUITE_P(OneOrThree, FewStagesTest, ::testing::Values(1, 3), engine::testing::NamedByValue());

// The idle hint: armed at the start on a stage item and a free sled slot of its kind, read when
// the hand is made, the controller put on top first; a press stops it; with stage targets and a
// loaded sled the sled-to-target pair wins.
TEST_F(SledQuestTest, TheHintPointsFromAnItemToAFreeSledSlotThenFromTheSledToTheStage)
{
    Build({{kLoad}, {kUnload}});
    Step(Frames(2.0f) + 1);
    ASSERT_TRUE(hint->timerIsRunning);
    EXPECT_EQ(hint->tapTransform.Get(), Item(2)->GetTransform()) << "the last matching pair wins";
    EXPECT_EQ(hint->toTransform.Get(), sledSlots[1]->TargetTransform());
    engine::InputSimulator::TouchDown(0, At(Item(1)));
    Step();
    EXPECT_FALSE(hint->timerIsRunning) << "a press stops it";
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_TRUE(hint->timerIsRunning) << "the return arms it again";
    Step(Frames(8.0f) + 2);
    EXPECT_EQ(hint->GetTransform()->GetSiblingIndex(), int(canvas->ChildCount()) - 1) << "on top of its siblings";
    EXPECT_EQ(hint->from, engine::Vector3(Item(2)->GetTransform()->Position()));

    Drag(Item(1), sledSlots[0]);
    Drag(Item(2), sledSlots[1]);
    Step(Frames(2.0f + 3.5f) + 2);
    // After the slide: the loaded sled's second slot to the stage's second target.
    EXPECT_EQ(hint->tapTransform.Get(), sledSlots[1]->TargetTransform());
    EXPECT_EQ(hint->toTransform.Get(), Target(2)->TargetTransform());
}

// A level hands its shuffled stages out once each; a stage whose count is 0 or 1 finishes on its
// first placement.
TEST_F(SledQuestTest, ALevelHandsEachStageOutOnceAndAStageOfOneFinishesOnItsFirstPlacement)
{
    auto* obj = engine::SceneObject::Create("Level");
    obj->SetActive(false);
    auto* level = obj->AddComponent<Level>();
    std::set<engine::SceneObject*> blueprints;
    for (int i = 0; i < 6; ++i) {
        auto* b = engine::SceneObject::Create("B" + std::to_string(i));
        blueprints.insert(b);
        level->stages.emplace_back(b);
    }
    obj->SetActive(true);
    std::set<engine::SceneObject*> handed;
    while (!level->IsAllStageComplite()) handed.insert(level->GetNextStage());
    EXPECT_EQ(handed, blueprints);
    EXPECT_EQ(level->GetNextStage(), nullptr);

    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        auto* stageObj = engine::SceneObject::Create("Stage");
        auto* stage = stageObj->AddComponent<Stage>();
        stage->iteracion = count;
        int finished = 0;
        engine::Delegate<> onFinish([&finished] { ++finished; });
        stage->OnFinishStage.Add(onFinish);
        EXPECT_TRUE(stage->CompliteIteration());
        Step(Frames(2.0f) + 1);
        EXPECT_EQ(finished, 1);
    }
}

} // namespace
} // namespace GameContents::Quest_drag_to_target_e54f403b::test
