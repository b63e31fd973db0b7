#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::MathKit {

// What the still pieces of an equation row (numbers and signs) share: pressed, a piece zooms
// and says itself; the read-out punches it; a drop on it is checked against it.
class RowPiece : public engine::Behaviour,
                 public LessonTemplate::ICheckableAgainst,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    engine::AudioClipPtr _mySound;
    engine::Ref<engine::Image> _myOutlineImg;
    bool _isDone = false;
    bool _clickAllowed = true;
    bool _soundIsPlaying = false;
    engine::Vector3 _baseScale{1, 1, 1};
    int IndexInLayout = 0; // its place in a word problem's row
    // The word problems' pieces take no press; a click makes them say themselves and zoom for a
    // moment, one click at a time.
    bool _denotesOnClick = false;
    // The older rows' signs and numbers: a press only restarts the hint countdown (no pause, so the release
    // asks nothing of the lesson) and the zoom is of the unit scale, not of the scale at start.
    bool _pressRestartsHintsOnly = false;

    const engine::AudioClipPtr& MySound() const { return _mySound; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }

    void SetColors(engine::Color inside, engine::Color outline);
    void DenoteAuto(Callback callback = {});
    // Activates the piece and scales it up from nothing over the lesson's common appear time
    // (the word problems' row).
    void PopAppear(Callback finishCallback = {});
    engine::Routine PlaySoundCrtn(Callback callback);
    engine::Routine DenoteByClick(Callback callback);
    void MeClicked() { ClickMe(); }
    void ClickMe();

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

protected:
    void Start() override;
    // The picture inside the outline (each piece names it in its own documents).
    virtual engine::Image* InsideImage() const = 0;
    // The zoom of a click: a factor of the unit scale and how long it is held.
    virtual void ClickZoom(float& perc, float& seconds) const;
};

} // namespace GameContents::MathKit
