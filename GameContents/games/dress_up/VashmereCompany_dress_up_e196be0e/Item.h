/*
 * Declares a draggable clothing piece that adds a right or wrong flag, an image and its own show
 * and hide tweens to the kit's draggable element.
 */
#pragma once
#include "GameContents/kits/color_sort_kit/DraggableElement.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::VashmereCompany_dress_up_e196be0e {

// One piece of clothing: a right one is accepted by any of its doll's three slots.
class Item : public ColorSortKit::DraggableElement {
public:
    bool _isCorrect = false;
    engine::Ref<engine::Image> _image;

    // The base's fields are visited first; v must return something callable again, as the two name
    // and value pairs are chained.
    template <class V>
    void Fields(V& v)
    {
        DraggableElement::Fields(v);
        v("_isCorrect", _isCorrect)("_image", _image);
    }

    bool IsCorrect() const { return _isCorrect; }
    void Setup(const std::vector<engine::Ref<engine::SceneObject>>& slots);
    void Show(float time);
    void Hide(float time);
    void StopTweens();
    void SetImageAlpha(float value);
    void DisableDelayed(float delay);

private:
    engine::TweenHandle _scaleTween, _fadeTween;
    // Holds the pending switch-off of a timed Hide, so that StopTweens can cancel it.
    engine::TweenHandle _disableCotask;
};

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
