#pragma once
#include "GameContents/lesson_template/drag/Checkables.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::MathKit {

// A number standing in an equation row: pressed it zooms and says itself; the lesson's
// read-out shakes it. It is a drop target the reference lesson never accepts.
class NumberStill : public engine::Behaviour,
                    public LessonTemplate::ICheckableAgainst,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    int _myNumber = 0;
    engine::AudioClipPtr _mySound;
    engine::Ref<engine::Image> _myImage;
    engine::Ref<engine::Image> _myOutlineImg;
    bool _isDone = false;
    bool _clickAllowed = true;
    bool _soundIsPlaying = false;
    engine::Vector3 _baseScale{1, 1, 1};

    template <class V>
    void Fields(V& v)
    {
        v("_myNumber", _myNumber)("_mySound", _mySound)("_myImage", _myImage)("_myOutlineImg", _myOutlineImg);
    }

    int MyNumber() const { return _myNumber; }
    const engine::AudioClipPtr& MySound() const { return _mySound; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }
    // Takes no more drops: its 2D box colliders go off.
    void SetDone();

    void SetColors(engine::Color insideColor, engine::Color outlineColor);
    void DenoteAuto(Callback callback = {});
    engine::Routine PlaySoundCrtn(Callback callback);
    engine::Routine DenoteByClick(Callback callback);
    void MeClicked() {}

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

protected:
    void Start() override;
};

} // namespace GameContents::MathKit
