// The mixing-box game in the frame loop with simulated touches: pieces counted into the mixer
// and spoken, extra pieces falling away, the too-early press, the mixing, and the one finish.
#include "GameContents/games/cooking/bywexaldren_cooking_2f4f728c/MixingBox.h"
#include "GameContents/games/cooking/bywexaldren_cooking_2f4f728c/Register.h"
#include "GameContents/kits/cooking_kit/tests/CookingTest.h"

#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::bywexaldren_cooking_2f4f728c::test {
namespace {

using WexAldren::Box;
using WexAldren::Manager;
using WexAldren::MixerControl;
using WexAldren::Shelf;

class MixingBoxTest : public CookingKit::test::CookingTest {
protected:
    void SetUp() override
    {
        CookingTest::SetUp();
        Register(engine->GetRegistry());
        player = MakeSceneWithPlayer();
        player->form = CookingKit::KitForm::MixingBox;
        // A pooled source woken again would replay its last clip on waking before it takes the
        // next one: the template does not play on its own, so every start is a play the game asked for.
        player->soundSource->SetPlayOnAwake(false);
        voice = engine::SceneObject::Create("Voice")->AddComponent<LessonTemplate::VoiceOver>();
        voice->ShowHintButtonAfterMegaphone = false;
        hints = engine::SceneObject::Create("Hints")->AddComponent<LessonTemplate::HintsManager>();
        hints->_hintTimeOut = 1000;
        for (int k = 0; k < 2; ++k)
            hints->_hintObjects.emplace_back(engine::SceneObject::Create("Hand" + std::to_string(k))->AddComponent<LessonTemplate::HintObject>());
        hints->ChangeHintObject(0);
        auto* numsObj = engine::SceneObject::Create("Nums");
        nums = numsObj->AddComponent<Nums>();
        for (int k = 0; k <= 3; ++k) nums->nums.push_back({Picture("n" + std::to_string(k)), Clip("say" + std::to_string(k), 0.5f)});
        engine::AudioSystem::Get().StartRecording();
    }
    // A drag from `from` to `to`, the finger lifted at the end.
    void Carry(engine::Vector2 from, engine::Vector2 to, int steps = 10)
    {
        CookingTest::Carry(from, to, steps);
        Lift();
    }

    // The game of one ingredient per entry of `counts`, its manager not yet started.
    void Build(std::vector<int> counts)
    {
        auto* mixerObj = Rect("Mixer", canvas, {0, -600}, {300, 300});
        mixerObj->GetSceneObject()->AddComponent<engine::Image>();
        auto* number = Rect("Number", mixerObj, {0, 0}, {60, 60})->GetSceneObject()->AddComponent<engine::Image>();
        number->SetRaycastTarget(false);
        mixer = mixerObj->GetSceneObject()->AddComponent<MixerControl>();
        mixer->close = Clip("close", 0.5f);
        mixer->opss = Clip("opss", 1.0f);
        mixer->mixingA = Clip("mixing", 1.0f);
        mixer->pointA = Rect("Mouth", mixerObj, {0, 150}, {10, 10});
        mixer->pointB = Rect("Inside", mixerObj, {0, 0}, {10, 10});
        mixer->pointDown = Rect("Down", canvas, {0, -500}, {10, 10});
        mixer->moveTime = 0.2f;

        auto* boxes = Rect("Boxes", canvas, {0, 0}, {10, 10});
        auto* sceneBox = Rect("Box", boxes, {-900, 200}, {200, 200});
        sceneBox->GetSceneObject()->AddComponent<engine::Image>();
        auto* templ = Rect("BoxTemplate", canvas, {-900, 200}, {200, 200});
        templ->GetSceneObject()->AddComponent<engine::Image>();
        auto* box = templ->GetSceneObject()->AddComponent<Box>();
        auto* piece = Rect("Piece", canvas, {0, 0}, {100, 100});
        piece->GetSceneObject()->AddComponent<engine::Image>();
        Rect("PieceImage", piece, {0, 0}, {100, 100})->GetSceneObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        auto* item = piece->GetSceneObject()->AddComponent<CookingKit::DragAndDropItem>();
        item->form = CookingKit::KitForm::MixingBox;
        piece->GetSceneObject()->SetActive(false);
        box->blueprint = item;
        templ->GetSceneObject()->SetActive(false);

        auto* managerObj = engine::SceneObject::Create("Manager");
        managerObj->SetActive(false);
        manager = managerObj->AddComponent<Manager>();
        manager->mixer = mixerObj->GetSceneObject();
        manager->Point = Rect("MixerPlace", canvas, {0, -200}, {10, 10});
        manager->box = sceneBox->GetSceneObject()->AddComponent<Box>();
        manager->boxBlueprints = box;
        manager->boxPoint = Rect("BoxPlace", canvas, {-400, 200}, {10, 10});
        manager->_boxParent = boxes;
        manager->intro = Clip("intro", 1.0f);
        manager->finish = Clip("finish", 1.0f);
        manager->open = Clip("open", 0.3f);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            CookingKit::State s;
            s.clip = Clip("task" + std::to_string(k), 1.0f);
            s.box = Picture("box" + std::to_string(k));
            s.drag = Picture("piece" + std::to_string(k));
            s.Count = counts[k];
            manager->states.push_back(s);
            auto* place = Rect("CardPlace" + std::to_string(k), canvas, {float(k) * 150 + 400, 400}, {120, 160});
            auto* card = Rect("Card", place, {0, 600}, {120, 160});
            auto* shelf = card->GetSceneObject()->AddComponent<Shelf>();
            shelf->img = Rect("Img", card, {0, 30}, {60, 60})->GetSceneObject()->AddComponent<engine::Image>();
            shelf->imgCount = Rect("Count", card, {0, -30}, {40, 40})->GetSceneObject()->AddComponent<engine::Image>();
            shelf->doneImg = Rect("Done", card, {0, 0}, {80, 80})->GetSceneObject()->AddComponent<engine::Image>();
            manager->shelves.emplace_back(shelf);
        }
        managerObj->SetActive(true);
    }
    // The pieces of the current box that can still be taken.
    std::vector<CookingKit::DragAndDropItem*> Pieces()
    {
        std::vector<CookingKit::DragAndDropItem*> out;
        if (!manager->box) return out;
        for (auto* p : manager->box->GetSceneObject()->GetComponentsInChildren<CookingKit::DragAndDropItem>())
            if (p->Enabled()) out.push_back(p);
        return out;
    }
    // Starts of `clip` on the audio player's sources (the voice-over plays elsewhere).
    int Played(const std::string& clip) const
    {
        return engine::AudioSystem::Get().StartedCount(clip, player->GetTransform());
    }
    // Drags one piece of the box onto the mixer.
    void DropOne()
    {
        auto pieces = Pieces();
        ASSERT_FALSE(pieces.empty());
        Carry(At(pieces.back()), At(mixer)); // the topmost
        Step(30);
    }

