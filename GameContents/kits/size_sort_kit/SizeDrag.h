#pragma once
#include "GameContents/kits/size_sort_kit/ThemeRow.h"

#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace GameContents::SizeSortKit {

class SizeGame;

// A draggable object of a themed scene: it follows the finger, flies home when let go outside
// a slot that takes it, and answers a rejection with a wiggle, a flight home and a lock.
class SizeDrag : public CountingKit::CanvasDragItem {
public:
    const ThemeRow* row = nullptr;

    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<SizeGame> gameController;
    std::shared_ptr<engine::Sprite> newScarf; // the picture an accepted item takes; may be empty
    bool isItShoes = false;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    bool isItSmall = false;
    bool isItBig = false;
    float seconds = 0.1f;
    engine::TweenHandle scaleTween;   // the running press or release tween
    engine::TweenHandle wrongSequence; // the running wiggle home
    // The toys shelf's: the height its home is at, and whether that home has been taken (at
    // the first press), with the pointer's place at the last press.
    float yPosition = 0;
    bool positionFixed = false;
    engine::Vector2 startmousePos;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("hintController", hintController)("gameController",
                                                                                             gameController);
        if (row && row->swapsPicture) v("newScarf", newScarf)("isItShoes", isItShoes);
        if (row && row->scalesBySize) v("rigVisual", rigVisual)("isItSmall", isItSmall)("isItBig", isItBig);
        if (row && row->homeFixedAtPress) v("yPosition", yPosition);
    }

    engine::SkeletonGraphic* Skeleton() const { return rigVisual.Get(); }
    void SetSkeleton(engine::SkeletonGraphic* skeleton) { rigVisual = engine::Ref<engine::SkeletonGraphic>(skeleton); }
    engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    const std::shared_ptr<engine::Sprite>& NewScarf() const { return newScarf; }
    bool IsItShoes() const { return isItShoes; }
    float Seconds() const { return seconds; }
    engine::Vector2 GetStartPos() const { return startPos; }

    // Completes a tween that exists and has not completed.
    static void ForceComplete(const engine::TweenHandle& tween);
    void ForceCompleteAnimations();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Every pointer event counts for the toys shelf's hint, taken or not.
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void CarryBegins() override;
    void Carry(engine::PointerEventData& eventData) override;
    void Dropped() override;

private:
    float PressScale() const { return row && row->scalesBySize && isItSmall ? 0.84f : 1.05f; }
    float RestScale() const { return row && row->scalesBySize && isItSmall ? 0.8f : 1.0f; }
    engine::Routine Unlock(engine::Ref<SizeDrag> self, float seconds);
    void ScaleTo(float scale);
    // The toys shelf's: every pointer event sets the hint's countdown back to 8 s.
    void ResetHintCountdown();
    // The first child's image, which the toys shelf hides while the toy is away.
    void FadeFirstChild(float alpha, float seconds);
    void EndDragJudgedAtDrop();

public:
    // Rotates 20° and back, then flies home in 1 s; `done` runs at the end.
    void WiggleHome(std::function<void()> done);
};

} // namespace GameContents::SizeSortKit
