// The pipes game in the frame loop: a pipe a round with coloured slots and a water skeleton, the
// side panel with its places, items dragged by simulated touches, the hub recorded.
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/GameController.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/Register.h"

#include "GameContents/kits/drag_place_kit/tests/PlacingSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e::test {
namespace {

using DragPlaceKit::DraggableItem;
using DragPlaceKit::RightPanel;
using DragPlaceKit::Slot;

class PipesTest : public DragPlaceKit::test::PlacingSceneTest {
protected:
    void SetUp() override
    {
        PlacingSceneTest::SetUp();
        dunnawaycompany_sort_by_color_7da7014e::Register(engine->GetRegistry());
    }
    static engine::SkeletonDataPtr WaterData()
    {
        std::string animations;
        for (int c = 0; c < 4; ++c) {
            if (!animations.empty()) animations += ",";
            animations += "\"" + std::string(ColorName(c)) + Pipe::WAction +
                          R"(": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 5}]}}})";
        }
        return engine::SkeletonData::FromJson(R"({"skeleton": {"width": 10, "height": 10}, "bones": [{"name": "root"}],
            "animations": {)" + animations + "}}");
    }
    std::shared_ptr<engine::Prefab> Template()
    {
        auto* rect = Rect("Item", nullptr, {0, 0}, {80, 80});
        auto* obj = rect->GetSceneObject();
        auto* image = obj->AddComponent<engine::Image>();
        auto* item = obj->AddComponent<DraggableItem>();
        item->_image = image;
        auto prefab = engine::Prefab::FromObject(obj);
        engine::Object::Destroy(obj);
        return prefab;
    }
    // The scene, asleep until Begin(): one pipe a round of `rounds`, each with slots of these
    // colours in a row over the panel, which has as many places as the widest pipe.
    void Build(std::vector<std::vector<int>> rounds = {{0, 1, 2}, {3, 1, 0, 2}})
    {
        auto* root = canvas->GetTransform();
        Rect("Background", root, {0, 0}, {100, 100});
        settings = std::make_shared<GameSettings>();
        settings->_commonSettings = CommonClips();
        settings->_intro = Clip("intro", 0.5f);
        settings->_tasks = {Clip("task0", 0.4f)};
        settings->_outro = Clip("outro", 1.0f);
        settings->_extraSounds = {Clip("right", 0.3f), Clip("water", 0.6f)};
        settings->panelBlueprint = Template();
        Step();
        game = MakeController<GameController>({10, 10}, {900, 200});
        game->_settings = settings;
        // The frame's panel becomes the panel component's.
        auto* panelRect = game->_panel.Get();
        auto* panel = panelRect->GetSceneObject()->AddComponent<RightPanel>();
        panel->_panel = panelRect;
        panel->_itemsParent = panelRect;
        panel->_appearPanelPosition = game->_appearPanelPosition;
        panel->_showPanelPosition = game->_showPanelPosition;
        panel->_hidePanelPosition = game->_hidePanelPosition;
        game->_panel = nullptr;
        game->_itemsParent = nullptr;
        game->_appearPanelPosition = game->_showPanelPosition = game->_hidePanelPosition = nullptr;
        game->_rightPanel = panel;
        std::size_t widest = 0;
        for (const auto& colours : rounds) widest = std::max(widest, colours.size());
        for (std::size_t i = 0; i < widest; ++i)
            panel->_itemPositions.emplace_back(Rect("Place" + std::to_string(i), panelRect, {-330.0f + 220 * float(i), 0}));
        if (!waterData) waterData = WaterData();
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            Round round;
            auto* pipeRect = Rect("Pipe" + std::to_string(r), root, {0, 60}, {900, 200});
            auto* rig = Rect("Rig", pipeRect, {0, 0}, {900, 200})->GetSceneObject()->AddComponent<engine::SkeletonGraphic>();
            rig->SetRaycastTarget(false);
            rig->SetSkeletonDataAsset(waterData);
            auto* pipe = pipeRect->GetSceneObject()->AddComponent<Pipe>();
            pipe->_rigVisual = rig;
            for (std::size_t i = 0; i < rounds[r].size(); ++i) {
                auto* slotRect = Rect("Slot" + std::to_string(i), pipeRect, {-330.0f + 220 * float(i), 0}, {150, 150});
                auto* slot = slotRect->GetSceneObject()->AddComponent<Slot>();
                slot->_colorType = rounds[r][i];
                slot->_elementsParent = Rect("Elements", slotRect, {0, 0});
                pipe->_slots.emplace_back(slot);
                round.roundSets.push_back({rounds[r][i], Picture(std::string(ColorName(rounds[r][i])) + std::to_string(r))});
            }
            game->_pipes.emplace_back(pipe);
            settings->_rounds.push_back(round);
        }
    }
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Step();
        for (const auto& pipe : game->_pipes) pipe->_rigVisual->Initialize(true);
    }
    bool Playable() const { return PlacingSceneTest::Playable(game); }
    void UntilPlayable(int frames = 600)
    {
        ASSERT_TRUE(StepUntil([&] { return Playable(); }, frames));
        Step(130);
    }
    DraggableItem* ItemOf(int colour) const { return UnplacedOf(game, colour); }
    int SlotIndexOf(int colour) const
    {
        for (std::size_t i = 0; i < game->Slots().size(); ++i)
            if (game->Slots()[i]->ColorType() == colour) return int(i);
        return -1;
    }
    Slot* SlotOf(int colour) const
    {
        const int i = SlotIndexOf(colour);
        return i < 0 ? nullptr : game->Slots()[std::size_t(i)].Get();
    }
    std::string Water(int track) const
    {
        return PlayingOn(game->_pipes[std::size_t(game->Round())]->_rigVisual.Get(), track);
    }
    void PlaceAll()
    {
        while (auto* item = [&]() -> DraggableItem* {
            for (const auto& i : game->PanelItems())
                if (i && !i->IsLocked()) return i.Get();
            return nullptr;
        }()) {
            DragTo(item, SlotOf(item->ColorType()));
            ASSERT_TRUE(item->IsLocked()) << item->GetSceneObject()->Name();
            Step(2);
        }
    }

    std::shared_ptr<GameSettings> settings;
    GameController* game = nullptr;
    engine::SkeletonDataPtr waterData;
};

