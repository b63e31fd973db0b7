/*
 * Builds a game tile in code as a tree of UI objects and hands the parts to the UIGameItem on the
 * root, which drives them from then on. Part sizes are shares of the tile's size, so the same
 * layout serves different tile sizes. The parts above the root's rectangle opt out of raycasts,
 * which leaves taps to the root's button. Marks and notice start inactive and the loading panel
 * transparent, the look of a tile without a game.
 */
#include "shell/gameitem/GameItemTemplate.h"

#include "shell/gameitem/UIGameItem.h"
#include "shell/scenes/PackedArt.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"

namespace Velmora {

namespace {

// Both anchors are the same point, so the part keeps its own fixed size instead of stretching with
// the parent, and sits at that fraction of it: {0.85, 0.85} puts the badge near the top right
// corner.
engine::RectTransform* GameItemPart(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                                    engine::Vector2 size)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    // The object was created with a RectTransform as its transform, which is what makes this
    // downcast valid.
    auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    return rect;
}

} // namespace

UIGameItem* GameItemTemplate::Build(engine::Transform* parent, engine::Vector2 size,
                                    std::shared_ptr<engine::Sprite> missingIcon)
{
    auto* root = GameItemPart("UIGameItem", parent, {0.5f, 0.5f}, size);
    auto* obj = root->GetSceneObject();
    // The tap target covers the tile.
    auto* hit = obj->AddComponent<engine::RectangleShape>();
    // Faint for now; UIGameItem makes the rectangle opaque once an icon has loaded.
    hit->SetColor(engine::Color(1, 1, 1, 0.35f));
    auto* button = obj->AddComponent<engine::Button>();
    auto* item = obj->AddComponent<UIGameItem>();
    item->button = button;
    item->rectangle = hit;
    // The item keeps the placeholder sprite too, because it sets it again whenever the tile is
    // emptied.
    item->missingIcon = missingIcon;

    // A tile 200 wide gets an icon 172 wide, which leaves 14 on each side for the frame.
    const engine::Vector2 iconSize = size * IconShare;
    auto* state = GameItemPart("IconState", root, {0.5f, 0.5f}, iconSize)->GetSceneObject()->AddComponent<engine::Image>();
    state->SetSprite(missingIcon);
    state->SetRaycastTarget(false);
    item->iconState = state;
    auto* icon = GameItemPart("Icon", root, {0.5f, 0.5f}, iconSize)->GetSceneObject()->AddComponent<engine::RawImage>();
    // Zero alpha lets the placeholder show until the loaded texture is faded in.
    icon->SetColor(engine::Color(1, 1, 1, 0));
    icon->SetRaycastTarget(false);
    item->image = icon;

    auto* badge = GameItemPart("Category", root, {0.85f, 0.85f}, size * 0.25f)->GetSceneObject()->AddComponent<engine::Image>();
    badge->SetRaycastTarget(false);
    item->category = badge;

    // A tick on a played game, a sparkle on a new one.
    auto* passed = GameItemPart("Passed", root, {0.15f, 0.15f}, size * 0.22f);
    auto* tick = passed->GetSceneObject()->AddComponent<engine::Image>();
    tick->SetSprite(PackedArt::Sprite(PassedPicture));
    tick->SetRaycastTarget(false);
    passed->GetSceneObject()->SetActive(false);
    item->passedIcon = passed->GetSceneObject();
    auto* fresh = GameItemPart("New", root, {0.15f, 0.85f}, size * 0.22f);
    auto* mark = fresh->GetSceneObject()->AddComponent<engine::Image>();
    mark->SetSprite(PackedArt::Sprite(NewPicture));
    mark->SetRaycastTarget(false);
    fresh->GetSceneObject()->SetActive(false);
    item->newIcon = fresh->GetSceneObject();

    auto* panel = GameItemPart("LoadingPanel", root, {0.5f, 0.5f}, size);
    // Shade and ring sit under one group, so UIGameItem fades both by changing a single alpha.
    auto* group = panel->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    auto* shade = panel->GetSceneObject()->AddComponent<engine::RectangleShape>();
    shade->SetColor(engine::Color(0, 0, 0, 0.45f));
    shade->SetRaycastTarget(false);
    item->loadingPanel = group;
    auto* ring = GameItemPart("Progress", panel, {0.5f, 0.5f}, size * 0.5f)->GetSceneObject()->AddComponent<engine::ArcShape>();
    ring->SetArcLength(0);
    // On a tile 200 wide the ring's box is 100 across and its stroke 12 thick.
    ring->SetThickness(size.x * 0.06f);
    ring->SetColor(engine::Color(1, 1, 1, 1));
    ring->SetRaycastTarget(false);
    item->loadingProgress = ring;

    // Said over the lower half of the tile when its game's server could not be reached.
    auto* notice = GameItemPart("OfflineNotice", root, {0.5f, 0.3f}, {size.x * 0.94f, size.y * 0.42f});
    auto* band = notice->GetSceneObject()->AddComponent<engine::RectangleShape>();
    band->SetColor(engine::Color(0.13f, 0.17f, 0.3f, 0.9f));
    band->SetRaycastTarget(false);
    auto* words = GameItemPart("Text", notice, {0.5f, 0.5f}, {size.x * 0.86f, size.y * 0.36f})
                      ->GetSceneObject()
                      ->AddComponent<engine::Text>();
    words->SetText(UIGameItem::NoConnectionText);
    words->SetFontSize(int(size.x * 0.12f));
    // Best fit picks a size between the two limits below, so a tile 200 wide shows the words at 24
    // at most and shrinks them when they don't fit.
    words->SetResizeTextForBestFit(true);
    words->SetResizeTextMinSize(12);
    words->SetResizeTextMaxSize(int(size.x * 0.12f));
    words->SetAlignment(engine::TextAnchor::MiddleCenter);
    words->SetColor(engine::Color(1, 1, 1, 1));
    words->SetRaycastTarget(false);
    notice->GetSceneObject()->SetActive(false);
    item->offlineNotice = notice->GetSceneObject();
    return item;
}

} // namespace Velmora