    CookingKit::AudioPlayer* player = nullptr;
    LessonTemplate::VoiceOver* voice = nullptr;
    LessonTemplate::HintsManager* hints = nullptr;
    Nums* nums = nullptr;
    MixerControl* mixer = nullptr;
    Manager* manager = nullptr;
};

// Three counted drops speak 1, 2, 3 and show their pictures; a fourth piece falls to pointDown
// and goes without counting; the mixer's number goes back to 0 when the mixing starts.
TEST_F(MixingBoxTest, CountedDropsSpeakTheirNumbersAndExtraPiecesFallAway)
{
    Build({3, 1});
    Step();
    EXPECT_TRUE(hints->_paused) << "paused until the first box";
    Step(int(2.5f * 60) + 40);
    ASSERT_EQ(manager->statesIndex, 0);
    EXPECT_FALSE(hints->_paused);
    EXPECT_EQ(mixer->countTarget, 3);
    EXPECT_EQ(Pieces().size(), 3u) << "three pieces in the new box";
    EXPECT_EQ(Played("task0"), 1) << "the task on the audio player as well";
    for (int k = 1; k <= 3; ++k) {
        DropOne();
        EXPECT_EQ(mixer->count, k);
        EXPECT_EQ(Played("say" + std::to_string(k)), 1);
        EXPECT_EQ(mixer->textCount->GetSprite()->Name(), "n" + std::to_string(k));
    }
    EXPECT_EQ(log->Count("say1"), 0) << "the player writes no clip names";
    EXPECT_EQ(log->Count("task0"), 0);
    EXPECT_EQ(hints->CurrentHintIndex(), 1) << "the hand points at the button once complete";
    auto pieces = Pieces();
    ASSERT_FALSE(pieces.empty()) << "every pick-up made a new piece";
    engine::Ref<CookingKit::DragAndDropItem> extra(pieces.back());
    Carry(At(extra.Get()), At(mixer));
    EXPECT_EQ(mixer->count, 3);
    Step(30);
    EXPECT_FALSE(extra) << "removed at pointDown";
    EXPECT_EQ(mixer->textCount->GetSprite()->Name(), "n3");
    mixer->TryToPlayMix();
    EXPECT_TRUE(mixer->isMixing);
    EXPECT_EQ(mixer->textCount->GetSprite()->Name(), "n0");
    EXPECT_EQ(hints->CurrentHintIndex(), 0);
    EXPECT_TRUE(hints->_paused);
    EXPECT_TRUE(manager->shelves[0]->doneImg->GetSceneObject()->ActiveSelf());
    Step(int(6.1f * 60) + 5);
    EXPECT_FALSE(mixer->isMixing);
    EXPECT_EQ(mixer->count, 0);
    Step(60);
    EXPECT_EQ(manager->statesIndex, 1) << "the next ingredient";
    EXPECT_TRUE(manager->shelves[0]->doneImg->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(manager->shelves[1]->doneImg->GetSceneObject()->ActiveSelf()) << "its own mark waits for its mixing";
    EXPECT_EQ(mixer->countTarget, 1);
}

// Before the count is complete a press plays "opss" only after the task voice, and at most once
// per length of the clip; during a mixing a press does nothing.
TEST_F(MixingBoxTest, ATooEarlyPressIsAnsweredOncePerClip)
{
    Build({2});
    Step(int(2.5f * 60) + 40);
    ASSERT_EQ(manager->statesIndex, 0);
    mixer->TryToPlayMix();
    EXPECT_EQ(Played("opss"), 0) << "during the task voice nothing";
    Step(60);
    ASSERT_TRUE(mixer->isButtonEnabled);
    mixer->TryToPlayMix();
    EXPECT_EQ(Played("opss"), 1);
    Step(30);
    mixer->TryToPlayMix();
    EXPECT_EQ(Played("opss"), 1) << "before the clip's length has passed";
    Step(40);
    mixer->TryToPlayMix();
    EXPECT_EQ(Played("opss"), 2);
    DropOne();
    DropOne();
    mixer->TryToPlayMix();
    ASSERT_TRUE(mixer->isMixing);
    mixer->TryToPlayMix();
    EXPECT_EQ(Played("close"), 1) << "a press while mixing does nothing";
}

// One ingredient: finishing starts 6.1 s after the press, and the finish comes once, 2 s after
// the cards have slid back.
TEST_F(MixingBoxTest, OneIngredientEndsWithOneFinish)
{
    Build({1});
    Step(int(2.5f * 60) + 40);
    DropOne();
    mixer->TryToPlayMix();
    Step(int(6.1f * 60) - 3);
    EXPECT_EQ(log->Count("sssa"), 0);
    Step(6);
    EXPECT_EQ(log->Count("NextState"), 2) << "the end begins";
    ASSERT_TRUE(StepUntil([&] { return log->Count("sssa") == 1; }, 60));
    Step(int(2.0f * 60) - 3);
    EXPECT_EQ(hub->Count("finish"), 0);
    Step(6);
    EXPECT_EQ(hub->Count("finish"), 1);
    Step(300);
    EXPECT_EQ(hub->Count("finish"), 1) << "exactly once";
}

// The repeat press replays the task once through the voice-over only, and is ignored before the
// first ingredient.
TEST_F(MixingBoxTest, TheRepeatPressReplaysTheTask)
{
    Build({2});
    Step(10);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Played("task0"), 0) << "no ingredient yet";
    Step(int(2.5f * 60) + 120);
    const int before = Played("task0");
    GameEventManager::TriggerButtonRepetitionClick();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(5);
    EXPECT_EQ(manager->statesIndex, 0);
    EXPECT_TRUE(voice->IsSoundPlaying()) << "the task again on the voice-over";
    EXPECT_EQ(Played("task0"), before) << "not on the audio player";
}

