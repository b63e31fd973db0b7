/*
 * Builds small trees of rectangles with layout groups, elements and fitters, lets the layout run,
 * and compares the resulting rectangles with sizes worked out by hand. Most tests change
 * components and then call Step, since the new arrangement is expected after a frame; one forces
 * the rebuild directly, and the aspect ratio test reads sizes right after each setter. World
 * rectangles are in screen pixels with y pointing up, on a screen of 1000 by 800, so a column that
 * fills from the top runs towards smaller y.
 */
#include "UiTestHelpers.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class LayoutTest : public test::UiTest {
protected:
    // Passes -1 for each value on which the element should have no say. "Row", for instance, sets
    // only a flexible height of 1, and its other sizes are left to the layout group on the same
    // object.
    static LayoutElement* Element(SceneObject* obj, float minW, float prefW, float flexW, float minH, float prefH, float flexH)
    {
        auto* e = obj->AddComponent<LayoutElement>();
        e->SetMinWidth(minW);
        e->SetPreferredWidth(prefW);
        e->SetFlexibleWidth(flexW);
        e->SetMinHeight(minH);
        e->SetPreferredHeight(prefH);
        e->SetFlexibleHeight(flexH);
        return e;
    }
    // Gives the child no size or position of its own, as the parent's layout group is to set them.
    // The order of calls is the sibling order, and so the order of arrangement.
    static SceneObject* Child(const std::string& name, SceneObject* parent)
    {
        return SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
    }
    // Uses the lower-left (0) and upper-right (2) corners, which describe the whole rectangle only
    // while it isn't rotated.
    static Rect WorldRect(SceneObject* obj)
    {
        auto c = RectOf(obj)->WorldCorners();
        return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
    }
};

TEST_F(LayoutTest, NestedVerticalHorizontalAndGridArrangement)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* root = SceneObject::CreateWith<RectTransform>("Root", canvas->GetTransform());
    // Anchored and pivoted at the canvas's top left, the root spans x 0..400 and y 500..800.
    RectOf(root)->SetAll({0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 300});
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the header starts 20 below the root's top at y 780,
    // and is inset by 10 at each side.
    column->SetPadding({10, 10, 20, 20});
    column->SetSpacing(10);
    // With forced expansion off, spare height goes only to children that ask for it, here the row.
    column->SetChildForceExpandHeight(false);

    SceneObject* header = Child("Header", root);
    Element(header, -1, -1, -1, 40, 40, -1);

    SceneObject* row = Child("Row", root);
    auto* line = row->AddComponent<HorizontalLayoutGroup>();
    line->SetPadding({5, 5, 5, 5});
    line->SetSpacing(4);
    line->SetChildForceExpandWidth(false);
    // The column has 300 - 40 padding - 20 spacing = 240 to share. The header takes 40 and the
    // grid 65, which leaves 135 for the row: y 595..730.
    Element(row, -1, -1, -1, -1, -1, 1);
    Element(Child("A", row), -1, 50, -1, -1, -1, -1);
    // B takes what is left across: 380 - 10 padding - 8 spacing - 50 for A - 30 for C = 282, so x
    // 69..351.
    Element(Child("B", row), -1, 70, 1, -1, -1, -1);
    Element(Child("C", row), 30, 30, -1, -1, -1, -1);

    SceneObject* grid = Child("Grid", root);
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->SetCellSize({40, 30});
    cells->SetSpacing({5, 5});
    cells->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    cells->SetConstraintCount(3);
    // Five cells in three columns make two rows, so the grid asks for 30 + 5 + 30 = 65 in height.
    // G3 and G4 begin the second row at the left.
    for (int i = 0; i < 5; ++i) Child("G" + std::to_string(i), grid);

    Step();

    struct Case {
        const char* path;
        Rect expected; // world (screen) xmin, ymin, xmax, ymax
    };
    const Case cases[] = {
        {"Canvas/Root/Header", Rect::MinMax(10, 740, 390, 780)}, {"Canvas/Root/Row", Rect::MinMax(10, 595, 390, 730)},
        {"Canvas/Root/Row/A", Rect::MinMax(15, 600, 65, 725)},   {"Canvas/Root/Row/B", Rect::MinMax(69, 600, 351, 725)},
        {"Canvas/Root/Row/C", Rect::MinMax(355, 600, 385, 725)}, {"Canvas/Root/Grid", Rect::MinMax(10, 520, 390, 585)},
        {"Canvas/Root/Grid/G0", Rect::MinMax(10, 555, 50, 585)}, {"Canvas/Root/Grid/G2", Rect::MinMax(100, 555, 140, 585)},
        {"Canvas/Root/Grid/G3", Rect::MinMax(10, 520, 50, 550)}, {"Canvas/Root/Grid/G4", Rect::MinMax(55, 520, 95, 550)},
    };
    for (auto& c : cases) {
        SceneObject* obj = SceneObject::Find(c.path);
        ASSERT_NE(obj, nullptr) << c.path;
        Rect r = WorldRect(obj);
        EXPECT_NEAR(r.XMin(), c.expected.XMin(), 1e-3) << c.path;
        EXPECT_NEAR(r.YMin(), c.expected.YMin(), 1e-3) << c.path;
        EXPECT_NEAR(r.XMax(), c.expected.XMax(), 1e-3) << c.path;
        EXPECT_NEAR(r.YMax(), c.expected.YMax(), 1e-3) << c.path;
    }

    // A child leaving the row gives its space to the flexible one at the next rebuild.
    SceneObject::Find("Canvas/Root/Row/C")->SetActive(false);
    // With C gone its 30 and one spacing of 4 are free, so B grows from 282 to 316 and ends at 69
    // + 316 = 385, the row's inner edge.
    Step();
    EXPECT_NEAR(WorldRect(SceneObject::Find("Canvas/Root/Row/B")).XMax(), 385, 1e-3);
}

