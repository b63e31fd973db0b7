// The professions game in the frame loop: a scene group with five pictures and five places, a
// panel with two card places on a camera canvas, cards dragged by simulated touches, the hub
// recorded.
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/GameController.h"
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/Register.h"

#include "GameContents/kits/drag_place_kit/tests/PlacingSceneTest.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2::test {
namespace {

// How much of the scene the game is given.
struct SceneSize {
    int professions = 5;
    int images = 5;
    int slots = 5;
};

class ProfessionsTest : public DragPlaceKit::test::PlacingSceneTest {
protected:
    void SetUp() override
    {
        PlacingSceneTest::SetUp();
        dunnawaycompany_spot_the_difference_9f7a40f2::Register(engine->GetRegistry());
    }
    // The scene, asleep until Begin(). Every round's place stands at the scene's centre.
    void Build(SceneSize size = {})
    {
        auto* root = canvas->GetTransform();
        settings = std::make_shared<GameSettings>();
        settings->_commonSettings = BasicClips();
        auto& common = *settings->_commonSettings;
        settings->_intro = Clip("intro", 0.5f);
        settings->_tasks = {Clip("task", 0.4f), Clip("unused", 0.4f)};
        settings->_outro = Clip("outro", 1.0f);
        for (int i = 0; i < size.professions; ++i) {
            const auto n = std::to_string(i);
            settings->_professions.push_back(
                {Picture("scene" + n), Picture("onScene" + n), Picture("right" + n), Picture("wrong" + n)});
        }
        // The card template: a picture that takes the press.
        auto* card = Rect("Item", root, {0, 0}, {60, 60});
        card->GetSceneObject()->AddComponent<engine::Image>();
        auto* item = card->GetSceneObject()->AddComponent<DraggableItem>();
        item->_image = card->GetSceneObject()->GetComponent<engine::Image>();
        blueprint = engine::Prefab::FromObject(card->GetSceneObject());
        engine::Object::Destroy(card->GetSceneObject());
        common._cursor = HandTemplate();
        Step();

        game = MakeController<GameController>({800, 400}, {800, 200});
        game->_settings = settings;
        game->_panelItemBlueprint = blueprint;
        auto* content = game->_sceneContent.Get();
        auto* panel = game->_panel.Get();
        game->_roundImage = Rect("RoundImage", content, {0, 0}, {800, 400})->GetSceneObject()->AddComponent<engine::Image>();
        game->_roundImage->SetRaycastTarget(false);
        for (int i = 0; i < size.slots; ++i) {
            auto* slot = Rect("Slot" + std::to_string(i), content, {0, 0}, {120, 120});
            game->_slots.emplace_back(slot->GetSceneObject()->AddComponent<Slot>());
        }
        for (int i = 0; i < size.images; ++i) {
            auto* image = Rect("OnScene" + std::to_string(i), content, {-250.0f + 120 * float(i), 120}, {50, 50});
            game->_itemsOnScene.emplace_back(image->GetSceneObject()->AddComponent<engine::Image>());
        }
        game->_itemPositions.emplace_back(Rect("Place0", panel, {-200, 0}, {90, 90}));
        game->_itemPositions.emplace_back(Rect("Place1", panel, {200, 0}));
    }
    void Begin()
    {
        game->GetSceneObject()->SetActive(true);
        Step();
    }
    // Steps until the round's cards can be taken.
    void UntilPlayable(int frames = 400)
    {
        ASSERT_TRUE(StepUntil([&] { return game->PanelItems().size() == 2 && game->PanelItems()[0]->IsInteractable(); },
                              frames));
    }
    DraggableItem* Item(bool correct) const
    {
        for (const auto& item : game->PanelItems())
            if (item && item->IsCorrect() == correct) return item.Get();
        return nullptr;
    }
    Slot* SlotAt(int i) const { return game->_slots[std::size_t(i)].Get(); }
    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<engine::Prefab> blueprint;
    GameController* game = nullptr;
};

// Six professions, five rounds: each round shows its scene picture, its own picture and place
// (the others hidden), and the two cards in the two places, correct or wrong on either side; a
// wrong drop wobbles by 20 degrees with the wrong sound and glides home, the right one locks into
// the place at its size with a compliment; after the fifth the closing voice, the finish 0.4 s
// after it began, the applause, and no hand any more.
TEST_F(ProfessionsTest, FiveRoundsOfWrongThenRightDropsPlayToOneFinish)
{
    engine::Random::InitState(11);
    Build({6, 5, 5});
    Begin();
    ArmedHand(game);
    std::vector<bool> correctFirst;
    for (int round = 0; round < 5; ++round) {
        UntilPlayable(round == 0 ? 200 : 120);
        ASSERT_EQ(game->Round(), round);
        const auto n = std::to_string(round);
        EXPECT_EQ(game->_roundImage->GetSprite()->Name(), "scene" + n);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(SlotAt(i)->GetSceneObject()->ActiveSelf(), i == round);
            EXPECT_EQ(game->_itemsOnScene[std::size_t(i)]->GetSceneObject()->ActiveSelf(), i == round);
        }
        EXPECT_EQ(game->_itemsOnScene[std::size_t(round)]->GetSprite()->Name(), "onScene" + n);
        auto* right = Item(true);
        auto* wrong = Item(false);
        ASSERT_TRUE(right && wrong);
        EXPECT_EQ(game->PanelItems()[0].Get(), right) << "the correct card first";
        EXPECT_EQ(right->_image->GetSprite()->Name(), "right" + n);
        EXPECT_EQ(wrong->_image->GetSprite()->Name(), "wrong" + n);
        EXPECT_EQ(right->Rect()->SizeDelta(), engine::Vector2(90, 90)) << "the first place's size, both";
        EXPECT_EQ(wrong->Rect()->SizeDelta(), engine::Vector2(90, 90));
        const auto place0 = game->_itemPositions[0]->LocalPosition();
        const auto place1 = game->_itemPositions[1]->LocalPosition();
        const bool first = right->GetTransform()->LocalPosition() == place0;
        EXPECT_EQ(wrong->GetTransform()->LocalPosition(), first ? place1 : place0);
        correctFirst.push_back(first);
        Step(130); // the slide has ended

        const auto home = wrong->GetTransform()->LocalPosition();
        DragTo(wrong, SlotAt(round));
        EXPECT_FALSE(wrong->IsInteractable()) << "wobbling";
        EXPECT_TRUE(right->IsInteractable()) << "the right card can be taken meanwhile";
        Step(9);
        EXPECT_NEAR(wrong->GetTransform()->LocalEulerAngles().z, 20.0f, 0.5f);
        EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_wrongSfx));
        Step(10);
        EXPECT_NEAR(wrong->GetTransform()->LocalEulerAngles().z, 320.0f, 0.5f) << "minus forty degrees";
        Step(12 + 31);
        EXPECT_NEAR((wrong->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f) << "home again";
        EXPECT_TRUE(wrong->IsInteractable());

        DragTo(right, SlotAt(round));
        EXPECT_TRUE(right->IsLocked());
        EXPECT_FALSE(wrong->IsInteractable());
        EXPECT_EQ(right->GetTransform()->Parent(), SlotAt(round)->GetTransform());
        EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_compliments[0]));
        Step(31);
        EXPECT_NEAR(right->GetTransform()->LocalPosition().Magnitude(), 0.0f, 1e-3f) << "in the place";
        EXPECT_NEAR(right->Rect()->SizeDelta().x, 120.0f, 0.1f) << "the place's size";
        if (round < 4) { EXPECT_EQ(hub->Count("finish"), 0); }
    }
    EXPECT_NE(std::count(correctFirst.begin(), correctFirst.end(), true), 0) << "either side";
    EXPECT_NE(std::count(correctFirst.begin(), correctFirst.end(), false), 0);
    ASSERT_TRUE(StepUntil([&] { return SoundPlaying(settings->_outro); }, 120));
    const int outroFrame = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 60));
    EXPECT_NEAR(float(engine::Time::FrameCount() - outroFrame) * kFrame, 0.4f, 0.03f);
    EXPECT_EQ(game->Round(), 5) << "the sixth profession is never played";
    Step();
    EXPECT_TRUE(SoundPlaying(settings->_commonSettings->_applause));
    EXPECT_TRUE(SoundPlaying(settings->_outro)) << "the closing voice goes on";
    Step(900);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_FALSE(game->HintHand()->IsShown()) << "no hand after the fifth round";
}

