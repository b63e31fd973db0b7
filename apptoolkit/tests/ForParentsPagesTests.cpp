// The parents' pages: the controller's menu and pages, the page fillers and the settings page,
// on small trees laid out as a host would.
#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/OrientationToggleBehaviour.h"
#include "apptoolkit/for_parents/pages/DownloadsContent.h"
#include "apptoolkit/for_parents/pages/DownloadsFiller.h"
#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/FaqFiller.h"
#include "apptoolkit/for_parents/pages/HomeFiller.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/PageSetup.h"
#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/for_parents/pages/SettingsController.h"
#include "apptoolkit/links/LinkOpenerGlyph.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/ui_kit/Checkbox.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/uikit/SwipeableGallery.h"
#include "apptoolkit/variables/GameEvent.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/testing/EngineTest.h"
#include "engine/media/UiModule.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "engine/render/Sprite.h"

namespace toolkit_test {
namespace {

namespace fp = PelloMiUtils::VxToolkitAppIntegration::ForParents;
using namespace fp::Pages;
using engine::SceneObject;
using PelloMi::AppPlayerPrefs;
using PelloMi::AppSection;
using PelloMi::AppStorageKey;
using PelloMi::UIKit::StateButton;

SceneObject* Ui(const std::string& name, SceneObject* parent = nullptr)
{
    return SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
}
engine::Text* LabelIn(SceneObject* parent, const std::string& name = "Text") { return Ui(name, parent)->AddComponent<engine::Text>(); }
// The name is also what the tests and the filler's tree go by, and the Image gives the button a
// graphic whose sprite can be checked.
StateButton* ButtonIn(SceneObject* parent, const std::string& name)
{
    auto* obj = Ui(name, parent);
    obj->AddComponent<engine::Image>();
    return obj->AddComponent<StateButton>();
}
// Raises the click event directly, with no pointer, hit test or frame. It therefore reaches a
// button on a hidden row too, which the settings tests rely on.
void Click(engine::Button* button) { button->OnClick().Invoke(); }

// The width serves as the picture's identity: the tests give pictures different widths and
// recognise a sprite by the width of its rectangle.
std::shared_ptr<engine::Texture2D> Picture(int width)
{
    auto texture = std::make_shared<engine::Texture2D>(width, 2);
    texture->Fill(engine::Color(0, 1, 0, 1));
    return texture;
}

class ForParentsPagesTest : public engine::test::EngineTest {
protected:
    // The base runs first because the registrations go into the engine's registry. The UI and
    // interface kit types are registered before any test builds a tree from them.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        PelloMi::RegisterInterfaceKitTypes(engine->GetRegistry());
    }
    // A menu item blueprint as the host lays it out.
    MenuItemAdjuster* Blueprint()
    {
        auto* item = Ui("MenuItem");
        auto* adjuster = item->AddComponent<MenuItemAdjuster>();
        adjuster->_pointer = Ui("Pointer", item);
        adjuster->_button = ButtonIn(item, "Button");
        adjuster->_itemName = LabelIn(item, "Name")->GetSceneObject();
        adjuster->_smallName = LabelIn(item, "SmallName")->GetSceneObject();
        // Pointer and item both start hidden. Each item built from the blueprint has to be
        // switched on by the controller, and its pointer only when it is selected.
        adjuster->_pointer->SetActive(false);
        item->SetActive(false);
        return adjuster;
    }
    std::shared_ptr<fp::PageData> Page(const std::string& name)
    {
        auto page = std::make_shared<fp::PageData>();
        page->Name = name;
        // The icon is ten units wide for each letter of the name: 50 for About and 90 for
        // Questions. An item given the wrong page's icon would therefore also have the wrong
        // width.
        page->MenuIcon = engine::Sprite::Create(Picture(int(name.size()) * 10), engine::Rect(0, 0, float(name.size()) * 10, 2));
        auto* root = Ui(name + "Template");
        root->AddComponent<PageSetup>();
        // The content is an inactive template; the page that opens has to be made active by the
        // controller.
        root->SetActive(false);
        page->Content = root;
        return page;
    }
    fp::ForParentsController* Controller(const std::vector<std::shared_ptr<fp::PageData>>& pages,
                                         std::shared_ptr<fp::ForParentsSettings> settings)
    {
        auto* obj = Ui("Controller");
        // The controller builds its menu and pages when it is activated, so it stays inactive
        // until all its fields are set. Activating it sooner would build from empty ones.
        obj->SetActive(false);
        auto* controller = obj->AddComponent<fp::ForParentsController>();
        controller->_settings = std::move(settings);
        controller->_useDefaultSettings = true;
        auto* pagesObj = Ui("Pages");
        pagesObj->AddComponent<engine::ScrollRect>();
        // Stands for the sample children a host leaves in its layout, here and in the items
        // container. They have to be gone once the real ones are built, and the counts in the test
        // include them if they aren't.
        Ui("Placeholder", pagesObj);
        auto* items = Ui("Items");
        Ui("PlaceholderItem", items);
        controller->_pagesContainer = pagesObj->GetTransform();
        controller->_menuItemsContainer = items->GetTransform();
        controller->_menuItemBlueprint = Blueprint();
        controller->_pagesData = pages;
        obj->SetActive(true);
        return controller;
    }
};

TEST_F(ForParentsPagesTest, HiddenPagesAreNotBuiltAndTheActivePageOpensFirst)
{
    auto home = Page("Home"), about = Page("About"), faq = Page("Questions");
    auto settings = std::make_shared<fp::ForParentsSettings>();
    // Hidden pages are listed as the same PageData objects that are handed to the controller, not
    // by name.
    settings->HiddenPages = {home};
    // The last page is chosen on purpose: opening the first one by default would otherwise pass
    // unnoticed.
    settings->ActivePage = faq;
    auto* controller = Controller({home, about, faq}, settings);
    auto items = controller->MenuItems();
    ASSERT_EQ(items.size(), 2u) << "the placeholders went and the hidden page was not built";
    EXPECT_EQ(items[0]->GetSceneObject()->Name(), "About");
    EXPECT_EQ(items[1]->GetSceneObject()->Name(), "Questions");
    // Counted without a step, so the placeholder has to have left the container by the time
    // activation returns.
    EXPECT_EQ(controller->_pagesContainer->ChildCount(), 2);
    for (auto [item, page] : {std::pair{items[0], about}, std::pair{items[1], faq}}) {
        EXPECT_EQ(item->_button->GetSceneObject()->GetComponent<engine::Image>()->GetSprite(), page->MenuIcon) << page->Name;
        // The item takes its width from its icon's rectangle.
        EXPECT_EQ(static_cast<engine::RectTransform*>(item->GetTransform())->SizeDelta().x, page->MenuIcon->GetRect().width);
        EXPECT_EQ(item->_itemName->GetComponent<engine::Text>()->GetText(), page->Name);
    }
    EXPECT_EQ(controller->_activeItem.Get(), items[1]);
    EXPECT_TRUE(items[1]->Page->ActiveSelf());
    EXPECT_FALSE(items[0]->Page->ActiveSelf());
    // For menu items the pressed state marks the selected one.
    EXPECT_TRUE(items[1]->_button->IsPressedState());
    auto* scroll = controller->_pagesContainer->GetSceneObject()->GetComponent<engine::ScrollRect>();
    // The pages share one scroll view, so its content has to be pointed at the page that opens, or
    // scrolling would move a hidden one.
    EXPECT_EQ(scroll->Content(), items[1]->Page->GetTransform());
    // The controller hands its settings on to the page through PageSetup.
    EXPECT_EQ(items[1]->Page->GetComponent<PageSetup>()->_settings, settings);

    // Selecting the active item again changes nothing; another one swaps page and highlight.
    Click(items[1]->_button.Get());
    EXPECT_TRUE(items[1]->_button->IsPressedState());
    Click(items[0]->_button.Get());
    EXPECT_TRUE(items[0]->Page->ActiveSelf());
    EXPECT_TRUE(items[0]->_pointer->ActiveSelf());
    EXPECT_FALSE(items[1]->Page->ActiveSelf());
    EXPECT_FALSE(items[1]->_pointer->ActiveSelf());
    EXPECT_FALSE(items[1]->_button->IsPressedState());
}

// Image block: frame -> gallery -> container -> picture. Text block: heading, paragraph,
// plain button, button with icon (icon, caption).
struct HomeTree {
    std::vector<SceneObject*> imageBlocks, textBlocks;
    HomeFiller* filler = nullptr;
};
// Builds the given number of image and text block pairs, inactive, and activates the page once the
// filler has its content and lists. Nothing is filled at that point: the blocks get their data
// when SetPageContent is called on the shared content.
HomeTree BuildHome(int blocks, std::shared_ptr<ProductsContent> content)
{
    HomeTree tree;
    auto* page = Ui("Home");
    page->SetActive(false);
    for (int i = 0; i < blocks; ++i) {
        auto* image = Ui("ImageBlock" + std::to_string(i), page);
        auto* frame = Ui("Frame", image);
        auto* galleryObj = Ui("Gallery", frame);
        auto* container = Ui("Container", galleryObj);
        Ui("Picture", container)->AddComponent<engine::Image>();
        galleryObj->AddComponent<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::SwipeableGallery>()->_container =
            container->GetTransform();
        auto* text = Ui("TextBlock" + std::to_string(i), page);
        LabelIn(Ui("Heading", text));
        LabelIn(Ui("Paragraph", text));
        // The order of creation matters: heading 0, paragraph 1, plain button 2 and button with
        // icon 3 are the child indices the tests use.
        auto* plain = ButtonIn(text, "Button");
        LabelIn(plain->GetSceneObject());
        auto* withIcon = ButtonIn(text, "IconButton");
        Ui("Icon", withIcon->GetSceneObject())->AddComponent<engine::Image>();
        LabelIn(withIcon->GetSceneObject(), "Caption");
        tree.imageBlocks.push_back(image);
        tree.textBlocks.push_back(text);
    }
    tree.filler = page->AddComponent<HomeFiller>();
    tree.filler->_remoteContent = content;
    for (int i = 0; i < blocks; ++i) {
        // Image and text blocks are paired by index, and a record fills the pair with its own
        // index.
        tree.filler->_imageBlocks.emplace_back(tree.imageBlocks[i]);
        tree.filler->_textBlocks.emplace_back(tree.textBlocks[i]);
    }
    page->SetActive(true);
    return tree;
}

// Makes a document of count records, each with a title, description, button and two gallery
// pictures. Record 0 alone has an icon.
std::string Products(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        std::string icon = i == 0 ? R"(,"ButtonIconMd5":"i","ButtonIconPath":"icons/shared.png")" : "";
        // Records 0 and 2 share one web address, and the others carry one that must not open.
        std::string url = i == 2 ? "https://shared.example" : (i == 0 ? "https://shared.example" : "javascript:alert(1)");
        list += (i ? "," : "") + std::string(R"({"Title":"T)") + n + R"(","Description":"D)" + n + R"(","ButtonTitle":"B)" + n +
                R"(","ButtonUrl":")" + url + R"(")" + icon + R"(,"Attachments":[{"Md5Hash":"g)" + n +
                R"(a","ImgPath":"g)" + n + R"(a.png"},{"Md5Hash":"g)" + n + R"(b","ImgPath":"g)" + n + R"(b.png"}]})";
    }
    return R"({"ProductsData":[)" + list + "]}";
}

