#pragma once
#include "GameContents/kits/lesson_template/flip/CardFlip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace GameContents::LessonTemplate {

// The older memory games' card: it turns by squeezing its x scale to nothing and back, the front
// mirrored in x, and covers its front with the back face while the back is shown. It tells its
// card when a flip starts (the card registers it) and when it ends, and the card of a press.
class CardFlipperMirror : public engine::Behaviour, public IFlipper {
public:
    engine::Ref<engine::SceneObject> _cardBackGo, _cardFronGo;
    bool _backIsShown = false;
    engine::Vector3 _backShownScale{1, 1, 1};
    engine::Vector3 _fronShownScale{-1, 1, 1};
    float _flipTime = 0;
    engine::Ref<engine::Button> _meAsButton;

    template <class V>
    void Fields(V& v)
    {
        v("_cardBackGo", _cardBackGo)("_cardFronGo", _cardFronGo)("_backIsShown", _backIsShown)(
            "_backShownScale", _backShownScale)("_fronShownScale", _fronShownScale)("_flipTime", _flipTime)(
            "_meAsButton", _meAsButton);
    }

    float FlipTime() const { return _flipTime; }
    bool Interactable() const { return _interactable; }
    // Only a card that shows its back and takes taps turns up.
    void FlipButton();
    void FlipOnFront(FlipCallback finishCallback) override;
    void FlipOnBack(FlipCallback finishCallback) override;
    void FlipOnFrontInstant() override;
    void FlipOnBackInstant() override;
    bool IsOnFront() const override { return !_backIsShown; }
    engine::AudioClipPtr FlipSound() const override { return nullptr; }
    void SetInteractable(bool isTrue) override;

protected:
    void Start() override;

private:
    void Turn(bool toFront, FlipCallback finishCallback);
    IFlippable* Card() const;
    bool _interactable = false;
};

} // namespace GameContents::LessonTemplate
