#include "UiTestHelpers.h"

#include "engine/ui/Button.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace engine;

namespace {

class ScrollTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas();
        Step();
    }
    // A clamped list scrolling up and down, its content anchored to the top of the view.
    static RecycledScrollList* MakeVerticalList(SceneObject* parent, Vector2 size, SceneObject*& listObject, SceneObject*& content)
    {
        listObject = MakeImage("List", parent, {0, 0}, size);
        auto* list = listObject->AddComponent<RecycledScrollList>();
        list->SetHorizontal(false);
        list->SetMovementType(ScrollRect::MovementType::Clamped);
        content = MakeRect("Content", listObject);
        RectOf(content)->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        list->SetContent(RectOf(content));
        return list;
    }
    // A vertical list `width` wide and 250 high of `total` cells 200 by 100, 20 apart, in rows of
    // what the width holds.
    static RecycledScrollList* MakeRowsList(SceneObject* parent, float width, int total, SceneObject*& listObject,
                                            SceneObject*& content)
    {
        auto* list = MakeVerticalList(parent, {width, 250}, listObject, content);
        list->SetCellSize({200, 100});
        list->SetSpacing(20);
        list->SetCellsAcross(0);
        list->SetCellFactory([](RectTransform* cells) { return SceneObject::CreateWith<RectTransform>("Cell", cells); });
        list->SetTotalCount(total);
        return list;
    }
    SceneObject* canvas = nullptr;
};

// A cell that remembers the index it was given.
class CellProbe : public Behaviour, public IRecycledCell {
public:
    void ScrollCellIndex(int i) override { index = i; }
    void ScrollCellReturn() override { index = -1; }
    int index = -1;
};

