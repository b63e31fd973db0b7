/*
 * Loops a horizontal panel by moving an end child to the other end and shifting the panel by size
 * to offset the change in order.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/InfiniteScrollMain.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::Plumtide_coloring_b44f1ed6 {

void InfiniteScroll_main::Start()
{
    // Holds the last child's index, so five children give 4; Movement does nothing below 1.
    count = panelTr ? panelTr->ChildCount() - 1 : 0;
    size = 100;
}

void InfiniteScroll_main::Movement()
{
    auto* panel = panelTr.Get();
    if (!panel || count < 1 || !leftCursor || !rightCursor) return;
    auto* first = panel->GetChild(0);
    auto* last = panel->GetChild(count);
    auto at = panel->AnchoredPosition();
    if (first->Position().x > leftCursor->Position().x) {
        panel->SetAnchoredPosition({at.x - size, at.y});
        last->SetAsFirstSibling();
    } else if (last->Position().x < rightCursor->Position().x) {
        first->SetAsLastSibling();
        panel->SetAnchoredPosition({at.x + size, at.y});
    }
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
