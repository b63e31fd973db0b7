/*
 * Builds the object trees of the parents' pages and menu entries in code and returns each tree's
 * root. A page starts from a common root with a title, and boxes, layout groups and preferred
 * sizes then arrange what goes under it, so few positions are set by hand. Each function also
 * attaches filler, controller or adjuster components and gives them the labels, images and
 * containers they work on, often with content loaded from resources. Objects are created before
 * the fields that point at them, and creation order matters, since groups lay children out in
 * sequence and some children are found by index.
 */
#include "shell/parents/ParentsPageTemplates.h"

#include "shell/parents/ParentsLayout.h"

#include "apptoolkit/for_parents/OrientationToggleBehaviour.h"
#include "apptoolkit/for_parents/pages/BlockAdjusters.h"
#include "apptoolkit/for_parents/pages/DownloadsContent.h"
#include "apptoolkit/for_parents/pages/DownloadsFiller.h"
#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/FaqFiller.h"
#include "apptoolkit/for_parents/pages/GridAdjusters.h"
#include "apptoolkit/for_parents/pages/HomeContent.h"
#include "apptoolkit/for_parents/pages/HomeFiller.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/PageSetup.h"
#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/for_parents/pages/SettingsController.h"
#include "apptoolkit/for_parents/pages/TwoOneColumnsAdjuster.h"
#include "apptoolkit/ui_kit/Checkbox.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/uikit/SwipeableGallery.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <string>

namespace Velmora::Parents {
namespace {

using engine::SceneObject;
using engine::TextAnchor;
using L = ParentsLayout;
namespace pages = PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages;

constexpr engine::Color kCard{0.96f, 0.97f, 1.0f, 1.0f};
constexpr engine::Color kSubtle{0.36f, 0.4f, 0.49f, 1.0f};
// Home builds this many picture and text pairs, indexed 0 to 2.
constexpr int kImageBlocks = 3;
// Questions builds this many rows before its footer, so its list ends up with seven children.
constexpr int kQuestionRows = 6;

// Paths are relative to the "for_parents/" resource folder: Packed<FaqContent>("FaqIOS") loads
// "for_parents/FaqIOS".
template <class T>
std::shared_ptr<T> Packed(const std::string& path)
{
    return engine::Resources::Load<T>("for_parents/" + path);
}

// The zero size is only a start: a box gets its real one from its parent's layout group, or from a
// Stretch or SetAll call that the caller makes afterwards.
SceneObject* Box(const std::string& name, SceneObject* parent) { return L::Node(name, parent, {0, 0}, {0, 0}); }

// A negative argument leaves that property as it was, so Prefer(block, -1, 320, 1) sets the height
// and the flexible width but no preferred width. Zero is a real value and is written. The element
// is returned so that callers can chain on it.
engine::LayoutElement* Prefer(SceneObject* obj, float width, float height, float flexibleWidth = -1)
{
    // An element already on the object is reused, so a second call adjusts the first one's
    // settings instead of adding a rival component.
    auto* element = obj->GetComponent<engine::LayoutElement>();
    if (!element) element = obj->AddComponent<engine::LayoutElement>();
    if (width >= 0) element->SetPreferredWidth(width);
    if (height >= 0) element->SetPreferredHeight(height);
    if (flexibleWidth >= 0) element->SetFlexibleWidth(flexibleWidth);
    return element;
}

// Lays children out in one direction, vertical unless another group type is given. The group sizes
// its children on both axes but does not force their heights to expand, so heights come from what
// Prefer set on them. Callers whose children must keep their own size switch the child control off
// afterwards.
template <class Group = engine::VerticalLayoutGroup>
Group* Stack(SceneObject* obj, float spacing, engine::RectOffset padding = {}, TextAnchor alignment = TextAnchor::UpperLeft,
             bool expandWidth = true)
{
    auto* group = obj->AddComponent<Group>();
    group->SetSpacing(spacing);
    group->SetPadding(padding);
    group->SetChildAlignment(alignment);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(expandWidth);
    group->SetChildForceExpandHeight(false);
    return group;
}

// A label that takes the width its group gives it and a fixed height.
engine::Text* Flow(SceneObject* parent, const std::string& name, const std::string& text, int size, float height,
                   engine::Color color = L::Ink, TextAnchor alignment = TextAnchor::UpperLeft)
{
    // The 600 is a starting width only: no preferred width is set below, which leaves the width to
    // the group.
    auto* label = L::Label(parent, name, text, size, {600, height}, {0, 0}, color);
    label->SetAlignment(alignment);
    // The pages' texts come from the server, of any length: one too long for its box wraps
    // and shrinks rather than losing its end.
    label->SetResizeTextForBestFit(true);
    // Integer arithmetic: size 56 may shrink to 37 and size 30 to 20, while size 23 would give 15
    // and is raised to 16. A size under 16 would put this minimum above the maximum, so callers
    // keep to larger ones.
    label->SetResizeTextMinSize(std::max(16, size * 2 / 3));
    label->SetResizeTextMaxSize(size);
    Prefer(label->GetSceneObject(), -1, height, 1);
    return label;
}

// A page's root: the scroll view's content, as tall as what it holds.
SceneObject* PageRoot(const std::string& name, SceneObject* holder, const std::string& title)
{
    auto* page = Box(name, holder);
    auto* rect = L::Rect(page);
    // Spans the holder's width and hangs from its top edge with the pivot there too, so a growing
    // page extends downwards. The height of 1080 holds until the size fitter sets its own.
    rect->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1080});
    Stack(page, 32, {56, 56, 48, 64});
    // The fitter takes the preferred height that the stack adds up from its children, so a child
    // without a height of its own adds only what its own contents ask for.
    page->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // Added first, so the title stays above everything the page functions append.
    Flow(page, "Title", title, 56, 80);
    return page;
}

