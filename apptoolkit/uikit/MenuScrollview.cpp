/*
 * Builds a carousel of menu items under a frame and content rect, scrolls it by drag, fling, tap
 * or request, and keeps a horizontal list endless by moving items from one end to the other.
 * CreateScrollView must run first, since it creates the content rect that the other methods move
 * or search. Pointer events pass from press through drag to release, where a fling picks the item
 * to centre. The scrolling code treats world position 0 as the centre, so the camera has to look
 * at the origin. nearestObjectInCenter names the chosen item as soon as a scroll starts, not when
 * it ends.
 */
#include "apptoolkit/uikit/MenuScrollview.h"

#include "apptoolkit/screen/ScreenMetrics.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenProjection.h"
#include "engine/render/Camera.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <chrono>
#include <cmath>
#include <string>

namespace PelloMi {

using engine::SceneObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using KernUtils::SoundManager::Audio::AudioManager;
using KernUtils::SoundManager::Audio::SoundEffect;

namespace {
// Null both for a null object and for one whose transform is not a RectTransform, so callers need
// a single check.
RectTransform* RectOf(SceneObject* obj) { return obj ? dynamic_cast<RectTransform*>(obj->GetTransform()) : nullptr; }
RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<RectTransform*>(t); }

SceneObject* UnderPointer(const engine::PointerEventData& e) { return e.pointerCurrentRaycast.sceneObject.Get(); }
} // namespace

int64_t MenuScrollview::NowMilliseconds()
{
    // When s_clock is set it replaces the system clock, and with it the timing of flings.
    if (s_clock) return s_clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Vector3 MenuScrollview::GetScreenInWorldPoint(float x, float y)
{
    Vector3 world;
    // Fractions outside 0 to 1 are allowed: y = -1 lies one screen height below the bottom edge,
    // which Update uses for its visibility band.
    engine::ScreenProjection::ScreenToWorld(
        nullptr, {float(engine::Screen::Width()) * x, float(engine::Screen::Height()) * y, 0}, world);
    world.z = 0;
    return world;
}

void MenuScrollview::CreateScrollView(const std::vector<SceneObject*>& listOfMenuItems, float space)
{
    audioSourceManager = AudioManager::audioController;
    scrollShortAC = engine::AudioResources::Load(ScrollShortClip);
    scrollLongAC = engine::AudioResources::Load(ScrollLongClip);
    // Set before SetupScoll, which adds it between items; Update adds the same gap when it moves
    // an item across.
    spaceBtwObjects = space;

    auto* frame = SceneObject::CreateWith<RectTransform>("ScrollView_main", GetTransform());
    auto* frameRect = static_cast<RectTransform*>(frame->GetTransform());
    frameRect->SetLocalScale(Vector3::One());
    frame->AddComponent<engine::CanvasGroup>();
    // Anchors from (0, 0) to (1, 1) make the frame follow its parent's full size.
    frameRect->SetAll({0, 0}, {1, 1}, frameRect->Pivot(), {0, 0}, {0, 0});
    frame->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    scrollRectParent = frameRect;

    auto* content = SceneObject::CreateWith<RectTransform>("ScrollView_rect", frameRect);
    content->GetTransform()->SetLocalScale(Vector3::One());
    scrollRect = static_cast<RectTransform*>(content->GetTransform());

    // The carousel's own canvas, scaler and ray caster; added when the object lacks them.
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = GetSceneObject()->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas->SetSortingOrder(100);
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) scaler = GetSceneObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1080});
    // A match of 1 scales by screen height and 0 by width, so the side across the scroll direction
    // sets the scale: a horizontal list on a 1920 x 1080 screen is drawn at scale 1.
    scaler->SetMatchWidthOrHeight(orientation == Orientation::Horizontal ? 1.0f : 0.0f);
    if (!GetComponent<engine::GraphicRaycaster>()) GetSceneObject()->AddComponent<engine::GraphicRaycaster>();

    // Comes last because it parents the items to the content rect created above.
    SetupScoll(listOfMenuItems);
}

