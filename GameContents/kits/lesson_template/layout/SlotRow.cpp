/*
 * Keeps the children of a layout object at a wanted number, shapes them after a list of rectangles
 * and hands them out by index. SlotRow adds or destroys children at the end of the row; VLGHelper
 * can instead rebuild its column from the given shapes. HLGHelper replaces its slots, waits a
 * frame, and can then move outside elements onto them. Destruction is deferred to the end of the
 * frame, which decides how the loops here count children.
 */
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutElement.h"

#include <string>

namespace GameContents::LessonTemplate {

namespace {

// Null when the object has a plain transform rather than a rectangle.
engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// Adds the starting transform first, then its descendants at every depth; GetAllElements relies on
// that order.
void CollectRects(engine::Transform* t, RectList& out)
{
    if (auto* rt = RectOf(t)) out.push_back(rt);
    for (int i = 0; i < t->ChildCount(); ++i) CollectRects(t->GetChild(i), out);
}

// One component asking to be ignored is enough.
bool IgnoredByLayout(engine::Transform* t)
{
    for (auto* c : t->GetSceneObject()->GetComponents<engine::Component>())
        if (auto* ignorer = dynamic_cast<engine::ILayoutIgnorer*>(c); ignorer && ignorer->IgnoreLayout()) return true;
    return false;
}

void SetRectSize(engine::RectTransform* rt, float width, float height)
{
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

} // namespace

const char* SlotRow::KindName() const { return Kind(); }

// Copies the first child when _newCellsCloneFirst is set, and otherwise, or when no copy comes
// out, makes an empty rectangle. The name is used only for the empty one.
engine::RectTransform* SlotRow::MakeElement(const char* name)
{
    auto* own = GetTransform();
    engine::SceneObject* obj = nullptr;
    if (_newCellsCloneFirst && own->ChildCount() > 0) obj = engine::Instantiate(own->GetChild(0)->GetSceneObject());
    if (obj) {
        obj->GetTransform()->SetParent(own, false);
    } else {
        if (_newCellsCloneFirst)
            engine::Log::Error(std::string(KindName()) + " " + GetSceneObject()->Name() +
                               ": no first element to copy; a new one is made empty");
        obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->GetTransform()->SetParent(own, false);
    }
    // Keeps creation order equal to child order, so existing indices do not shift.
    obj->GetTransform()->SetAsLastSibling();
    return RectOf(obj->GetTransform());
}

// Pairs sizes and elements by position until the shorter list ends. A null on either side leaves
// that element's size alone. With scaleMult 0.5, a 100 x 40 source gives a 50 x 20 element.
void SlotRow::CopySizes(const RectList& sizes, int elementCount, float scaleMult, const RectList& elements)
{
    if (int(sizes.size()) > elementCount)
        engine::Log::Error(std::string(KindName()) + " " + GetSceneObject()->Name() + ": " +
                           std::to_string(sizes.size()) + " sizes for " + std::to_string(elementCount) +
                           " elements; the surplus is left out");
    for (std::size_t i = 0; i < sizes.size() && i < elements.size(); ++i) {
        if (!sizes[i] || !elements[i]) continue;
        auto rect = sizes[i]->GetRect();
        SetRectSize(elements[i], rect.width * scaleMult, rect.height * scaleMult);
    }
}

void SlotRow::CheckSetCapacity(int capacity, const RectList* rtListForSizes, float scaleMult)
{
    auto* own = GetTransform();
    // Only one of the two loops below runs. With 5 children and capacity 3, d is -2 and children 4
    // and 3 are destroyed; the index steps down by i because the child count does not shrink
    // during the loop.
    int d = capacity - own->ChildCount();
    for (int i = 0; i < d; ++i) MakeElement("child");
    // Destroyed children stay until the end of the frame; the first `capacity` are kept.
    for (int i = 0; i < -d; ++i) engine::Object::Destroy(own->GetChild(own->ChildCount() - 1 - i)->GetSceneObject());
    if (!rtListForSizes) return;
    RectList elements;
    for (int i = 0; i < own->ChildCount(); ++i) elements.push_back(RectOf(own->GetChild(i)));
    CopySizes(*rtListForSizes, own->ChildCount(), scaleMult, elements);
}

void SlotRow::CheckSortElements()
{
    int count = GetTransform()->ChildCount();
    if (count != prevChildCount) prevChildCount = count;
}

// Counts direct children only. Null comes back for an index out of range, which is logged, and for
// a child without a rectangle, which is not.
engine::RectTransform* SlotRow::GetElement(int index)
{
    CheckSortElements();
    auto* own = GetTransform();
    if (index < 0 || index >= own->ChildCount()) {
        engine::Log::Error(std::string(KindName()) + " " + GetSceneObject()->Name() + ": no element " +
                           std::to_string(index) + " of " + std::to_string(own->ChildCount()));
        return nullptr;
    }
    return RectOf(own->GetChild(index));
}

RectList SlotRow::GetAllElements(bool includeOwn) const
{
    RectList out;
    CollectRects(GetTransform(), out);
    // The row's own rectangle can only be the first entry, so checking the front is enough.
    if (!includeOwn && !out.empty() && out.front() == GetTransform()) out.erase(out.begin());
    return out;
}

std::vector<engine::Transform*> SlotRow::GetAllElementsAsTrans() const
{
    std::vector<engine::Transform*> out;
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) out.push_back(GetTransform()->GetChild(i));
    return out;
}

// Entry i matches child i; a child without a rectangle leaves a null in its place instead of
// shifting the rest.
RectList SlotRow::GetAllElementsAsRt() const
{
    RectList out;
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) out.push_back(RectOf(GetTransform()->GetChild(i)));
    return out;
}

