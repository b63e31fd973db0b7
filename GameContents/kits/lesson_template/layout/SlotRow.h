#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::LessonTemplate {

using RectList = std::vector<engine::RectTransform*>;

// A row or column of slot elements: the direct children of its object, in sibling order, which
// its layout group places. It grows or shrinks them to a capacity and gives them the sizes of
// the pieces that will travel to them.
class SlotRow : public engine::Behaviour {
public:
    int prevChildCount = -1;
    // Copies that clone the first element for a new one rather than making an empty "child".
    bool _newCellsCloneFirst = false;

    // Brings the element count to `capacity` (the surplus at the end goes at the end of the
    // frame) and copies the sizes of `rtListForSizes`, each times `scaleMult`, when given.
    void CheckSetCapacity(int capacity, const RectList* rtListForSizes = nullptr, float scaleMult = 1);
    // Element `index`; null with an authoring error in the log beyond the elements.
    engine::RectTransform* GetElement(int index);
    void CheckSortElements();
    int ElementCount() const { return GetTransform()->ChildCount(); }

    // The own rect transform and every one below it, depth first (own one left out when asked).
    RectList GetAllElements(bool includeOwn = true) const;
    std::vector<engine::Transform*> GetAllElementsAsTrans() const;
    RectList GetAllElementsAsRt() const;
    void RemoveElement(int index);
    void RemoveLastElement();
    // Appends one empty element as a new one of CheckSetCapacity is made; the size of `rt` is
    // not applied.
    void AddElement(engine::RectTransform* rt);

protected:
    // A new last element: an empty "child" or a clone of the first.
    engine::RectTransform* MakeElement(const char* name);
    void CopySizes(const RectList& sizes, int elementCount, float scaleMult, const RectList& elements);
    const char* KindName() const;
    virtual const char* Kind() const = 0;
};

class HLGHelper : public SlotRow {
public:
    engine::Ref<engine::HorizontalLayoutGroup> _hlg;
    // The slots the last CheckResetCapacity made, as rectangles and as transforms.
    std::vector<engine::Ref<engine::RectTransform>> _rtList;
    std::vector<engine::Ref<engine::Transform>> _transList;

    template <class V>
    void Fields(V& v)
    {
        v("prevChildCount", prevChildCount)("_hlg", _hlg)("_newCellsCloneFirst", _newCellsCloneFirst);
    }
    // The referenced group, or the one on this object (looked up on every read).
    engine::HorizontalLayoutGroup* HLG() const;

    // Exactly `capacity` new empty slots in place of every child, sized like `rtListForSizes`
    // when given; the old ones leave the row at once and go at the end of the frame.
    void CheckResetCapacity(int capacity, const RectList* rtListForSizes = nullptr);
    std::vector<engine::Transform*> GetAllElementsTransform() const;
    // One slot per rectangle of `rtListForWhat`, laid out by the group over one frame, with the
    // rectangles hidden for that frame when asked; then `finishCallback`.
    engine::Routine SetElementsFrameLongCrtn(RectList rtListForWhat, bool useRtListSizes, bool hideObjectsOneFrame,
                                             std::function<void()> finishCallback);
    void SetElementsFrameLong(RectList rtListForWhat, bool useRtListSizes, bool hideObjectsOneFrame,
                              std::function<void()> finishCallback);
    // Each rectangle onto the slot of its index (made its child when asked). With fewer slots
    // than rectangles it logs "slots counts less than positioned objects count", places those
    // that have a slot and returns false.
    bool PositionElementsToSlots(const RectList& rtList, bool parentThem);

protected:
    const char* Kind() const override { return "HLGHelper"; }
};

// The column twin. The rebuilding form remakes its elements on every capacity change from
// the given sizes and pivots, can stretch the spacing to fill a reference height, and leaves
// out children that the layout ignores.
class VLGHelper : public SlotRow {
public:
    engine::Ref<engine::VerticalLayoutGroup> _vlg;
    bool _rebuildsElements = false;
    engine::Ref<engine::RectTransform> _heightReferenceRt;
    bool _changeSpacingWhenBuild = false;

    template <class V>
    void Fields(V& v)
    {
        v("prevChildCount", prevChildCount)("_vlg", _vlg)("_rebuildsElements", _rebuildsElements)(
            "_heightReferenceRt", _heightReferenceRt)("_changeSpacingWhenBuild", _changeSpacingWhenBuild)(
            "_newCellsCloneFirst", _newCellsCloneFirst);
    }
    engine::VerticalLayoutGroup* VLG() const;

    void CheckSetCapacity(int capacity, const RectList* rtListForSizes = nullptr);
    engine::RectTransform* GetElement(int index);
    // The direct children the layout does not ignore.
    RectList GetAllAsRtList() const;
    void AddElement(engine::RectTransform* rt);

protected:
    const char* Kind() const override { return "VLGHelper"; }

private:
    void Rebuild(int capacity, const RectList* rtListForSizes);
    // A new last element with the pivot and size of `shape` (when given).
    engine::RectTransform* AppendShapedElement(const std::string& name, engine::RectTransform* shape);
};

} // namespace GameContents::LessonTemplate