// The size is given twice on purpose: once to the button itself and once as its preferred size,
// which is what a controlling group goes by. Flexible width 0 means it asks for no share of spare
// width.
engine::Button* FlowButton(SceneObject* parent, const std::string& name, const std::string& caption, float width, float height,
                           engine::Color color = L::Accent)
{
    auto* button = L::Button(name, parent, caption, {width, height}, {0, 0}, color);
    Prefer(button->GetSceneObject(), width, height, 0);
    return button;
}

// A gallery that shows one picture at a time inside its frame.
SceneObject* ImageBlock(SceneObject* parent, int index)
{
    auto* block = Box("ImageBlock" + std::to_string(index), parent);
    // Control is switched off on both axes so that the frame keeps its 512 by 288 shape and is
    // merely centred in the block, which is 320 high.
    Stack(block, 0, {}, TextAnchor::MiddleCenter, false)->SetChildControlWidth(false);
    block->GetComponent<engine::VerticalLayoutGroup>()->SetChildControlHeight(false);
    Prefer(block, -1, 320, 1);
    auto* frame = L::Node("Frame", block, {512, 288}, {0, 0});
    L::Fill(frame, kCard);
    // Clips the gallery to the frame, so whatever lies outside the 512 by 288 window is not drawn.
    frame->AddComponent<engine::RectMask2D>();
    auto* galleryObj = L::Node("Gallery", frame, {512, 288}, {0, 0});
    auto* container = L::Node("Container", galleryObj, {512, 288}, {0, 0});
    auto* picture = L::Node("Picture", container, {512, 288}, {0, 0});
    L::Fill(picture, engine::Color(0.85f, 0.88f, 0.94f, 1));
    auto* gallery = galleryObj->AddComponent<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::SwipeableGallery>();
    // The gallery gets the container, not the picture, so pictures belong under Container.
    gallery->_container = container->GetTransform();
    gallery->_hasNavigation = false;
    gallery->_padding = 0;
    return block;
}