void MenuScrollview::SetupScoll(const std::vector<SceneObject*>& items)
{
    float p = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject* item = items[i];
        RectTransform* rect = RectOf(item);
        if (!rect) {
            engine::Log::Error("MenuScrollview: item " + std::to_string(i + 1) + " has no rect transform");
            // A skipped item leaves its number unused, so the names can run 1, 3, 4.
            continue;
        }
        rect->SetParent(scrollRect.Get(), false);
        rect->SetAsLastSibling();
        // CentredChildIndex finds the centred item by this name, so the names must stay unique
        // among the children.
        item->SetName(std::to_string(i + 1));
        scrollItems.emplace_back(item);
        if (orientation == Orientation::Horizontal) {
            rect->SetAnchoredPosition({p, 0});
            // Items 300 wide with a gap of 20 are placed at x 0, 320 and 640; the vertical branch
            // goes downwards with negative y instead.
            p += rect->Size().x + spaceBtwObjects;
        } else {
            rect->SetAnchoredPosition({0, p});
            p -= rect->Size().y + spaceBtwObjects;
        }
        item->AddComponent<engine::CanvasGroup>();
        auto* canvas = item->AddComponent<engine::Canvas>();
        // With its own sorting the item can be drawn above or below its neighbours; Update
        // rewrites the order for horizontal lists.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("default");
        canvas->SetSortingOrder(100);
        item->AddComponent<engine::GraphicRaycaster>();
    }
    // An empty list leaves no centred item and no pitch, which later code meets as a null object
    // or a zero distance.
    if (scrollItems.empty()) return;
    nearestObjectInCenter = scrollItems.front()->GetTransform();
    // The pitch comes from the first item alone, 320 in the example above. Scroll durations and
    // the fling cap are derived from it, so they assume items of equal width.
    distanceBtwContents = spaceBtwObjects + RectOf(scrollItems.front().Get())->Size().x;
}

bool MenuScrollview::IsScrollItem(const SceneObject* obj) const
{
    for (const auto& item : scrollItems)
        if (item.Get() == obj) return true;
    return false;
}

void MenuScrollview::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!touchEnabled) return;
    IsDraged = false;
    // Stops a scroll still under way, so the content rests under the finger and the tween does not
    // fight the drag.
    if (scrollRect) engine::Tweens::KillTarget(scrollRect.Get());
    startTouchPos = prevPosition = eventData.position;
    SceneObject* under = UnderPointer(eventData);
    // Only the item at the centre counts as pressed; a press on any other gives null here, and
    // touchReleased is left as it was.
    if (SceneObject* item = OnTappedScrollView(under, false)) {
        touchReleased = false;
        OnInnerItemPressed(under);
        OnItemPressed(item);
    }
}

void MenuScrollview::OnDrag(engine::PointerEventData& eventData)
{
    if (!touchEnabled) return;
    IsDraged = true;
    SceneObject* under = UnderPointer(eventData);
    if (isMoving) {
        // Once dragging takes over, the pressed item is released a single time; the flag keeps
        // later drag events from repeating it.
        if (!touchReleased) {
            OnInnerItemReleased(under);
            OnItemReleased(OnTappedScrollView(under, false));
            touchReleased = true;
        }
        if (_bePressed) HandleMoveLogic(eventData.position);
    } else if (Vector2::Distance(eventData.position, startTouchPos) < 0.2f * float(engine::Screen::Width())) {
        HandlePressLogic(eventData.position);
    }
    // Updated last, because HandleMoveLogic measures its displacement from the previous event's
    // position.
    prevPosition = eventData.position;
}

void MenuScrollview::OnPointerUp(engine::PointerEventData& eventData)
{
    if (!touchEnabled) return;
    if (isMoving) {
        HandleReleaseLogic();
        return;
    }
    SceneObject* under = UnderPointer(eventData);
    // A set flag here means that this press did not land on the centred item, so there is nothing
    // to release and the touched object goes to OnItemClicked as it is.
    if (touchReleased) {
        OnItemClicked(under);
        return;
    }
    // Release comes before click, for the item and the inner object alike.
    OnItemReleased(OnTappedScrollView(under, false));
    OnInnerItemReleased(under);
    OnItemClicked(OnTappedScrollView(under, false));
    OnInnerItemClicked(under);
    touchReleased = true;
}

void MenuScrollview::HandlePressLogic(Vector2 position)
{
    _bePressed = true;
    _touchMovePreviousTimestamp = NowMilliseconds();
    // Samples from an earlier gesture are dropped, so the fling speed reflects this drag only.
    _touchMoveDisplacements.clear();
    _touchMoveTimeDeltas.clear();
    isMoving = true;
    // Remembers where the finger holds the content: with the finger at 500 and the content at 120
    // the offset is 380, so a finger at 530 puts the content at 150 without a jump.
    if (scrollRect) scrollingDelta = AxisOf(position) - AxisOf(scrollRect->AnchoredPosition());
}

