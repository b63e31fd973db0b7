#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <string>

#include <functional>

namespace engine {
class PointerEventData;
}

namespace GameContents::CatchBase {
class HintController;
}

namespace GameContents::SortByTypeKit {

struct SortByTypeSettings;

// A piece the child drags onto a container: lifted above the game while held (through the
// module's drag notifications, which the z-order layer hears), flown back to its start on
// release, and judged by the container under the pointer.
class ItemDragView : public Toolkit::ToolkitBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    engine::AudioClipPtr getItemClip;
    // The card form's picture.
    engine::Ref<engine::Image> imageItem;

    template <class V>
    void Fields(V& v)
    {
        v("getItemClip", getItemClip)("imageItem", imageItem);
    }

    // Takes the id and the hint callbacks; the piece is untouchable until the stage says so.
    void Init(int id, std::function<void()> stopHint, std::function<void()> startHint);
    // The card form: its text id, picture and word, and the scene's timed hint; untouchable.
    void Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
              CatchBase::HintController* hint);
    // The word card form: its text id, picture and word, and the stage's press and release callbacks.
    void Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
              std::function<void()> stopHint, std::function<void()> startHint);
    // The card form at the end of a round: untouchable, back to its drawn size.
    void Disable();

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
    const SortByTypeSettings& Settings();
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
};

} // namespace GameContents::SortByTypeKit