// Heading, text, and the two buttons a promotion may use: plain, or with the app's icon.
SceneObject* TextBlock(SceneObject* parent, int index)
{
    auto* block = Box("TextBlock" + std::to_string(index), parent);
    Stack(block, 12, {8, 8, 16, 16}, TextAnchor::UpperLeft, false);
    Prefer(block, -1, 320, 1);
    // The label goes inside its own holder box, which has no layout group. The holder's height of
    // 60 is what the block's stack sees; the label's own preferred size has no group to read it.
    Flow(Prefer(Box("Heading", block), -1, 60, 1)->GetSceneObject(), "Text", "", 44, 60);
    Flow(Prefer(Box("Paragraph", block), -1, 120, 1)->GetSceneObject(), "Text", "", 30, 120, kSubtle);
    // Children 0 and 1 are the Heading and Paragraph holders made just above, so nothing may be
    // inserted before them. Without the stretch their labels would keep the 600 starting width
    // instead of following the column.
    for (auto* holder : {block->GetTransform()->GetChild(0)->GetSceneObject(), block->GetTransform()->GetChild(1)->GetSceneObject()})
        L::Rect(holder->GetTransform()->GetChild(0)->GetSceneObject())->Stretch();
    FlowButton(block, "Button", "Open", 320, 84); // its label is child 0
    auto* withIcon = FlowButton(block, "IconButton", "", 360, 96, engine::Color(0.21f, 0.49f, 0.32f, 1))->GetSceneObject();
    // Measured from the button's centre, the 360 wide button runs from -180 to 180, the icon from
    // -166 to -94 and the caption from -80 to 160, which leaves 14 units between icon and caption.
    // Changing one width means moving the other parts.
    auto* icon = L::Node("Icon", withIcon, {72, 72}, {-130, 0});
    L::Fill(icon, engine::Color::White());
    auto* caption = L::Label(withIcon, "Caption", "", 34, {240, 96}, {40, 0}, engine::Color::White());
    caption->SetAlignment(TextAnchor::MiddleLeft);
    // Starts hidden, so a fresh block shows the plain button alone.
    withIcon->SetActive(false);
    return block;
}

// A switch: the track is the state button; the knob slides to the mirrored side.
PelloMi::UIKit::StateButton* Switch(SceneObject* parent, const std::string& name)
{
    // The row's group sizes this holder, and the track inside it keeps its own 130 by 64 whatever
    // the group does.
    auto* holder = L::Node(name + "Parent", parent, {140, 72}, {0, 0});
    Prefer(holder, 140, 72, 0);
    auto* track = L::Node(name, holder, {130, 64}, {0, 0});
    // Fill ignores raycasts unless told otherwise; the track has to receive them to work as a
    // button.
    auto* image = L::Fill(track, L::Accent, true);
    auto* button = track->AddComponent<PelloMi::UIKit::StateButton>();
    button->SetTargetGraphic(image);
    // The grey is the colour of the button's other state. The track starts in the accent colour
    // with its knob on the right.
    button->_stateColor = engine::Color(0.75f, 0.78f, 0.84f, 1);
    // The track reaches 65 units from its centre and the knob's right edge lies at 33 + 28 = 61, a
    // margin of 4, the same as above and below it. At -33 the left margin matches.
    auto* knob = L::Node("Knob", track, {56, 56}, {33, 0});
    L::Fill(knob, engine::Color::White());
    track->AddComponent<PelloMi::UIKit::Switcher>()->_slider = L::Rect(knob);
    return button;
}

// A settings row: caption and switch side by side.
SceneObject* SwitchRow(SceneObject* parent, const std::string& name)
{
    auto* row = Box(name + "Row", parent);
    // Width is not force-expanded, so a caption box with flexible width takes the spare room and
    // the switch keeps its 140. The caller adds the caption before the switch, since the group
    // places children in order.
    Stack<engine::HorizontalLayoutGroup>(row, 24, {24, 24, 14, 14}, TextAnchor::MiddleLeft, false);
    L::Fill(row, kCard);
    return row;
}

} // namespace

