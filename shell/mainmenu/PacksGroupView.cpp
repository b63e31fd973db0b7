/*
 * Fills a horizontal row with pack tiles and keeps its scroll position in the menu's shared scroll
 * memory. Show moves the tiles on display to a pool, takes them back or instantiates more, and
 * applies the position remembered for the row's key. UpdateScroll settles the layout and applies
 * that position again, and OnDestroy stores the current one under the same key.
 */
#include "shell/mainmenu/PacksGroupView.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Navigation::MainMenu {

std::vector<PackView*> PacksGroupView::ActiveViews() const
{
    std::vector<PackView*> views;
    for (const auto& view : _activeViews)
        if (auto* v = view.Get()) views.push_back(v);
    return views;
}

std::vector<ScrollRectState>& PacksGroupView::ScrollRectStatesSeve() { return MenuScrollMemory::Current().scrollRectStates; }

float PacksGroupView::RememberedPosition(const std::string& key)
{
    for (const auto& state : ScrollRectStatesSeve())
        if (state._scrollRectName == key) return state._horizontalPosition;
    return 0;
}

void PacksGroupView::Show(std::shared_ptr<PacksGroupInfo> info)
{
    for (auto& view : _activeViews) {
        if (auto* v = view.Get()) v->Hide();
        _pooledViews.push_back(view);
    }
    _activeViews.clear();
    for (const auto& pack : info->PacksInfos) {
        PackView* tile = nullptr;
        // A pooled reference may have gone null, so entries are popped until a living tile turns
        // up or the pool is empty.
        while (!tile && !_pooledViews.empty()) {
            tile = _pooledViews.back().Get();
            _pooledViews.pop_back();
        }
        if (!tile && _packViewBlueprint) {
            tile = engine::Instantiate(_packViewBlueprint.Get(), _viewsContainer.Get());
            // Subscribed at creation alone: a recycled tile still has its handler, and adding it
            // at each binding would report one tap several times.
            if (tile) tile->OnClick().Add(this, &PacksGroupView::OnTileClicked);
        }
        if (!tile) continue;
        _activeViews.emplace_back(tile);
        tile->Show(pack);
    }
    _saveScrollKey = info->Title ? info->Title->Value() : std::string();
    if (auto* scroll = _scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(RememberedPosition(_saveScrollKey));
}

void PacksGroupView::UpdateScroll()
{
    auto* scroll = _scrollRect.Get();
    if (!scroll) return;
    // A normalized position is a share of the content's overflow, so the sizes must be settled
    // first; the same 0.75 lands elsewhere on a stale width.
    scroll->CalculateLayoutInputHorizontal();
    scroll->CalculateLayoutInputVertical();
    scroll->SetLayoutHorizontal();
    scroll->SetLayoutVertical();
    if (auto* container = _viewsContainer.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(container)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        if (auto* fitter = container->GetSceneObject()->GetComponent<engine::ContentSizeFitter>()) {
            fitter->SetLayoutHorizontal();
            fitter->SetLayoutVertical();
        }
    }
    scroll->SetHorizontalNormalizedPosition(RememberedPosition(_saveScrollKey));
}

void PacksGroupView::OnDestroy()
{
    auto* scroll = _scrollRect.Get();
    if (!scroll) return;
    const float position = scroll->HorizontalNormalizedPosition();
    // Overwriting the entry keeps one per key, which matters because RememberedPosition returns
    // the first match.
    for (auto& state : ScrollRectStatesSeve())
        if (state._scrollRectName == _saveScrollKey) {
            state._horizontalPosition = position;
            return;
        }
    ScrollRectStatesSeve().push_back({_saveScrollKey, position});
}

} // namespace Velmora::Navigation::MainMenu
