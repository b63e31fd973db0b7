/*
 * Animates a box through its round: Init puts the body at zero scale, Show grows it, Hide shrinks
 * it again, and CloseCap brings in the lid that Awake made clear. Init must come before Show,
 * which finds the appearing sound through the settings stored there. The tweens are linked to the
 * box's scene object, so they end with it.
 */
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/Box.h"

#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

void Box::Awake()
{
    if (auto* cap = _cap.Get()) cap->SetAlpha(0);
}

void Box::Init(const GameSettings* settings)
{
    Slot::Init();
    _settings = settings;
    if (auto* body = _content.Get()) body->SetLocalScale({0, 0, 0});
}

void Box::Show()
{
    const auto* common = _settings ? _settings->CommonSettings() : nullptr;
    if (common && common->AppearItem()) engine::SoundManager::PlaySound(common->AppearItem());
    if (auto* body = _content.Get())
        engine::DOScale(body, 1.0f, AppearDuration).SetEase(engine::Ease::OutBack).SetLink(GetSceneObject());
}

void Box::Hide()
{
    if (auto* body = _content.Get())
        engine::DOScale(body, 0.0f, AppearDuration).SetEase(engine::Ease::InCirc).SetLink(GetSceneObject());
}

void Box::CloseCap()
{
    auto* cap = _cap.Get();
    if (!cap) return;
    // Append starts the fade and the Joins run beside it: the lid is opaque after 0.5 s and at
    // rest after 0.75 s.
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(DragPlaceKit::DriftExtension::DOGroupAlpha(cap, 1.0f, AppearDuration));
    auto* lid = cap->GetTransform();
    if (auto* closed = _capClosed.Get()) sequence.Join(engine::DOMove(lid, closed->Position(), CapDuration, false));
    sequence.Join(engine::DORotate(lid, {0, 0, 0}, CapDuration));
    sequence.SetLink(GetSceneObject());
}

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