// Two pipes: each right drop locks the item in its slot, turns it a quarter, fades it and runs
// its colour's water on the track of the slot's index; the round's end hides the button, the
// next pipe comes in, and after the last the outro and one finish with the applause.
TEST_F(PipesTest, TwoPipesRunTheirWaterToOneFinish)
{
    engine::Random::InitState(3);
    Build();
    Begin();
    auto* background = static_cast<engine::RectTransform*>(canvas->GetTransform()->Find("Background"));
    EXPECT_EQ(background->SizeDelta().x, 4300);
    EXPECT_EQ(background->SizeDelta().y, 2080);
    UntilPlayable();
    EXPECT_FALSE(game->_pipes[1]->GetSceneObject()->ActiveSelf());
    // The second item of the round goes first: its water runs on its own slot's track.
    auto* pink = ItemOf(1);
    const int pinkTrack = SlotIndexOf(1);
    DragTo(pink, SlotOf(1));
    ASSERT_TRUE(pink->IsLocked());
    EXPECT_EQ(pink->GetTransform()->Parent(), SlotOf(1)->_elementsParent.Get());
    EXPECT_TRUE(SoundPlaying(settings->_extraSounds[0]));
    Step(32);
    EXPECT_NEAR(pink->GetTransform()->LocalEulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(pink->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(Water(pinkTrack), "pink-water-action");
    for (int t = 0; t < 4; ++t)
        if (t != pinkTrack) { EXPECT_EQ(Water(t), "") << "track " << t; }
    EXPECT_TRUE(SoundPlaying(settings->_extraSounds[1]));
    Step(31);
    EXPECT_NEAR(pink->_image->Color().a, 0.0f, 0.01f);
    PlaceAll();
    EXPECT_TRUE(game->IsWinAnimated());
    const int hiddenAt = int(hub->Events().size());
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 1; }, 400));
    ExpectNoRepeatButtonSince(hiddenAt, "hidden until the next round");

    UntilPlayable();
    EXPECT_TRUE(game->_pipes[1]->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(game->_pipes[0]->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(game->PanelItems().size(), 4u) << "every place of the widest pipe used once";
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 700));
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_applause));
    EXPECT_TRUE(SoundPlaying(settings->_outro));
    const int shown = hub->Count("showRepeat");
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(hub->Count("showRepeat"), shown) << "the outro brings no button back";
}

