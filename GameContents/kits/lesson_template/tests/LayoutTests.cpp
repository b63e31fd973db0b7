/*
 * Exercises the layout helpers on real scene objects: choosing a row by element count, resizing
 * rows and columns, placing pieces onto slots, and addressing grid cells. A test builds a small
 * hierarchy, calls the helper and then reads back object state or the text in the log, since bad
 * counts and indices are reported there rather than thrown. Time matters as much as the result:
 * some changes show at once, while others need a Step to finish the frame, so checks before and
 * after a Step are not interchangeable. Where a component reads its fields on waking, its object
 * is kept inactive until those fields are set.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/layout/GridHelper.h"
#include "GameContents/kits/lesson_template/layout/HLGSettings.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "GameContents/kits/lesson_template/layout/SlotRow.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace GameContents::LessonTemplate::test {
namespace {

// Builds UI objects for the tests below. The helpers give objects a RectTransform, which the plain
// Make of the base fixture does not ask for, so cells have a size to compare.
class LayoutTest : public LessonTest {
protected:
    // The cells are created before H is added, so a component that wakes on being added already
    // finds its children. They are named "cell 0", "cell 1" and so on, which sets them apart from
    // the "child" elements the helpers create.
    template <class H>
    H* MakeRow(const std::string& name, int children, engine::Vector2 size = {50, 50})
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        for (int i = 0; i < children; ++i) Rect("cell " + std::to_string(i), obj, size);
        return obj->AddComponent<H>();
    }
    // A null parent gives a root object, used for pieces and size references that must not count
    // as elements of a row.
    static engine::RectTransform* Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 size)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
        // The cast is valid because CreateWith was asked for a RectTransform, which serves as the
        // object's transform.
        auto* rt = static_cast<engine::RectTransform*>(obj->GetTransform());
        rt->SetSizeDelta(size);
        return rt;
    }
    // Reads the resulting rectangle rather than the size delta that Rect wrote, so comparisons are
    // about the size an element really has.
    static engine::Vector2 Size(engine::RectTransform* rt) { return {rt->GetRect().width, rt->GetRect().height}; }
};

TEST_F(LayoutTest, TheLastMatchingRangeChoosesTheRowAndAnUncoveredCountIsLogged)
{
    auto* a = MakeRow<HLGHelper>("A", 1);
    auto* b = MakeRow<HLGHelper>("B", 1);
    HLGSettings settings;
    // Both ends of a range are inclusive and the two ranges overlap at 3, so that count shows
    // which entry takes precedence.
    settings._layoutToCountList = {{1, 3, a}, {3, 6, b}};
    struct Case {
        int count;
        HLGHelper* expected;
    };
    // 3 fits both ranges and yields b, the later one; 2 fits the first alone; 6 is the upper end
    // of the second. 7 and 0 lie just outside on either side and must give null plus a log line.
    for (const Case& c : {Case{3, b}, Case{2, a}, Case{6, b}, Case{7, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.count);
        // Cleared per case, because the check below also demands that a covered count logs
        // nothing.
        log->Clear();
        EXPECT_EQ(settings.GetLayoutGroupInstanceFor(c.count), c.expected);
        EXPECT_EQ(log->Contains("No horizontal layout group defined for " + std::to_string(c.count) + " number of elements"),
                  c.expected == nullptr);
    }

    auto* getter = Make<HLGGetter>("Getter");
    // The getter receives its own copy of the settings, but the entries still point at the same
    // rows a and b.
    getter->_hlgSettings = std::make_shared<HLGSettings>(settings);
    auto* copy = getter->GetInstanceFor(2);
    ASSERT_TRUE(copy);
    // Count 2 selects a, and the getter hands out a clone of it: a different object, without a
    // parent, with the one cell cloned along. The template in the settings is left as it was.
    EXPECT_NE(copy, a);
    EXPECT_FALSE(copy->GetTransform()->Parent());
    EXPECT_EQ(copy->ElementCount(), 1);
    EXPECT_FALSE(getter->GetInstanceFor(9));
}

TEST_F(LayoutTest, AGetterWithoutAnAssetChoosesFromTheRowsKeptInTheSceneAndLogsWithNeither)
{
    auto* a = MakeRow<HLGHelper>("A", 1);
    auto* b = MakeRow<HLGHelper>("B", 1);
    auto* getter = Make<HLGGetter>("Getter");
    EXPECT_FALSE(getter->Settings());
    EXPECT_TRUE(log->Contains("no _hlgSettings set"));
    // Set after the first Settings call returned null, so the getter must look again on the next
    // call instead of remembering the failure.
    getter->_sceneLayoutToCountList = {{1, 3, a}, {3, 6, b}};
    ASSERT_TRUE(getter->Settings());
    EXPECT_EQ(getter->Settings()->GetLayoutGroupFor(3), b) << "the later row wins";
    EXPECT_EQ(getter->Settings()->GetLayoutGroupFor(1), a);
    auto* copy = getter->GetInstanceFor(5);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, b);
    // An asset, when set, holds over the scene's rows.
    HLGSettings asset;
    asset._layoutToCountList = {{1, 9, a}};
    getter->_hlgSettings = std::make_shared<HLGSettings>(asset);
    // 5 would give b by the scene rows (3 to 6), so getting a proves the asset's range of 1 to 9
    // was used.
    EXPECT_EQ(getter->Settings()->GetLayoutGroupFor(5), a);
}

TEST_F(LayoutTest, TheSceneGetterChoosesByItsOwnRows)
{
    auto* a = MakeRow<HLGHelper>("A", 1);
    auto* b = MakeRow<HLGHelper>("B", 1);
    auto* getter = Make<HorizontalLayoutGroupGetter>("Getter");
    getter->_layoutToCountList = {{1, 3, a}, {3, 5, b}};
    EXPECT_EQ(getter->GetLayoutGroupFor(3), b);
    EXPECT_EQ(getter->GetLayoutGroupFor(2), a);
    // The second range ends at 5, so 6 is the first count without a row.
    EXPECT_FALSE(getter->GetLayoutGroupFor(6));
    EXPECT_TRUE(log->Contains("No horizontal layout group defined for 6 number of elements"));
}

TEST_F(LayoutTest, TheAnswerListLayoutTurnsItsCanvasGroupClearAtStartAndTheOthersLeaveIt)
{
    for (bool hides : {false, true}) {
        // Created asleep because both the canvas group and the flag have to be in place before the
        // layout starts.
        auto* layout = MakeAsleep<Layout>(hides ? "Hiding" : "Plain");
        auto* group = layout->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        layout->_hideOnStart = hides;
        Wake(layout);
        // The alpha is read after a full frame, by which time the start step has run.
        Step();
        EXPECT_EQ(group->Alpha(), hides ? 0.0f : 1.0f);
    }
}

TEST_F(LayoutTest, CapacityKeepsTheFirstElementsAndTheSurplusGoesAtTheEndOfTheFrame)
{
    auto* row = MakeRow<HLGHelper>("Row", 5);
    std::vector<engine::RectTransform*> before;
    // Remembers the original elements so that the checks can tell kept objects from replaced ones
    // of equal size.
    for (int i = 0; i < 5; ++i) before.push_back(row->GetElement(i));
    RectList sizes{Rect("s0", nullptr, {10, 20}), Rect("s1", nullptr, {30, 40}), Rect("s2", nullptr, {50, 60})};
    // Shrinks five elements to three and gives the survivors the sizes of the list, matched by
    // index.
    row->CheckSetCapacity(3, &sizes);
    EXPECT_EQ(row->GetElement(4), before[4]) << "still there within the frame";
    Step();
    EXPECT_EQ(row->ElementCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row->GetElement(i), before[std::size_t(i)]);
        EXPECT_EQ(Size(row->GetElement(i)), Size(sizes[std::size_t(i)]));
    }
    EXPECT_EQ(row->prevChildCount, 3);

    // Equal capacity changes nothing; more makes empty "child" elements at the end.
    row->CheckSetCapacity(3);
    // Surplus elements disappear only at the end of a frame, so an unwanted removal would go
    // unnoticed without this step.
    Step();
    EXPECT_EQ(row->ElementCount(), 3);
    row->CheckSetCapacity(5);
    // Growing needs no step: the new elements can be counted and fetched right after the call.
    EXPECT_EQ(row->ElementCount(), 5);
    EXPECT_EQ(row->GetElement(3)->GetSceneObject()->Name(), "child");
    EXPECT_EQ(row->GetElement(4)->GetSceneObject()->Name(), "child");
    EXPECT_EQ(row->GetElement(4)->GetTransform()->GetSiblingIndex(), 4);

    // Beyond the elements: logged and null, not a crash.
    EXPECT_EQ(row->GetElement(5), nullptr);
    EXPECT_TRUE(log->Contains("HLGHelper Row: no element 5 of 5"));
    // Seven entries pointing at one rectangle, two more than the row has elements.
    RectList tooMany(7, sizes[0]);
    row->CheckSetCapacity(5, &tooMany);
    EXPECT_TRUE(log->Contains("HLGHelper Row: 7 sizes for 5 elements; the surplus is left out"));
}

TEST_F(LayoutTest, SizesAreCopiedScaledOrUnscaledAndNewCellsCanBeClonesOfTheFirst)
{
    auto* scaled = MakeRow<HLGHelper>("Scaled", 1);
    RectList piece{Rect("piece", nullptr, {100, 80})};
    // The factor applies to both axes: 100 x 0.9 = 90 and 80 x 0.9 = 72. The call further down
    // passes no factor and gets the sizes unchanged.
    scaled->CheckSetCapacity(1, &piece, 0.9f);
    EXPECT_EQ(Size(scaled->GetElement(0)), (engine::Vector2{90, 72}));

    auto* cloning = MakeRow<HLGHelper>("Cloning", 1, {40, 30});
    cloning->_newCellsCloneFirst = true;
    // A marker component: finding it on a new cell shows that the cell was cloned rather than
    // created empty.
    cloning->GetElement(0)->GetSceneObject()->AddComponent<engine::LayoutElement>();
    RectList one{piece[0]};
    cloning->CheckSetCapacity(3, &one);
    ASSERT_EQ(cloning->ElementCount(), 3);
    EXPECT_EQ(Size(cloning->GetElement(0)), (engine::Vector2{100, 80}));
    // One size for three elements. Element 0 becomes 100 x 80, while the clones keep 40 x 30, the
    // size the first had before the list was applied to it.
    EXPECT_EQ(Size(cloning->GetElement(2)), (engine::Vector2{40, 30})) << "beyond the list: the first's size";
    EXPECT_TRUE(cloning->GetElement(2)->GetSceneObject()->GetComponent<engine::LayoutElement>());
    EXPECT_NE(cloning->GetElement(2)->GetSceneObject()->Name(), "child");
}

TEST_F(LayoutTest, AResetRowMakesFreshSlotsThatAFrameLaysOutAndPiecesGoOntoThem)
{
    auto* row = MakeRow<HLGHelper>("Row", 3);
    row->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(10);
    // Unlike the shrinking of CheckSetCapacity, a reset takes the old slots out of the row without
    // waiting for the frame to end, so new slots cannot mix with old ones.
    row->CheckResetCapacity(0);
    EXPECT_EQ(row->ElementCount(), 0) << "the old slots leave the row at once";
    EXPECT_TRUE(row->_rtList.empty());
    EXPECT_TRUE(row->GetAllElementsTransform().empty());

    auto* a = Rect("A", nullptr, {100, 40});
    auto* b = Rect("B", nullptr, {60, 80});
    auto* c = Rect("C", nullptr, {20, 20});
    bool done = false;
    // Creates one slot per piece, sized like the piece, and finishes a frame later, when the
    // pieces become active again and the callback runs. The callback writes to a local by
    // reference, so the Step has to happen within this test.
    row->SetElementsFrameLong({a, b}, true, true, [&] { done = true; });
    EXPECT_FALSE(a->GetSceneObject()->ActiveSelf()) << "hidden for the frame the group lays the slots out";
    EXPECT_EQ(row->ElementCount(), 2);
    EXPECT_EQ(Size(row->_rtList[1].Get()), engine::Vector2(60, 80));
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(a->GetSceneObject()->ActiveSelf());
    ASSERT_EQ(row->GetAllElementsTransform().size(), 2u);
    EXPECT_EQ(row->GetAllElementsTransform()[0]->GetSceneObject()->Name(), "child");

    // Three pieces for two slots: the call returns false and logs, yet still places a and b by
    // index.
    EXPECT_FALSE(row->PositionElementsToSlots({a, b, c}, false));
    EXPECT_TRUE(log->Contains("slots counts less than positioned objects count"));
    EXPECT_EQ(b->Position(), row->_rtList[1]->Position()) << "what has a slot is placed";
    EXPECT_EQ(c->Position(), engine::Vector3{}) << "the one without a slot stays";
    ASSERT_TRUE(row->PositionElementsToSlots({a}, true));
    EXPECT_EQ(a->Position(), row->_rtList[0]->Position());
    // With true as the last argument the piece also becomes a child of its slot.
    EXPECT_EQ(a->Parent(), row->_rtList[0].Get());
    EXPECT_LT(row->_rtList[0]->Position().x, row->_rtList[1]->Position().x) << "laid out side by side";
}

TEST_F(LayoutTest, ElementListsAndRemoval)
{
    auto* row = MakeRow<HLGHelper>("Row", 3);
    // By default the list starts with the row's own transform, giving 1 + 3 = 4 entries; passing
    // false leaves the three elements.
    EXPECT_EQ(row->GetAllElements().size(), 4u);
    EXPECT_EQ(row->GetAllElements().front(), row->GetTransform());
    EXPECT_EQ(row->GetAllElements(false).size(), 3u);
    EXPECT_EQ(row->GetAllElementsAsRt().size(), 3u);
    EXPECT_EQ(row->GetAllElementsAsTrans().size(), 3u);
    auto* first = row->GetElement(0);
    row->RemoveElement(1);
    // The element removed just before is still in the row until the frame ends, so the last one is
    // index 2 and the two calls hit different elements.
    row->RemoveLastElement();
    EXPECT_EQ(row->ElementCount(), 3);
    Step();
    ASSERT_EQ(row->ElementCount(), 1);
    EXPECT_EQ(row->GetElement(0), first);
    row->RemoveElement(4);
    EXPECT_TRUE(log->Contains("HLGHelper Row: no element 4 to remove"));
    // Null is accepted and still adds an element, taking the count from 1 to 2.
    row->AddElement(nullptr);
    EXPECT_EQ(row->ElementCount(), 2);
    EXPECT_EQ(row->HLG(), nullptr);
    auto* group = row->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The group is found although the previous call returned null, so an absent group must not be
    // cached as a final answer.
    EXPECT_EQ(row->HLG(), group);
}

TEST_F(LayoutTest, TheOlderColumnResizesAndTheRebuildingColumnStretchesItsSpacing)
{
    auto* older = MakeRow<VLGHelper>("Older", 2);
    // With its rebuilding flag untouched, the column grows as a row does: existing elements stay
    // and empty "child" objects follow.
    older->CheckSetCapacity(4);
    EXPECT_EQ(older->ElementCount(), 4);
    EXPECT_EQ(older->GetElement(3)->GetSceneObject()->Name(), "child");

    auto* column = MakeRow<VLGHelper>("Column", 2);
    auto* deco = Rect("deco", column->GetSceneObject(), {10, 10});
    // A child that ignores layout is not an element: it must be left out of counts and of removal
    // when the column is rebuilt.
    deco->GetSceneObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    // Held as a Ref so that its existence can be tested after the frame in which a rebuild
    // destroys the elements.
    engine::Ref<engine::SceneObject> decoObj = deco->GetSceneObject();
    column->_rebuildsElements = true;
    column->_vlg = column->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->_vlg->SetChildForceExpandHeight(false);
    column->_vlg->SetChildForceExpandWidth(false);
    column->_heightReferenceRt = Rect("reference", nullptr, {100, 500});
    column->_changeSpacingWhenBuild = true;
    EXPECT_EQ(column->GetAllAsRtList().size(), 2u) << "the decoration is no element";
    RectList sizes(3, Rect("piece", nullptr, {100, 100}));
    // The three list entries are the same rectangle, so this one change sets the pivot expected on
    // each new element.
    sizes[0]->SetPivot({0.25f, 1});
    column->CheckSetCapacity(0);
    Step();
    EXPECT_EQ(column->GetAllAsRtList().size(), 0u);
    EXPECT_TRUE(decoObj) << "an ignored child survives a rebuild";
    column->CheckSetCapacity(3, &sizes);
    // The reference is 500 high and three pieces of 100 take 300, leaving 200. That is divided by
    // the number of elements, 3, giving about 66.67.
    EXPECT_NEAR(column->_vlg->Spacing(), 200.0f / 3.0f, 1e-3f);
    ASSERT_EQ(column->GetAllAsRtList().size(), 3u);
    EXPECT_EQ(column->GetElement(2)->Pivot(), sizes[0]->Pivot());
    column->AddElement(sizes[0]);
    // The last child is looked up through the transform, whose child count includes the
    // decoration, unlike the element index.
    EXPECT_EQ(column->GetTransform()->GetChild(column->GetTransform()->ChildCount() - 1)->GetSceneObject()->Name(),
              "child_4");
    EXPECT_EQ(column->GetElement(9), nullptr);
    // The total is 4, three built and one added; the decoration would have made it 5.
    EXPECT_TRUE(log->Contains("VLGHelper Column: no element 9 of 4"));
}

TEST_F(LayoutTest, GridCellsByColumnRowAndRunningIndex)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
    // Kept inactive so that the helper does not wake before the cells exist, and so that the first
    // assignment meets inactive cells.
    obj->SetActive(false);
    obj->AddComponent<engine::GridLayoutGroup>()->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    auto* grid = obj->AddComponent<GridHelper>();
    for (int i = 0; i < 6; ++i) {
        auto* cell = Rect("cell " + std::to_string(i), obj, {10, 10});
        cell->GetSceneObject()->AddComponent<GridCellHelper>();
    }
    grid->EnsureGridCellAssignment();
    EXPECT_EQ(grid->_gridCells.size(), 0u) << "inactive cells are not taken";
    obj->SetActive(true);
    grid->EnsureGridCellAssignment();
    ASSERT_EQ(grid->_gridCells.size(), 6u);
    // Six cells fill 3 columns by 2 rows; these dimensions decide the coordinates checked below.
    grid->SetNewWidth(3);
    grid->IncreaseHeight(2);
    grid->Initialize();
    struct Case {
        int index, x, y;
    };
    // The running index goes row by row, index = y * 3 + x. For 4 that is column 1 of row 1, for 2
    // the end of row 0, and for 3 the start of row 1.
    for (const Case& c : {Case{4, 1, 1}, Case{2, 2, 0}, Case{3, 0, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.index);
        auto* rt = grid->GetGridRtByIndex(c.index);
        ASSERT_TRUE(rt);
        EXPECT_EQ(rt->GetSceneObject()->Name(), "cell " + std::to_string(c.y * 3 + c.x));
        EXPECT_EQ(rt->GetSceneObject()->GetComponent<GridCellHelper>()->Coords(), std::make_pair(c.x, c.y));
    }
    EXPECT_EQ(grid->GetGridRtByIndex(6), nullptr);
    EXPECT_TRUE(log->Contains("GridHelper Grid: index 6 beyond a grid of 3 x 2"));
    // Columns run from 0 to 2. Column 3 gives null and does not wrap round to the cell with
    // running index 3.
    EXPECT_EQ(grid->GetGridRtOn(3, 0), nullptr);

    // Waking logs the constraint and builds the grid from the editor data.
    auto* second = engine::SceneObject::CreateWith<engine::RectTransform>("Second");
    second->SetActive(false);
    second->AddComponent<engine::GridLayoutGroup>()->SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    auto* g2 = second->AddComponent<GridHelper>();
    g2->width = 2;
    g2->height = 1;
    // One cell for two places: the shortfall is logged on waking, index 0 still works and index 1
    // gives null.
    g2->_gridCells = {grid->_gridCells[0]};
    second->SetActive(true);
    EXPECT_TRUE(log->Contains("grid constraint: FixedRowCount"));
    EXPECT_TRUE(log->Contains("GridHelper Second: 1 cells for a grid of 2 x 1"));
    EXPECT_TRUE(g2->GetGridRtByIndex(0));
    EXPECT_EQ(g2->GetGridRtByIndex(1), nullptr);
}


// A cell of the card games keeps the rectangle set in the editor; others take their own.
TEST_F(LayoutTest, AGridCellKeepsItsEditorRectOnlyWhenItsFormSaysSo)
{
    auto* grid = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
    // The cells are created under an inactive parent, so neither they nor the helper wake before
    // the flag, the rectangle and the cell list are set.
    grid->SetActive(false);
    auto* helper = grid->AddComponent<GridHelper>();
    helper->width = 2;
    helper->height = 1;
    auto* other = static_cast<engine::RectTransform*>(
        engine::SceneObject::CreateWith<engine::RectTransform>("Elsewhere")->GetTransform());
    for (bool keeps : {true, false}) {
        auto* cellObj = engine::SceneObject::CreateWith<engine::RectTransform>(keeps ? "Kept" : "Own", grid->GetTransform());
        auto* cell = cellObj->AddComponent<GridCellHelper>();
        cell->_keepsEditorRect = keeps;
        cell->_myRt = other;
        // The order of this list gives the coordinates: the keeping cell lands on (0, 0), the
        // other on (1, 0).
        helper->_gridCells.emplace_back(cell);
    }
    grid->SetActive(true);
    EXPECT_EQ(helper->GetGridRtOn(0, 0), other);
    // This cell was given the same foreign rectangle, but without the flag the grid returns the
    // cell's own transform.
    EXPECT_EQ(helper->GetGridRtOn(1, 0), helper->_gridCells[1]->GetTransform());
    EXPECT_EQ(helper->_gridCells[1]->Coords(), std::make_pair(1, 0));
}

} // namespace
} // namespace GameContents::LessonTemplate::test
