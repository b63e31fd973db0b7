/*
 * Builds the parents' scene in code and connects it to the toolkit's controller. The menu, the
 * page area, hidden page templates and the preloader go onto one canvas, while the controller and
 * its web requester sit on a separate object that stays inactive until their references and
 * callbacks are set. Activating that object starts the pages, and the buttons inside them are
 * connected after that. Callbacks that reach the menu or the controller hold a handle and do
 * nothing once it is gone; the downloads are fed by a coroutine that may finish later.
 */
#include "shell/parents/ForParentsPages.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/parents/DownloadsRemoval.h"
#include "shell/parents/GameIconLoader.h"
#include "shell/parents/ParentsLayout.h"
#include "shell/parents/ParentsPageTemplates.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/for_parents/ForParentsController.h"
#include "apptoolkit/for_parents/ParentalMetaRequester.h"
#include "apptoolkit/for_parents/pages/DownloadsContent.h"
#include "apptoolkit/for_parents/pages/DownloadsFiller.h"
#include "apptoolkit/for_parents/pages/HomeContent.h"
#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/HomeFiller.h"
#include "apptoolkit/for_parents/pages/MenuAdjuster.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/pages/ProductsContent.h"
#include "apptoolkit/for_parents/pages/SettingsController.h"
#include "apptoolkit/for_parents/pages/BlockAdjusters.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/ui_kit/SoundPlayer.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "apptoolkit/variables/GameEvent.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Parents {

namespace {

using engine::SceneObject;
using L = ParentsLayout;
namespace fp = PelloMiUtils::VxToolkitAppIntegration::ForParents;
namespace pages = fp::Pages;
using Kern = PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::WebContentRequester;

constexpr engine::Color kMenuColor{0.2f, 0.36f, 0.62f, 1.0f};
constexpr engine::Color kBackdrop{0.93f, 0.95f, 0.99f, 1.0f};

std::shared_ptr<engine::Sprite> MenuIcon(const std::string& name)
{
    // The name is the last part of the resource path: "back" loads for_parents/menu/back.
    return engine::Resources::Load<engine::Sprite>("for_parents/menu/" + name);
}

template <class T>
std::shared_ptr<T> PackedContent(const std::string& name)
{
    return engine::Resources::Load<T>("for_parents/" + name);
}

engine::RectTransform* TopLeft(SceneObject* obj, engine::Vector2 size)
{
    auto* rect = L::Rect(obj);
    // Anchors and pivot all sit at the parent's top left corner, so a position of zero puts the
    // two corners together.
    rect->SetAll({0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    return rect;
}

// The menu: a header row with the back entry, the items in a scroll view.
pages::MenuAdjuster* BuildMenu(SceneObject* content, engine::Ref<engine::Transform>& itemsOut)
{
    auto* menuObj = L::Node("Menu", content, {636, 1080}, {0, 0});
    TopLeft(menuObj, {636, 1080});
    L::Fill(menuObj, kMenuColor, true);
    auto* group = menuObj->AddComponent<engine::VerticalLayoutGroup>();
    // The group sizes its children but does not stretch them all alike: the header holds its
    // minimum of 216 and the list, with a flexible height of 1, takes the rest. In a menu 1080
    // high that is 864.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    auto* menuElement = menuObj->AddComponent<engine::LayoutElement>();
    menuElement->SetPreferredWidth(636);
    menuElement->SetFlexibleWidth(0); // the pages take the room left

    auto* header = L::Node("Header", menuObj, {636, 216}, {0, 0});
    header->AddComponent<engine::LayoutElement>()->SetMinHeight(216);
    auto* backGroupObj = L::Node("BackGroup", header, {0, 0}, {0, 0});
    L::Rect(backGroupObj)->Stretch();
    auto* backGroup = backGroupObj->AddComponent<engine::VerticalLayoutGroup>();
    backGroup->SetPadding({34, 34, 0, 0});
    // The group leaves the item its own size. The side padding of 34 is the same as in the list
    // below, which keeps the back entry in line with the other items.
    backGroup->SetChildControlWidth(false);
    backGroup->SetChildControlHeight(false);
    auto* back = ParentsPageTemplates::MenuItem(backGroupObj, "Back")->GetComponent<pages::MenuItemAdjuster>();
    // The entry has no click handler yet; Build adds one when the controller exists.
    back->Init(nullptr, MenuIcon("back"), nullptr, "Back");

    auto* scrollObj = L::Node("MenuScroll", menuObj, {636, 800}, {0, 0});
    auto* scrollElement = scrollObj->AddComponent<engine::LayoutElement>();
    scrollElement->SetFlexibleHeight(1);
    scrollObj->AddComponent<engine::RectMask2D>();
    // An all but clear fill: the wheel and drags between the items reach the list.
    L::Fill(scrollObj, engine::Color(1, 1, 1, 0.01f), true);
    auto* scroll = scrollObj->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* itemsObj = L::Node("Items", scrollObj, {636, 800}, {0, 0});
    // Stretched along the viewport's top edge: a width of 0 means no difference from the viewport,
    // and the pivot at the top makes the list extend downwards from its starting height of 800.
    L::Rect(itemsObj)->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 800});
    auto* items = itemsObj->AddComponent<engine::VerticalLayoutGroup>();
    items->SetSpacing(64);
    items->SetPadding({34, 34, 48, 48});
    items->SetChildControlWidth(false);
    items->SetChildControlHeight(false);
    scroll->SetViewport(L::Rect(scrollObj));
    scroll->SetContent(L::Rect(itemsObj));
    // Handed out so that Build can give the controller the place where menu items go.
    itemsOut = itemsObj->GetTransform();

    auto* adjuster = menuObj->AddComponent<pages::MenuAdjuster>();
    adjuster->_back = back;
    adjuster->_viewport = scroll;
    adjuster->_menuItemsContainer = items;
    return adjuster;
}

// The portrait top bar with the button that slides the menu in.
SceneObject* BuildTopBar(SceneObject* content, pages::MenuAdjuster* menu)
{
    auto* bar = L::Node("MenuTop", content, {0, 160}, {0, 0});
    L::Rect(bar)->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 160});
    // The bar lies over the top of the content and must not be given a slot beside the menu and
    // the pages.
    bar->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    L::Fill(bar, kMenuColor, true);
    auto* open = L::Button("MenuButton", bar, "Menu", {200, 100}, {0, 0}, engine::Color(0.28f, 0.44f, 0.7f, 1));
    // Anchored to the middle of the bar's left edge, 40 in from it, whatever the width of the
    // screen.
    L::Rect(open->GetSceneObject())->SetAll({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {200, 100});
    // The listener holds a handle rather than the pointer, so a click after the menu is destroyed
    // does nothing.
    engine::Ref<pages::MenuAdjuster> menuRef(menu);
    open->OnClick().AddListener([menuRef] {
        if (auto* m = menuRef.Get()) m->SwitchMenu();
    });
    L::Label(bar, "Title", "For parents", 52, {600, 120}, {0, 0}, engine::Color::White());
    return bar;
}

