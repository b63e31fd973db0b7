/*
 * Starts the short moves and scalings of the drawing screen, some as a single tween and some as a
 * pair running side by side. The sliding panels share two static resting positions: the first
 * closing records one, and an opening returns to it, so opening before any closing does nothing. A
 * null transform is ignored throughout.
 */
#include "GameContents/kits/paint_book/AnimationTween.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::PaintBook {

std::optional<int> AnimationTween::posToolsX;
std::optional<int> AnimationTween::posButton;

namespace {
int QuarterWidth() { return engine::Screen::Width() / 4; }
} // namespace

void AnimationTween::MoveToolsOpen(engine::Transform* transform)
{
    // Only ever used after a closing; without one there is no resting place to return to.
    if (!transform || !posToolsX) return;
    engine::DOLocalMoveX(transform, float(*posToolsX), PANEL_DURATION);
}

void AnimationTween::MoveToolsCloset(engine::Transform* transform)
{
    if (!transform) return;
    // Recorded once only, with the fraction cut off. A later closing that starts in the middle of
    // a slide still aims at the same spot, so the panel does not drift.
    if (!posToolsX) posToolsX = int(transform->LocalPosition().x);
    // The tools leave to the right: resting at 100 on a screen 800 wide, they end at 300.
    engine::DOLocalMoveX(transform, float(*posToolsX + QuarterWidth()), PANEL_DURATION);
}

void AnimationTween::MoveButtonOpen(engine::Transform* transform)
{
    if (!transform || !posButton) return;
    engine::DOLocalMoveX(transform, float(*posButton), PANEL_DURATION);
}

void AnimationTween::MoveButtonCloset(engine::Transform* transform)
{
    if (!transform) return;
    if (!posButton) posButton = int(transform->LocalPosition().x);
    // The buttons go the opposite way: from 100 on the same screen to -100.
    engine::DOLocalMoveX(transform, float(*posButton - QuarterWidth()), PANEL_DURATION);
}

void AnimationTween::SlidePanels(engine::SceneObject* tools, engine::SceneObject* buttons, bool open)
{
    engine::Transform* t = tools ? tools->GetTransform() : nullptr;
    engine::Transform* b = buttons ? buttons->GetTransform() : nullptr;
    if (open) {
        MoveToolsOpen(t);
        MoveButtonOpen(b);
    } else {
        MoveToolsCloset(t);
        MoveButtonCloset(b);
    }
}

void AnimationTween::OpenPalette(engine::Transform* transform)
{
    if (!transform) return;
    transform->SetLocalPosition({0, 0, 0});
    // The parent's origin, read back as a world position, is where the palette ends up. It is then
    // displaced and scaled to zero, so it grows while it travels there.
    const engine::Vector3 rest = transform->Position();
    const engine::Vector3 offset{float(engine::Screen::Height() / 3), float(engine::Screen::Width() / 4), 0};
    transform->SetPosition(rest + offset);
    engine::DOMove(transform, rest, DURATION_MOVE);
    transform->SetLocalScale({0, 0, 0});
    engine::DOScale(transform, 1.0f, DURATION_MOVE);
}

void AnimationTween::ClosedPalette(engine::Transform* transform)
{
    if (!transform) return;
    engine::DOMove(transform, {float(engine::Screen::Height()), float(engine::Screen::Width()) / 1.5f, 0}, DURATION_MOVE);
    // A `Ref` is captured because the object may be destroyed before the tween completes; the
    // callback then finds it empty. Switching off waits for the scaling to end so that the
    // shrinking can be seen.
    engine::Ref<engine::SceneObject> object = transform->GetSceneObject();
    engine::DOScale(transform, 0.0f, DURATION_MOVE).OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

void AnimationTween::ArrowMove(engine::Transform* transform, engine::Vector3 position)
{
    if (transform) engine::DOMoveY(transform, position.y, DURATION_MOVE_ARROW);
}

void AnimationTween::ItemUp(engine::Transform* transform)
{
    if (transform) engine::DOScale(transform, 1.05f, UP_DONW_DURATION);
}

void AnimationTween::ItemDown(engine::Transform* transform)
{
    if (transform) engine::DOScale(transform, 0.9f, UP_DONW_DURATION);
}

} // namespace GameContents::PaintBook
