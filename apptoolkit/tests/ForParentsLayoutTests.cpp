// The parents' pages' layout adjusters and screen orientation, on the four kinds of screen.
#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/pages/BlockAdjusters.h"
#include "apptoolkit/for_parents/pages/GridAdjusters.h"
#include "apptoolkit/for_parents/pages/MenuAdjuster.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/TwoOneColumnsAdjuster.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/testing/EngineTest.h"

namespace toolkit_test {
namespace {

namespace fp = PelloMiUtils::VxToolkitAppIntegration::ForParents;
using namespace fp::Pages;
using engine::SceneObject;

// Parents a new object under the given one, or leaves it a root when none is given. RectTransform
// is its transform from creation, and that is what makes the static cast on the next line, and the
// one in RectOf, valid.
SceneObject* Node(const std::string& name, SceneObject* parent = nullptr, engine::Vector2 size = {100, 100})
{
    auto* obj = SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
    static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta(size);
    return obj;
}
engine::RectTransform* RectOf(SceneObject* obj) { return static_cast<engine::RectTransform*>(obj->GetTransform()); }

struct Screen {
    int width, height;
    float dpi;
};
// Width, height, dpi. Phones are 16:9 (1.78) and tablets 4:3 (1.33). By dpi alone the phone would
// measure 13.8 inches across its diagonal and the tablet 9.7, so a change that tells the kinds
// apart by inches alone would swap them here.
constexpr Screen kLandscapePhone{1920, 1080, 160}, kPortraitPhone{1080, 1920, 160}, kLandscapeTablet{2048, 1536, 264},
    kPortraitTablet{1536, 2048, 264};

class ForParentsLayoutTest : public engine::test::EngineTest {
protected:
    // The adjusters read the screen when UpdateLayout runs, so this has to come before that call.
    // Resolution and dpi are set together so that no dpi is left over from an earlier case.
    void Use(Screen s)
    {
        engine::Screen::SetResolution(s.width, s.height);
        engine::Screen::SetDpi(s.dpi);
    }
};

TEST_F(ForParentsLayoutTest, TheGridTakesOneToThreeColumnsByAspectInPortrait)
{
    struct Case {
        int width, height, columns;
    };
    // The portrait cases bracket the limits on height over width: 2.6 gives one column and 2.5
    // gives two, while 2.0 still gives two and 1.7 gives three. The last two are landscape, where
    // the long shape of 2600 x 1000 no longer costs columns.
    for (const Case& c : std::vector<Case>{{1000, 2600, 1}, {1000, 2500, 2}, {1000, 2000, 2}, {1000, 1700, 3}, {1000, 1500, 3},
                                           {2600, 1000, 3}, {1700, 1000, 3}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(FlexibleGrid3in1Adjuster::Columns(), c.columns);
    }

    Use(kPortraitPhone);
    auto* parent = Node("Parent", nullptr, {1000, 800});
    auto* gridObj = Node("Grid", parent);
    auto* grid = gridObj->AddComponent<engine::GridLayoutGroup>();
    grid->SetSpacing({20, 20});
    // Children of unequal height: a cell has a single height for the whole grid, so it has to take
    // the 260 and not the 150 or the grid's own 100.
    Node("A", gridObj, {100, 150});
    Node("B", gridObj, {100, 260});
    auto* adjuster = gridObj->AddComponent<FlexibleGrid3in1Adjuster>();
    // Taken off the parent's width once, as a total for both sides. The cell is then (1000 - 40 -
    // 20) / 2 = 470, with one gap between two columns. The grid's own width of 100 plays no part.
    adjuster->_paddings = 40;
    adjuster->UpdateLayout();
    EXPECT_EQ(grid->ConstraintCount(), 2) << "aspect 1.78 in portrait";
    EXPECT_FLOAT_EQ(grid->CellSize().x, (1000 - 40 - 20) / 2.0f);
    EXPECT_FLOAT_EQ(grid->CellSize().y, 260) << "the tallest child";
}

TEST_F(ForParentsLayoutTest, TheTwoInOneGridSplitsWhenTwoIdealCellsFit)
{
    auto* parent = Node("Parent", nullptr, {900, 800});
    auto* gridObj = Node("Grid", parent);
    auto* grid = gridObj->AddComponent<engine::GridLayoutGroup>();
    grid->SetSpacing({30, 0});
    grid->SetCellSize({10, 90});
    auto* adjuster = gridObj->AddComponent<Grid2in1Adjuster>();
    // Two ideal cells need 2 x 450 = 900, exactly the parent's width, so this is the narrowest
    // parent that still splits. The 30 of spacing isn't counted in that test; it comes off
    // afterwards, which leaves cells of 435, below the ideal.
    adjuster->_idealCellSize = 450;
    adjuster->UpdateLayout();
    EXPECT_EQ(grid->ConstraintCount(), 2);
    EXPECT_FLOAT_EQ(grid->CellSize().x, (900 - 30) / 2.0f);
    EXPECT_FLOAT_EQ(grid->CellSize().y, 90);
    // The grid started with a vertical spacing of 0, so the adjuster sets this itself, while the
    // horizontal 30 and the cell height of 90 stay as built.
    EXPECT_FLOAT_EQ(grid->Spacing().y, 48);
    // One unit under the limit: the grid falls back to a single column, whose cell takes the whole
    // width with no spacing taken off.
    RectOf(parent)->SetSizeDelta({899, 800});
    adjuster->UpdateLayout();
    EXPECT_EQ(grid->ConstraintCount(), 1);
    EXPECT_FLOAT_EQ(grid->CellSize().x, 899);
}

// The menu: header row -> back group -> back entry; the items container; the top bar.
struct MenuTree {
    MenuAdjuster* menu;
    engine::LayoutElement* element;
    engine::LayoutElement* header;
    engine::VerticalLayoutGroup* items;
    SceneObject* top;
};
// Builds a new tree on each call. The bar is created before the menu and the backdrop after it, so
// the sibling indices checked in the test can come only from the adjuster moving them, not from
// the order of creation.
MenuTree BuildMenu()
{
    auto* content = Node("Content", nullptr, {1440, 1080});
    auto* top = Node("MenuTop", content, {1440, 160});
    // The 636 is the design width from which the expected column widths are worked out.
    auto* menuObj = Node("Menu", content, {636, 1080});
    auto* element = menuObj->AddComponent<engine::LayoutElement>();
    auto* header = Node("Header", menuObj);
    auto* headerElement = header->AddComponent<engine::LayoutElement>();
    auto* backGroup = Node("BackGroup", header);
    backGroup->AddComponent<engine::VerticalLayoutGroup>();
    auto* back = Node("Back", backGroup)->AddComponent<MenuItemAdjuster>();
    auto* itemsObj = Node("Items", menuObj);
    auto* items = itemsObj->AddComponent<engine::VerticalLayoutGroup>();
    // Only the bottom is set, so a 12 found on the left later must have been copied from it.
    items->SetPadding({0, 0, 0, 12});
    auto* menu = menuObj->AddComponent<MenuAdjuster>();
    menu->_back = back;
    menu->_menuTop = top;
    menu->_menuItemsContainer = items;
    menu->_fadeButton = Node("Fade", content);
    return {menu, element, headerElement, items, top};
}

TEST_F(ForParentsLayoutTest, TheMenuIsAColumnInLandscapeAndASlideInPanelInPortrait)
{
    struct Case {
        const char* name;
        Screen screen;
        // On the 16:9 phone, 636 x 1440 / 1920 = 477. The tablet doesn't follow this rule: its
        // column is a narrow strip of 216.
        float width;
        // The reference width of 1440 over the screen's width once its height is brought to 1080.
        // The tablet gives 2048 x 1080 / 1536 = 1440, hence exactly 1.
        float scale;
    };
    // A 2:1 landscape phone: 636 x 1440 / (2160 x 1080 / 1080) = 424.
    for (const Case& c : std::vector<Case>{{"2:1 landscape phone", {2160, 1080, 400}, 424, 1440.0f / 2160},
                                           {"landscape phone", kLandscapePhone, 477, 0.75f},
                                           {"landscape tablet", kLandscapeTablet, 216, 1}}) {
        SCOPED_TRACE(c.name);
        Use(c.screen);
        auto tree = BuildMenu();
        tree.menu->UpdateLayout();
        EXPECT_NEAR(tree.element->PreferredWidth(), c.width, 0.01f);
        // The minimum equals the preferred width, so a crowded row can't squeeze the column.
        EXPECT_NEAR(tree.element->MinWidth(), c.width, 0.01f);
        EXPECT_NEAR(tree.items->GetTransform()->LocalScale().x, c.scale, 1e-4f);
        EXPECT_TRUE(tree.menu->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(tree.top->ActiveSelf());
        EXPECT_FALSE(tree.element->IgnoreLayout());
        // The menu was built second, after the bar, so index 0 shows it was moved to the front.
        EXPECT_EQ(tree.menu->GetTransform()->GetSiblingIndex(), 0);
        EXPECT_EQ(tree.items->Padding().right, MenuAdjuster::s_itemsPaddingRight);
        EXPECT_EQ(tree.items->Padding().left, 12) << "left and top take the bottom padding";
    }

    Use(kPortraitPhone);
    auto tree = BuildMenu();
    tree.menu->UpdateLayout();
    EXPECT_FALSE(tree.menu->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(tree.top->ActiveSelf());
    EXPECT_TRUE(tree.element->IgnoreLayout()) << "the panel floats over the page";
    // Right after the bar in the sibling order; the menu counts as a panel here and no longer as
    // the first column.
    EXPECT_EQ(tree.menu->GetTransform()->GetSiblingIndex(), tree.top->GetTransform()->GetSiblingIndex() + 1);
    // The canvas is 1080 x 1440 / 1920 = 810 units wide when its height is matched to 1440, and
    // the panel takes 0.6 of that, 486.
    EXPECT_NEAR(RectOf(tree.menu->GetSceneObject())->SizeDelta().x, 1080 * 1440.0f / 1920 * 0.6f, 0.01f);
    EXPECT_EQ(tree.items->Padding().top, 120);
    EXPECT_NEAR(tree.items->GetTransform()->LocalScale().x, 0.75f, 1e-6f);

    // The slide-in panel opens over a backdrop and closes again; in landscape nothing moves.
    tree.menu->SwitchMenu();
    // Opening is checked with no frame in between: panel and backdrop are active as soon as the
    // call returns, and the movement follows.
    EXPECT_TRUE(tree.menu->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(tree.menu->_fadeButton->ActiveSelf());
    // The backdrop was built last, so it too has been moved, to just before the panel: it covers
    // the page but not the menu.
    EXPECT_EQ(tree.menu->_fadeButton->GetTransform()->GetSiblingIndex() + 1, tree.menu->GetTransform()->GetSiblingIndex());
    // Gives the opening time to run before the next switch. Closing needs its own steps as well,
    // because the objects are switched off after the movement and not by the call.
    Step(30);
    tree.menu->SwitchMenu();
    Step(30);
    EXPECT_FALSE(tree.menu->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(tree.menu->_fadeButton->ActiveSelf());

    Use(kPortraitTablet);
    // The same tree goes straight from the phone's panel to the tablet, so what the earlier layout
    // wrote has to be replaced. The column is 636 x 0.6 = 381.6 wide.
    tree.menu->UpdateLayout();
    EXPECT_NEAR(tree.element->PreferredWidth(), 381.6f, 0.01f);
    EXPECT_NEAR(tree.header->MinHeight(), 129.6f, 0.01f);
    EXPECT_EQ(tree.items->Padding().left, 0);
}

TEST_F(ForParentsLayoutTest, MenuItemsShowTheirShortCaptionWithRoundedCornersOnlyOnALandscapeTablet)
{
    auto* item = Node("Item", nullptr, {120, 120});
    auto* adjuster = item->AddComponent<MenuItemAdjuster>();
    // As the shell's menu lays it out: a row's band from left of the icon.
    auto* pointer = Node("Pointer", item, {300, 120});
    // Anchored to the middle of the item's left edge with its pivot on its own left side, so -30
    // puts the band's left end 30 units outside the item.
    RectOf(pointer)->SetAll({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {-30, 0}, {300, 120});
    auto* shape = pointer->AddComponent<engine::RectangleShape>();
    // All four corners start at 5, so a 0 or a 19 later can be told from a corner left alone.
    shape->SetCornerRadius({5, 5, 5, 5});
    auto* buttonObj = Node("Button", item);
    RectOf(buttonObj)->Stretch();
    buttonObj->AddComponent<engine::Image>();
    adjuster->_button = buttonObj->AddComponent<PelloMi::UIKit::StateButton>();
    adjuster->_pointer = pointer;
    adjuster->_itemName = Node("Name", item);
    adjuster->_smallName = Node("SmallName", item);
    struct Case {
        const char* name;
        Screen screen;
        float width, radius, y;
        bool shortCaption;
    };
    // The tablet comes first and the same objects are reused, so the three row cases also prove
    // that the tile's width, corners, raised button and captions are undone. The pointer was built
    // 300 wide, so both 140 and 600 have to be set by the adjuster.
    for (const Case& c : std::vector<Case>{{"landscape tablet", kLandscapeTablet, 140, 19, 16, true},
                                           {"portrait tablet", kPortraitTablet, 600, 0, 0, false},
                                           {"landscape phone", kLandscapePhone, 600, 0, 0, false},
                                           {"portrait phone", kPortraitPhone, 600, 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        Use(c.screen);
        adjuster->UpdateLayoutManually();
        EXPECT_FLOAT_EQ(RectOf(pointer)->SizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(RectOf(pointer)->SizeDelta().y, 120) << "the height stays";
        auto radii = shape->CornerRadius();
        EXPECT_FLOAT_EQ(radii.x, 5) << "the left corners stay";
        // y and z are the two right corners, the ones the layout changes: round for the tile,
        // square for a row's band.
        EXPECT_FLOAT_EQ(radii.y, c.radius);
        EXPECT_FLOAT_EQ(radii.z, c.radius);
        EXPECT_FLOAT_EQ(radii.w, 5);
        EXPECT_FLOAT_EQ(RectOf(buttonObj)->AnchoredPosition().y, c.y);
        if (c.shortCaption) {
            // The tile stands behind the raised icon, the same margin on every side.
            const auto at = [](SceneObject* o) {
                // GetRect is relative to the object's pivot. Adding the local position brings both
                // rectangles into the space of the item, their common parent, so they can be
                // compared even if their pivots differ.
                auto r = RectOf(o)->GetRect();
                const auto p = RectOf(o)->LocalPosition();
                return engine::Rect(p.x + r.x, p.y + r.y, r.width, r.height);
            };
            const auto tile = at(pointer), icon = at(buttonObj);
            EXPECT_FLOAT_EQ(icon.x - tile.x, tile.x + tile.width - (icon.x + icon.width)) << "centred across";
            EXPECT_FLOAT_EQ(icon.y - tile.y, tile.y + tile.height - (icon.y + icon.height)) << "centred up and down";
            // Equality is allowed: the tile is 140 wide but keeps its height of 120, so beside a
            // button that fills the 120 x 120 item it stands out by 10 left and right and by 0
            // above and below.
            EXPECT_LE(tile.x, icon.x);
            EXPECT_LE(tile.y, icon.y);
        } else {
            EXPECT_FLOAT_EQ(RectOf(pointer)->AnchoredPosition().x, -30) << "the row's band, left of the icon";
            EXPECT_FLOAT_EQ(RectOf(pointer)->AnchoredPosition().y, 0);
        }
        EXPECT_EQ(adjuster->_smallName->ActiveSelf(), c.shortCaption);
        EXPECT_EQ(adjuster->_itemName->ActiveSelf(), !c.shortCaption);
    }
}

TEST_F(ForParentsLayoutTest, TheCanvasMatchesWidthOnlyOnALandscapePhone)
{
    auto* canvas = Node("Canvas", nullptr, {1920, 1080});
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* adjuster = canvas->AddComponent<CanvasAdjuster>();
    struct Case {
        Screen screen;
        // 0 matches the width and 1 the height. On the 1920 x 1080 phone, matching the width of
        // 1440 gives a scale of 1.33 and a canvas 810 high; matching the height would give 1 and a
        // canvas 1920 wide. A 4:3 tablet has the proportions of the reference, so either choice
        // scales alike there.
        float match;
        engine::Vector2 reference;
    };
    for (const Case& c : std::vector<Case>{{kLandscapePhone, 0, {1440, 1080}},
                                           {kPortraitPhone, 1, {1080, 1440}},
                                           {kLandscapeTablet, 1, {1440, 1080}},
                                           {kPortraitTablet, 1, {1080, 1440}}}) {
        Use(c.screen);
        adjuster->UpdateLayout();
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.screen.width;
        EXPECT_EQ(scaler->ReferenceResolution(), c.reference) << c.screen.width;
    }
}

TEST_F(ForParentsLayoutTest, FiveBlocksSplitIntoAZigzagAndMergeBackInOrder)
{
    auto* page = Node("Page", nullptr, {1600, 2000});
    auto* blocks = Node("Blocks", page, {1600, 2000});
    auto* left = Node("Left", blocks);
    auto* right = Node("Right", blocks);
    for (int i = 0; i < 5; ++i) {
        // Even blocks are images and odd ones texts. The digit ends the name because the names
        // helper below reads the order of a column from the last characters.
        auto* block = Node(i % 2 == 0 ? "ImageBlock" + std::to_string(i) : "TextBlock" + std::to_string(i), left);
        block->AddComponent<engine::VerticalLayoutGroup>();
        auto* frame = Node("Frame", block, {300, 200});
        // The gallery is wider than its frame, 500 against 300, so that the clamping can be seen.
        Node("Gallery", frame, {500, 200});
    }
    auto* adjuster = blocks->AddComponent<TwoOneColumnsAdjuster>();
    // Lies between the two widths used here: 1600 gives two columns and 1000 gives one.
    adjuster->_switchThreshold = 1200;
    adjuster->_leftContainer = left;
    adjuster->_rightContainer = right;
    auto names = [](SceneObject* column) {
        std::string list;
        for (auto* child : column->GetTransform()->Children()) list += child->GetSceneObject()->Name().back();
        return list;
    };

    adjuster->UpdateLayout();
    // The rows read 0|1, 3|2 and 4 alone, so the image stands left, then right, then left again.
    // That is why block 3, a text, goes to the left column and block 2 to the right.
    EXPECT_EQ(names(left), "034");
    EXPECT_EQ(names(right), "12");
    EXPECT_TRUE(right->ActiveSelf());
    auto* block3 = left->GetTransform()->GetChild(1)->GetSceneObject();
    EXPECT_EQ(block3->GetComponent<engine::VerticalLayoutGroup>()->Padding().bottom, 48);
    // The blocks were built without a LayoutElement, so it has been added by the layout.
    EXPECT_FLOAT_EQ(block3->GetComponent<engine::LayoutElement>()->PreferredHeight(), 448);
    adjuster->UpdateLayout();
    EXPECT_EQ(names(left), "034") << "a second layout in the same case moves nothing";
    for (auto* column : {left, right})
        for (auto* block : column->GetTransform()->Children()) {
            auto* gallery = RectOf(block->GetChild(0)->GetChild(0)->GetSceneObject());
            if (block->GetSceneObject()->Name().find("ImageBlock") != std::string::npos) {
                EXPECT_FLOAT_EQ(gallery->Size().x, 300) << "clamped to its frame";
            }
        }

    RectOf(page)->SetSizeDelta({1000, 2000});
    // Page and blocks shrink together, so the outcome doesn't depend on which of the two widths is
    // measured.
    RectOf(blocks)->SetSizeDelta({1000, 2000});
    adjuster->UpdateLayout();
    // Merging has to undo the zigzag. Merely appending the right column to the left one would give
    // 03412.
    EXPECT_EQ(names(left), "01234");
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(right->GetTransform()->ChildCount(), 0);
    auto* second = left->GetTransform()->GetChild(1)->GetSceneObject();
    EXPECT_EQ(second->GetComponent<engine::VerticalLayoutGroup>()->Padding().top, 32);
    EXPECT_EQ(second->GetComponent<engine::VerticalLayoutGroup>()->Padding().bottom, 53);
    // A fixed height that suits two columns must not outlive them; -1 stands for no preferred
    // height.
    EXPECT_FLOAT_EQ(second->GetComponent<engine::LayoutElement>()->PreferredHeight(), -1);
    EXPECT_EQ(left->GetTransform()->GetChild(2)->GetSceneObject()->GetComponent<engine::VerticalLayoutGroup>()->Padding().bottom, 0);
}

TEST_F(ForParentsLayoutTest, ThePagesOwnOrientationIsUndoneOnBack)
{
    using engine::ScreenSettings;
    // A start state that differs from the page's own settings in several flags and in the fixed
    // orientation, so that both applying and restoring show.
    ScreenSettings::SetAutorotateToPortrait(false);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(false);
    ScreenSettings::SetAutorotateToLandscapeLeft(true);
    ScreenSettings::SetAutorotateToLandscapeRight(true);
    ScreenSettings::SetOrientation(engine::ScreenOrientation::LandscapeLeft);

    auto settings = std::make_shared<fp::ForParentsSettings>();
    settings->_hasOwnOrientation = true;
    // The first flag is portrait and the last landscape right, as the checks after activation
    // show.
    settings->_forParentsSceneOrientation = {true, false, true, false};
    auto* obj = Node("Pages");
    // Kept inactive while it is wired: the controller applies its settings when the object is
    // activated, so they have to be in place by then.
    obj->SetActive(false);
    auto* controller = obj->AddComponent<fp::ForParentsController>();
    controller->_settings = settings;
    controller->_useDefaultSettings = true;
    obj->SetActive(true);
    EXPECT_TRUE(ScreenSettings::AutorotateToPortrait());
    EXPECT_FALSE(ScreenSettings::AutorotateToLandscapeRight());
    // The flags take effect under auto-rotation; with the fixed LandscapeLeft left in force,
    // allowing portrait would change nothing.
    EXPECT_EQ(ScreenSettings::Orientation(), engine::ScreenOrientation::AutoRotation);

    controller->OnBackButtonClick();
    EXPECT_FALSE(ScreenSettings::AutorotateToPortrait());
    EXPECT_FALSE(ScreenSettings::AutorotateToPortraitUpsideDown());
    EXPECT_TRUE(ScreenSettings::AutorotateToLandscapeRight());
    EXPECT_EQ(ScreenSettings::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    // No scene was recorded to go back to, so the button ends in this message. The orientation is
    // restored all the same.
    EXPECT_TRUE(log->Contains("THERE IS NO =SceneTransition._instance.previouSceneName="));
}

TEST_F(ForParentsLayoutTest, BlocksStackOnlyOnAPortraitPhone)
{
    auto* block = Node("Callout");
    auto* group = block->AddComponent<PelloMi::UIKit::AdaptiveLayoutGroup>();
    auto* adjuster = block->AddComponent<CalloutAdjuster>();
    adjuster->_rightContainer = Node("Right", block)->AddComponent<engine::VerticalLayoutGroup>();
    adjuster->_leftContainer = Node("Left", block)->AddComponent<engine::VerticalLayoutGroup>();
    // The stacked case runs first, so the two side by side cases also check that the alignment and
    // the top padding of 16 are taken back.
    for (auto [screen, vertical, alignment, top] :
         std::vector<std::tuple<Screen, bool, engine::TextAnchor, int>>{{kPortraitPhone, true, engine::TextAnchor::MiddleCenter, 16},
                                                                        {kPortraitTablet, false, engine::TextAnchor::MiddleRight, 0},
                                                                        {kLandscapePhone, false, engine::TextAnchor::MiddleRight, 0}}) {
        Use(screen);
        adjuster->UpdateLayout();
        EXPECT_EQ(group->IsVertical(), vertical);
        EXPECT_EQ(adjuster->_rightContainer->ChildAlignment(), alignment);
        EXPECT_EQ(adjuster->_rightContainer->Padding().top, top);
    }

    auto* columns = Node("Columns");
    columns->AddComponent<PelloMi::UIKit::AdaptiveLayoutGroup>();
    auto* first = Node("First", columns);
    auto* second = Node("Second", columns);
    second->AddComponent<engine::VerticalLayoutGroup>();
    auto* column = columns->AddComponent<ColumnAdjuster>();
    // One container has two roles: second is the top in portrait and the right in landscape, first
    // the bottom and the left. The two orders are therefore opposite, and each layout has to
    // reorder the children.
    column->_topContainer = column->_rightContainer = second;
    column->_bottomContainer = column->_leftContainer = first;
    // Added after the adjuster, so the padding checked below depends on the group being looked up
    // later than the adjuster's creation.
    first->AddComponent<engine::VerticalLayoutGroup>();
    Use(kPortraitPhone);
    column->UpdateLayout();
    EXPECT_EQ(second->GetTransform()->GetSiblingIndex(), 0) << "top first in portrait";
    EXPECT_EQ(first->GetComponent<engine::VerticalLayoutGroup>()->Padding().top, 32);
    Use(kLandscapeTablet);
    column->UpdateLayout();
    EXPECT_EQ(first->GetTransform()->GetSiblingIndex(), 0) << "left first in landscape";
    EXPECT_EQ(second->GetComponent<engine::VerticalLayoutGroup>()->Padding().right, 21);
}

} // namespace
} // namespace toolkit_test