SceneObject* ParentsPageTemplates::Home(SceneObject* holder)
{
    auto* page = PageRoot("HomePage", holder, "Our apps");
    page->AddComponent<pages::PageSetup>();
    auto* blocks = Box("Blocks", page);
    Stack<engine::HorizontalLayoutGroup>(blocks, 48);
    auto* left = Box("LeftColumn", blocks);
    Stack(left, 24);
    // Both columns ask for the same flexible width and set no preferred size, so neither is
    // favoured when the row is shared out.
    Prefer(left, -1, -1, 1);
    auto* right = Box("RightColumn", blocks);
    Stack(right, 24);
    Prefer(right, -1, -1, 1);
    // The adjuster holds both columns, because the blocks are all built in the left one and the
    // right one starts empty.
    auto* columns = blocks->AddComponent<pages::TwoOneColumnsAdjuster>();
    columns->_switchThreshold = 1000;
    columns->_leftContainer = left;
    columns->_rightContainer = right;
    auto* filler = page->AddComponent<pages::HomeFiller>();
    filler->_remoteContent = Packed<pages::ProductsContent>("ProductsContent");
    // Each picture is followed by its text in the column: pair 1 becomes children 2 and 3. The two
    // lists are filled in step, so the same index in both gives one pair.
    for (int i = 0; i < kImageBlocks; ++i) {
        filler->_imageBlocks.emplace_back(ImageBlock(left, i));
        filler->_textBlocks.emplace_back(TextBlock(left, i));
    }
    return page;
}

SceneObject* ParentsPageTemplates::AboutUs(SceneObject* holder)
{
    auto* page = PageRoot("AboutUsPage", holder, "About us");
    page->AddComponent<pages::PageSetup>();
    auto* callout = Box("Callout", page);
    auto* group = callout->AddComponent<PelloMi::UIKit::AdaptiveLayoutGroup>();
    group->SetSpacing(40);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    auto* textSide = Box("TextSide", callout);
    auto* textGroup = Stack(textSide, 16);
    Prefer(textSide, -1, 420, 1)->SetMinWidth(380);
    // Heading and paragraph each get a box with a layout group of its own, because the callout's
    // adjuster takes those groups as separate fields.
    auto* headingBox = Box("HeadingBox", textSide);
    auto* headingGroup = Stack(headingBox, 0);
    auto* heading = Flow(headingBox, "Heading", "", 48, 70);
    auto* paragraphBox = Box("ParagraphBox", textSide);
    auto* paragraphGroup = Stack(paragraphBox, 0);
    auto* paragraph = Flow(paragraphBox, "Paragraph", "", 32, 300, kSubtle);
    auto* pictureSide = Box("PictureSide", callout);
    auto* pictureGroup = Stack(pictureSide, 0, {}, TextAnchor::MiddleRight, false);
    // With control off on both axes the picture keeps its 380 by 214 box at the right of its side,
    // rather than being stretched to the side's shape.
    pictureGroup->SetChildControlWidth(false);
    pictureGroup->SetChildControlHeight(false);
    Prefer(pictureSide, -1, 380, 1);
    // 16:9, no wider than the side's own preferred width, so it stays on the page.
    auto* picture = L::Node("Picture", pictureSide, {380, 214}, {0, 0});
    auto* image = L::Fill(picture, kCard);

    auto* adjuster = callout->AddComponent<pages::CalloutAdjuster>();
    adjuster->_leftContainer = textGroup;
    adjuster->_leftHeading = headingGroup;
    adjuster->_leftParagraph = paragraphGroup;
    adjuster->_rightContainer = pictureGroup;
    auto* filler = page->AddComponent<pages::AboutUsFiller>();
    filler->_remoteContent = Packed<pages::HomeContent>("HomeContent");
    filler->_heading = heading;
    filler->_paragraph = paragraph;
    filler->_image = image;
    return page;
}