void SlotRow::RemoveElement(int index)
{
    auto* own = GetTransform();
    if (index < 0 || index >= own->ChildCount()) {
        engine::Log::Error(std::string(KindName()) + " " + GetSceneObject()->Name() + ": no element " +
                           std::to_string(index) + " to remove");
        return;
    }
    // The child goes at the end of the frame, so the count and the later indices stay the same
    // until then.
    engine::Object::Destroy(own->GetChild(index)->GetSceneObject());
}

void SlotRow::RemoveLastElement()
{
    // An empty row is left alone without an error.
    if (GetTransform()->ChildCount() > 0) RemoveElement(GetTransform()->ChildCount() - 1);
}

// The base row ignores the given rectangle; VLGHelper uses it as the shape in rebuilding mode.
void SlotRow::AddElement(engine::RectTransform* /*rt*/) { MakeElement("child"); }

// A reference set on the component wins; otherwise the group is looked up on the same object at
// each call and may be null.
engine::HorizontalLayoutGroup* HLGHelper::HLG() const
{
    if (_hlg) return _hlg.Get();
    return GetSceneObject()->GetComponent<engine::HorizontalLayoutGroup>();
}

engine::VerticalLayoutGroup* VLGHelper::VLG() const
{
    if (_vlg) return _vlg.Get();
    return GetSceneObject()->GetComponent<engine::VerticalLayoutGroup>();
}

// Leaves out children that the layout ignores, so indices run over arranged elements only. With
// children A, an ignored one and B, entry 1 is B.
RectList VLGHelper::GetAllAsRtList() const
{
    RectList out;
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) {
        auto* child = GetTransform()->GetChild(i);
        if (!IgnoredByLayout(child)) out.push_back(RectOf(child));
    }
    return out;
}

// _rebuildsElements chooses between replacing the elements and adjusting their number as the base
// row does.
void VLGHelper::CheckSetCapacity(int capacity, const RectList* rtListForSizes)
{
    if (_rebuildsElements) Rebuild(capacity, rtListForSizes);
    else SlotRow::CheckSetCapacity(capacity, rtListForSizes);
}

engine::RectTransform* VLGHelper::GetElement(int index)
{
    if (!_rebuildsElements) return SlotRow::GetElement(index);
    // In rebuilding mode the index skips ignored children, so it can differ from the child index.
    auto all = GetAllAsRtList();
    if (index < 0 || index >= int(all.size())) {
        engine::Log::Error("VLGHelper " + GetSceneObject()->Name() + ": no element " + std::to_string(index) + " of " +
                           std::to_string(all.size()));
        return nullptr;
    }
    return all[std::size_t(index)];
}

void VLGHelper::Rebuild(int capacity, const RectList* rtListForSizes)
{
    // Children ignored by the layout survive a rebuild.
    for (auto* element : GetAllAsRtList()) engine::Object::Destroy(element->GetSceneObject());
    // A missing list counts as 0 sizes, which caps the capacity at 0 and keeps the loop below from
    // dereferencing null.
    int available = rtListForSizes ? int(rtListForSizes->size()) : 0;
    if (capacity > available) {
        engine::Log::Error("VLGHelper " + GetSceneObject()->Name() + ": " + std::to_string(available) +
                           " sizes for " + std::to_string(capacity) + " elements; the column gets " +
                           std::to_string(available));
        capacity = available;
    }
    float heights = 0;
    for (int i = 0; i < capacity; ++i) {
        heights += AppendShapedElement("child", (*rtListForSizes)[std::size_t(i)])->GetRect().height;
    }
    // Shares the height left over among the elements: a reference of 500 and four elements of 100
    // give (500 - 400) / 4 = 25. The test for 0 protects the division.
    if (capacity != 0 && _changeSpacingWhenBuild) {
        if (_vlg && _heightReferenceRt) _vlg->SetSpacing((_heightReferenceRt->GetRect().height - heights) / float(capacity));
        else engine::Log::Error("VLGHelper " + GetSceneObject()->Name() + ": spacing asked without _vlg or _heightReferenceRt");
    }
    // Runs the layout now instead of later in the frame, so callers can read the new positions on
    // return.
    engine::Canvas::ForceUpdateCanvases();
}

