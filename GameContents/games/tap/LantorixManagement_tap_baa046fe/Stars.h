#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "GameContents/kits/tappable_kit/EditorCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <functional>
#include <vector>

namespace GameContents::LantorixManagement_tap_baa046fe {

class StarSpawner;

// The cart: its two signals to the wheels.
class CarretMove : public engine::Behaviour {
public:
    // Start turning, true for driving left.
    engine::Event<bool> directionRotate;
    engine::Event<> stopAction;

    void Stop() { stopAction.Raise(); }
    void RotateWheels(bool isLeft) { directionRotate.Raise(isLeft); }
};

// A wheel of the cart: turns 60° a second while the cart drives.
class WheelController : public engine::Behaviour {
public:
    bool canRotate = false;
    float degreesPerSecond = 0;
    bool isLeft = false;
    engine::Ref<CarretMove> _carretMove;

    template <class V>
    void Fields(V& v)
    {
        v("_carretMove", _carretMove);
    }

    void StartRotateWheels(bool left);
    void StopRotate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<CarretMove> _heard;
};

// The cart's drag input: the cart follows the finger's x, and its wheels turn toward it.
class CarretInput : public engine::Behaviour,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    engine::Ref<CarretMove> _carretMove;
    engine::Ref<LantorixKit::CountdownHelper> _helper;
    engine::Ref<engine::Transform> center;
    bool cantMove = false;
    bool isStoped = false;
    float x = 0;
    float xx = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_carretMove", _carretMove)("_helper", _helper)("center", center);
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
};

// A falling star of one of five colours: caught inside the cart's area it jumps up, says its
// colour and flies to a place among the caught stars; otherwise it falls out and is removed.
class StarElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::AudioClipPtr> _audioClips;
    engine::AudioClipPtr starSound;
    engine::AudioClipPtr _audioClip;
    engine::Ref<engine::Image> img;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    engine::Ref<StarSpawner> parentObject;
    bool canJump = false;
    float t = 0;
    engine::Ref<engine::Transform> targetPosition;
    TappableKit::EditorCurve animationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    float duration = 50;
    bool isBusy = false;
    bool isSound = false;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("_audioClips", _audioClips)("starSound", starSound)("img", img)(
            "_sprites", _sprites)("animationCurve", animationCurve)("duration", duration);
    }

    void Init(StarSpawner* parent, engine::Transform* targetMiddle, engine::Transform* target, int colorId);
    void MoveTo(engine::Transform* targetMiddle, engine::Transform* target);
    void ObjectDeactivate();
    void OnSound();
    int Color() const { return _color; }

protected:
    void Update() override;

private:
    void Catch();
    engine::Tween _fall;
    int _color = 0;
};

// The star-catch game: the intro, a star a second from the top, the bar that every catch fills
// by 0.05, and once it is full the top panel and the outro.
class StarSpawner : public engine::Behaviour {
public:
    static constexpr float kStep = 0.05f;

    engine::Ref<CarretInput> _carretInput;
    std::vector<engine::Ref<engine::Transform>> spawnPoses, middlePoses, dawnPoses;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _introAudio, _outroAudio;
    std::vector<engine::Ref<engine::Transform>> sliderPoses;
    engine::Ref<StarElmnt> starBlueprint;
    engine::Ref<engine::Transform> trialParent;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::Transform> leftSide, rightSide, up, down;
    std::vector<engine::Ref<engine::Transform>> targets;
    engine::Ref<engine::Transform> upperTarget;
    engine::Ref<engine::Transform> starParent;
    engine::Ref<engine::CanvasGroup> top;
    engine::Ref<engine::Transform> topTransform;
    bool canSpawn = false;
    bool stopGame = false;
    engine::Ref<engine::AudioSource> _audioSource1;
    engine::AudioClipPtr repAudio;
    engine::Ref<LantorixKit::CountdownHelper> _helper;

    template <class V>
    void Fields(V& v)
    {
        v("_carretInput", _carretInput)("spawnPoses", spawnPoses)("middlePoses", middlePoses)("dawnPoses", dawnPoses)(
            "_slider", _slider)("_audioSource", _audioSource)("_introAudio", _introAudio)("_outroAudio", _outroAudio)(
            "sliderPoses", sliderPoses)("starBlueprint", starBlueprint)("trialParent", trialParent)(
            "_graphicRaycaster", _graphicRaycaster)("leftSide", leftSide)("rightSide", rightSide)("up", up)(
            "down", down)("targets", targets)("upperTarget", upperTarget)("starParent", starParent)("top", top)(
            "topTransform", topTransform)("_audioSource1", _audioSource1)("repAudio", repAudio)("_helper", _helper);
    }

    engine::Routine PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> callback, bool needShowRep);
    engine::Routine Spawner();
    void AddPoints();
    void HideOrSpawnSlider(bool isHide);
    void PlayRep();
    engine::Routine FinishGame();
    // Strictly inside the catch area: above `down`, below `up`, right of `rightSide` and left of
    // `leftSide` (the scene's names).
    bool InCatchArea(engine::Vector3 p) const;
    bool Listening() const { return _press.Subscribed(); }
    int Caught() const { return _caught; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on) { _press.Listen(on); }
    void End();
    CountingKit::RepeatSubscription _press{this, &StarSpawner::PlayRep};
    bool _finished = false;
    int _caught = 0;
};

} // namespace GameContents::LantorixManagement_tap_baa046fe
