/*
 * Keeps a strip of colour buttons endless by moving children between its two ends, with sibling
 * order matching position: in a vertical strip child 0 is the lowest. Drag and wheel events only
 * record a direction in positiveDrag; the scroll view's change event then does the recycling. In a
 * vertical strip that also starts a glide that centres a button and selects it, while OnAutoScroll
 * glides to a button already given. Both glides share cotask, and they switch the scroll view off
 * while they move the content.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/InfiniteScroll.h"

#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/DefaultGameController.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ScrollContent.h"
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/UIColorButton.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace GameContents::Plumtide_coloring_b44f1ed6 {

namespace {
// A glide that has not arrived after this many frames gives up (its target kept moving away).
constexpr int kGlideFrames = 600;

float Y(const engine::Transform* t) { return t->Position().y; }
} // namespace

// Two percent of the screen height: a height of 1000 gives 20 per frame.
float InfiniteScroll::GlideStep() { return float(engine::Screen::Height()) * 0.02f; }

engine::Transform* InfiniteScroll::Content() const { return scrollContent ? scrollContent->GetTransform() : nullptr; }

void InfiniteScroll::ScrollViewOn(bool on)
{
    if (scrollRect) scrollRect->SetEnabled(on);
}

bool InfiniteScroll::ScrollViewOn() const { return scrollRect && scrollRect->Enabled(); }

void InfiniteScroll::Show()
{
    gameController = engine::SceneObject::FindObjectOfType<DefaultGameController>();
    scrollRect = GetComponent<engine::ScrollRect>();
    if (auto* view = scrollRect.Get()) {
        if (scrollContent) {
            view->SetVertical(scrollContent->vertical);
            view->SetHorizontal(scrollContent->horizontal);
        }
        // Unrestricted movement keeps the scroll rect from pulling the content back at its edges,
        // which an endless strip must be able to pass.
        view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        engine::Ref<InfiniteScroll> self = this;
        view->OnValueChanged().AddListener([self](engine::Vector2) {
            if (self) self->OnViewScroll();
        });
    }
    if (scrollContent) scrollContent->Show();
}

void InfiniteScroll::OnBeginDrag(engine::PointerEventData& eventData) { lastDragPosition = eventData.position; }

void InfiniteScroll::OnDrag(engine::PointerEventData& eventData)
{
    const bool vertical = scrollContent && scrollContent->vertical;
    // A move with no change along the strip's axis counts as negative, because the comparison is
    // strict.
    positiveDrag = vertical ? eventData.position.y > lastDragPosition.y : eventData.position.x > lastDragPosition.x;
    lastDragPosition = eventData.position;
}

void InfiniteScroll::OnScroll(engine::PointerEventData& eventData)
{
    const bool vertical = scrollContent && scrollContent->vertical;
    // A horizontal strip also reads the wheel's y, but with the opposite sign.
    positiveDrag = vertical ? eventData.scrollDelta.y > 0 : eventData.scrollDelta.y < 0;
}

void InfiniteScroll::OnViewScroll()
{
    // Glides hold the view off, so changes reported while one moves the content do not recycle
    // items a second time.
    if (!ScrollViewOn()) return;
    if (scrollContent && scrollContent->vertical)
        StartRoutine(HandleVerticalScroll());
    else
        HandleHorizontalScroll();
}

// Vertically the limit is the screen's edge: with height 1000, childHeight 100 and the strip at y
// 500, an item passes upward above y 950 and downward below y 50. Horizontally it is the content's
// width plus outOfBoundsThreshold: with width 800, childWidth 100, threshold 20 and the strip at x
// 400, the limits are 870 and -70.
bool InfiniteScroll::ReachedThreshold(engine::Transform* item) const
{
    if (!item || !scrollContent) return false;
    const auto& c = *scrollContent;
    const auto p = item->Position();
    const auto self = GetTransform()->Position();
    if (c.vertical) {
        const float half = float(engine::Screen::Height() / 2);
        return positiveDrag ? p.y - c.childHeight / 2 > self.y + half - c.childHeight
                            : p.y + c.childHeight / 2 < self.y - half + c.childHeight;
    }
    return positiveDrag ? p.x - c.childWidth / 2 > self.x + c.width / 2 + outOfBoundsThreshold
                        : p.x + c.childWidth / 2 < self.x - c.width / 2 - outOfBoundsThreshold;
}

template <class Place>
void InfiniteScroll::WrapEnd(Place place)
{
    auto* content = Content();
    if (!content || content->ChildCount() == 0) return;
    const int last = content->ChildCount() - 1;
    auto* moving = content->GetChild(positiveDrag ? last : 0);
    if (!ReachedThreshold(moving)) return;
    // The item is placed before the sibling order changes, while the item at the other end still
    // has its old index. At most one item moves per call.
    place(moving, content->GetChild(positiveDrag ? 0 : last));
    if (positiveDrag)
        moving->SetAsFirstSibling();
    else
        moving->SetAsLastSibling();
}

// Places items for a vertical strip, in local coordinates: with childHeight 100 and itemSpacing
// 10, an item sent below a reference at y -200 lands at -310.
void InfiniteScroll::OnMowe()
{
    WrapEnd([this](engine::Transform* moving, engine::Transform* reference) {
        const float step = scrollContent->childHeight + scrollContent->itemSpacing;
        const auto r = reference->LocalPosition();
        moving->SetLocalPosition({r.x, positiveDrag ? r.y - step : r.y + step, 0});
    });
}

void InfiniteScroll::HandleHorizontalScroll()
{
    WrapEnd([this](engine::Transform* moving, engine::Transform* reference) {
        const auto r = reference->Position();
        // A childWidth of 100 and an itemSpacing of 10 give a shift of 140 between world
        // positions.
        const float shift = 1.5f * scrollContent->childWidth - scrollContent->itemSpacing;
        moving->SetPosition({positiveDrag ? r.x - shift : r.x + shift, r.y, 0});
    });
}

// Unlike WrapEnd, this moves an end item without testing the threshold. The order changes first
// and the position follows after a short wait; the target is local to the content, so it stays
// right while a glide moves the content meanwhile.
engine::Routine InfiniteScroll::HandleVerticalScroll()
{
    auto* content = Content();
    if (!content || content->ChildCount() == 0) co_return;
    const int n = content->ChildCount();
    const bool up = positiveDrag;
    engine::Ref<engine::Transform> moving = content->GetChild(up ? n - 1 : 0);
    auto* reference = content->GetChild(up ? 0 : n - 1);
    const float step = scrollContent->childHeight + scrollContent->itemSpacing;
    const auto r = reference->LocalPosition();
    const engine::Vector3 target{r.x, up ? r.y - step : r.y + step, 0};
    if (up)
        moving->SetAsFirstSibling();
    else
        moving->SetAsLastSibling();
    if (ScrollViewOn()) {
        StopGlide();
        // The index is taken after the reorder: seven children give child 4, four give child 2.
        auto* chosen = content->GetChild(n > 4 ? n - 3 : n - 2);
        if (auto* button = chosen ? chosen->GetSceneObject()->GetComponent<UIColorButton>() : nullptr)
            cotask = StartRoutine(GlideAndChoose(button));
    }
    co_await engine::WaitForSeconds{up ? 0.1f : 0.01f};
    if (moving) moving->SetLocalPosition(target);
}

void InfiniteScroll::StopGlide()
{
    if (cotask.IsRunning()) StopRoutine(cotask);
    cotask = {};
}

engine::Routine InfiniteScroll::GlideAndChoose(engine::Ref<UIColorButton> button)
{
    ScrollViewOn(false);
    const float f = GlideStep();
    auto* content = Content();
    // Every step is a full f, so the loop must stop inside a band slightly wider than f or it
    // would swing around the target. With f 20, a distance of 50 goes to 30, then 10, and ends
    // there.
    for (int frame = 0; button && content && frame < kGlideFrames; ++frame) {
        const float d = Y(GetTransform()) - Y(button->GetTransform());
        if (d >= f + 0.1f)
            content->SetLocalPosition(content->LocalPosition() + engine::Vector3(0, f, 0));
        else if (-d >= f + 0.1f)
            content->SetLocalPosition(content->LocalPosition() - engine::Vector3(0, f, 0));
        else
            break;
        co_yield nullptr;
    }
    positiveDrag = false;
    // A colour with nothing left to paint is glided to but not selected.
    if (button && button->count > 0 && gameController) gameController->SelectButton(button.Get());
    ScrollViewOn(true);
}

void InfiniteScroll::OnAutoScroll(UIColorButton* button)
{
    if (!scrollContent || !scrollContent->vertical || !button) return;
    StopGlide();
    // A glide stopped midway never reaches its own call that switches the view back on, so it is
    // done here.
    if (!ScrollViewOn()) ScrollViewOn(true);
    cotask = StartRoutine(GlideTo(button));
}

engine::Routine InfiniteScroll::GlideTo(engine::Ref<UIColorButton> button)
{
    ScrollViewOn(false);
    const float f = GlideStep();
    auto* content = Content();
    int frame = 0;
    for (; button && content && frame < kGlideFrames; ++frame) {
        const float d = Y(GetTransform()) - Y(button->GetTransform());
        // Each step goes at most the rest of the way, so the glide lands instead of swinging.
        if (d >= 1) {
            // OnMowe picks the end to recycle from positiveDrag, so the flag has to follow the
            // glide's direction, not the last drag. With f 20, a distance of 50 is covered in
            // steps of 20, 20 and 10.
            positiveDrag = true;
            content->SetLocalPosition(content->LocalPosition() + engine::Vector3(0, std::min(f, d), 0));
        } else if (d <= -1) {
            positiveDrag = false;
            content->SetLocalPosition(content->LocalPosition() - engine::Vector3(0, std::min(f, -d), 0));
        } else {
            break;
        }
        // The view is off during the glide and its change events are ignored, so recycling has to
        // be driven from here.
        OnMowe();
        co_yield nullptr;
    }
    if (frame >= kGlideFrames) engine::Log::Warning("[InfiniteScroll] the glide did not reach its colour");
    ScrollViewOn(true);
    if (button) Rebalance(button.Get());
}

// Evens out the items around the button by moving others from end to end; the content stays still,
// so the button remains level with the strip. With seven children the wanted index is 4: a button
// at 6 sends the two lowest items to the top, and one at 1 sends the three top items to the
// bottom.
void InfiniteScroll::Rebalance(UIColorButton* button)
{
    auto* content = Content();
    if (!content || !scrollContent) return;
    const int count = content->ChildCount();
    int s = button->GetTransform()->GetSiblingIndex();
    const int n = count < 6 ? 2 : count == 6 ? 3 : 4;
    positiveDrag = false;
    const float step = scrollContent->childHeight + scrollContent->itemSpacing;
    if (s >= 4) {
        while (s > n) {
            auto* lowest = content->GetChild(0);
            const auto top = content->GetChild(count - 1)->LocalPosition();
            lowest->SetLocalPosition({top.x, top.y + step, 0});
            lowest->SetAsLastSibling();
            // Taking child 0 away lowers every other index by one, so s follows the button without
            // asking for its index again.
            --s;
        }
    } else {
        while (s < n) {
            auto* top = content->GetChild(count - 1);
            const auto lowest = content->GetChild(0)->LocalPosition();
            top->SetLocalPosition({lowest.x, lowest.y - step, 0});
            top->SetAsFirstSibling();
            ++s;
        }
    }
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