// Covers the canvas with an opaque fill and starts inactive. The controller receives it through
// `out`.
SceneObject* BuildPreloader(SceneObject* canvas, engine::Ref<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::Preloader>& out)
{
    auto* obj = L::Stretched("Preloader", canvas);
    L::Fill(obj, kBackdrop, true);
    auto* circle = L::Node("Circle", obj, {120, 120}, {0, 0});
    L::Fill(circle, L::Accent);
    auto* preloader = obj->AddComponent<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::Preloader>();
    preloader->_circle = circle->GetTransform();
    obj->SetActive(false);
    out = preloader;
    return obj;
}

// The downloads page shows the games the loader kept, and deleting one deletes that download.
void FeedDownloads(const std::shared_ptr<pages::DownloadsContent>& downloads)
{
    // Without the content or a storage service the page keeps what it was loaded with, and its
    // delete handlers stay as they are.
    if (!downloads) return;
    auto storage = engine::di::ProjectContext::Get().GetContainer().TryResolve<ILocalStorageService>();
    if (!storage) return;
    // One record serves the delete handler and the loading below. The handler's copy of the
    // pointer keeps it alive for as long as the handler is registered.
    auto record = std::make_shared<DownloadsGamesData>();
    // Clearing first leaves a single handler however often the scene is built with the same
    // content object; otherwise one delete would run several removals.
    downloads->OnDelete.Clear();
    downloads->OnDelete.Add([storage, record](const std::string& key) { DownloadsRemoval::Remove(storage, *record, key).Forget(); });
    // The coroutine takes what it needs as parameters, not as captures. Parameters are copied into
    // its frame, whereas captures live in the lambda object, which is gone at the end of this
    // statement while the coroutine may still be waiting.
    [](std::shared_ptr<ILocalStorageService> storage, std::shared_ptr<DownloadsGamesData> record,
       std::shared_ptr<pages::DownloadsContent> downloads) -> engine::Task<> {
        const std::string text = co_await storage->GetText(DownloadsGamesData::StorageKey);
        auto data = text.empty() ? std::optional<DownloadsGamesData>() : DownloadsGamesData::FromJson(text);
        // Nothing stored and text that does not parse end here alike, before the page is touched.
        if (!data) co_return;
        *record = *data;
        // Each kept game shows its icon, as its menu tile does.
        auto& container = engine::di::ProjectContext::Get().GetContainer();
        const auto games = container.TryResolve<IGamesDatabase>();
        const auto settings = container.TryResolve<AppSettings>();
        // Without settings the address is empty, and the icons are still asked for.
        const std::string cdn = settings ? settings->CdnUrl() : std::string();
        std::vector<pages::DownloadsIcon> icons;
        // Runs over the local copy, not over the shared record: a delete during one of the waits
        // below erases from the record, which could invalidate the iterator.
        for (const auto& [gameId, info] : data->data) {
            std::string icon;
            if (games) {
                std::string lower = gameId;
                // The catalogue is searched by lower-case id, so a download kept as "G1" is looked
                // up as "g1". The cast to unsigned char is needed because tolower is undefined for
                // negative values.
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
                if (auto it = games->Games().find(lower); it != games->Games().end()) icon = it->second.icon;
            }
            std::shared_ptr<engine::Sprite> picture;
            if (!icon.empty()) picture = co_await GameIconLoader::Load(cdn, icon);
            // Stored under the id as the record spells it, not the lower-case one, because the
            // page's delete passes a key that has to match the record. A game without a known icon
            // is still listed, with a null picture.
            icons.emplace_back(gameId, std::move(picture));
        }
        // The heading and the paragraph are passed back unchanged, so just the icons are replaced.
        // The event then tells listeners, since this may run long after the page was first filled.
        downloads->SetPageContent(downloads->Heading, downloads->Paragraph, std::move(icons));
        downloads->OnUpdate.Raise();
    }(storage, record, downloads).Forget();
}

