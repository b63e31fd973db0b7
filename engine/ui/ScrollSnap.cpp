/*
 * Turns a scroll view into a pager whose pages are the active children of its content. Positions
 * are worked out afresh from the current geometry: for a given panel, the anchored position of the
 * content that would bring that panel's centre to the view's centre. The end of a drag or a call
 * from code picks a target and starts a glide; LateUpdate moves the content towards it and settles
 * once it is close. Setup and immediate jumps place the content at once, without the glide.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollRect* ScrollSnap::GetScrollRect() const { return GetComponent<ScrollRect>(); }

void ScrollSnap::SetMovementAxis(MovementAxis axis)
{
    ScrollRect* sr = GetScrollRect();
    if (!sr) return;
    sr->SetHorizontal(axis == MovementAxis::Horizontal);
    sr->SetVertical(axis == MovementAxis::Vertical);
}

int ScrollSnap::Axis() const
{
    ScrollRect* sr = GetScrollRect();
    // With no scroll view, or with both directions on, the horizontal axis wins.
    return (!sr || sr->Horizontal()) ? 0 : 1;
}

std::vector<RectTransform*> ScrollSnap::Panels() const
{
    std::vector<RectTransform*> out;
    ScrollRect* sr = GetScrollRect();
    RectTransform* content = sr ? sr->Content() : nullptr;
    if (!content) return out;
    // Indexes count active children, so hiding one shifts the index of those after it. A child's
    // own active flag decides, not whether its parents are active.
    for (Transform* child : content->Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child); rt && rt->GetSceneObject()->ActiveSelf()) out.push_back(rt);
    return out;
}

RectTransform* ScrollSnap::PanelAt(int index) const
{
    auto panels = Panels();
    return index >= 0 && index < int(panels.size()) ? panels[size_t(index)] : nullptr;
}

float ScrollSnap::ContentPosition() const
{
    ScrollRect* sr = GetScrollRect();
    RectTransform* content = sr ? sr->Content() : nullptr;
    if (!content) return 0;
    return Axis() == 0 ? content->AnchoredPosition().x : content->AnchoredPosition().y;
}

float ScrollSnap::ContentPositionFor(int index) const
{
    ScrollRect* sr = GetScrollRect();
    RectTransform* content = sr ? sr->Content() : nullptr;
    RectTransform* view = sr ? sr->ViewRect() : nullptr;
    RectTransform* panel = PanelAt(index);
    if (!content || !view || !panel) return ContentPosition();
    Vector3 panelCentre = panel->TransformPoint(panel->GetRect().Center());
    Vector3 viewCentre = view->TransformPoint(view->GetRect().Center());
    // Both centres go into the space of the content's parent, where the anchored position is
    // measured, so a scaled canvas does not distort the distance.
    if (Transform* parent = content->Parent()) {
        panelCentre = parent->InverseTransformPoint(panelCentre);
        viewCentre = parent->InverseTransformPoint(viewCentre);
    }
    // With the content at -100, a panel centre at 250 and the view centre at 150, the difference
    // is -100 and the content belongs at -200.
    float diff = Axis() == 0 ? viewCentre.x - panelCentre.x : viewCentre.y - panelCentre.y;
    return ContentPosition() + diff;
}

int ScrollSnap::NearestPanel() const
{
    int count = NumberOfPanels();
    if (count == 0) return 0;
    float pos = ContentPosition();
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i < count; ++i) {
        float d = std::fabs(ContentPositionFor(i) - pos);
        // The strict comparison gives a tie to the lower index.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void ScrollSnap::Setup()
{
    // Marked first, so that Start does not lay out again after an earlier explicit call.
    _setUp = true;
    ScrollRect* sr = GetScrollRect();
    RectTransform* content = sr ? sr->Content() : nullptr;
    RectTransform* view = sr ? sr->ViewRect() : nullptr;
    if (!content || !view) return;
    auto panels = Panels();
    if (_automaticLayout) {
        Vector2 size = view->GetRect().Size();
        const int n = int(panels.size());
        if (Axis() == 0) {
            // Three panels 300 wide with a spacing of 20 need 940, and their centres lie at 150,
            // 470 and 790 from the content's left edge.
            float extent = n > 0 ? float(n) * size.x + float(n - 1) * _spacing : 0;
            content->SetAll({0, 0}, {0, 1}, {0, 0.5f}, content->AnchoredPosition(), {extent, 0});
            for (int i = 0; i < n; ++i)
                panels[size_t(i)]->SetAll({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                                          {float(i) * (size.x + _spacing) + size.x * 0.5f, 0}, size);
        } else {
            // Vertical pages run down from the top edge, hence the negative offsets below.
            float extent = n > 0 ? float(n) * size.y + float(n - 1) * _spacing : 0;
            content->SetAll({0, 1}, {1, 1}, {0.5f, 1}, content->AnchoredPosition(), {0, extent});
            for (int i = 0; i < n; ++i)
                panels[size_t(i)]->SetAll({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                          {0, -(float(i) * (size.y + _spacing) + size.y * 0.5f)}, size);
        }
    }
    // The inner max keeps the clamp's upper bound at 0 when there are no panels.
    SetPanelImmediate(std::clamp(_startingPanel, 0, std::max(0, int(panels.size()) - 1)));
}

void ScrollSnap::SetPanelImmediate(int index)
{
    ScrollRect* sr = GetScrollRect();
    RectTransform* content = sr ? sr->Content() : nullptr;
    int count = NumberOfPanels();
    if (!content || count == 0) return;
    index = std::clamp(index, 0, count - 1);
    float target = ContentPositionFor(index);
    Vector2 ap = content->AnchoredPosition();
    (Axis() == 0 ? ap.x : ap.y) = target;
    content->SetAnchoredPosition(ap);
    sr->StopMovement();
    _snapping = false;
    int previous = _currentPanel;
    _currentPanel = _targetPanel = index;
    // Raised last, when the content and both indexes already agree. A jump raises neither the
    // selecting nor the selected event.
    if (previous != index) _onPanelChanged.Raise(previous, index);
}

void ScrollSnap::GoToPanel(int index)
{
    int count = NumberOfPanels();
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    // The current panel stays as it was until Settle. The next and previous calls count from the
    // target, so two quick calls move two pages.
    _targetPanel = index;
    _snapping = true;
    if (ScrollRect* sr = GetScrollRect()) sr->StopMovement();
    _onPanelSelecting.Raise(index);
}

void ScrollSnap::OnBeginDrag(PointerEventData&)
{
    _dragging = true;
    _snapping = false;
}

void ScrollSnap::OnEndDrag(PointerEventData&)
{
    _dragging = false;
    ScrollRect* sr = GetScrollRect();
    if (!sr || NumberOfPanels() == 0) return;
    int nearest = NearestPanel();
    int target = nearest;
    float velocity = Axis() == 0 ? sr->Velocity().x : sr->Velocity().y;
    if (_useSwipeGestures && std::fabs(velocity) > _swipeThreshold) {
        // Content moving left (or up, for a vertical pager) brings the next panel in.
        int direction = Axis() == 0 ? (velocity < 0 ? 1 : -1) : (velocity > 0 ? 1 : -1);
        // A swipe counts from the panel last rested on. From panel 2 with a horizontal velocity of
        // -500 the target is 3; if the drag already went as far as panel 4, the next line keeps 4.
        // GoToPanel clamps a step past either end.
        target = _currentPanel + direction;
        if ((nearest - target) * direction > 0) target = nearest;
    }
    GoToPanel(target);
}

void ScrollSnap::Settle()
{
    _snapping = false;
    int previous = _currentPanel;
    _currentPanel = _targetPanel;
    if (previous != _currentPanel) _onPanelChanged.Raise(previous, _currentPanel);
    // Raised even when the pager returns to the same panel, unlike the changed event before it.
    _onPanelSelected.Raise(_currentPanel);
}

void ScrollSnap::Start()
{
    if (!_setUp) Setup();
}

void ScrollSnap::LateUpdate()
{
    if (!_snapping || _dragging) return;
    ScrollRect* sr = GetScrollRect();
    RectTransform* content = sr ? sr->Content() : nullptr;
    if (!content) return;
    // Leftover inertia would otherwise pull the content against the glide.
    sr->StopMovement();
    float target = ContentPositionFor(_targetPanel);
    float position = ContentPosition();
    float dt = Time::UnscaledDeltaTime();
    // Exponential approach, independent of how time is cut into frames: at speed 10 a step of 0.1
    // seconds covers about 63 percent of the remaining distance, and two steps of 0.05 cover the
    // same.
    float next = position + (target - position) * (1 - std::exp(-_snapSpeed * dt));
    // The approach alone would not quite reach the target, so the last half unit is closed in one
    // step.
    bool arrived = std::fabs(target - next) < 0.5f;
    if (arrived) next = target;
    Vector2 ap = content->AnchoredPosition();
    (Axis() == 0 ? ap.x : ap.y) = next;
    content->SetAnchoredPosition(ap);
    if (arrived) Settle();
}

} // namespace engine
