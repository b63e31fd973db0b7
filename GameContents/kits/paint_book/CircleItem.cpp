/*
 * Shows one round choice as a colour or a picture and handles picking it by press, drag and
 * release. A press marks the palette as dragged and reports the circle's id through `EventItem`;
 * entering other circles during the drag reports theirs, and the release closes the palette. The
 * circles work together only through the palette's `isDrag` and `isClosed`.
 */
#include "GameContents/kits/paint_book/CircleItem.h"

#include "GameContents/kits/paint_book/AnimationTween.h"
#include "GameContents/kits/paint_book/ToolsManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::PaintBook {

namespace {
void Switch(const engine::Ref<engine::Image>& image, bool on)
{
    if (image) image->GetSceneObject()->SetActive(on);
}
} // namespace

void CircleItem::Start()
{
    // With this profile the panel is fetched later, on first use, by `PanelPalette`.
    if (profile->paletteFromTools) return;
    panel = engine::SceneObject::Find("PalettePanel");
    // The current-choice circle starts while the pop-up is still closed (switched off).
    if (!panel)
        for (auto* p : engine::SceneObject::FindObjectsOfType<Palette>(true))
            if (p->GetSceneObject()->Name() == "PalettePanel") panel = p->GetSceneObject();
}

Palette* CircleItem::PanelPalette()
{
    // The search includes inactive objects, and its result is kept in `panel`, so it is repeated
    // only while nothing has been found.
    if (!panel && profile->paletteFromTools)
        if (auto* tools = engine::SceneObject::FindObjectOfType<ToolsManager>(true)) panel = tools->palette;
    return panel ? panel->GetComponent<Palette>() : nullptr;
}

void CircleItem::SetHideImage()
{
    Switch(shines, false);
    Switch(patterns, false);
    Switch(check, false);
}

void CircleItem::Init(int index, engine::Color fill, engine::Color frameColor, bool isInteractable)
{
    id = index;
    interactable = isInteractable;
    SetHideImage();
    if (pouring) pouring->SetColor(fill);
    if (frame) frame->SetColor(frameColor);
}

void CircleItem::InitShines(int index, const std::shared_ptr<engine::Sprite>& sprite, bool isInteractable)
{
    InitPicture(shines, index, sprite, isInteractable);
}

void CircleItem::InitPatterns(int index, const std::shared_ptr<engine::Sprite>& sprite, bool isInteractable)
{
    InitPicture(patterns, index, sprite, isInteractable);
}

// Everything is hidden before the one picture is switched on, so a circle reused for another kind
// does not keep its old picture. An unset image is skipped.
void CircleItem::InitPicture(const engine::Ref<engine::Image>& picture, int index,
                             const std::shared_ptr<engine::Sprite>& sprite, bool isInteractable)
{
    id = index;
    interactable = isInteractable;
    SetHideImage();
    if (picture) picture->SetSprite(sprite);
    Switch(picture, true);
}

// Changes the look only; unlike `Init`, it leaves the id and `interactable` alone.
void CircleItem::SetColor(engine::Color fill, engine::Color frameColor)
{
    SetHideImage();
    if (pouring) pouring->SetColor(fill);
    if (frame) frame->SetColor(frameColor);
}

void CircleItem::SetShines(const std::shared_ptr<engine::Sprite>& sprite)
{
    SetHideImage();
    Switch(shines, true);
    if (shines) shines->SetSprite(sprite);
}

void CircleItem::SetPatterns(const std::shared_ptr<engine::Sprite>& sprite)
{
    SetHideImage();
    Switch(patterns, true);
    if (patterns) patterns->SetSprite(sprite);
}

void CircleItem::ShowCheck() { Switch(check, true); }
void CircleItem::HideCheck() { Switch(check, false); }

void CircleItem::OnPointerDown(engine::PointerEventData&)
{
    auto* p = PanelPalette();
    // A missing palette does not block a press, whereas entering below needs one, because the drag
    // flag is kept there.
    if (!interactable || (p && p->isClosed)) return;
    if (p) p->isDrag = true;
    ShowCheck();
    EventItem.Invoke(id);
}

void CircleItem::OnPointerEnter(engine::PointerEventData&)
{
    auto* p = PanelPalette();
    if (!interactable || !p || !p->isDrag || p->isClosed) return;
    ShowCheck();
    EventItem.Invoke(id);
}

void CircleItem::OnPointerUp(engine::PointerEventData&)
{
    if (!interactable) return;
    // The circle takes no more input until it is initialised again as interactable.
    interactable = false;
    if (auto* p = PanelPalette()) {
        p->isDrag = false;
        // Set before the closing tween starts, so that presses on this palette's circles are
        // ignored while it shrinks.
        p->isClosed = true;
        AnimationTween::ClosedPalette(p->GetTransform());
    } else if (panel) {
        // A panel without a `Palette` component has no flags to set but is still closed.
        AnimationTween::ClosedPalette(panel->GetTransform());
    }
}

void Palette::OnPointerClick(engine::PointerEventData& eventData)
{
    // Only the panel's own background closes it; an item's click reaches here too.
    if (eventData.pointerCurrentRaycast.sceneObject.Get() != GetSceneObject()) return;
    if (auto* p = panel.Get()) AnimationTween::ClosedPalette(p->GetTransform());
}

} // namespace GameContents::PaintBook