// Dropped with its centre just outside the place, the right card glides home without a sound,
// and the idle count starts again from the drop; while one card is held the other cannot be.
TEST_F(ProfessionsTest, ADropJustOutsideThePlaceGoesHomeSilentlyAndRestartsTheIdleCount)
{
    Build();
    Begin();
    auto* hint = ArmedHand(game);
    ASSERT_TRUE(hint);
    UntilPlayable();
    Step(130);
    auto* right = Item(true);
    auto* wrong = Item(false);
    const auto home = right->GetTransform()->LocalPosition();
    // The place is 120 wide at the scene's centre: its right edge counts as outside.
    const auto slotScreen = ScreenOf(SlotAt(0));
    const auto* rect = SlotAt(0)->Rect();
    std::array<engine::Vector3, 4> corners{};
    rect->GetWorldCorners(corners.data());
    const auto edge = engine::Camera::Main()->WorldToScreenPoint(corners[2]);
    engine::InputSimulator::TouchDown(0, ScreenOf(right));
    Step();
    EXPECT_FALSE(wrong->IsInteractable()) << "one card at a time";
    engine::InputSimulator::TouchDown(1, ScreenOf(wrong));
    Step();
    EXPECT_FALSE(wrong->IsDragged());
    engine::InputSimulator::TouchUp(1);
    const auto from = ScreenOf(right);
    const engine::Vector2 to{edge.x + 1.0f, slotScreen.y};
    for (int i = 1; i <= 8; ++i) {
        engine::InputSimulator::TouchMove(0, from + (to - from) * (float(i) / 8));
        Step();
    }
    const int sounds = engine::SoundManager::AudioCount();
    Step(300); // the idle time would have run out meanwhile, had the press not stopped it
    EXPECT_FALSE(hint->IsShown());
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_FALSE(right->IsLocked());
    EXPECT_EQ(engine::SoundManager::AudioCount(), sounds) << "no sound";
    Step(31);
    EXPECT_NEAR((right->GetTransform()->LocalPosition() - home).Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(wrong->IsInteractable());
    Step(int(8.0f * 60) - 40);
    EXPECT_FALSE(hint->IsShown());
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 20)) << "8 s after the drop";
}

