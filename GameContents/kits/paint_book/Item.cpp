/*
 * Follows a gallery tile in and out of view. Each scroll event compares the tile's position with
 * the screen, and only a change of state reaches the stage, which is asked for an icon or told to
 * drop it.
 */
#include "GameContents/kits/paint_book/Item.h"

#include "GameContents/kits/paint_book/MainStage.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace GameContents::PaintBook {

engine::RectTransform* Item::RTransform() const { return GetSceneObject()->GetComponent<engine::RectTransform>(); }

void Item::Icon(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (icon) icon->SetSprite(sprite);
}

void Item::Stroke(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (stroke) stroke->SetSprite(sprite);
}

// A tile 100 wide still counts at x = -100 and stops counting just beyond that.
bool Item::OnScreen(engine::Vector2 position, engine::Vector2 offset, float screenWidth, float screenHeight)
{
    return position.x >= -offset.x && position.x <= screenWidth + offset.x && position.y >= -offset.y &&
           position.y <= screenHeight + offset.y;
}

// Does not test visibility itself, so the first icon request waits for a scroll event or a direct
// call of OnScroll.
void Item::Start()
{
    if (auto* rect = RTransform()) _offset = rect->Size();
    if (scrollRect) {
        scrollRect->OnValueChanged().AddListener(this, &Item::OnScrollChanged);
        // Remembers the view actually subscribed to, so the removal finds it even if scrollRect
        // changes later.
        _watched = scrollRect;
    }
}

void Item::OnDestroy()
{
    // The scroll view may outlive its tiles.
    if (_watched) _watched->OnValueChanged().RemoveListener(this, &Item::OnScrollChanged);
}

void Item::OnScroll()
{
    auto* rect = RTransform();
    if (!rect) return;
    const auto p = rect->Position();
    const bool on = OnScreen({p.x, p.y}, _offset, float(engine::Screen::Width()), float(engine::Screen::Height()));
    if (on && !_isVizible) {
        _isVizible = true;
        if (mainStage) mainStage->UpdateIcons(this);
    } else if (!on && _isVizible) {
        _isVizible = false;
        if (mainStage) mainStage->DestroyIcon(GetSceneObject()->Name());
    }
}

} // namespace GameContents::PaintBook