SceneObject* ParentsPageTemplates::Questions(SceneObject* holder)
{
    auto* page = PageRoot("QuestionsPage", holder, "Questions and answers");
    page->AddComponent<pages::PageSetup>();
    auto* rows = Box("Rows", page);
    Stack(rows, 20);
    SceneObject* first = nullptr;
    for (int i = 0; i < kQuestionRows; ++i) {
        auto* row = Box("Question" + std::to_string(i), rows);
        Stack(row, 8, {24, 24, 16, 16});
        L::Fill(row, kCard);
        // The question's label sits four levels down: bar, header, title, label.
        auto* bar = Box("Bar", row);
        Prefer(bar, -1, 72, 1);
        auto* header = Box("Header", bar);
        L::Rect(header)->Stretch();
        auto* title = Box("Title", header);
        // Stretched over the header but 100 narrower and shifted 50 to the left, so the left edge
        // stays put and only the right one moves in. In a bar 900 wide the title ends at 800 and
        // the 64 wide arrow starts at 836.
        L::Rect(title)->SetAll({0, 0}, {1, 1}, {0.5f, 0.5f}, {-50, 0}, {-100, 0});
        auto* label = L::Label(title, "Label", "", 36, {0, 0}, {0, 0});
        L::Rect(label->GetSceneObject())->Stretch();
        label->SetAlignment(TextAnchor::MiddleLeft);
        // A long question wraps and shrinks to fit its bar rather than losing its end.
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(22);
        label->SetResizeTextMaxSize(36);
        auto* arrow = L::Node("Arrow", bar, {64, 64}, {0, 0});
        L::Rect(arrow)->SetAll({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {64, 64});
        auto* arrowImage = L::Fill(arrow, L::Accent, true);
        auto* arrowButton = arrow->AddComponent<PelloMi::UIKit::FlipStateButton>();
        arrowButton->SetTargetGraphic(arrowImage);
        // The mark sits beside the button, not under it: the button mirrors itself to show its
        // state, and a mirrored label lands off its box's middle.
        auto* mark = L::Label(bar, "Mark", "v", 36, {64, 64}, {0, 0}, engine::Color::White());
        // The same rectangle as the arrow's, pinned to the bar's right edge, so the mark stays
        // centred on the button at any bar width.
        L::Rect(mark->GetSceneObject())->SetAll({1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {64, 64});
        auto* answer = Box("Answer", row);
        Stack(answer, 0);
        Flow(answer, "Text", "", 30, 96, kSubtle);
        auto* dropDown = row->AddComponent<PelloMiUtils::VxToolkitUtilities::ForParents::DropDownBehaviour>();
        dropDown->_button = arrowButton;
        dropDown->_paragraph = answer;
        // Only row 0 is set to start open; the others start closed.
        dropDown->_isOpenOnAwake = i == 0;
        // Keeps row 0, which the filler receives below as its first drop-down.
        if (!first) first = row;
    }
    // The last child is no question: a footer the filler leaves alone.
    auto* footer = Box("Footer", rows);
    auto* footerGroup = footer->AddComponent<PelloMi::UIKit::AdaptiveLayoutGroup>();
    footerGroup->SetChildControlWidth(true);
    footerGroup->SetChildControlHeight(true);
    footerGroup->SetSpacing(16);
    auto* footerLeft = Box("FooterText", footer);
    auto* leftGroup = Stack<engine::HorizontalLayoutGroup>(footerLeft, 0);
    Prefer(footerLeft, -1, 80, 1);
    Flow(footerLeft, "Text", "Still wondering about something? Write to us.", 30, 80, kSubtle, TextAnchor::MiddleLeft);
    auto* footerRight = Box("FooterLinks", footer);
    auto* rightGroup = Stack<engine::HorizontalLayoutGroup>(footerRight, 0, {}, TextAnchor::MiddleRight, false);
    Prefer(footerRight, -1, 80, 1);
    FlowButton(footerRight, "ContactButton", "Contact", 260, 72);
    auto* footerAdjuster = footer->AddComponent<pages::FooterAdjuster>();
    footerAdjuster->_leftContainer = leftGroup;
    footerAdjuster->_rightContainer = rightGroup;

    // This filler sits on the rows' container rather than on the page, next to the children it
    // works with. It gets the remote content and three offline sets; nothing here chooses between
    // them.
    auto* filler = rows->AddComponent<pages::FaqFiller>();
    filler->_remoteContent = Packed<pages::FaqContent>("FaqContent");
    filler->_offlineAndroid = Packed<pages::FaqContent>("FaqAndroid");
    filler->_offlineIOS = Packed<pages::FaqContent>("FaqIOS");
    filler->_offlineAmazon = Packed<pages::FaqContent>("FaqAmazon");
    filler->_firstDropDown = first;
    return page;
}

SceneObject* ParentsPageTemplates::Downloads(SceneObject* holder)
{
    auto* page = PageRoot("DownloadsPage", holder, "Downloads");
    page->AddComponent<pages::DownloadsController>();
    auto* filler = page->AddComponent<pages::DownloadsFiller>();
    filler->_remoteContent = Packed<pages::DownloadsContent>("DownloadsContent");
    filler->_heading = Flow(page, "Heading", "", 40, 60);
    filler->_paragraph = Flow(page, "Paragraph", "", 30, 90, kSubtle);
    auto* items = Box("Items", page);
    auto* grid = items->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({240, 240});
    grid->SetSpacing({32, 32});
    // Makes the grid as tall as its rows: with the cells set here, two rows need 2 * 240 + 32 =
    // 512.
    items->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    items->AddComponent<pages::FlexibleGrid3in1Adjuster>();
    // A single item is built, and the filler is given its container, so the item has to remain a
    // child of Items.
    auto* item = L::Node("Item", items, {240, 240}, {0, 0});
    auto* itemImage = L::Fill(item, engine::Color::White(), true);
    // The game's square icon keeps its shape in the grid's cell, whatever the cell's width.
    itemImage->SetPreserveAspect(true);
    // The button is on the item itself, so the whole icon is the target and the bin in its middle
    // is just a mark.
    item->AddComponent<engine::Button>()->SetTargetGraphic(itemImage);
    auto* bin = L::Node("Bin", item, {88, 88}, {0, 0});
    L::Fill(bin, L::Warning);
    L::Label(bin, "Mark", "X", 48, {88, 88}, {0, 0}, engine::Color::White());
    filler->_itemContainer = items->GetTransform();
    auto* deleteAll = FlowButton(page, "DeleteAllButton", "Delete all", 320, 84, L::Warning);
    filler->_deleteButton = deleteAll->GetSceneObject();
    return page;
}

SceneObject* ParentsPageTemplates::Settings(SceneObject* holder, std::shared_ptr<PelloMi::GameEvent> orientationEvent)
{
    auto* page = PageRoot("SettingsPage", holder, "Settings");
    auto* settings = page->AddComponent<pages::SettingsController>();
    auto* switches = Box("Switches", page);
    auto* grid = switches->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({600, 100});
    grid->SetSpacing({32, 24});
    switches->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    switches->AddComponent<pages::Grid2in1Adjuster>()->_idealCellSize = 480;
    // One line per switch. The last two members point at the controller's own fields, so the loop
    // below wires the controller as it builds; the controller must therefore exist before this
    // table.
    struct Row {
        const char* name;
        const char* caption;
        engine::Ref<engine::SceneObject>* label;
        engine::Ref<PelloMi::UIKit::StateButton>* button;
    } rows[] = {{"Music", "Background music", &settings->_musicLabel, &settings->_musicSwitcher},
                {"Sfx", "Sound effects", &settings->_sfxLabel, &settings->_sfxSwitcher},
                {"Thematic", "", &settings->_thematicModeLabel, &settings->_thematicModeToggle}};
    // The name yields every object name in the row: "Music" gives MusicRow, MusicLabel,
    // MusicSwitchParent and MusicSwitch.
    for (const auto& r : rows) {
        auto* row = SwitchRow(switches, r.name);
        auto* label = Box(std::string(r.name) + "Label", row);
        Prefer(label, -1, 72, 1);
        auto* caption = L::Label(label, "Caption", r.caption, 34, {0, 0}, {0, 0});
        caption->SetAlignment(TextAnchor::MiddleLeft);
        L::Rect(caption->GetSceneObject())->Stretch();
        *r.label = label;
        *r.button = Switch(row, std::string(r.name) + "Switch");
    }

    // Orientation on one side, notifications on the other (below it on a portrait phone).
    auto* extras = Box("Extras", page);
    auto* extrasGroup = extras->AddComponent<PelloMi::UIKit::AdaptiveLayoutGroup>();
    extrasGroup->SetChildControlWidth(true);
    extrasGroup->SetChildControlHeight(true);
    extrasGroup->SetSpacing(32);
    auto* orientationBox = Box("OrientationBox", extras);
    Stack(orientationBox, 16);
    Prefer(orientationBox, -1, 200, 1);
    settings->_orientationLabel = Flow(orientationBox, "OrientationLabel", "Screen", 34, 56)->GetSceneObject();
    auto* buttons = Box("OrientationButtons", orientationBox);
    Stack<engine::HorizontalLayoutGroup>(buttons, 24, {}, TextAnchor::MiddleLeft, false);
    Prefer(buttons, -1, 96, 1);
    auto* toggle = buttons->AddComponent<PelloMiUtils::VxToolkitUtilities::ForParents::OrientationToggleBehaviour>();
    // Each slot is the address of one of the toggle's button fields, which is why the component is
    // added before its buttons are made.
    for (auto [name, caption, slot] : {std::tuple{"Portrait", "Portrait", &toggle->_buttonVertical},
                                       std::tuple{"Landscape", "Landscape", &toggle->_buttonHorizontal}}) {
        auto* obj = L::Node(name, buttons, {260, 88}, {0, 0});
        Prefer(obj, 260, 88, 0);
        auto* image = L::Fill(obj, engine::Color(0.4f, 0.44f, 0.54f, 1), true);
        auto* button = obj->AddComponent<PelloMi::UIKit::StateButton>();
        button->SetTargetGraphic(image);
        // The reverse of the settings switches: grey is the plain colour here and the accent marks
        // the button's other state.
        button->_stateColor = L::Accent;
        L::Rect(L::Label(obj, "Text", caption, 32, {260, 88}, {0, 0}, engine::Color::White())->GetSceneObject())->Stretch();
        *slot = button;
    }
    // The pointer is moved into the toggle, so the parameter must not be used after this line.
    toggle->_orientationEvent = std::move(orientationEvent);
    auto* notificationsBox = Box("NotificationsBox", extras);
    Stack(notificationsBox, 16);
    Prefer(notificationsBox, -1, 200, 1);
    Flow(notificationsBox, "NotificationsLabel", "Notifications", 34, 56);
    FlowButton(notificationsBox, "NotificationsButton", "Open settings", 340, 88);
    auto* columns = extras->AddComponent<pages::ColumnAdjuster>();
    // The same two boxes serve both arrangements: what is on top when stacked is on the left when
    // side by side.
    columns->_topContainer = columns->_leftContainer = orientationBox;
    columns->_bottomContainer = columns->_rightContainer = notificationsBox;
    return page;
}

SceneObject* ParentsPageTemplates::MenuItem(SceneObject* parent, const char* name)
{
    auto* item = L::Node(name, parent, {120, 120}, {0, 0});
    auto* pointer = L::Node("Pointer", item, {600, 132}, {-30, 0});
    // Measured from the item's left edge, the highlight runs from -30 to 570. That covers the 120
    // wide icon and the long name, which spans 140 to 520.
    L::Rect(pointer)->SetAll({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {-30, 0}, {600, 132});
    auto* highlight = pointer->AddComponent<engine::RectangleShape>();
    highlight->SetColor(engine::Color(1, 1, 1, 0.12f));
    // The highlight is far wider than the item, so it must not catch taps meant for what lies
    // beneath it.
    highlight->SetRaycastTarget(false);
    pointer->SetActive(false);
    auto* buttonObj = L::Node("Button", item, {120, 120}, {0, 0});
    L::Rect(buttonObj)->Stretch();
    auto* icon = L::Fill(buttonObj, engine::Color::White(), true);
    auto* button = buttonObj->AddComponent<PelloMi::UIKit::StateButton>();
    button->SetTargetGraphic(icon);
    button->_stateColor = engine::Color(1, 0.95f, 0.8f, 1);
    auto* longName = L::Label(item, "Name", "", 38, {380, 120}, {270, 0}, engine::Color::White());
    longName->SetAlignment(TextAnchor::MiddleLeft);
    // Placed under the icon: its box begins 2 units below the item's lower edge (-82 + 20 = -62
    // against -60). It starts hidden while the long name shows, and the adjuster holds both.
    auto* shortName = L::Label(item, "SmallName", "", 22, {200, 40}, {0, -82}, engine::Color::White());
    shortName->GetSceneObject()->SetActive(false);
    auto* adjuster = item->AddComponent<pages::MenuItemAdjuster>();
    adjuster->_button = button;
    adjuster->_itemName = longName->GetSceneObject();
    adjuster->_smallName = shortName->GetSceneObject();
    adjuster->_pointer = pointer;
    return item;
}

} // namespace Velmora::Parents
