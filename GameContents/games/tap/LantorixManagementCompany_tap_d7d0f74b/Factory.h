#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

// Carries a machine or an actor along a straight line and says when it has arrived.
class HorizontalMovement : public engine::Behaviour {
public:
    float moveDuration = 1.0f;
    engine::Event<> OnMoveCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("moveDuration", moveDuration);
    }

    void MoveTo(engine::Vector3 target) { MoveTo(target, moveDuration); }
    void MoveTo(engine::Vector3 target, float duration);

private:
    engine::Tween _move;
};

// A machine of the factory: walks in, waits for one of its buttons, plays its one animation in
// that button's skin and tells which layer was chosen.
class StanokController : public engine::Behaviour {
public:
    engine::Ref<HorizontalMovement> movement;
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::vector<engine::SkeletonDataPtr> animData;
    std::vector<engine::SkeletonDataPtr> topAnimData;
    std::vector<std::string> animationSkinNames;
    std::vector<std::string> slotNames;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _audioClip;
    bool hasForm = false;
    bool isStraw = false;
    bool _isTop = false;
    int currentFormId = 0;
    int currentButtonId = 0;
    int topConfirmCount = 1;

    engine::Event<int> OnAnimationEnded;
    engine::Event<> OnMoveCompleted;
    engine::Event<> OnButtonClicked;
    engine::Event<int> OnFruitSelected;

    template <class V>
    void Fields(V& v)
    {
        v("movement", movement)("_rigVisual", _rigVisual)("animData", animData)("topAnimData", topAnimData)(
            "animationSkinNames", animationSkinNames)("slotNames", slotNames)("_audioSource", _audioSource)(
            "_audioClip", _audioClip)("hasForm", hasForm)("isStraw", isStraw);
    }

    void Init(engine::Vector3 target, int formId);
    void ChangeAnimationType(bool isTop);
    void PlayAnimation(int id);
    void MoveTo(engine::Vector3 target);
    void MoveTo(engine::Vector3 target, float duration);
    void PlaySound(const engine::AudioClipPtr& clip);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnMoveComplete() { OnMoveCompleted.Raise(); }
    void UseData(const std::vector<engine::SkeletonDataPtr>& data, const char* what);
    engine::Routine SetStraw(std::string slotName);
};

// One button of a machine: a press sounds, the release sounds and starts the machine in this
// button's look.
class ButtonController : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    engine::Ref<StanokController> _stanokController;
    engine::AudioClipPtr pressSoundClip;
    engine::AudioClipPtr realiseSoundClip;
    int buttonId = 0;
    bool isNeedToChangeAnimationState = false;

    template <class V>
    void Fields(V& v)
    {
        v("_stanokController", _stanokController)("pressSoundClip", pressSoundClip)(
            "realiseSoundClip", realiseSoundClip)("buttonId", buttonId)(
            "isNeedToChangeAnimationState", isNeedToChangeAnimationState);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    bool _pressed = false;
};

// An actor (the oven, the boy): walks in, plays its list of animations with their sounds once,
// and walks out when told.
class AnimationScenario : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _animationGraphic;
    engine::Ref<HorizontalMovement> movement;
    std::vector<std::string> _animationNames;
    bool _playWithAudio = false;
    bool _playOnAwake = false;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> _audioClips;
    int _currentId = 0;

    engine::Event<> OnAnimationEnded;
    engine::Event<> OnMoveCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("_animationGraphic", _animationGraphic)("movement", movement)("_animationNames", _animationNames)(
            "_playWithAudio", _playWithAudio)("_playOnAwake", _playOnAwake)("_audioSource", _audioSource)(
            "_audioClips", _audioClips);
    }

    void Init();
    void MoveTo(engine::Vector3 target);
    void StartAnimations();
    void Unsubscribe();

protected:
    void OnEnable() override;

private:
    void OnMoveComplete() { OnMoveCompleted.Raise(); }
    void PlayAnimation();
};

// Small image operations: an image is shown or hidden through its scene object.
struct ImageExtension {
    static void Activate(engine::Image* image);
    static void Deactivate(engine::Image* image);
    static void SetPosition(engine::Image* image, engine::Vector3 position);
};

// The voice of the game on its own source.
class AudioManager : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource);
    }

    void PlayAudioOnce(const engine::AudioClipPtr& clip);
    bool isPlay() const;
    void Stop();
    void PlayAudioFromAnotherSource(engine::AudioSource* source);
};

// Two background pieces that leapfrog each other under whatever actor is coming in.
class BackgroundMovement : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> first, second, target;
    engine::Vector3 distance;

    template <class V>
    void Fields(V& v)
    {
        v("first", first)("second", second)("target", target);
    }

protected:
    void Start() override;
    void Update() override;
};

// The belt under the two cakes: to its left place for the tier jump, and back.
class Conveyor : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LeftPlaceholder;
    engine::Ref<HorizontalMovement> movement;
    engine::Vector3 defaultPosition;

    template <class V>
    void Fields(V& v)
    {
        v("LeftPlaceholder", LeftPlaceholder)("movement", movement);
    }

    engine::Vector3 LeftPosition() const;
    void MoveToLeftPosition();
    void ResetPosition();

protected:
    void Start() override;
};

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
