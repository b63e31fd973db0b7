/*
 * Holds one character's number, clip and animation names together with the small state GameMain
 * steers it by: the slot index and the free-move flag. The private handlers are hooked to InMo's
 * events and do the reacting, while the public methods let GameMain lock, enable and question the
 * character.
 */
#pragma once
#include "GameContents/kits/lesson_template/drag/Checkables.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

#include <string>

namespace GameContents::QuillonCompany_math_676e9004 {

// A numbered character: it waits on the shelf at shelf size, grows when picked up, and on its
// podium jumps for joy once and then idles.
class Movable : public engine::Behaviour, public LessonTemplate::ICheckable {
public:
    // Compared as a float with a podium's result, so the two have to be exactly equal.
    int _myNumber = 0;
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    engine::Ref<engine::Transform> CentralPoint;
    // An empty name skips that animation.
    std::string _idleAN, _dragAN, _funAN;
    engine::Ref<engine::SkeletonGraphic> _skeletonG;
    engine::AudioClipPtr _mySound;

    template <class V>
    void Fields(V& v)
    {
        v("_myNumber", _myNumber)("InMo", InMo)("CentralPoint", CentralPoint)("_idleAN", _idleAN)("_dragAN", _dragAN)(
            "_funAN", _funAN)("_skeletonG", _skeletonG)("_mySound", _mySound);
    }

    int MyNumber() const { return _myNumber; }
    void SetMyNumber(int v) { _myNumber = v; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    bool AnSound() const { return bool(_mySound); }
    float MySoundLengt() const { return engine::ClipSeconds(_mySound); }
    void PlayMySound();
    int SlotIndex() const { return _slotIndex; }
    void SetSlotIndex(int slotIndex) { _slotIndex = slotIndex; }
    // -1 takes the character out of the refills and the hints; 0 and above means it still waits.
    void RemoveSlotIndex() { _slotIndex = -1; }
    bool IsInFreeMove() const { return _isInFreeMove; }
    void SetIsInFreeMove(bool v) { _isInFreeMove = v; }
    void EnableButton();
    void DisabelButton();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSeletHandler();
    void OnDeselectHandler() {}
    void OnBeginMoveToInitialPositionHandler();
    void OnMovedToInitialPositionHandler();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
    void Subscribe(bool add);
    void PlayAnimation(const std::string& name, bool loop);
    void ZoomTo(float scale);

    int _slotIndex = 0;
    bool _isInFreeMove = false;
    // The scale found at Start, used on the shelf; picked up, the character goes to 1.
    float _baseScale = 1;
    engine::Tween _selectScaleTween;
    // Keeps OnDestroy from removing handlers that were never added.
    bool _subscribed = false;
};

} // namespace GameContents::QuillonCompany_math_676e9004