// The orientation buttons turn the screen and keep the choice; the pages then lay out again.
void AnswerOrientation(const std::shared_ptr<PelloMi::GameEvent>& event, engine::Ref<fp::ForParentsController> controller)
{
    auto* listenerObj = SceneObject::Create("OrientationListener");
    // Inactive while the event and the response are being set, so that the listener is enabled
    // with both in place.
    listenerObj->SetActive(false);
    auto* listener = listenerObj->AddComponent<PelloMi::GameEventListener>();
    listener->_event = event;
    listener->_response.Add([controller] {
        using PelloMi::AppPlayerPrefs;
        // With nothing stored the orientation counts as horizontal, so the first press stores
        // "vertical" and turns the screen to portrait; the next one goes back.
        const bool wasHorizontal =
            AppPlayerPrefs::GetString(PelloMi::AppSection::Core, PelloMi::AppStorageKey::Orientation, "horizontal") == "horizontal";
        AppPlayerPrefs::SetString(PelloMi::AppSection::Core, PelloMi::AppStorageKey::Orientation,
                                  wasHorizontal ? "vertical" : "horizontal");
        engine::ScreenSettings::SetOrientation(wasHorizontal ? engine::ScreenOrientation::Portrait
                                                             : engine::ScreenOrientation::LandscapeLeft);
        // The layout is redone last, when the new choice is stored and the screen has been told to
        // turn. If the controller is gone, the first two still happen.
        if (auto* c = controller.Get()) c->UpdateLayout();
    });
    listenerObj->SetActive(true);
}

// Buttons of the built pages that the host connects.
void ConnectPageButtons(SceneObject* pagesObj)
{
    // Passing true includes inactive children, so pages that are not open at the moment are
    // connected too.
    for (auto* settings : pagesObj->GetComponentsInChildren<pages::SettingsController>(true)) {
        // The button is found by its path in the settings template. If an object on that path is
        // renamed, the lookup gives null and the button is left without its listener, with no
        // message.
        auto* button = settings->GetSceneObject()->GetTransform()->Find("Extras/NotificationsBox/NotificationsButton");
        if (auto* b = button ? button->GetSceneObject()->GetComponent<engine::Button>() : nullptr)
            b->OnClick().AddListener(settings, &pages::SettingsController::OpenSettings);
    }
    // Each filler names its own delete button; a filler without one, or whose object has no
    // Button, is passed over.
    for (auto* filler : pagesObj->GetComponentsInChildren<pages::DownloadsFiller>(true))
        if (auto* deleteAll = filler->_deleteButton.Get())
            if (auto* b = deleteAll->GetComponent<engine::Button>()) b->OnClick().AddListener(filler, &pages::DownloadsFiller::OnDeleteAll);
}

} // namespace