TEST_F(ForParentsPagesTest, HomeBlocksFollowTheRecordsAndGalleriesFillAfterTheLastPicture)
{
    auto content = std::make_shared<ProductsContent>();
    auto tree = BuildHome(3, content);

    auto two = ParseData(Products(2));
    // Two records for three block pairs: the third pair has nothing to show.
    content->SetPageContent(*two);
    EXPECT_TRUE(log->Contains("HomeFiller Init"));
    EXPECT_TRUE(tree.imageBlocks[1]->ActiveSelf());
    EXPECT_FALSE(tree.imageBlocks[2]->ActiveSelf()) << "fewer records than blocks: the rest hide";
    EXPECT_FALSE(tree.textBlocks[2]->ActiveSelf());
    auto* text0 = tree.textBlocks[0]->GetTransform();
    EXPECT_EQ(text0->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->GetText(), "T0");
    EXPECT_EQ(text0->GetChild(1)->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->GetText(), "D0");
    EXPECT_TRUE(text0->GetChild(3)->GetSceneObject()->ActiveSelf()) << "an icon hash: the button with icon";
    EXPECT_FALSE(text0->GetChild(2)->GetSceneObject()->ActiveSelf());
    auto* text1 = tree.textBlocks[1]->GetTransform();
    EXPECT_TRUE(text1->GetChild(2)->GetSceneObject()->ActiveSelf()) << "no icon: the plain button";
    EXPECT_EQ(text1->GetChild(2)->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->GetText(), "B1");
    // Two records with two pictures each; the hidden third block adds nothing to the number
    // awaited.
    EXPECT_EQ(tree.filler->GalleryImageCount(), 4);

    // The icon finds its object by the picture's name, the record's path.
    auto& promos = content->Promos;
    // Setting the texture plays the part of a finished download: whatever waits for the picture is
    // told at once, with no step.
    promos[0].ButtonIconData->SetTexture(Picture(9));
    auto* icon = text0->GetChild(3)->GetChild(0)->GetSceneObject();
    EXPECT_EQ(icon->Name(), "icons/shared.png");
    // An assertion, because the next line would otherwise go through a null sprite and stop the
    // whole run.
    ASSERT_TRUE(icon->GetComponent<engine::Image>()->GetSprite());
    EXPECT_EQ(icon->GetComponent<engine::Image>()->GetSprite()->GetRect().width, 9);

    auto* gallery0 = tree.imageBlocks[0]->GetTransform()->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<
        PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::SwipeableGallery>();
    // After this line and the next, block 0 has both its pictures, and with block 1's first, three
    // of four are in. Its gallery still has to be empty, since the count runs over all blocks and
    // not per gallery.
    promos[0].Gallery[0]->SetTexture(Picture(3));
    promos[0].Gallery[1]->SetTexture(Picture(4));
    promos[1].Gallery[0]->SetTexture(Picture(5));
    EXPECT_TRUE(gallery0->_images.empty()) << "galleries wait for the last gallery picture of all blocks";
    // The fourth of four pictures fills the galleries.
    promos[1].Gallery[1]->SetTexture(Picture(6));
    EXPECT_EQ(gallery0->_images.size(), 4u) << "two pictures and the two wrap pages";

    // A later document with more records shows the hidden blocks again.
    content->SetPageContent(*ParseData(Products(3)));
    EXPECT_TRUE(tree.imageBlocks[2]->ActiveSelf());
    EXPECT_TRUE(tree.textBlocks[2]->ActiveSelf());
}

