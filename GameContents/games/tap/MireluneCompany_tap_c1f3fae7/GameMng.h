#pragma once
#include "GameContents/games/tap/MireluneCompany_tap_c1f3fae7/Pizza.h"

#include "GameContents/kits/tappable_kit/AudioMng.h"
#include "GameContents/kits/tappable_kit/HintCursor.h"
#include "GameContents/kits/tappable_kit/RepeatVoice.h"
#include "GameContents/kits/tappable_kit/RoutineEvent.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace GameContents::MireluneCompany_tap_c1f3fae7 {

namespace TapTypes {

// Plays its clip through the scene's sound manager when its animator state is entered.
class AudioAnim : public engine::StateMachineBehaviour {
public:
    engine::AudioClipPtr clip;
    std::string clipKey; // the clip's asset key as the controller document names it

    void Configure(const engine::BehaviourFields& fields) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
};

} // namespace TapTypes

namespace TapType10 {

// One task: what to do, and an optional further explanation.
struct TaskVoice {
    engine::AudioClipPtr mainTask;
    engine::AudioClipPtr hint;

    template <class V>
    void Fields(V& v)
    {
        v("mainTask", mainTask)("hint", hint);
    }
};

// The baking cut-scene: one skeleton animation with its sounds.
class CookingCutscene : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> anim;
    std::string stateName;
    TappableKit::ClipList clips;
    TappableKit::RoutineEvent<> OnAnimFinished;

    template <class V>
    void Fields(V& v)
    {
        v("anim", anim)("stateName", stateName)("clips", clips);
    }

    void SetActive();
    void OnRigboneAnimationComplete(engine::TrackEntry* entry);
};

// The meal: the character's animations queued one after another, the pizza's on a track of its own.
class EatingCutscene : public engine::Behaviour {
public:
    static constexpr float kCharQueueDelay = 2.8f;
    static constexpr float kPizzaQueueDelay = 2.5f;

    engine::Ref<engine::SkeletonGraphic> anim;
    std::vector<std::string> charStates;
    std::string pizzaState;
    TappableKit::ClipList clips;
    TappableKit::RoutineEvent<> OnAnimFinished;
    bool played = false;

    template <class V>
    void Fields(V& v)
    {
        v("anim", anim)("charStates", charStates)("pizzaState", pizzaState)("clips", clips);
    }

    void StartAnimation();
    void OnRigboneAnimationComplete(engine::TrackEntry* entry);

protected:
    void Start() override;
};

// The curtain between the kitchen, the oven and the meal.
class FadeCurtain : public engine::Behaviour {
public:
    engine::Ref<engine::Animation> fadeAnimator;
    std::string fade, fadeOut;

    template <class V>
    void Fields(V& v)
    {
        v("fadeAnimator", fadeAnimator)("fade", fade)("fadeOut", fadeOut);
    }

    void Fade();
    void FadeOut();
};

// The pizza game: rolling, one topping per task, baking, the meal, the finish.
class GameMng : public engine::Behaviour, public TappableKit::RepeatVoiced {
public:
    static constexpr float kFirstTaskWait = 2.0f;
    static constexpr float kAfterCompliment = 0.5f;
    static constexpr float kCurtainWait = 0.5f;

    engine::Ref<engine::SceneObject> cookingBg, bakingBg, floor;
    engine::Ref<TappableKit::HintCursor> cursor;
    engine::Ref<FadeCurtain> fadeControl;
    engine::Ref<engine::SceneObject> cookingArea;
    engine::Ref<RollingProcess> rollingProcess;
    engine::Ref<Pizza> pizza;
    engine::Ref<IngredientsSpawn> spawn;
    engine::Ref<CookingCutscene> bakingAnimator;
    engine::Ref<EatingCutscene> eatingAnimator;
    engine::AudioClipPtr intro, end;
    std::vector<TaskVoice> tasks;
    TappableKit::ClipList compliments;
    int currTask = 0;

    template <class V>
    void Fields(V& v)
    {
        v("cookingBg", cookingBg)("bakingBg", bakingBg)("floor", floor)("cursor", cursor)("fadeControl", fadeControl)(
            "cookingArea", cookingArea)("rollingProcess", rollingProcess)("pizza", pizza)("spawn", spawn)(
            "bakingAnimator", bakingAnimator)("eatingAnimator", eatingAnimator)("intro", intro)("end", end)("tasks", tasks)(
            "compliments", compliments);
    }

    GameMng();
    engine::Routine NextTask();
    engine::Routine Compliment();
    engine::Routine OnGameFinished();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
    engine::Routine Advance();
    void Speak(const TaskVoice& task);
    void ShowCutscene(engine::Behaviour* cutscene, bool visible);
    const TaskVoice* Task(int index) const;
    engine::AudioClipPtr RepeatClip() const;
};

} // namespace TapType10

} // namespace GameContents::MireluneCompany_tap_c1f3fae7