// The order of the steps matters: the menu and pages area come first because the controller refers
// to them, the controller is activated when its fields are complete, and the page buttons follow
// because they do not exist before.
void ForParentsPages::Build(engine::Scene&)
{
    L::CameraAndEvents(kBackdrop);

    auto* canvasObj = SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1440, 1080});
    canvasObj->AddComponent<engine::GraphicRaycaster>();
    // Run once by hand, after the scaler has its reference size, so the canvas is adjusted before
    // anything is built on it.
    canvasObj->AddComponent<pages::CanvasAdjuster>()->UpdateLayout();

    // Menu and pages side by side (landscape) or stacked under the top bar (portrait).
    auto* content = L::Stretched("Content", canvasObj);
    engine::Ref<engine::Transform> items;
    auto* menu = BuildMenu(content, items);
    auto* topBar = BuildTopBar(content, menu);
    // The menu switches these two along with itself, so it needs the top bar here and the fade
    // button below.
    menu->_menuTop = topBar;
    auto* fade = L::Stretched("FadeButton", content);
    L::Fill(fade, engine::Color(0, 0, 0, 0.35f), true);
    // The fade covers the whole content and would otherwise take a place in the row as if it were
    // a third column.
    fade->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* fadeButton = fade->AddComponent<engine::Button>();
    engine::Ref<pages::MenuAdjuster> menuRef(menu);
    // A tap on the darkened area calls the same switch as the button in the top bar.
    fadeButton->OnClick().AddListener([menuRef] {
        if (auto* m = menuRef.Get()) m->SwitchMenu();
    });
    fade->SetActive(false);
    menu->_fadeButton = fade;

    auto* pagesArea = L::Node("PagesArea", content, {800, 1080}, {0, 0});
    auto* areaElement = pagesArea->AddComponent<engine::LayoutElement>();
    // Takes the width the menu leaves: at the reference width of 1440 that is 1440 - 636 = 804.
    areaElement->SetFlexibleWidth(1);
    areaElement->SetFlexibleHeight(1);
    auto* pagesObj = L::Stretched("Pages", pagesArea);
    pagesObj->AddComponent<engine::RectMask2D>();
    L::Fill(pagesObj, engine::Color(1, 1, 1, 0.01f), true);
    auto* scroll = pagesObj->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(L::Rect(pagesObj));

    // Page templates and the menu item blueprint, kept out of sight.
    auto* templates = SceneObject::CreateWith<engine::RectTransform>("PageTemplates", canvasObj->GetTransform());
    // Joins two ends built far apart: the settings page receives it here, and the listener made at
    // the end of Build answers it.
    auto orientationEvent = std::make_shared<PelloMi::GameEvent>();
    // The order of the rows is the order in which the controller receives the pages. The name also
    // picks out the page that opens first.
    struct Page {
        const char* name;
        const char* icon;
        SceneObject* root;
    } built[] = {{Home, "home", ParentsPageTemplates::Home(templates)},
                 {AboutUs, "about", ParentsPageTemplates::AboutUs(templates)},
                 {Questions, "questions", ParentsPageTemplates::Questions(templates)},
                 {Downloads, "downloads", ParentsPageTemplates::Downloads(templates)},
                 {Settings, "settings", ParentsPageTemplates::Settings(templates, orientationEvent)}};
    auto* blueprint = ParentsPageTemplates::MenuItem(templates, "MenuItem");
    // Hiding the parent hides the templates together, with no need to change the active flag of
    // the templates themselves.
    templates->SetActive(false);

    engine::Ref<PelloMiUtils::VxToolkitUtilities::AppUtils::Kern::Preloader> preloader;
    BuildPreloader(canvasObj, preloader);

    // The settings resource is the pages' configuration; it names which page opens first.
    auto settings = engine::Resources::Load<fp::ForParentsSettings>(fp::ForParentsSettings::ResourceName);
    // If the resource is missing, default settings take its place, because ActivePage is written
    // to the object below.
    if (!settings) settings = std::make_shared<fp::ForParentsSettings>();
    auto* controllerObj = SceneObject::Create("ForParents");
    // Components added to an inactive object do not start, so none of them sees a half-filled
    // controller.
    controllerObj->SetActive(false);
    auto* requester = controllerObj->AddComponent<Kern>();
    auto* controller = controllerObj->AddComponent<fp::ForParentsController>();
    controllerObj->AddComponent<PelloMi::UIKit::SoundPlayer>();
    controller->_settings = settings;
    // Despite its name, this field gets the content object that holds the menu and the pages area,
    // not the object with the Canvas component.
    controller->_canvas = content;
    // The menu's LayoutElement sits on the same object as its MenuAdjuster, where BuildMenu put
    // both.
    controller->_menu = menu->GetSceneObject()->GetComponent<engine::LayoutElement>();
    controller->_menuItemsContainer = items;
    controller->_pagesContainer = pagesObj->GetTransform();
    controller->_viewport = L::Rect(pagesObj);
    controller->_preloader = preloader;
    controller->_menuItemBlueprint = blueprint->GetComponent<pages::MenuItemAdjuster>();
    controller->_webContentRequester = requester;
    for (const auto& page : built) {
        auto data = std::make_shared<fp::PageData>();
        data->Name = page.name;
        data->MenuIcon = MenuIcon(page.icon);
        data->Content = page.root;
        controller->_pagesData.push_back(data);
        // The page data is created anew on each build, so ActivePage has to point at this build's
        // object. Whatever the settings held there before is replaced by the home page.
        if (std::string(page.name) == Home) settings->ActivePage = data;
    }
    // Loaded by fixed names; the about and settings pages have no content object in this list.
    controller->_pagesContent = {PackedContent<pages::HomeContent>("HomeContent"), PackedContent<pages::ProductsContent>("ProductsContent"),
                                 PackedContent<pages::FaqContent>("FaqContent"), PackedContent<pages::DownloadsContent>("DownloadsContent")};
    engine::Ref<fp::ForParentsController> controllerRef(controller);
    // The callbacks are added while the object is inactive, so an answer to the first request
    // finds them in place.
    requester->_onRequestSuccess.Add([controllerRef](const std::string& json) {
        if (auto* c = controllerRef.Get()) c->CheckContentUpdate(json);
    });
    requester->_onTextureRequestSuccess.Add([controllerRef](const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
        if (auto* c = controllerRef.Get()) c->OnTextureDownloaded(url, texture);
    });
    // Offline the pages still show what was cached.
    requester->_onRequestFail.Add([controllerRef] {
        if (auto* c = controllerRef.Get()) c->LoadExistContent();
    });
    auto* metaRequester = controllerObj->AddComponent<PelloMiUtils::VxToolkitUtilities::ForParents::ParentalMetaRequester>();
    // Shares the requester above, so what it asks for comes back through the same three callbacks.
    metaRequester->_contentRequester = requester;
    // The back entry was made in BuildMenu before there was a controller, so its click is
    // connected here.
    if (auto* backItem = menu->_back.Get())
        if (auto* button = backItem->_button.Get())
            button->OnClick().AddListener([controllerRef] {
                if (auto* c = controllerRef.Get()) c->OnBackButtonClick();
            });

    // This has to be the same content object as the one in _pagesContent, since the icons and the
    // delete handler are set on it. The icons may arrive after the pages are shown, and OnUpdate
    // announces them.
    FeedDownloads(PackedContent<pages::DownloadsContent>("DownloadsContent"));
    // The promotion buttons open store and web pages: an adult solves the gate first.
    pages::HomeFiller::s_beforeOpen = [](std::function<void()> open) {
        // Looked up at each press rather than once during the build, so the gate that exists at
        // that moment is used. With none, the page stays closed and an error is logged.
        auto* gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
        if (!gate) {
            engine::Log::Error("ForParentsPages: no parental gate; the promotion page is not opened");
            return;
        }
        gate->Show(std::move(open), nullptr, true);
    };
    // Starts the controller, which now has its references, its page data and its callbacks.
    controllerObj->SetActive(true);
    // Searches below the pages container, which Build itself leaves empty: the templates are under
    // another parent. Before the activation above it would find nothing to connect.
    ConnectPageButtons(pagesObj);
    AnswerOrientation(orientationEvent, controllerRef);
}

void ForParentsPages::Register(engine::Registry& registry)
{
    // A second call leaves the first registration in place.
    if (!registry.HasScene(Name)) registry.RegisterScene(Name, &ForParentsPages::Build);
}

} // namespace Velmora::Parents