TEST_F(ForParentsPagesTest, OnlyWebAndStoreAddressesOpenAndAHostCanPutTheGateFirst)
{
    // The check works as a list of accepted schemes, two for the web and two for stores, so a
    // scheme that isn't on it is refused without having to be named.
    for (auto [address, opens] : std::vector<std::pair<std::string, bool>>{{"https://x.example", true},
                                                                          {"http://x.example", true},
                                                                          {"market://details?id=a", true},
                                                                          {"amzn://apps/android?p=a", true},
                                                                          {"javascript:alert(1)", false},
                                                                          {"file:///etc/passwd", false},
                                                                          {"intent://x", false},
                                                                          {"", false}}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(HomeFiller::IsOpenableAddress(address), opens);
    }

    auto content = std::make_shared<ProductsContent>();
    auto tree = BuildHome(3, content);
    content->SetPageContent(*ParseData(Products(3)));
    int gated = 0;
    // The hook receives the opening as a function to call later. This one counts and drops it, so
    // no address is opened by the test.
    HomeFiller::s_beforeOpen = [&](std::function<void()>) { ++gated; };
    // Block 1 has no icon, so its visible button is child 2. Its address is tested before the hook
    // is called; the other way round, parents would pass a gate that leads nowhere.
    Click(tree.textBlocks[1]->GetTransform()->GetChild(2)->GetSceneObject()->GetComponent<engine::Button>());
    EXPECT_EQ(gated, 0) << "a javascript: address never reaches the gate";
    EXPECT_TRUE(log->Contains("is not opened: javascript:alert(1)"));
    // Blocks sharing one address both fill and both ask the gate.
    Click(tree.textBlocks[0]->GetTransform()->GetChild(3)->GetSceneObject()->GetComponent<engine::Button>());
    // The same address as block 0, reached through the plain button. If the filler kept one entry
    // per address, one of these two clicks would be lost and the count would stay at 1.
    Click(tree.textBlocks[2]->GetTransform()->GetChild(2)->GetSceneObject()->GetComponent<engine::Button>());
    EXPECT_EQ(gated, 2);
    EXPECT_TRUE(log->Contains("--------------------------- https://shared.example"));
    // The hook is static and its lambda refers to the local counter, so leaving it set would let a
    // later test write to a variable that no longer exists.
    HomeFiller::s_beforeOpen = nullptr;
}