TEST_F(ScrollTest, RecycledListBindsOnlyVisibleCellsAndReusesThem)
{
    SceneObject *listObject = nullptr, *content = nullptr;
    auto* list = MakeVerticalList(canvas, {300, 400}, listObject, content); // screen y 200..600
    list->SetCellSize({0, 100});
    list->SetCellFactory([](RectTransform* parent) {
        SceneObject* cell = SceneObject::CreateWith<RectTransform>("Cell", parent);
        cell->AddComponent<Image>();
        cell->AddComponent<CellProbe>();
        return cell;
    });
    std::vector<int> bound, returned;
    list->OnCellBound().Add([&](SceneObject*, int i) { bound.push_back(i); });
    list->OnCellReturned().Add([&](SceneObject*, int i) { returned.push_back(i); });
    list->SetTotalCount(50);
    list->RefillCells(0);

    auto visible = [&] {
        std::vector<int> out;
        for (auto& c : list->VisibleCells()) {
            EXPECT_EQ(c.cell->GetComponent<CellProbe>()->index, c.index);
            out.push_back(c.index);
        }
        return out;
    };
    EXPECT_EQ(visible(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->CreatedCount(), 4);
    EXPECT_FLOAT_EQ(RectOf(content)->GetRect().height, 5000);

    // Scrolled 150 down: the first cell leaves, two come in, one of them a reused cell.
    bound.clear();
    RectOf(content)->SetAnchoredPosition({0, 150});
    Step();
    EXPECT_EQ(visible(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(returned, (std::vector<int>{0}));
    EXPECT_EQ(bound, (std::vector<int>{4, 5}));
    EXPECT_EQ(list->CreatedCount(), 5);

    // A long drag upwards keeps at most five cells and makes at most one more.
    InputSimulator::Drag({500, 250}, {500, 590}, 20);
    Step(24);
    Step(120);
    auto now = visible();
    ASSERT_FALSE(now.empty());
    EXPECT_LE(now.size(), 5u);
    EXPECT_GT(now.front(), 3);
    for (size_t i = 1; i < now.size(); ++i) EXPECT_EQ(now[i], now[i - 1] + 1);
    EXPECT_LE(list->CreatedCount(), 6);

    // Fewer items return the cells past the end; a refill starts again from the given row.
    list->SetTotalCount(3);
    list->RefillCells(0);
    EXPECT_EQ(visible(), (std::vector<int>{0, 1, 2}));
    list->RefillCells(40); // beyond the end: clamped to what can scroll
    EXPECT_EQ(visible(), (std::vector<int>{0, 1, 2}));
}

// A list works out what shows in its own view: moved together with its view (a row of a scrolled
// menu) it binds and returns nothing, while its view grown, its content moved or scaled in the
// view binds what now shows there.
TEST_F(ScrollTest, ARecycledListMovedWithItsViewKeepsItsCellsAndFollowsChangesInTheView)
{
    SceneObject* holder = MakeRect("Holder", canvas, {0, 0}, {300, 400});
    SceneObject *listObject = nullptr, *content = nullptr;
    auto* list = MakeVerticalList(holder, {300, 400}, listObject, content);
    list->SetCellSize({0, 100});
    list->SetCellFactory([](RectTransform* parent) { return SceneObject::CreateWith<RectTransform>("Cell", parent); });
    list->SetTotalCount(50);
    list->RefillCells(0);
    Step();
    auto shown = [&] {
        std::vector<int> out;
        for (auto& c : list->VisibleCells()) out.push_back(c.index);
        return out;
    };
    ASSERT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    int changes = 0;
    list->OnCellBound().Add([&](SceneObject*, int) { ++changes; });
    list->OnCellReturned().Add([&](SceneObject*, int) { ++changes; });

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<int> shown;
        bool binds;
    };
    const std::vector<Case> cases = {
        {"the holder moved far down", [&] { RectOf(holder)->SetAnchoredPosition({0, -5000}); }, {0, 1, 2, 3}, false},
        {"the holder turned and scaled", [&] {
             RectOf(holder)->SetLocalScale({2, 2, 1});
             RectOf(holder)->SetLocalEulerAngles({0, 0, 30});
         }, {0, 1, 2, 3}, false},
        {"the view grown", [&] { RectOf(listObject)->SetSizeDelta({300, 600}); }, {0, 1, 2, 3, 4, 5}, true},
        {"the content moved in the view", [&] { RectOf(content)->SetAnchoredPosition({0, 250}); }, {2, 3, 4, 5, 6, 7, 8}, true},
        {"the content scaled in the view", [&] { RectOf(content)->SetLocalScale({1, 0.5f, 1}); }, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        changes = 0;
        c.change();
        Step(2);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(changes > 0, c.binds);
    }
}

TEST_F(ScrollTest, RefreshBindsTheVisibleCellsAgain)
{
    SceneObject* listObject = MakeImage("List", canvas, {0, 0}, {400, 100});
    auto* list = listObject->AddComponent<RecycledScrollList>();
    list->SetVertical(false);
    SceneObject* content = MakeRect("Content", listObject);
    list->SetContent(RectOf(content));
    list->SetCellSize({100, 0});
    list->SetSpacing(10);
    list->SetCellFactory([](RectTransform* parent) { return SceneObject::CreateWith<RectTransform>("Cell", parent); });
    std::vector<int> provided;
    list->SetDataSource(std::make_shared<CallbackCellDataSource>([&](SceneObject*, int i) { provided.push_back(i); }));
    list->SetTotalCount(10);
    list->RefillCells(0);
    // 400 wide with a pitch of 110: cells 0 to 3 show (the fourth in part).
    EXPECT_EQ(provided, (std::vector<int>{0, 1, 2, 3}));
    provided.clear();
    list->RefreshCells();
    EXPECT_EQ(provided, (std::vector<int>{0, 1, 2, 3}));
    provided.clear();
    list->ScrollToCell(5);
    EXPECT_EQ(list->VisibleCells().front().index, 5);
}

// Cells in rows: as many side by side as the view's width holds (or as asked), about its
// middle, each row a line of the list; only the rows in view are bound.
TEST_F(ScrollTest, ARecycledListLaysItsCellsInRowsOfWhatItsWidthHolds)
{
    SceneObject *listObject = nullptr, *content = nullptr;
    auto* list = MakeRowsList(canvas, 700, 10, listObject, content);
    list->RefillCells(0);
    EXPECT_EQ(list->LineCells(), 3) << "(700 + 20) / (200 + 20) holds three";
    EXPECT_FLOAT_EQ(RectOf(content)->GetRect().height, 4 * 100 + 3 * 20) << "ten cells in four rows";
    std::map<int, Vector2> at;
    for (auto& c : list->VisibleCells()) at[c.index] = RectOf(c.cell)->AnchoredPosition();
    // 250 high: rows 0 and 1 and the top of row 2.
    ASSERT_EQ(at.size(), 9u);
    EXPECT_EQ(at.begin()->first, 0);
    EXPECT_EQ(at.rbegin()->first, 8);
    EXPECT_EQ(at[0], Vector2(-220, 0));
    EXPECT_EQ(at[1], Vector2(0, 0));
    EXPECT_EQ(at[2], Vector2(220, 0));
    EXPECT_EQ(at[4], Vector2(0, -120));
    EXPECT_EQ(at[7], Vector2(0, -240));

    // The last row, scrolled to: its one cell stands where a full row's first would.
    list->ScrollToCell(9);
    at.clear();
    for (auto& c : list->VisibleCells()) at[c.index] = RectOf(c.cell)->AnchoredPosition();
    ASSERT_TRUE(at.contains(9));
    EXPECT_EQ(at[9], Vector2(-220, -360));
    EXPECT_FALSE(at.contains(0)) << "the first row is out of view";

    // Asked for two across, the cells move to rows of two.
    list->SetCellsAcross(2);
    list->RefillCells(0);
    EXPECT_FLOAT_EQ(RectOf(content)->GetRect().height, 5 * 100 + 4 * 20);
    at.clear();
    for (auto& c : list->VisibleCells()) at[c.index] = RectOf(c.cell)->AnchoredPosition();
    EXPECT_EQ(at[0], Vector2(-110, 0));
    EXPECT_EQ(at[1], Vector2(110, 0));
    EXPECT_EQ(at[2], Vector2(-110, -120));
}

// A width of exactly n cells and the n - 1 gaps between them holds n a row; a pixel less, n - 1.
TEST_F(ScrollTest, ARowHoldsTheCellsWhoseWidthsAndGapsFitTheViewExactly)
{
    SceneObject *listObject = nullptr, *content = nullptr;
    auto* list = MakeRowsList(canvas, 640, 20, listObject, content);
    struct Case {
        float width;
        int across;
    };
    for (const Case& c : {Case{640, 3}, Case{639, 2}, Case{860, 4}, Case{859, 3}, Case{200, 1}, Case{199, 1}}) {
        SCOPED_TRACE(c.width);
        RectOf(listObject)->SetSizeDelta({c.width, 250});
        list->RefillCells(0);
        EXPECT_EQ(list->LineCells(), c.across);
        int firstRow = 0;
        for (auto& cell : list->VisibleCells())
            if (RectOf(cell.cell)->AnchoredPosition().y == 0) ++firstRow;
        EXPECT_EQ(firstRow, c.across) << "cells bound in the first row";
    }
}

// A view widened to hold another number a row moves every bound cell to its row and column of
// the new count, not only the cells bound after the change.
TEST_F(ScrollTest, AViewThatNowHoldsAnotherNumberARowPlacesEveryCellAnew)
{
    SceneObject *listObject = nullptr, *content = nullptr;
    auto* list = MakeRowsList(canvas, 700, 20, listObject, content);
    list->RefillCells(0);
    Step(2);
    ASSERT_EQ(list->LineCells(), 3);
    ASSERT_EQ(list->VisibleCells().size(), 9u);

    RectOf(listObject)->SetSizeDelta({900, 250});
    Step(2);
    ASSERT_EQ(list->LineCells(), 4);
    const auto cells = list->VisibleCells();
    ASSERT_EQ(cells.size(), 12u) << "rows 0 and 1 and the top of row 2, four a row";
    for (auto& c : cells) {
        SCOPED_TRACE(c.index);
        const int row = c.index / 4, column = c.index % 4;
        EXPECT_EQ(RectOf(c.cell)->AnchoredPosition(), Vector2((float(column) - 1.5f) * 220, -120.0f * float(row)));
    }
}

// A vertical list holding a row of tiles that scrolls sideways, as menus are made.
class NestedScrollTest : public ScrollTest {
protected:
    void SetUp() override
    {
        ScrollTest::SetUp();
        SceneObject* listObject = MakeImage("List", canvas, {0, 0}, {600, 400}); // screen y 200..600
        list = listObject->AddComponent<ScrollRect>();
        list->SetHorizontal(false);
        listContent = RectOf(MakeRect("Content", listObject, {0, 0}, {600, 1200}));
        list->SetContent(listContent);
        SceneObject* rowObject = MakeImage("Row", listContent->GetSceneObject(), {0, 0}, {600, 160});
        row = rowObject->AddComponent<ScrollRect>();
        row->SetVertical(false);
        rowContent = RectOf(MakeRect("Tiles", rowObject, {0, 0}, {1800, 160}));
        row->SetContent(rowContent);
        for (ScrollRect* s : {list, row}) {
            s->SetMovementType(ScrollRect::MovementType::Unrestricted);
            s->SetInertia(false);
        }
        MakeImage("Tile", rowContent->GetSceneObject(), {0, 0}, {120, 120})->AddComponent<Button>()->OnClick().AddListener(
            [this] { ++clicks; });
        Step();
    }
    Vector2 TilePoint()
    {
        Vector2 p;
        EXPECT_TRUE(InputSimulator::ScreenPointOf("Tile", p));
        return p;
    }
    ScrollRect* list = nullptr;
    ScrollRect* row = nullptr;
    RectTransform* listContent = nullptr;
    RectTransform* rowContent = nullptr;
    int clicks = 0;
};

TEST_F(NestedScrollTest, TheWheelScrollsTheListOverARowAndSidewaysTheRow)
{
    // Two notches towards the user over the tile: the list moves its content up, the row stays.
    InputSimulator::MouseMove(TilePoint());
    InputSimulator::MouseScroll({0, -2});
    Step(2);
    EXPECT_FLOAT_EQ(listContent->AnchoredPosition().y, 2 * ScrollRect::kWheelStep);
    EXPECT_FLOAT_EQ(rowContent->AnchoredPosition().x, 0);
    // A sideways wheel over the row is the row's.
    InputSimulator::MouseMove(TilePoint());
    InputSimulator::MouseScroll({-1, 0});
    Step(2);
    EXPECT_FLOAT_EQ(rowContent->AnchoredPosition().x, -ScrollRect::kWheelStep);
    EXPECT_FLOAT_EQ(listContent->AnchoredPosition().y, 2 * ScrollRect::kWheelStep);
    // Over the list beside the row, the wheel scrolls the list back.
    InputSimulator::MouseMove({500, 230});
    InputSimulator::MouseScroll({0, 2});
    Step(2);
    EXPECT_FLOAT_EQ(listContent->AnchoredPosition().y, 0);
}

TEST_F(NestedScrollTest, AVerticalDragOnARowScrollsTheListAndASidewaysOneTheRow)
{
    Vector2 start = TilePoint();
    InputSimulator::Drag(start, start + Vector2(0, 150), 6);
    Step(10);
    EXPECT_GT(listContent->AnchoredPosition().y, 100) << "the list follows the finger up";
    EXPECT_FLOAT_EQ(rowContent->AnchoredPosition().x, 0);
    EXPECT_FALSE(row->IsDragging());
    EXPECT_EQ(clicks, 0);

    const float listY = listContent->AnchoredPosition().y;
    start = TilePoint();
    InputSimulator::Drag(start, start - Vector2(150, 0), 6);
    Step(10);
    EXPECT_LT(rowContent->AnchoredPosition().x, -100) << "the row follows the finger left";
    EXPECT_FLOAT_EQ(listContent->AnchoredPosition().y, listY);
    EXPECT_EQ(clicks, 0);

    // A tap on the tile is still a click.
    InputSimulator::Tap(TilePoint());
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, NormalizedPositionsAndElasticReturn)
{
    SceneObject* view = MakeImage("View", canvas, {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    SceneObject* content = MakeRect("Content", view);
    RectOf(content)->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    scroll->SetContent(RectOf(content));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1); // at the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().y, 400);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RectOf(content)->AnchoredPosition().y, 200);
    std::vector<Vector2> changes;
    scroll->OnValueChanged().AddListener([&](Vector2 v) { changes.push_back(v); });
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].y, 0.5f);

    // Pulled past the top, the content springs back after the release.
    scroll->SetVerticalNormalizedPosition(1);
    InputSimulator::Drag({500, 450}, {500, 300}, 5);
    Step(7);
    EXPECT_LT(RectOf(content)->AnchoredPosition().y, -10.0f);
    Step(120);
    EXPECT_NEAR(RectOf(content)->AnchoredPosition().y, 0, 0.5);

    // A flick coasts and slows down.
    InputSimulator::Drag({500, 300}, {500, 420}, 3);
    Step(4);
    float afterRelease = RectOf(content)->AnchoredPosition().y;
    Step(10);
    EXPECT_GT(RectOf(content)->AnchoredPosition().y, afterRelease);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    Step(600);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
}

// A list out of sight goes on coasting (and springing back past its end) as a list in sight does,
// to the same place with the same cells; still, it does nothing while the world around it comes,
// goes and moves; its content moved or its data changed, it binds and tells that very frame what
// a list in sight does, and rests again.
TEST_F(ScrollTest, AListOutOfSightMovesAsInSightAndStillAndUnchangedDoesNothing)
{
    struct Row {
        RecycledScrollList* list = nullptr;
        SceneObject* content = nullptr;
        std::vector<Vector2> told;
        std::vector<int> Shown() const
        {
            std::vector<int> out;
            for (auto& c : list->VisibleCells()) out.push_back(c.index);
            return out;
        }
        Vector2 At() const { return RectOf(content)->AnchoredPosition(); }
    };
    auto makeRow = [&](const char* name, float y) {
        Row row;
        SceneObject* view = MakeImage(name, canvas, {0, y}, {400, 100});
        row.list = view->AddComponent<RecycledScrollList>();
        row.list->SetVertical(false);
        row.content = MakeRect("Content", view);
        row.list->SetContent(RectOf(row.content));
        row.list->SetCellSize({100, 0});
        row.list->SetSpacing(10);
        row.list->SetCellFactory([](RectTransform* cells) { return SceneObject::CreateWith<RectTransform>("Cell", cells); });
        row.list->SetTotalCount(30);
        row.list->RefillCells(0);
        return row;
    };
    Row seen = makeRow("Seen", 150), unseen = makeRow("Unseen", -150); // screen y 500..600 and 200..300
    Step(2);
    seen.list->OnValueChanged().AddListener([&](Vector2 v) { seen.told.push_back(v); });
    unseen.list->OnValueChanged().AddListener([&](Vector2 v) { unseen.told.push_back(v); });
    unseen.list->SetOutOfSight(true);
    Step();
    EXPECT_TRUE(unseen.list->Dormant());
    EXPECT_FALSE(seen.list->Dormant());

    struct Flick {
        const char* what;
        float velocity;
    };
    // Leftwards the content coasts along the row; rightwards it runs past the start and springs back.
    for (const Flick& flick : {Flick{"coasting", -1500}, Flick{"springing back", 2500}}) {
        SCOPED_TRACE(flick.what);
        seen.list->SetVelocity({flick.velocity, 0});
        unseen.list->SetVelocity({flick.velocity, 0});
        bool apart = false, rested = false;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            apart |= !(seen.At() == unseen.At());
            rested |= unseen.list->Dormant() && !(unseen.list->Velocity() == Vector2::Zero());
        }
        EXPECT_FALSE(apart) << "frame by frame where the list in sight is";
        EXPECT_FALSE(rested) << "dormant only once still";
        EXPECT_EQ(unseen.list->Velocity(), Vector2::Zero());
        EXPECT_EQ(unseen.Shown(), seen.Shown());
        EXPECT_EQ(unseen.told, seen.told);
        EXPECT_TRUE(unseen.list->Dormant());
    }

    // The world around it changes: an object comes and goes, another list moves.
    const auto shown = unseen.Shown();
    const size_t told = unseen.told.size();
    SceneObject* passer = MakeImage("Passer", canvas);
    Step();
    EXPECT_TRUE(unseen.list->Dormant());
    Object::Destroy(passer);
    RectOf(seen.content)->SetAnchoredPosition(seen.At() + Vector2(-5, 0));
    Step();
    EXPECT_TRUE(unseen.list->Dormant());
    EXPECT_EQ(unseen.Shown(), shown);
    EXPECT_EQ(unseen.told.size(), told);
    RectOf(seen.content)->SetAnchoredPosition(seen.At() + Vector2(5, 0));
    Step();

    // Its content moved far along, then fewer items: the same frame as in sight each time.
    seen.told.clear();
    unseen.told.clear();
    for (Row* row : {&seen, &unseen}) RectOf(row->content)->SetAnchoredPosition({-1100, 0});
    Step();
    EXPECT_FALSE(unseen.list->Dormant());
    EXPECT_EQ(unseen.Shown(), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(unseen.Shown(), seen.Shown());
    ASSERT_EQ(unseen.told.size(), 1u);
    EXPECT_NEAR(unseen.told.back().x, 1100.0f / (30 * 110 - 10 - 400), 1e-4);
    for (Row* row : {&seen, &unseen}) row->list->SetTotalCount(12);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        ASSERT_EQ(unseen.At(), seen.At()) << "springs back with the shorter content, frame " << frame;
        ASSERT_EQ(unseen.Shown(), seen.Shown()) << frame;
    }
    EXPECT_EQ(unseen.Shown(), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(unseen.told, seen.told);
    EXPECT_TRUE(unseen.list->Dormant());

    // A drag moves a list out of sight as it would one in sight.
    const float x = unseen.At().x;
    InputSimulator::Drag({450, 250}, {600, 250}, 5);
    Step(8);
    EXPECT_GT(unseen.At().x, x + 100);
}

// A still list out of sight whose cells changed (smaller cells, one more cell in its last row,
// its content the same size until the list lays it out again) binds the new cells that very
// frame, as the same list in sight does, and shows them when it is in sight again.
TEST_F(ScrollTest, AListOutOfSightWhoseCellsChangedBindsTheNewCells)
{
    struct Change {
        const char* what;
        int total;
        std::function<void(RecycledScrollList*)> apply;
        float height; // of every cell after the change
    };
    const Change changes[] = {
        {"smaller cells", 30, [](RecycledScrollList* list) { list->SetCellSize({200, 50}); }, 50},
        {"one more cell in the last row", 3, [](RecycledScrollList* list) { list->SetTotalCount(4); }, 100},
    };
    // Each bound cell: its index, where it sits in the content and its size.
    auto shown = [](RecycledScrollList* list) {
        std::vector<std::string> out;
        for (auto& c : list->VisibleCells()) {
            const Vector2 at = RectOf(c.cell)->AnchoredPosition(), size = RectOf(c.cell)->GetRect().Size();
            out.push_back(std::to_string(c.index) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) + " size " +
                          std::to_string(size.x) + "x" + std::to_string(size.y));
        }
        return out;
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SceneObject *seenObject = nullptr, *unseenObject = nullptr, *content = nullptr;
        // Two cells of 200 by 100 side by side in each row, in a view 250 high.
        auto* seen = MakeRowsList(canvas, 440, change.total, seenObject, content);
        auto* unseen = MakeRowsList(canvas, 440, change.total, unseenObject, content);
        RectOf(seenObject)->SetAnchoredPosition({-500, 0});
        RectOf(unseenObject)->SetAnchoredPosition({500, 0});
        seen->SetCellsAcross(2);
        unseen->SetCellsAcross(2);
        Step(2);
        unseen->SetOutOfSight(true);
        Step();
        ASSERT_TRUE(unseen->Dormant());
        const std::vector<std::string> before = shown(unseen);
        ASSERT_EQ(before, shown(seen));

        change.apply(seen);
        change.apply(unseen);
        Step();
        EXPECT_NE(shown(seen), before) << "the list in sight shows other cells";
        EXPECT_EQ(shown(unseen), shown(seen)) << "the same frame as in sight";
        Step(3);
        EXPECT_TRUE(unseen->Dormant()) << "and rests again";
        unseen->SetOutOfSight(false);
        Step();
        EXPECT_EQ(shown(unseen), shown(seen)) << "back in sight";
        // Each cell in its line's place at the new size: lines one height and a gap apart.
        for (auto& c : unseen->VisibleCells()) {
            EXPECT_EQ(RectOf(c.cell)->GetRect().height, change.height) << "cell " << c.index;
            EXPECT_FLOAT_EQ(RectOf(c.cell)->AnchoredPosition().y, -float(c.index / 2) * (change.height + 20)) << "cell " << c.index;
        }
        Object::Destroy(seenObject);
        Object::Destroy(unseenObject);
        Step();
    }
}

class PagerTest : public ScrollTest {
protected:
    void SetUp() override
    {
        ScrollTest::SetUp();
        SceneObject* pager = MakeImage("Pager", canvas, {0, 0}, {400, 300}); // screen x 300..700
        scroll = pager->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        SceneObject* content = MakeRect("Content", pager);
        scroll->SetContent(RectOf(content));
        for (int i = 0; i < 4; ++i) MakeImage("Page" + std::to_string(i), content);
        snap = pager->AddComponent<ScrollSnap>();
        snap->OnPanelSelected().Add([this](int i) { selected.push_back(i); });
        Step();
    }
    float ContentX() const { return scroll->Content()->AnchoredPosition().x; }
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<int> selected;
};

TEST_F(PagerTest, SettlesOnTheNearestPanelOrSwipesOn)
{
    EXPECT_EQ(snap->NumberOfPanels(), 4);
    EXPECT_EQ(snap->CurrentPanel(), 0);
    const float start = ContentX();
    struct Case {
        const char* what;
        float distance;
        int steps;
        int expected;
    };
    const Case cases[] = {
        {"a slow short drag goes back", -150, 120, 0},
        {"a slow long drag goes on to the nearest", -260, 120, 1},
        {"a quick short swipe goes one page on", -80, 3, 2},
        {"a quick swipe the other way goes back one", 80, 3, 1},
    };
    for (auto& c : cases) {
        InputSimulator::Drag({500, 400}, {500 + c.distance, 400}, c.steps);
        Step(c.steps + 2);
        ASSERT_TRUE(StepUntil([&] { return !snap->IsSnapping(); }, 600)) << c.what;
        EXPECT_EQ(snap->CurrentPanel(), c.expected) << c.what;
        EXPECT_NEAR(ContentX(), start - 400 * float(c.expected), 0.01) << c.what;
        EXPECT_EQ(selected.back(), c.expected) << c.what;
    }
    snap->GoToPanel(3);
    EXPECT_EQ(snap->TargetPanel(), 3);
    StepUntil([&] { return !snap->IsSnapping(); }, 600);
    EXPECT_EQ(snap->CurrentPanel(), 3);
    snap->GoToNextPanel(); // already the last
    StepUntil([&] { return !snap->IsSnapping(); }, 600);
    EXPECT_EQ(snap->CurrentPanel(), 3);
    snap->GoToPreviousPanel();
    StepUntil([&] { return !snap->IsSnapping(); }, 600);
    EXPECT_EQ(snap->CurrentPanel(), 2);
}

} // namespace
