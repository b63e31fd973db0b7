#pragma once
#include "GameContents/kits/color_sort_kit/DraggableElement.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9 {

// An item on a shelf: its shadow shows while it stands in a place and fades while it is carried
// or flying. Besides the slots that accept it, it keeps the places its release is measured
// against: its own and those of every item of another colour.
class ShelfItem : public ColorSortKit::DraggableElement {
public:
    static constexpr float ShadowFadeTime = 0.25f;

    std::vector<engine::Ref<engine::SceneObject>> allSlots;
    engine::Ref<engine::Image> _shadow;

    ShelfItem() { addsBoxCollider = true; }

    template <class V>
    void Fields(V& v)
    {
        DraggableElement::Fields(v);
        v("_shadow", _shadow);
    }

    void SetAsInstalled() override;
    void SetAsNotInstalled() override;

private:
    void FadeShadow(float alpha);

    engine::Tween _shadowFadeTween;
};

} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9