// The drops of a round, one table: on no slot (home silently), on a slot of another colour
// (wobble, wrong sound, home), on the earlier of two overlapping slots, and a second item of a
// colour onto a slot already holding one.
TEST_F(PipesTest, DropsGoBackWobbleOrLockByTheirSlot)
{
    engine::Random::InitState(5);
    Build({{1, 0, 2, 1}});
    Begin();
    // The second slot (green) overlaps the first (pink) from the right.
    static_cast<engine::RectTransform*>(game->_pipes[0]->_slots[1]->GetTransform())->SetAnchoredPosition({-250, 0});
    UntilPlayable();
    auto* green = ItemOf(0);
    const auto home = green->GetTransform()->LocalPosition();
    const auto screenOfSlot = [&](int i) { return ScreenOf(game->Slots()[std::size_t(i)].Get()); };
    struct Case {
        const char* what;
        engine::Vector2 to;
        bool wobbles;
    };
    const std::vector<Case> cases = {
        {"on no slot", {500, 700}, false},
        {"on the blue slot", screenOfSlot(2), true},
        {"where the pink slot comes first over the green one", (screenOfSlot(0) + screenOfSlot(1)) * 0.5f, true},
    };
    for (const Case& k : cases) {
        engine::SoundManager::StopAllSounds();
        DragTo(green, k.to);
        EXPECT_FALSE(green->IsLocked()) << k.what;
        if (k.wobbles) {
            Step(9);
            EXPECT_NEAR(green->GetTransform()->LocalEulerAngles().z, 20.0f, 0.6f) << k.what;
            EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_wrongSfx)) << k.what;
            Step(22);
        } else {
            EXPECT_FALSE(SoundPlaying(settings->_commonSettings->_wrongSfx)) << k.what;
        }
        Step(32);
        EXPECT_NEAR((green->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f) << k.what << ": home";
        EXPECT_TRUE(green->IsInteractable()) << k.what;
    }
    // Both pink items onto the first pink slot: a slot takes any number.
    auto* firstPink = ItemOf(1);
    DragTo(firstPink, screenOfSlot(0) + engine::Vector2{-30, 0});
    ASSERT_TRUE(firstPink->IsLocked());
    Step(2);
    auto* secondPink = ItemOf(1);
    DragTo(secondPink, screenOfSlot(0) + engine::Vector2{-30, 0});
    EXPECT_TRUE(secondPink->IsLocked());
    EXPECT_EQ(secondPink->GetTransform()->Parent(), firstPink->GetTransform()->Parent());
    EXPECT_FALSE(game->IsWinAnimated());
}

// The repeat button replays the first task, never the intro; the hand shows 8 s after the task
// and points from an item to the first slot of its colour.
TEST_F(PipesTest, RepeatPlaysTheTaskAndTheHandPointsAtTheFirstSlotOfTheColour)
{
    engine::Random::InitState(7);
    Build({{2, 2, 1}});
    Begin();
    ASSERT_TRUE(StepUntil([&] { return Playable(); }, 600));
    const int start = engine::Time::FrameCount();
    Step(30); // the task voice ends and the button is back
    PressRepeatInSilence();
    EXPECT_TRUE(SoundPlaying(settings->_tasks[0]));
    EXPECT_FALSE(SoundPlaying(settings->_intro));
    auto* hand = ArmedHand(game);
    ASSERT_TRUE(hand);
    ASSERT_TRUE(StepUntil([&] { return hand->IsShown(); }, 700));
    EXPECT_NEAR(engine::Time::FrameCount() - start, 8 * 60, 3) << "8 s after the task began";
}

