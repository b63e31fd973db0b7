#pragma once
#include "GameContents/kits/washing_kit/affect/LongAffectorSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>

namespace engine {
class RectTransform;
class Component;
} // namespace engine

namespace GameContents::WashingKit {

// Turns holding a finger on an interface object into progress: the time held adds up over any
// number of presses, is split into equal steps, and every step reached is reported; a release
// before the end reports a pause and a return a resume. Done once the whole time is held.
class LongAffector : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerEnterHandler {
public:
    engine::Ref<engine::RectTransform> _myAreaRt;
    // Without a pause flag (the animal washes' form) every return after a frame not held reports
    // a resume, paused before or not.
    bool _resumeNeedsPause = true;

    engine::Event<float, float> OnAffectStepReached; // done, remaining
    engine::Event<> OnAffectUnpaused;
    engine::Event<> OnAffectPaused;
    engine::Event<> OnAffectInitialized;
    engine::Event<float> OnAffectTimeReached;

    float AbsolutePassedPercentage = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_myAreaRt", _myAreaRt)("_resumeNeedsPause", _resumeNeedsPause)("_interactable", _interactable);
    }

    void Initialize(engine::Component* camera, std::shared_ptr<LongAffectorSettings> settings);
    void SetInteractable(bool isTrue);
    bool IsBeingAffected() const { return _isBeingAffected; }
    bool Interactable() const { return _interactable; }
    float TimePassedAffecting() const { return _timePassedAffecting; }
    int CurrentStepsCount() const { return _currentStepsCount; }
    const std::shared_ptr<LongAffectorSettings>& Se() const { return _se; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    // Whether the settings can be divided by; logged once when they cannot.
    bool SettingsUsable();
    void CheckAffectStepAndTime();
    void CheckAffectPrevFrame();

    engine::Ref<engine::Component> _camera;
    std::shared_ptr<LongAffectorSettings> _se;
    bool _interactable = false;
    float _timePassedAffecting = 0;
    bool _isBeingAffected = false;
    bool _affectEnabled = false;
    bool _pointerNotInside = false;
    bool _prevFrameAffect = false;
    int _currentStepsCount = 0;
    bool _affectInitialized = false;
    bool _affectIsPaused = false;
    bool _badSettingsLogged = false;
};

} // namespace GameContents::WashingKit