void MenuScrollview::HandleMoveLogic(Vector2 position)
{
    Vector2 displacement = position - prevPosition;
    MoveParalaxLayer(position);
    GatherTouchMove(displacement);
}

void MenuScrollview::MoveParalaxLayer(Vector2 position)
{
    if (!scrollRect) return;
    if (orientation == Orientation::Horizontal) scrollRect->SetAnchoredPosition({position.x - scrollingDelta, 0});
    else scrollRect->SetAnchoredPosition({0, position.y - scrollingDelta});
}

void MenuScrollview::GatherTouchMove(Vector2 displacement)
{
    const int64_t now = NowMilliseconds();
    _touchMoveDisplacements.push_back(displacement);
    // Milliseconds become seconds, so 16 ms is stored as 0.016 and velocities come out in pixels
    // per second.
    _touchMoveTimeDeltas.push_back(float(now - _touchMovePreviousTimestamp) / 1000.0f);
    _touchMovePreviousTimestamp = now;
    // Both lists grow and shrink together, so entry k of one belongs to entry k of the other and
    // only the latest MaxSamples moves count.
    if (int(_touchMoveDisplacements.size()) > MaxSamples) _touchMoveDisplacements.erase(_touchMoveDisplacements.begin());
    if (int(_touchMoveTimeDeltas.size()) > MaxSamples) _touchMoveTimeDeltas.erase(_touchMoveTimeDeltas.begin());
}

Vector2 MenuScrollview::CalculateTouchMoveVelocity() const
{
    float total = 0;
    for (float dt : _touchMoveTimeDeltas) total += dt;
    // A total of 0 would divide by zero, and a total at or above the threshold means the finger
    // was slow or had paused; both give no fling. Otherwise 30 pixels in 0.05 s give 600 per
    // second.
    if (total == 0 || total >= _touchTotalTimeThreshold) return {0, 0};
    Vector2 sum;
    for (Vector2 d : _touchMoveDisplacements) sum = sum + d;
    return sum * (1.0f / total);
}

void MenuScrollview::HandleReleaseLogic()
{
    // The empty sample adds the time the finger rested before lifting. 30 pixels in 0.05 s
    // followed by a rest of 0.05 s give 300 per second instead of 600, and a longer rest ends the
    // fling.
    GatherTouchMove({0, 0});
    isMoving = false;
    _bePressed = false;
    if (!scrollRect) return;
    const float v = AxisOf(CalculateTouchMoveVelocity());
    // With a pitch of 320 the cap is 960: a speed of 600 gives s = 300, 3000 gives 960 instead of
    // 1500, and -3000 stays at -1500.
    maxPosition = 3 * distanceBtwContents;
    // Only a positive fling is capped.
    const float s = std::min(maxPosition, 0.5f * v);
    const Vector2 anchored = scrollRect->AnchoredPosition();
    Vector3 carried;
    if (orientation == Orientation::Horizontal)
        engine::ScreenProjection::ScreenToWorld(nullptr, {s + 0.5f * float(engine::Screen::Width()), anchored.y, 0}, carried);
    else
        engine::ScreenProjection::ScreenToWorld(nullptr, {anchored.x, s + 0.5f * float(engine::Screen::Height()), 0}, carried);
    // The fling was added to the screen's centre before projection, so with the camera on the
    // origin this is the fling's length in world units.
    const float c = AxisOf(carried);
    Vector3 corner;
    engine::ScreenProjection::ScreenToWorld(
        nullptr, {float(engine::Screen::Width()), float(engine::Screen::Height()), 0}, corner);
    const float limit = 0.2f * corner.y;
    // With the top edge at world y 5 the limit is 1. A c of 0.4 counts as no fling and selects the
    // item nearest the centre; a c of 3 looks for the item at -3, which the content's rightward
    // motion would bring to the centre.
    const float target = std::fabs(c) < limit ? 0.0f : -c;

    engine::Transform* picked = nullptr;
    float nearest = 9999;
    for (engine::Transform* child : scrollRect->Children()) {
        float distance = std::fabs(AxisOf(child->Position()) - target);
        if (distance < nearest) {
            nearest = distance;
            picked = child;
        }
    }
    // No child, or none closer than 9999 units, leaves the content where the finger let go.
    if (!picked) return;
    PlayScrollSound(picked->GetSceneObject());
    engine::Tweens::KillTarget(scrollRect.Get());
    nearestObjectInCenter = picked;
    // An item at world x 3 is centred by moving the content by -3, since the item travels with its
    // parent.
    MoveContentBy(-AxisOf(picked->Position()));
}