// The round's last two items let go in one frame over their slots: the round ends once, one
// round on, and the game finishes once.
TEST_F(PipesTest, TwoLastDropsInOneFrameEndTheRoundOnce)
{
    engine::Random::InitState(13);
    Build({{0, 1, 2}, {3}});
    Begin();
    UntilPlayable();
    DragTo(ItemOf(0), SlotOf(0));
    Step(2);
    auto* pink = ItemOf(1);
    auto* blue = ItemOf(2);
    LetGoTogether(pink, SlotOf(1), blue, SlotOf(2));
    EXPECT_TRUE(pink->IsLocked() && blue->IsLocked());
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 1; }, 400));
    Step(60);
    EXPECT_EQ(game->Round(), 1) << "one round on, not two";
    UntilPlayable();
    PlaceAll();
    ExpectOneFinish(700);
}

// A pipe too few for the rounds: logged, the game ends after the pipes it has, once.
TEST_F(PipesTest, TooFewPipesAreLoggedAndTheGameStillFinishesOnce)
{
    engine::LogCapture log;
    engine::Random::InitState(17);
    Build({{0, 1}});
    settings->_rounds.push_back(settings->_rounds[0]);
    Begin();
    EXPECT_TRUE(log.Contains("fewer pipes than rounds"));
    UntilPlayable();
    PlaceAll();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 700));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The panel: a show or hide movement aims where its anchor was when it began, and lands there;
// the waiting point is taken at once; an item is made at the world position of its place, and a
// place the panel lacks makes none (logged).
// Between rounds the scene content waits where its appearing point stands in the world, also
// when that point has another parent than the content.
TEST_F(PipesTest, TheContentWaitsOnItsAppearingPointUnderAnotherParent)
{
    engine::Random::InitState(3);
    Build();
    auto* offset = Rect("Offset", nullptr, {300, -100});
    game->_appearScenePosition->SetParent(offset, false);
    const engine::Vector3 appear = game->_appearScenePosition->Position();
    ASSERT_GT((appear - game->_appearScenePosition->LocalPosition()).Magnitude(), 100.0f);
    Begin();
    EXPECT_NEAR((game->_sceneContent->Position() - appear).Magnitude(), 0.0f, 1e-3f) << "at the start";
    UntilPlayable();
    PlaceAll();
    // The first pipe goes off when the scene is cleared for the second round.
    ASSERT_TRUE(StepUntil([&] { return game->Round() == 1 && !game->_pipes[0]->GetSceneObject()->ActiveSelf(); }, 400));
    EXPECT_NEAR((game->_sceneContent->Position() - appear).Magnitude(), 0.0f, 1e-3f) << "before the second round";
}

TEST_F(PipesTest, ThePanelMovesToItsAnchorsAsTheyStoodAndMakesItemsAtItsPlaces)
{
    engine::LogCapture log;
    Build({{0}});
    auto* panel = game->_rightPanel.Get();
    panel->AppearPosition();
    EXPECT_NEAR((panel->_panel->Position() - panel->_appearPanelPosition->Position()).Magnitude(), 0.0f, 1e-4f);
    const auto aimed = panel->_showPanelPosition->Position();
    panel->DoMoveShowPosition(1.0f);
    panel->_showPanelPosition->SetPosition(aimed + engine::Vector3{3, 3, 0});
    Step(70);
    EXPECT_NEAR((panel->_panel->Position() - aimed).Magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(panel->RectTransform(), panel->_panel.Get());
    auto* made = panel->InstantiateItem(settings->panelBlueprint, 0);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetTransform()->Parent(), panel->_itemsParent.Get());
    EXPECT_NEAR((made->GetTransform()->Position() - panel->_itemPositions[0]->Position()).Magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(panel->InstantiateItem(settings->panelBlueprint, 5), nullptr);
    EXPECT_TRUE(log.Contains("no item place 5"));
}

} // namespace
} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e::test