// In round 0 the repetition button is hidden while the intro speaks and shown after it; the
// press plays the first task clip with the megaphone; the first hand comes 8 s after the
// controls are enabled, from the right card to the place, and again after as long.
TEST_F(ProfessionsTest, TheIntroThenTheRepeatPlaysTheFirstTaskAndTheHandPointsAtThePlace)
{
    Build();
    Begin();
    auto* hint = ArmedHand(game);
    ASSERT_TRUE(hint);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showMegafone") == 1; }, 10));
    EXPECT_EQ(hub->Events().back(), "showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_FALSE(SoundPlaying(settings->_tasks[0])) << "not listening while the intro speaks";
    UntilPlayable();
    const int enabled = engine::Time::FrameCount();
    EXPECT_EQ(hub->Count("showRepeat"), 2) << "at the start and after the intro";
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 600));
    EXPECT_NEAR(float(engine::Time::FrameCount() - enabled) * kFrame, 8.0f, 0.05f);
    EXPECT_EQ(engine::Vector2(hint->Cursor()->GetTransform()->Position()),
              engine::Vector2(Item(true)->GetTransform()->Position()));
    Step(92);
    EXPECT_EQ(engine::Vector2(hint->Cursor()->GetTransform()->Position()),
              engine::Vector2(SlotAt(0)->GetTransform()->Position()));
    ASSERT_TRUE(StepUntil([&] { return !hint->IsShown(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return hint->IsShown(); }, 8 * 60)) << "again";

    const int megaphones = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1);
    EXPECT_TRUE(SoundPlaying(settings->_tasks[0]));
    EXPECT_EQ(hub->Events().back(), "showMegafone");
    const int start = engine::Time::FrameCount();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 3; }, 60));
    EXPECT_NEAR(float(engine::Time::FrameCount() - start) * kFrame, 0.4f, 0.05f) << "the task's length";
}

// A short scene: the start says what is missing, the rounds that have a profession and a place
// are played (a round without its picture on the scene still is), and the game still finishes.
TEST_F(ProfessionsTest, AShortSceneLogsAtStartPlaysWhatItHasAndStillFinishes)
{
    struct Case {
        SceneSize size;
        int rounds;
    };
    for (const Case c : {Case{{3, 4, 5}, 3}, Case{{5, 5, 4}, 4}, Case{{0, 5, 5}, 0}}) {
        SCOPED_TRACE(std::to_string(c.size.professions) + " professions, " + std::to_string(c.size.slots) + " places");
        Build(c.size);
        Begin();
        EXPECT_TRUE(log->Contains("GameController: "));
        int played = 0;
        while (hub->Count("finish") == 0 && played <= 5) {
            if (!StepUntil([&] { return hub->Count("finish") > 0 || (game->PanelItems().size() == 2 &&
                                                                      game->PanelItems()[0]->IsInteractable()); },
                           400))
                break;
            if (hub->Count("finish") > 0) break;
            Step(130);
            DragTo(Item(true), SlotAt(game->Round()));
            ++played;
            StepUntil([&] { return hub->Count("finish") > 0 || game->PanelItems().empty(); }, 200);
        }
        Step(60);
        EXPECT_EQ(played, c.rounds);
        EXPECT_EQ(hub->Count("finish"), 1);
        engine::Object::Destroy(game->GetSceneObject());
        engine::Object::Destroy(game->_sceneContent->GetSceneObject());
        engine::Object::Destroy(game->_panel->GetSceneObject());
        Step();
        hub = std::make_unique<HubTesting::HubRecorder>();
        log->Clear();
    }
}

// The music loops at full volume and is kept across scene loads, yet it ends with the game's
// controller: the shell's menu melody plays on its own player, and the two would sound together
// once the child has left the game.
TEST_F(ProfessionsTest, TheMusicKeptAcrossSceneLoadsStillEndsWithTheGame)
{
    Build();
    settings->_commonSettings->_bgMusic = Clip("music", 5.0f);
    Begin();
    const int music = game->MusicId();
    ASSERT_GE(music, 0);
    auto audio = engine::SoundManager::GetMusicAudio(music);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->Loop());
    EXPECT_TRUE(audio->Persist()) << "kept across scene loads";
    EXPECT_TRUE(engine::SoundManager::IsPlaying(music));
    engine::Object::Destroy(game->GetSceneObject());
    EXPECT_TRUE(StepUntil([&] { return !engine::SoundManager::IsPlaying(music); }, 90)) << "faded out within a second";
}

} // namespace
} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2::test