void VLGHelper::AddElement(engine::RectTransform* rt)
{
    if (!_rebuildsElements) {
        SlotRow::AddElement(rt);
        return;
    }
    // The number is the child count before the addition: with three children the new one is
    // child_3.
    AppendShapedElement("child_" + std::to_string(GetTransform()->ChildCount()), rt);
}

// Copies pivot and size from the shape, not its content. With a null shape the new element keeps
// its default rectangle.
engine::RectTransform* VLGHelper::AppendShapedElement(const std::string& name, engine::RectTransform* shape)
{
    auto* made = RectOf(engine::SceneObject::CreateWith<engine::RectTransform>(name)->GetTransform());
    if (shape) {
        made->SetPivot(shape->Pivot());
        SetRectSize(made, shape->GetRect().width, shape->GetRect().height);
    }
    made->SetParent(GetTransform(), false);
    made->SetAsLastSibling();
    return made;
}

} // namespace GameContents::LessonTemplate

namespace GameContents::LessonTemplate {

// Unlike CheckSetCapacity, this keeps no old child: it makes all slots anew and records them for
// PositionElementsToSlots.
void HLGHelper::CheckResetCapacity(int capacity, const RectList* rtListForSizes)
{
    _rtList.clear();
    _transList.clear();
    auto* own = GetTransform();
    while (own->ChildCount() > 0) {
        auto* child = own->GetChild(own->ChildCount() - 1);
        // Detaching lowers the child count at once. Destroy alone takes effect only at the end of
        // the frame, so without this line the loop would not end.
        child->SetParent(nullptr, true);
        engine::Object::Destroy(child->GetSceneObject());
    }
    for (int i = 0; i < capacity; ++i) {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("child");
        obj->GetTransform()->SetParent(own, false);
        obj->GetTransform()->SetAsLastSibling();
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        // A slot with no matching size, because the list is short or holds a null there, keeps its
        // default one.
        if (rtListForSizes && i < int(rtListForSizes->size()) && (*rtListForSizes)[std::size_t(i)]) {
            auto size = (*rtListForSizes)[std::size_t(i)]->GetRect();
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.width);
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.height);
        }
        // Both lists hold the same slots in the same order, so slot i belongs to element i.
        _rtList.emplace_back(rt);
        _transList.emplace_back(rt);
    }
}

// Returns the slots recorded by the last CheckResetCapacity rather than reading the current
// children.
std::vector<engine::Transform*> HLGHelper::GetAllElementsTransform() const
{
    std::vector<engine::Transform*> out;
    for (const auto& t : _transList) out.push_back(t.Get());
    return out;
}

// The list and callback are taken by value because the routine outlives the call that starts it.
// The elements themselves must stay alive until the next frame.
engine::Routine HLGHelper::SetElementsFrameLongCrtn(RectList rtListForWhat, bool useRtListSizes,
                                                    bool hideObjectsOneFrame, std::function<void()> finishCallback)
{
    if (hideObjectsOneFrame)
        for (auto* rt : rtListForWhat)
            if (rt) rt->GetSceneObject()->SetActive(false);
    CheckResetCapacity(int(rtListForWhat.size()), useRtListSizes ? &rtListForWhat : nullptr);
    // Gives the layout a frame to place the new slots; before that their positions are not
    // settled.
    co_await engine::NextFrame{};
    if (hideObjectsOneFrame)
        for (auto* rt : rtListForWhat)
            if (rt) rt->GetSceneObject()->SetActive(true);
    // Runs after the elements are visible again, and is the place to call PositionElementsToSlots.
    if (finishCallback) finishCallback();
}

// Returns before the slots have settled; work that needs their positions belongs in
// finishCallback.
void HLGHelper::SetElementsFrameLong(RectList rtListForWhat, bool useRtListSizes, bool hideObjectsOneFrame,
                                     std::function<void()> finishCallback)
{
    StartRoutine(SetElementsFrameLongCrtn(std::move(rtListForWhat), useRtListSizes, hideObjectsOneFrame,
                                          std::move(finishCallback)));
}

bool HLGHelper::PositionElementsToSlots(const RectList& rtList, bool parentThem)
{
    // Too few slots: said, and the elements that have a slot are still placed.
    const bool fits = _rtList.size() >= rtList.size();
    if (!fits) engine::Log::Error("slots counts less than positioned objects count");
    for (std::size_t i = 0; i < rtList.size() && i < _rtList.size(); ++i) {
        auto* slot = _rtList[i].Get();
        // A null element or slot is passed over and does not change the result, which compares
        // only the two counts. With 5 elements and 3 slots, the first 3 are placed and the result
        // is false.
        if (!rtList[i] || !slot) continue;
        rtList[i]->SetPosition(slot->Position());
        if (parentThem) rtList[i]->SetParent(slot, true);
    }
    return fits;
}

} // namespace GameContents::LessonTemplate