void MenuScrollview::MoveContentBy(float worldDistance)
{
    Vector3 by = orientation == Orientation::Horizontal ? Vector3{worldDistance, 0, 0} : Vector3{0, worldDistance, 0};
    engine::DOMove(scrollRect.Get(), by, 1.0f).SetRelative(true).SetEase(GetEase());
}

void MenuScrollview::PlayScrollSound(SceneObject* item)
{
    if (!item) return;
    const Vector2 screen = ScreenMetrics::ScreenSize();
    // Called before the scroll starts, so the position is still the item's old one and tells a
    // short way from a long one.
    const bool near = std::fabs(AxisOf(item->GetTransform()->Position())) < AxisOf(screen);
    SoundEffect::PlaySound(audioSourceManager.get(), near ? scrollShortAC : scrollLongAC, 1.0f, false);
}

SceneObject* MenuScrollview::OnTappedScrollView(SceneObject* touchedObject, bool moveToAnother)
{
    SceneObject* item = nullptr;
    // Walks up from the touched object, so a hit on a label or icon deep inside an item still
    // finds that item.
    for (SceneObject* obj = touchedObject; obj;) {
        if (IsScrollItem(obj)) {
            item = obj;
            break;
        }
        engine::Transform* parent = obj->GetTransform()->Parent();
        obj = parent ? parent->GetSceneObject() : nullptr;
    }
    if (!item) return nullptr;
    SceneObject* centred = GetCurrentObjectInCenter();
    if (item == centred) {
        Vector3 p = centred->GetTransform()->Position();
        // Being the chosen item is not enough, as nearestObjectInCenter is set while the scroll is
        // still running; the item must also have come within the tolerance of the world origin.
        if (Vector2(p.x, p.y).Magnitude() <= CentreTolerance * ScreenMetrics::ScreenSize().y) return item;
    }
    if (moveToAnother) MoveToMenuItemOnTap(item);
    return nullptr;
}

void MenuScrollview::MoveToMenuItemOnTap(SceneObject* item)
{
    if (!item || !scrollRect) return;
    PlayScrollSound(item);
    engine::Tweens::KillTarget(scrollRect.Get());
    // Set before the tween ends, so the next and previous lookups already count from the new item.
    nearestObjectInCenter = item->GetTransform();
    MoveContentBy(-AxisOf(item->GetTransform()->Position()));
}

void MenuScrollview::ScrollToItem(SceneObject* menuItemGO, bool withAnimation, float speedMove)
{
    engine::Ref<SceneObject> item(menuItemGO);
    if (!item) return;
    MoveToMenuItem(item.Get(), withAnimation, speedMove);
}

void MenuScrollview::MoveToMenuItem(SceneObject* item, bool withAnimation, float speedMove)
{
    RectTransform* rect = RectOf(item);
    if (!rect || !scrollRect) return;
    engine::Tweens::KillTarget(scrollRect.Get());
    nearestObjectInCenter = rect;
    const Vector2 current = scrollRect->AnchoredPosition();
    const float pitch = distanceBtwContents;
    if (orientation == Orientation::Horizontal) {
        // The content goes to the negated item position: an item at 640 is centred with the
        // content at -640. Unlike a tap, this works on anchored positions, so it does not depend
        // on where the content stands now.
        const Vector2 target{-rect->AnchoredPosition().x, current.y};
        if (!withAnimation) {
            scrollRect->SetAnchoredPosition(target);
            return;
        }
        // An item left of the content's origin (a wrapped one) has a negative x: the length of
        // the scroll is the distance, whichever side the item is on.
        const float duration = pitch != 0 ? std::fabs(rect->AnchoredPosition().x / pitch * speedMove) : 0.0f;
        engine::DOAnchorPos(scrollRect.Get(), target, duration).SetEase(GetEase());
    } else {
        const Vector2 target{current.x, -rect->AnchoredPosition().y};
        if (!withAnimation) {
            scrollRect->SetAnchoredPosition(target);
            return;
        }
        // The vertical list takes 0.6 s per pitch: an item at -640 with a pitch of 320 takes 1.2
        // s. A pitch of 0 gives duration 0 instead of a division by zero.
        const float duration = pitch != 0 ? std::fabs(rect->AnchoredPosition().y / pitch * 0.6f) : 0.0f;
        engine::DOAnchorPos(scrollRect.Get(), target, duration).SetEase(GetEase());
    }
}

SceneObject* MenuScrollview::GetCurrentObjectInCenter() const
{
    return nearestObjectInCenter ? nearestObjectInCenter->GetSceneObject() : nullptr;
}

