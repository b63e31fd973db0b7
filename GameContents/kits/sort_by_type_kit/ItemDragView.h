#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class PointerEventData;
}

namespace engine {
class Prefab;
}

namespace GameContents::CatchBase {
class HintController;
class Pool;
} // namespace GameContents::CatchBase

namespace GameContents::SortByTypeKit {

struct SortByTypeSettings;
class RigboneView;

// A piece the child drags onto a container: lifted above the game while held (through the
// module's drag notifications, which the z-order layer hears), flown back to its start on
// release, and judged by the container under the pointer.
class ItemDragView : public Toolkit::ToolkitBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    // The press sound; documents name it by the module's `pressClipField`.
    engine::AudioClipPtr getItemClip;
    // The card form's picture.
    engine::Ref<engine::Image> imageItem;
    // The plate behind the picture (the plate and jumping forms).
    engine::Ref<engine::Image> bgItem;

    template <class V>
    void Fields(V& v)
    {
        v(PressClipField(), getItemClip)("imageItem", imageItem)("bgItem", bgItem);
    }


    // A piece from `pool` under `parent` (a reused one reset); null, logged, without a pool or
    // when the template has no drag piece.
    static ItemDragView* SpawnFrom(CatchBase::Pool* pool, engine::Transform* parent);

    // Takes the id and the hint callbacks; the piece is untouchable until the stage says so.
    void Init(int id, std::function<void()> stopHint, std::function<void()> startHint);
    // The card form: its text id, picture and word, and the scene's timed hint; untouchable.
    void Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
              CatchBase::HintController* hint);
    // The word card form: its text id, picture and word, and the stage's press and release callbacks.
    void Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
              std::function<void()> stopHint, std::function<void()> startHint);
    // The plate form: its text id, picture and plate (each at its native size, the plate opaque)
    // and the stage's press and release callbacks; untouchable.
    void InitOnPlate(std::string id, std::shared_ptr<engine::Sprite> picture, std::shared_ptr<engine::Sprite> plate,
                     std::function<void()> stopHint, std::function<void()> startHint);
    // The figure form: its text id, its figure made from `figure` under the item (mirrored when
    // `mirror`) and the stage's press and release callbacks; untouchable.
    void InitWithFigure(std::string id, const std::shared_ptr<engine::Prefab>& figure, bool mirror,
                        std::function<void()> stopHint, std::function<void()> startHint);
    // The jumping form: its text id, picture and plate, and the height at which it sits in a cell.
    void InitJumping(std::string id, std::shared_ptr<engine::Sprite> picture, std::shared_ptr<engine::Sprite> plate,
                     float offsetY);
    // The card form at the end of a round: untouchable, back to its drawn size.
    void Disable();

    // The plate form: whether it has moved more than 10 units from where it was pressed, so that
    // a tap is never taken for a drop.
    bool CanDrop() const;
    // The plate form: its picture stops taking touches.
    void Block();
    // The plate form: a tween that a press completes first.
    void AddTween(engine::Tween tween) { _tween = std::move(tween); }
    // Fades the plate to `alpha` in 0.1 s (the running fade is replaced).
    engine::Tween FadePlate(float alpha);
    // The jumping form: jumps (input blocked) into `cell` at its own height there; 150 ms in it
    // is handed to the cell, and when it has landed its plate fades out and `callback` runs.
    void Jump(engine::Transform* cell, std::function<void()> callback);
    // The figure and jumping forms' rejection: the wobble, then back to its start, touchable again.
    void Wrong();
    // The jumping form: the local move to its place in its holder.
    engine::Tween MoveToZeroWithOffset(std::function<void()> onComplete);
    RigboneView* Figure() const;

    int Id() const { return _id; }
    const std::string& TextId() const { return _textId; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool IsHold() const { return _isHold; }
    bool DragedOverSlot() const { return _dragedOverSlot; }
    void SetHold(bool value) { _isHold = value; }
    engine::Vector3 StartPosition() const { return _startPosition; }
    void SetNewStartPosition(engine::Vector3 position) { _startPosition = position; }

    engine::Tween MoveToStart(std::function<void()> onComplete);
    engine::Tween MoveToZero(std::function<void()> onComplete);
    // Pauses the return flight of the last release.
    void StopAlpha();
    // The wrong-drop wobble of the module's form.
    engine::Sequence Wobble();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    // The plate, figure and jumping forms' pointer handling.
    void PressOwnForm(engine::PointerEventData& eventData);
    void DragOwnForm(engine::PointerEventData& eventData);
    void ReleaseOwnForm();
    // Drops the held piece on the first container under the pointer that takes it as it passes:
    // whether one did.
    bool TakenBySlotUnder(engine::PointerEventData& eventData);
    // A press's pulse: to 1.05 of its size in 0.1 s and back in 0.1 s.
    void Pulse(engine::Vector3 size);
    void StartReturn();
    const SortByTypeSettings& Settings();
    const char* PressClipField();
    void RaiseStart();
    void RaiseEnd();
    void RaiseLateEnd();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    int _id = 0;
    bool _interactable = false;
    bool _isHold = false;
    engine::Vector3 _startPosition;
    engine::Tween _moveToStartTween;
    std::function<void()> _stopHint, _startHint;
    engine::Vector3 _offset;
    std::string _textId;
    engine::AudioClipPtr _onTouch;
    engine::Ref<CatchBase::HintController> _hint;
    engine::Vector2 _scale{1, 1};
    int _audioId = -1111;
    bool _dragedOverSlot = false;
    engine::Vector3 _selfScale{1, 1, 1};
    engine::Vector3 _pressPosition;
    engine::Tween _tween, _colorTweenerCore;
    engine::Ref<RigboneView> _rigboneView;
    engine::Ref<engine::Transform> _parent;
    engine::Vector3 _cellOffset;
};

} // namespace GameContents::SortByTypeKit