// The hint getter: box to mixer mouth with hand 0 current, the mixer's button with hand 1.
TEST_F(MixingBoxTest, TheHintGetterFollowsTheCurrentHand)
{
    auto* getter = engine::SceneObject::Create("Getter")->AddComponent<HintGetter>();
    getter->_hintFuitFromTrans = Rect("From", canvas, {-100, 0}, {10, 10});
    getter->_hintFruitToTrans = Rect("To", canvas, {100, 0}, {10, 10});
    getter->_mixerTrans = Rect("Button", canvas, {0, -300}, {10, 10});
    Step();
    engine::Vector2 start, end;
    engine::SceneObject* on = canvas->GetSceneObject();
    ASSERT_TRUE(getter->GetHintPositions(start, end, on));
    EXPECT_EQ(on, nullptr);
    EXPECT_EQ(start, At(getter->_hintFuitFromTrans.Get()));
    EXPECT_EQ(end, At(getter->_hintFruitToTrans.Get()));
    hints->ChangeHintObject(1);
    ASSERT_TRUE(getter->GetHintPositions(start, end, on));
    EXPECT_EQ(start, At(getter->_mixerTrans.Get()));
    EXPECT_EQ(end, start);
}

} // namespace
} // namespace GameContents::bywexaldren_cooking_2f4f728c::test