int MenuScrollview::CentredChildIndex() const
{
    SceneObject* centred = GetCurrentObjectInCenter();
    if (!centred || !scrollRect) return -1;
    const auto& children = scrollRect->Children();
    // Searched anew at each call, because Update reorders the children and an index kept from an
    // earlier frame would point at another item.
    for (size_t k = 0; k < children.size(); ++k)
        if (children[k]->GetSceneObject()->Name() == centred->Name()) return int(k);
    return -1;
}

SceneObject* MenuScrollview::GetNextObjectToCenter() const
{
    const int k = CentredChildIndex();
    if (k < 0) return GetCurrentObjectInCenter();
    const int count = scrollRect->ChildCount();
    // The modulo wraps at the end: with 5 children, index 4 is followed by index 0. A found index
    // also guarantees that count is not 0.
    return scrollRect->GetChild((k + 1) % count)->GetSceneObject();
}

SceneObject* MenuScrollview::GetPreviousObjectToCenter() const
{
    const int k = CentredChildIndex();
    if (k < 0) return GetCurrentObjectInCenter();
    const int count = scrollRect->ChildCount();
    return scrollRect->GetChild(k == 0 ? count - 1 : k - 1)->GetSceneObject();
}

SceneObject* MenuScrollview::GetObjectRelativeToCenter(int relativeIndex) const
{
    const int k = CentredChildIndex();
    if (k < 0) return GetCurrentObjectInCenter();
    const int index = k + relativeIndex;
    // Unlike the next and previous lookups this one does not wrap: from index 1, a relative index
    // of -2 gives -1 and so null.
    if (index < 0 || index >= scrollRect->ChildCount()) return nullptr;
    return scrollRect->GetChild(index)->GetSceneObject();
}

void MenuScrollview::Update()
{
    // Vertical lists do not wrap, and a single item has no neighbour to change sides with.
    if (orientation != Orientation::Horizontal || !scrollRect || scrollRect->ChildCount() < 2) return;
    // A copy, because SetAsFirstSibling and SetAsLastSibling below reorder the content's children
    // while front and back are still in use.
    const std::vector<engine::Transform*> snapshot = scrollRect->Children();
    int left = 0, right = 0;
    for (engine::Transform* child : snapshot) {
        auto* canvas = child->GetComponent<engine::Canvas>();
        if (child->Position().x < 0) {
            ++left;
            // Children run from left to right, so the orders rise 2010, 2020 towards the centre
            // and then fall 1990, 1980 behind it; items nearer the centre are drawn over those
            // further out. Position 0 counts as right.
            if (canvas) canvas->SetSortingOrder(2000 + 10 * left);
        } else {
            ++right;
            if (canvas) canvas->SetSortingOrder(2000 - 10 * right);
        }
    }
    // One item moves across per frame: the snapshot is not refreshed inside the loop.
    while (left != right && right != left + 1) {
        RectTransform* first = RectOf(snapshot.front());
        RectTransform* last = RectOf(snapshot.back());
        if (!first || !last) break;
        // The goal is equal sides, or one more on the right: 5 items settle at 2 and 3. From 0 and
        // 5 the loop runs twice, but both passes move the same last item to the same place, and
        // the next frame recounts and moves another.
        if (left < right) {
            last->SetAsFirstSibling();
            // One width and one gap before the first item: with that at -320, width 300 and gap
            // 20, the moved item lands at -640.
            last->SetAnchoredPosition(
                {first->AnchoredPosition().x - (first->Size().x + spaceBtwObjects), first->AnchoredPosition().y});
            ++left;
            --right;
        } else {
            first->SetAsLastSibling();
            first->SetAnchoredPosition(
                {last->AnchoredPosition().x + last->Size().x + spaceBtwObjects, last->AnchoredPosition().y});
            --left;
            ++right;
        }
    }
    // The band runs from one screen height below the bottom edge to one above the top. With a view
    // from -5 to 5 that is -15 to 15, and the items' x is tested against it.
    const float low = GetScreenInWorldPoint(0, -1).y;
    const float high = GetScreenInWorldPoint(0, 2).y;
    for (engine::Transform* child : scrollRect->Children()) {
        auto* group = child->GetComponent<engine::CanvasGroup>();
        if (!group) continue;
        const float x = child->Position().x;
        // Items outside the band are only made transparent; they stay active, so the counting
        // above still includes them.
        group->SetAlpha(x > low && x < high ? 1.0f : 0.0f);
    }
}

} // namespace PelloMi