// Rows: bar -> header -> title -> label, then the answer area with its label; a footer last.
FaqFiller* BuildQuestions(int rows, std::shared_ptr<FaqContent> remote, std::shared_ptr<FaqContent> builtIn,
                          std::vector<SceneObject*>& out)
{
    auto* holder = Ui("Rows");
    holder->SetActive(false);
    for (int i = 0; i < rows; ++i) {
        auto* row = Ui("Row" + std::to_string(i), holder);
        // Each nested call returns the parent for the next, so the innermost, Bar, is made first.
        // The label ends up four levels below the row, and the answer area becomes the row's child
        // 1.
        LabelIn(Ui("Title", Ui("Header", Ui("Bar", row))));
        LabelIn(Ui("Answer", row));
        out.push_back(row);
    }
    // The footer is a sibling of the rows and goes last into the list, at index rows. It lets the
    // test see that hiding surplus rows stops before it.
    out.push_back(LabelIn(holder, "Footer")->GetSceneObject());
    auto* filler = holder->AddComponent<FaqFiller>();
    filler->_remoteContent = remote;
    filler->_offlineAndroid = builtIn;
    // Only the first row is handed over; the filler has to reach the others from there.
    filler->_firstDropDown = out[0];
    // Activated last, so that the built-in questions can be shown at once from the fields set
    // above.
    holder->SetActive(true);
    return filler;
}

