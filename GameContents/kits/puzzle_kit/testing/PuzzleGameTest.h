#pragma once
// A puzzle game's test scene: the counting kit's test engine on a 1600 × 1000 screen, the
// module registered, the puzzle kit's sound player with its four channels and the task voice
// in the module's form, and the frames on which finish was raised.
#include "GameContents/kits/counting_kit/tests/KitTest.h"
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "protocol/GameEventManager.h"

#include <functional>

namespace GameContents::PuzzleKit::test {

class PuzzleGameTest : public CountingKit::test::CountingKitTest {
protected:
    // `registerModule` registers the module under test.
    void SetUpGame(const std::function<void(engine::Registry&)>& registerModule)
    {
        engine::Screen::SetResolution(1600, 1000);
        registerModule(engine->GetRegistry());
        GameEventManager::OnFinish().Add(this, &PuzzleGameTest::Finished);
    }
    void TearDown() override
    {
        GameEventManager::OnFinish().Remove(this, &PuzzleGameTest::Finished);
        CountingKitTest::TearDown();
    }

    // The sound player and the task voice on an object of their own.
    void MakeKitAudio(PuzzleKitForm form)
    {
        auto* audio = engine::SceneObject::Create("Audio");
        player = audio->AddComponent<AudioPlayer>();
        player->form = form;
        player->musicSource = audio->AddComponent<engine::AudioSource>();
        player->soundSource = audio->AddComponent<engine::AudioSource>();
        player->sound2Source = audio->AddComponent<engine::AudioSource>();
        player->voiceSource = audio->AddComponent<engine::AudioSource>();
        repetition = audio->AddComponent<RepetitionVoice>();
        repetition->form = form;
    }

    // The idle hint's timer on the canvas with a hand template (a skeleton graphic without
    // animations) at `handAt` of the canvas.
    template <class Timer, class Hand>
    Timer* MakeHint(engine::Vector2 handAt = {0, 0})
    {
        auto* timer = Rect("Hints", canvas, {0, 0})->GetSceneObject()->AddComponent<Timer>();
        auto* hand = Rect("Hand", canvas, handAt)->GetSceneObject();
        hand->AddComponent<engine::SkeletonGraphic>();
        hand->AddComponent<Hand>()->rigVisual = hand->GetComponent<engine::SkeletonGraphic>();
        hand->SetActive(false);
        timer->hintBlueprints = hand;
        return timer;
    }

    // The game's controller, added by `add` to a new inactive "Controller" object (kept in
    // `object`) and given the kit's sound player, the task voice and `hint`; the test activates
    // it once the scene is built.
    template <class Controller, class Hint, class Add>
    Controller* MakeController(engine::SceneObject*& object, Hint* hint, Add&& add)
    {
        object = engine::SceneObject::Create("Controller");
        object->SetActive(false);
        Controller* made = add(object);
        made->audioPlayer = player;
        made->repetitionVoice = repetition;
        made->hint = hint;
        return made;
    }
    template <class Controller, class Hint>
    Controller* MakeController(engine::SceneObject*& object, Hint* hint)
    {
        return MakeController<Controller>(object, hint,
                                          [](engine::SceneObject* obj) { return obj->AddComponent<Controller>(); });
    }

    // Ends one case of a table: the scene's objects go, and the replays it left subscribed.
    void EndCase(std::initializer_list<engine::SceneObject*> objects)
    {
        for (auto* obj : objects)
            if (obj) engine::Object::Destroy(obj);
        if (canvas) engine::Object::Destroy(canvas->GetSceneObject());
        if (player) engine::Object::Destroy(player->GetSceneObject());
        Step();
        GameEventManager::TriggerButtonBackClick();
    }

    std::vector<int> finishFrames;
    AudioPlayer* player = nullptr;
    RepetitionVoice* repetition = nullptr;

private:
    void Finished() { finishFrames.push_back(engine::Time::FrameCount()); }
};

} // namespace GameContents::PuzzleKit::test
