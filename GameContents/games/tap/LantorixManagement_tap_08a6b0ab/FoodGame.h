#pragma once
// The food game: the girl introduces each dish and asks for it; the child taps its ingredients,
// which fly into the dish as its colour fills; the dish flies to the table, the boy eats it with
// his own animation for it, and after the last dish the boy cheers, the girl pays a compliment
// and the play finishes. The hand points at an ingredient still missing.
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_tap_08a6b0ab {

using Helper = LantorixKit::FoodHelper;

// One ingredient of a dish, on a button; tapped, it flies into its parent (placed in the dish).
class Ingredient : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr deactivateAudio;
    engine::AudioClipPtr activateAudio;
    float moveDuration = 0.5f;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Vector3 defaultPos;
    bool IsAdded = false;
    // It has reached the dish.
    engine::Event<> OnIngredientAdded;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("deactivateAudio", deactivateAudio)("activateAudio", activateAudio)(
            "moveDuration", moveDuration);
    }

    // Shown with its sound.
    void Activate();
    void OnButtonClicked();
    void ResetTransform();
    // Tapped and on its way into the dish.
    bool IsFlying() const { return _flying; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayOnce(const engine::AudioClipPtr& clip);
    bool _flying = false;
    bool _listening = false;
    engine::Tween _scale, _move, _fade;
};

// One dish: its ingredients, its outline and the colour picture that fills, its flight to the table.
class Food : public engine::Behaviour {
public:
    std::vector<engine::Ref<Ingredient>> ingredients;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Image> colorImage;
    engine::Ref<engine::Transform> placeholder;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr spawnAudio;
    float fillAmountDuration = 0.2f;
    float moveDuration = 0.5f;
    engine::Ref<Helper> helper;
    float perFillAmount = 0;
    engine::Vector3 defaultPosition;
    // Every ingredient is in.
    engine::Event<> OnIngredientChooseCompleted;
    // The dish has reached the table.
    engine::Event<> OnMoveCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("ingredients", ingredients)("outlineImage", outlineImage)("colorImage", colorImage)("placeholder", placeholder)(
            "audioSource", audioSource)("spawnAudio", spawnAudio)("fillAmountDuration", fillAmountDuration)(
            "moveDuration", moveDuration);
    }

    // Points `help` at a missing ingredient and shows every ingredient again, one by one.
    void Activate(Helper* help);
    // The hint's target: the first missing ingredient after a shuffle (the last one when all are in).
    engine::Transform* GetRandomIngredient();
    bool IsAllIngredientAdded() const;
    void OnIngredientAdded();
    void FoodToTable();
    void ResetTransform();
    // The ingredients that are there (a scene may leave holes in the list).
    int IngredientCount() const;
    // Shows each ingredient of the list in a random order, 0.1 s apart.
    static engine::Routine Wait(std::vector<engine::Ref<Ingredient>> tempIngredients);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Listens to the ingredients and takes the dish's measures, once.
    void Prepare();
    void Listen(bool on);
    bool _listening = false;
    bool _started = false;
    // Raised OnIngredientChooseCompleted for this filling; cleared when the dish is reset.
    bool _completed = false;
    engine::Tween _fill;
    engine::Sequence _toTable;
};

// Turns its object steadily about its own z axis.
class Rotator : public engine::Behaviour {
public:
    float speed = -10.0f; // degrees per second

    template <class V>
    void Fields(V& v) { v("speed", speed); }

protected:
    void Update() override;
};

// The game's controller: rounds, voices, the boy and the end.
class TapNineGameScenario : public engine::Behaviour {
public:
    std::vector<engine::Ref<Food>> foods;
    engine::Ref<Helper> helper;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    std::vector<engine::AudioClipPtr> complimentAudioClips;
    std::vector<engine::AudioClipPtr> introAudios;
    std::vector<engine::AudioClipPtr> taskAudios;
    std::vector<engine::AudioClipPtr> actionAudios;
    engine::Ref<engine::AudioSource> boyAudioSource;
    engine::Ref<engine::AudioSource> girlAudioSource;
    engine::Ref<engine::SkeletonGraphic> boyAnimator;
    std::vector<engine::Ref<engine::SkeletonGraphic>> foodAnimators;
    std::vector<std::string> actionAnimNames;
    std::string foodAnimationName;
    std::string funAnimationName;
    std::string idleAnimationName;
    int currentFoodId = 0;
    bool isPlaying = false;

    template <class V>
    void Fields(V& v)
    {
        v("foods", foods)("helper", helper)("graphicRaycaster", graphicRaycaster)(
            "complimentAudioClips", complimentAudioClips)("introAudios", introAudios)("taskAudios", taskAudios)(
            "actionAudios", actionAudios)("boyAudioSource", boyAudioSource)("girlAudioSource", girlAudioSource)(
            "boyAnimator", boyAnimator)("foodAnimators", foodAnimators)("actionAnimNames", actionAnimNames)(
            "foodAnimationName", foodAnimationName)("funAnimationName", funAnimationName)(
            "idleAnimationName", idleAnimationName);
    }

    void StartGame();
    void InitFood();
    engine::Routine PlayGirlAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio);
    void OnFoodComplete();
    void PlayRandomCompliment();
    void StartEat();
    void RemoveFromTable();
    void ChangeToNextFood();
    engine::Routine FinishGame();
    void ResetFood();
    void PlayBoyAnimation(const std::string& animationName);
    void PlayFoodAnimation(engine::SkeletonGraphic* animator, const std::string& animationName);
    void PlayIdleAnimation();
    void RepeatTask();
    // For the scene's own events.
    void CanTap(bool state);
    void PlayBoyAudio(const engine::AudioClipPtr& audioClip);

    // The dish of the round, or none.
    Food* CurrentFood() const;
    // How often RepeatTask listens to the repetition press now.
    int RepeatListeners() const { return _repeatListeners; }
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A dish the play can use: there, with at least one ingredient.
    bool Playable(int id) const;
    void CheckLists() const;
    void Rebuild(engine::SkeletonGraphic* graphic, const std::string& animationName, bool loop);
    engine::SkeletonGraphic* TableDish(int id) const;
    void ListenRepeat(bool on);
    int _repeatListeners = 0;
    // Waiting for the boy's eating animation to end.
    bool _eating = false;
    bool _finished = false;
};

} // namespace GameContents::LantorixManagement_tap_08a6b0ab