std::string QuestionOf(SceneObject* row)
{
    // The four steps down are bar, header, title and label. They follow BuildQuestions and have to
    // change with it.
    return row->GetTransform()->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->GetText();
}

TEST_F(ForParentsPagesTest, QuestionsShowTheBuiltInSetUntilTheDocumentsArrive)
{
    auto remote = std::make_shared<FaqContent>();
    auto builtIn = std::make_shared<FaqContent>();
    // Two questions for four rows, so rows 2 and 3 hide. Row 2 is needed again when the document
    // arrives.
    builtIn->DropDowns = {DropDownContent{"a", "Built 1", "A1"}, DropDownContent{"b", "Built 2", "A2"}};
    std::vector<SceneObject*> rows;
    BuildQuestions(4, remote, builtIn, rows);
    EXPECT_EQ(QuestionOf(rows[0]), "Built 1");
    EXPECT_EQ(QuestionOf(rows[1]), "Built 2");
    EXPECT_FALSE(rows[2]->ActiveSelf());
    EXPECT_FALSE(rows[3]->ActiveSelf());
    EXPECT_TRUE(rows[4]->ActiveSelf()) << "the footer is left alone";

    // Three questions replace the two built-in ones: row 2 has to come back and row 3 stays
    // hidden. The first answer holds two links, the rest none.
    remote->SetPageContent(*ParseData(
        R"({"FaqData":[{"Question":"Q1","Answer":"See <link=\"https://a.example\">a</link> and <link=\"https://b.example\">b</link>"},)"
        R"({"Question":"Q2","Answer":"A"},{"Question":"Q3","Answer":"A"}]})"));
    EXPECT_EQ(QuestionOf(rows[0]), "Q1");
    EXPECT_EQ(QuestionOf(rows[2]), "Q3");
    EXPECT_TRUE(rows[2]->ActiveSelf()) << "more questions than built-in ones: every filled row shows";
    EXPECT_FALSE(rows[3]->ActiveSelf());
    auto* answer = rows[0]->GetTransform()->GetChild(1)->GetChild(0)->GetSceneObject();
    auto* links = answer->GetComponent<PelloMi::Links::LinkOpenerGlyph>();
    // Both pointers are checked, since the lines below go through them. The link component wasn't
    // part of the row as built; the filler adds it.
    ASSERT_TRUE(links && links->_linkDictionaries);
    // One entry for each link tag, in the order of the text, with the tag's link attribute as its
    // id.
    ASSERT_EQ(links->_linkDictionaries->size(), 2u);
    EXPECT_EQ((*links->_linkDictionaries)[0].LinkId, "https://a.example");
    EXPECT_EQ((*links->_linkDictionaries)[1].LinkId, "https://b.example");
}

