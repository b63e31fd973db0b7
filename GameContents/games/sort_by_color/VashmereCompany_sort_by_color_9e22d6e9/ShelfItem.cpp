/*
 * Ties an item's shadow to its installed state: the kit's own handling runs first, then the shadow
 * fades in or out.
 */
#include "GameContents/games/sort_by_color/VashmereCompany_sort_by_color_9e22d6e9/ShelfItem.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9 {

void ShelfItem::SetAsInstalled()
{
    DraggableElement::SetAsInstalled();
    FadeShadow(1.0f);
}

void ShelfItem::SetAsNotInstalled()
{
    DraggableElement::SetAsNotInstalled();
    FadeShadow(0.0f);
}

void ShelfItem::FadeShadow(float alpha)
{
    // A pick-up soon after a drop would otherwise leave two fades pulling one alpha both ways.
    if (_shadowFadeTween.IsActive()) _shadowFadeTween.Kill();
    if (auto* shadow = _shadow.Get()) _shadowFadeTween = engine::DOFade(shadow, alpha, ShadowFadeTime).SetLink(GetSceneObject());
}

} // namespace GameContents::VashmereCompany_sort_by_color_9e22d6e9