TEST_F(LayoutTest, ReverseArrangementAlignmentAndUncontrolledSizes)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* row = MakeRect("Row", canvas, {0, 0}, {300, 100});
    auto* line = row->AddComponent<HorizontalLayoutGroup>();
    // The group now only positions its children, which keep the sizes given to MakeRect below.
    line->SetChildControlWidth(false);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    line->SetChildForceExpandHeight(false);
    line->SetChildAlignment(TextAnchor::MiddleCenter);
    line->SetReverseArrangement(true);
    SceneObject* a = MakeRect("A", row, {}, {50, 20});
    SceneObject* b = MakeRect("B", row, {}, {100, 40});
    // Arranges the row at once, so the rectangles can be read without a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    // 150 wide in 300: starts 75 from the left; reversed, B comes first; heights centred.
    Rect ra = WorldRect(a), rb = WorldRect(b);
    EXPECT_NEAR(rb.XMin(), 350 + 75, 1e-3);
    EXPECT_NEAR(ra.XMin(), 350 + 175, 1e-3);
    EXPECT_NEAR(ra.Center().y, 400, 1e-3);
    EXPECT_NEAR(rb.height, 40, 1e-3);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsItsChildren)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* list = MakeRect("List", canvas, {0, 0}, {200, 10});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(5);
    column->SetChildForceExpandHeight(false);
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    // The list starts 10 high, so a height of 85 can only come from the fitter: 30 + 5 + 50.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Element(Child("One", list), -1, -1, -1, -1, 30, -1);
    Element(Child("Two", list), -1, -1, -1, -1, 50, -1);
    Step();
    EXPECT_FLOAT_EQ(RectOf(list)->GetRect().height, 85);
    // Adding a child must by itself cause a new layout: 85 + 5 + 20 = 110.
    Element(Child("Three", list), -1, -1, -1, -1, 20, -1);
    Step();
    EXPECT_FLOAT_EQ(RectOf(list)->GetRect().height, 110);
    // No child sets a minimum width and the group has no padding, so the minimum is 0 and the list
    // closes up from 200.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Step();
    EXPECT_FLOAT_EQ(RectOf(list)->GetRect().width, 0);
}

TEST_F(LayoutTest, TextOffersItsMeasuredSize)
{
    SceneObject* canvas = MakeCanvas();
    // The label's own 1000 by 10 differs from the measured size both ways, so a preferred size
    // taken from the rectangle would fail.
    SceneObject* label = MakeRect("Label", canvas, {}, {1000, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    // The bold tags must not count as characters: only "abcd" and "ab" are measured, and the
    // longer line gives the width.
    text->SetText("<b>abcd</b>\nab");
    // Four characters of 10 pixels, two lines of 24.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(label)), 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(RectOf(label)), 48);
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    EXPECT_EQ(RectOf(label)->GetRect().Size(), Vector2(40, 48));
    text->SetText("abcdefgh");
    Step();
    // A new text must trigger a new fit: eight characters of 10 in one line of 24.
    EXPECT_EQ(RectOf(label)->GetRect().Size(), Vector2(80, 24));
}

TEST_F(LayoutTest, AspectRatioFitterModes)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* parent = MakeRect("Parent", canvas, {}, {200, 100});
    SceneObject* pic = MakeRect("Pic", parent, {}, {10, 10});
    auto* fitter = pic->AddComponent<AspectRatioFitter>();
    fitter->SetAspectRatio(1);
    struct Case {
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    };
    using A = AspectRatioFitter::AspectMode;
    // At ratio 1 in a parent of 200 by 100, the largest square inside has side 100 and the
    // smallest that covers the parent has side 200. EnvelopeParent has to stay last, because the
    // checks after the loop start from the width of 200 it leaves.
    const Case cases[] = {{A::FitInParent, {100, 100}}, {A::EnvelopeParent, {200, 200}}};
    for (auto& c : cases) {
        fitter->SetAspectMode(c.mode);
        // Read without a Step: the fitter is expected to resize the picture as soon as its mode is
        // set.
        EXPECT_EQ(RectOf(pic)->GetRect().Size(), c.size);
    }
    fitter->SetAspectMode(A::WidthControlsHeight);
    fitter->SetAspectRatio(2);
    // The width stays 200 and the height follows from the ratio: 200 / 2 = 100.
    EXPECT_EQ(RectOf(pic)->GetRect().Size(), Vector2(200, 100));
    RectOf(parent)->SetSizeDelta({400, 100}); // the stretched picture grows, and keeps its ratio
    EXPECT_EQ(RectOf(pic)->GetRect().Size(), Vector2(400, 200));
}

} // namespace