TEST_F(ForParentsPagesTest, AQuestionRowClosedOnAwakeStartsWithItsAnswerHiddenAndArrowFlipped)
{
    auto* row = Ui("Row");
    row->SetActive(false);
    auto* arrowObj = Ui("Arrow", row);
    arrowObj->AddComponent<engine::Image>();
    auto* arrow = arrowObj->AddComponent<PelloMi::UIKit::FlipStateButton>();
    auto* answer = Ui("Answer", row);
    auto* dropDown = row->AddComponent<PelloMiUtils::VxToolkitUtilities::ForParents::DropDownBehaviour>();
    dropDown->_button = arrow;
    dropDown->_paragraph = answer;
    // Set while the row is inactive, since it is read when the row wakes.
    dropDown->_isOpenOnAwake = false;
    row->SetActive(true);
    Step(1);
    EXPECT_FALSE(answer->ActiveSelf());
    // The arrow is flipped by a negative vertical scale, so the sign alone tells closed from open.
    EXPECT_LT(arrowObj->GetTransform()->LocalScale().y, 0);
    // Answer and arrow change within the click itself; no step is needed before the checks.
    Click(arrow);
    EXPECT_TRUE(answer->ActiveSelf());
    EXPECT_GT(arrowObj->GetTransform()->LocalScale().y, 0);
}

TEST_F(ForParentsPagesTest, ADownloadsItemIsArmedForTwoSecondsAndASecondTapRemovesIt)
{
    auto content = std::make_shared<DownloadsContent>();
    // The icons have no pictures, so the items are told apart by their keys alone.
    content->SetPageContent("Heading", "Paragraph", {DownloadsIcon("game_a", nullptr), DownloadsIcon("game_b", nullptr)});
    std::vector<std::string> deleted;
    content->OnDelete.Add([&](const std::string& key) { deleted.push_back(key); });
    auto* page = Ui("Downloads");
    page->SetActive(false);
    auto* filler = page->AddComponent<DownloadsFiller>();
    filler->_remoteContent = content;
    filler->_heading = LabelIn(page, "Heading");
    filler->_paragraph = LabelIn(page, "Paragraph");
    filler->_deleteButton = Ui("DeleteAll", page);
    auto* items = Ui("Items", page);
    // The one item in the container is the template. Two children after filling, for two icons,
    // mean that it doesn't remain as a third.
    auto* templateItem = Ui("Item", items);
    templateItem->AddComponent<engine::Image>();
    templateItem->AddComponent<engine::Button>();
    // The sole child of the item, so the test finds it as child 0; it shows while the item is
    // armed.
    Ui("Bin", templateItem);
    filler->_itemContainer = items->GetTransform();
    page->SetActive(true);
    Step(1);
    ASSERT_EQ(items->GetTransform()->ChildCount(), 2);
    auto* first = items->GetTransform()->GetChild(0)->GetSceneObject();
    // The item is named after its key, which is also what OnDelete reports.
    EXPECT_EQ(first->Name(), "game_a");
    EXPECT_EQ(items->GetTransform()->GetChild(1)->GetSceneObject()->Name(), "game_b");
    EXPECT_EQ(filler->_heading->GetText(), "Heading");
    EXPECT_TRUE(filler->_deleteButton->ActiveSelf());

    auto* bin = first->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_FALSE(bin->ActiveSelf());
    Click(first->GetComponent<engine::Button>());
    EXPECT_TRUE(bin->ActiveSelf());
    // The bin shows at once, but the tint fades in over several frames, hence a limit on red and
    // not an exact value.
    Step(30);
    EXPECT_LT(first->GetComponent<engine::Image>()->Color().r, 0.6f) << "tinted while armed";
    // With the 30 steps before, 130 have passed since the tap, and these have to exceed the 2 s.
    Step(100); // past 2 s
    EXPECT_FALSE(bin->ActiveSelf()) << "disarmed after 2 s";
    // The tint needs some frames to fade out again after the item is disarmed, until red is back
    // at exactly 1.
    Step(20);
    EXPECT_FLOAT_EQ(first->GetComponent<engine::Image>()->Color().r, 1);
    EXPECT_TRUE(deleted.empty());

    Click(first->GetComponent<engine::Button>());
    // Still within the 2 s, so the next tap meets an armed item. The tap before these steps had
    // only armed it anew, because the first arming had run out.
    Step(60);
    Click(first->GetComponent<engine::Button>());
    // Gives the removed item a frame to leave the container before the children are counted.
    Step(1);
    EXPECT_EQ(deleted, std::vector<std::string>{"game_a"});
    EXPECT_EQ(items->GetTransform()->ChildCount(), 1);
    // The icon is gone from the content as well as from the screen, so filling the page again
    // wouldn't bring it back.
    EXPECT_EQ(content->DownloadsIcons.size(), 1u);
}

class SettingsPageTest : public ForParentsPagesTest {
protected:
    // Builds a page from nothing and replaces the controller, so calling it twice in a test stands
    // for closing and reopening the page: what carries over is what was stored.
    void Build(std::shared_ptr<fp::ForParentsSettings> settings = std::make_shared<fp::ForParentsSettings>())
    {
        auto* page = Ui("Settings");
        controller = page->AddComponent<SettingsController>();
        // Builds a label and a switch under separate parents and stores them in the controller's
        // fields, which are passed by reference. The switch gets a parent of its own because
        // hiding a row hides that parent.
        auto row = [&](const std::string& name, engine::Ref<SceneObject>& label, engine::Ref<StateButton>& button) {
            label = Ui(name + "Label", page);
            LabelIn(label.Get());
            auto* parent = Ui(name + "Parent", page);
            auto* b = ButtonIn(parent, name);
            auto* knob = Ui("Knob", b->GetSceneObject());
            // The knob starts off centre, so its two ends are distinct positions for the switcher.
            static_cast<engine::RectTransform*>(knob->GetTransform())->SetAnchoredPosition({20, 0});
            b->GetSceneObject()->AddComponent<PelloMi::UIKit::Switcher>()->_slider =
                static_cast<engine::RectTransform*>(knob->GetTransform());
            button = b;
        };
        row("Music", controller->_musicLabel, controller->_musicSwitcher);
        row("Sfx", controller->_sfxLabel, controller->_sfxSwitcher);
        row("Thematic", controller->_thematicModeLabel, controller->_thematicModeToggle);
        controller->_orientationLabel = Ui("OrientationLabel", page);
        controller->_orientationButtons = Ui("OrientationButtons", page);
        // Comes last, since it reads the stored values into switches that have to exist by then.
        controller->SetUpPage(settings);
    }
    // For the switches the pressed state means off, the reverse of the menu items, where it marks
    // the selected one.
    bool On(const engine::Ref<StateButton>& button) const { return !button->IsPressedState(); }
    SettingsController* controller = nullptr;
};

TEST_F(SettingsPageTest, AFreshInstallShowsMusicAndSoundOnAndTheThematicModeOff)
{
    auto settings = std::make_shared<fp::ForParentsSettings>();
    settings->HasThematicModeToggle = true;
    // A mode without a name of its own, so the label falls back to the general one.
    settings->ThematicMode = 7;
    Build(settings);
    EXPECT_TRUE(On(controller->_musicSwitcher));
    EXPECT_TRUE(On(controller->_sfxSwitcher));
    EXPECT_FALSE(On(controller->_thematicModeToggle));
    EXPECT_EQ(controller->_thematicModeLabel->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>()->GetText(),
              "Thematic mode");
    EXPECT_TRUE(controller->_musicLabel->ActiveSelf());
    // Whether a row shows and what its switch says are separate: the sound switch is on although
    // its row is hidden.
    EXPECT_FALSE(controller->_sfxLabel->ActiveSelf()) << "no sound switch by default";
    EXPECT_FALSE(controller->_sfxSwitcher->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(controller->_orientationButtons->ActiveSelf());
    EXPECT_TRUE(controller->_thematicModeLabel->ActiveSelf());

    for (auto [mode, label] : std::vector<std::pair<int, std::string>>{
             {0, "Halloween mode"}, {1, "Christmas mode"}, {2, "Carnival mode"}, {3, "St. Patrick mode"}, {-1, "Thematic mode"}}) {
        // The label is worked out from the current mode on each call, so changing the field is
        // enough. Modes 0 to 3 have names and -1 falls back just as 7 did.
        settings->ThematicMode = mode;
        EXPECT_EQ(settings->GetThematicToggleLabel(), label);
    }
}

TEST_F(SettingsPageTest, TapsStoreTheVolumesAndTheGlobalVolumesFollow)
{
    // A value between the ends, as a volume slider could have stored: the switch has to show it as
    // on.
    AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, 0.5f);
    Build();
    EXPECT_TRUE(On(controller->_musicSwitcher)) << "only exactly 0 is off";
    std::vector<bool> heard;
    auto listener = [&](bool on) { heard.push_back(on); };
    SettingsController::OnMusicTogglePressed.Add(listener);
    Click(controller->_musicSwitcher.Get());
    EXPECT_FALSE(On(controller->_musicSwitcher));
    EXPECT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, -1), 0);
    EXPECT_EQ(engine::SoundManager::GlobalMusicVolume(), 0);
    Click(controller->_musicSwitcher.Get());
    // Switching on again stores the full 1; the earlier 0.5 isn't remembered.
    EXPECT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, -1), 1);
    EXPECT_EQ(engine::SoundManager::GlobalMusicVolume(), 1);
    // One call for each tap, carrying the new state: off first, then on.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The event is static and the listener refers to a local vector, so it has to go before the
    // test ends. The thematic action further down is reset for the same reason.
    SettingsController::OnMusicTogglePressed.Clear();

    // The one stored sound volume drives two global ones, for sounds and for UI sounds.
    Click(controller->_sfxSwitcher.Get());
    EXPECT_EQ(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, -1), 0);
    EXPECT_EQ(engine::SoundManager::GlobalSoundsVolume(), 0);
    EXPECT_EQ(engine::SoundManager::GlobalUISoundsVolume(), 0);

    int thematic = 0;
    SettingsController::OnThematicToggleSwitchedAction = [&] { ++thematic; };
    Click(controller->_thematicModeToggle.Get());
    // The mode is stored as 1 for on; the -1 is the fallback, which would show that nothing was
    // written.
    EXPECT_EQ(AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -1), 1);
    EXPECT_EQ(thematic, 1);
    SettingsController::OnThematicToggleSwitchedAction = nullptr;

    // Reopened, the page shows the stored choices.
    Build();
    EXPECT_FALSE(On(controller->_sfxSwitcher));
    EXPECT_TRUE(On(controller->_thematicModeToggle));
}

TEST_F(ForParentsPagesTest, TheSelectedOrientationButtonRaisesNothing)
{
    auto* holder = Ui("OrientationButtons");
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<PelloMiUtils::VxToolkitUtilities::ForParents::OrientationToggleBehaviour>();
    toggle->_buttonVertical = ButtonIn(holder, "Portrait");
    toggle->_buttonHorizontal = ButtonIn(holder, "Landscape");
    toggle->_orientationEvent = std::make_shared<PelloMi::GameEvent>();
    auto* listenerObj = Ui("Listener");
    // The listener stays inactive until its event and response are set, so that it joins the event
    // fully wired.
    listenerObj->SetActive(false);
    auto* listener = listenerObj->AddComponent<PelloMi::GameEventListener>();
    listener->_event = toggle->_orientationEvent;
    int raised = 0;
    listener->_response.Add([&] { ++raised; });
    // Listening starts before the buttons wake. The 0 checked after the first click therefore also
    // covers anything raised while they set themselves up.
    listenerObj->SetActive(true);
    holder->SetActive(true);
    Step(1);
    EXPECT_TRUE(toggle->_buttonHorizontal->IsPressedState()) << "no stored choice: horizontal";
    Click(toggle->_buttonHorizontal.Get());
    EXPECT_EQ(raised, 0);
    // A real change raises the event once and swaps the pressed state, so exactly one of the two
    // buttons is pressed.
    Click(toggle->_buttonVertical.Get());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(toggle->_buttonVertical->IsPressedState());
    EXPECT_FALSE(toggle->_buttonHorizontal->IsPressedState());
}

} // namespace
} // namespace toolkit_test
