/*
 * Builds the parents' area in code: a canvas laid out for 1920 by 1080, with a menu column, a
 * stack of tab panels and the components that drive them. Build walks one table of entries, makes
 * a hidden tab and a menu button from each row and joins the two through UISideMenuItem. The
 * downloads, settings, help and developer helpers create widgets and store pointers to them in the
 * tab's own component. References that cross tabs are set during or after the loop, and the scene
 * context runs last, when they are in place.
 */
#include "shell/parents/ForParentsScene.h"

#include "shell/layout/ParentalMenuInstaller.h"
#include "shell/layout/GlyphHyperlink.h"
#include "shell/parents/OpenURLPlatform.h"
#include "shell/parents/ParentalMenuController.h"
#include "shell/parents/ParentsLayout.h"
#include "shell/parents/TabDeveloperMode.h"
#include "shell/parents/TabDownloads.h"
#include "shell/parents/TabHelpCenter.h"
#include "shell/parents/TabSettings.h"
#include "shell/parents/UISideMenuController.h"
#include "shell/parents/UISideMenuItem.h"
#include "shell/parents/UIViewGameDownloads.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/LoginSceneBuilder.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/login/UIViewDevice.h"
#include "shell/parents/account/AccountTabLayout.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/parents/account/TabAccountChangeEmail.h"
#include "shell/parents/account/TabAccountChangeEmailConfirm.h"
#include "shell/parents/account/TabAccountChangePassword.h"
#include "shell/parents/account/TabAccountDelete.h"
#include "shell/parents/account/TabAccountLoginRegister.h"
#include "shell/parents/account/TabAccountMain.h"
#include "shell/parents/account/TabAccountResetPasswordCode.h"
#include "shell/parents/account/TabAccountResetPasswordEmail.h"
#include "shell/parents/account/TabAccountResetPasswordPassword.h"
#include "shell/parents/profiles/ProfilesTabLayout.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/parents/profiles/TabProfilesCreate.h"
#include "shell/parents/profiles/TabProfilesEdit.h"
#include "shell/parents/profiles/TabProfilesMain.h"
#include "shell/parents/profiles/TabProfilesSelectAvatar.h"
#include "shell/parents/profiles/UIListProfiles.h"
#include "shell/parents/profiles/UIViewUser.h"
#include "shell/screens/ScreenManager.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/more_apps/ShelfLayout.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Velmora::Parents {

namespace {

using engine::SceneObject;
using L = ParentsLayout;

// The two widths must add up to the reference width, 440 + 1480 = 1920. Build shifts each column
// by half of the other's width: the tabs at x 220 span -520 to 960 and the menu at -740 spans -960
// to -520, so they meet without a gap.
constexpr float kMenuWidth = 440;
constexpr float kTabWidth = 1480;

// Makes the empty shell that a tab's builder then fills. The CanvasGroup has to be added here,
// before the builder runs, because BuildDownloadsTab looks it up on the tab. A tab starts both
// inactive and at alpha 0, so whatever shows it has to activate it and raise the alpha as well.
SceneObject* TabPanel(const char* name, SceneObject* area, const std::string& title)
{
    auto* tab = L::Stretched(name, area);
    tab->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    L::Label(tab, "Title", title, 56, {1200, 90}, {0, 430});
    // Hidden until its entry is selected.
    tab->SetActive(false);
    return tab;
}

// Fills the downloads tab with the total size, the delete-all button and a column for the videos,
// then hands each part to TabDownloads. The rows themselves are not made here, only the template
// they follow.
void BuildDownloadsTab(SceneObject* tab)
{
    auto* downloads = tab->AddComponent<TabDownloads>();
    downloads->canvasGroup = tab->GetComponent<engine::CanvasGroup>();
    auto* unselect = L::Stretched("UnSelectAll", tab);
    // Invisible at alpha 0 but still a raycast target, so a tap beside the rows reaches this
    // button. It is created before the other controls so that they lie above it and keep their own
    // taps.
    L::Fill(unselect, engine::Color(1, 1, 1, 0), true);
    downloads->buttonUnSelectAll = unselect->AddComponent<engine::Button>();
    downloads->sizeCachedLable = L::Label(tab, "SizeCached", "Mb: 0", 36, {400, 60}, {-500, 330});
    downloads->buttonDeleteAll = L::Button("DeleteAllButton", tab, "Delete all", {320, 80}, {520, 330}, L::Warning);
    auto* container = L::Node("Games", tab, {1300, 560}, {0, -60});
    downloads->gamesConteiner = container->GetTransform();
    // The videos one under another, from the top.
    auto* rows = container->AddComponent<engine::VerticalLayoutGroup>();
    // With control and expansion switched off, the group only positions the rows and each keeps
    // its own 1200 by 150. Three rows with two gaps take 490 of the container's 560 units; a
    // fourth would bring the column to 660.
    rows->SetSpacing(20);
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    rows->SetChildControlWidth(false);
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);

    // The item template: a row of the video's picture, its name and size, and the delete
    // control that a tap on the row fades in.
    auto* item = L::Node("GameDownload", container, {1200, 150}, {0, 0});
    auto* view = item->AddComponent<UIViewGameDownloads>();
    // The background takes raycasts so that the whole row answers to the button added next, not
    // just its labels, which ignore taps.
    auto* back = L::Fill(item, engine::Color(0.94f, 0.96f, 0.99f, 1), true);
    view->button = item->AddComponent<engine::Button>();
    view->button->SetTargetGraphic(back);
    // The picture's place shows before the picture arrives, and for a video it cannot find.
    auto* frame = L::Node("IconFrame", item, {130, 130}, {-520, 0});
    L::Fill(frame, engine::Color(0.80f, 0.87f, 0.97f, 1));
    auto* iconObj = L::Node("Icon", frame, {120, 120}, {0, 0});
    // Fully transparent at first, so the frame's colour shows through. At 120 inside a frame of
    // 130, the picture leaves a border of 5 units on each side.
    view->icon = L::Fill(iconObj, engine::Color(1, 1, 1, 0));
    view->title = L::Label(item, "Title", "", 40, {640, 60}, {-90, 26});
    view->title->SetAlignment(engine::TextAnchor::MiddleLeft);
    view->size = L::Label(item, "Size", "", 32, {640, 50}, {-90, -34}, engine::Color(0.36f, 0.41f, 0.52f, 1));
    view->size->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* panel = L::Node("DeletePanel", item, {220, 90}, {470, 0});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Alpha 0 only hides the panel; its button would still catch taps. Raycasts and interaction
    // are therefore off too, and all three have to be turned back on together when the delete
    // control is shown.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    view->deleteButtonPanel = group;
    view->buttonDelete = L::Button("DeleteButton", panel, "Delete", {220, 90}, {0, 0}, engine::Color(0.78f, 0.22f, 0.22f, 1));
    // Deactivated so that the template, whose title and size are empty, does not appear as a blank
    // row in the list it sits in.
    item->SetActive(false);
    downloads->gameBlueprint = view;
}

// Fills the settings tab and passes its switches, button and blocker to TabSettings, which is
// given no other way to them here.
void BuildSettingsTab(SceneObject* tab)
{
    auto* settings = tab->AddComponent<TabSettings>();
    settings->_bgMusicToggle = L::ToggleRow("BgMusicToggle", tab, "Background music", {0, 280});
    settings->_notificationsButton = L::Button("NotificationsButton", tab, "Notifications", {420, 80}, {-340, 160});
    auto* thematic = L::ToggleRow("ChristmasToggle", tab, "Seasonal look", {0, 40});
    settings->_christmasMode = thematic;
    // ToggleRow returns the switch, whose parent is the row that also holds the caption. Keeping
    // the row lets the caption and the switch be hidden together.
    settings->_christmasToggleParent = thematic->GetTransform()->Parent()->GetSceneObject();
    settings->_getPromotionalOffersViaEmaillToggle = L::ToggleRow("PromotionalOffersToggle", tab, "Offers by e-mail", {0, -80});
    // Created last so that it covers every control above. While active, its raycast image swallows
    // their taps and the white at 0.4 alpha dims them; it starts inactive, leaving the tab usable.
    auto* blocker = L::Stretched("TabBlocker", tab);
    L::Fill(blocker, engine::Color(1, 1, 1, 0.4f), true);
    blocker->SetActive(false);
    settings->_tabBlocker = blocker;
}

// Fills the help tab. The contact button gets no opener and is left to TabHelpCenter, while the
// two link buttons work by themselves through OpenURLPlatform.
void BuildHelpTab(SceneObject* tab)
{
    auto* help = tab->AddComponent<TabHelpCenter>();
    help->_buttonContactUs = L::Button("ContactUsButton", tab, "Write to us", {420, 90}, {0, 200});
    struct Link {
        const char* name;
        const char* caption;
        Url_ID id;
    } links[] = {{"PrivacyButton", "Privacy policy", Url_ID::privacy}, {"TermsButton", "Terms of use", Url_ID::terms}};
    float y = 60;
    for (const auto& link : links) {
        auto* button = L::Button(link.name, tab, link.caption, {420, 90}, {0, y}, engine::Color(0.38f, 0.42f, 0.52f, 1));
        // The opener must sit on the button's own object, because its Start finds the Button with
        // GetComponent and subscribes to the click there. The id and the gate flag are read at
        // click time, so setting them after AddComponent is early enough.
        auto* opener = button->GetSceneObject()->AddComponent<OpenURLPlatform>();
        opener->urlID = link.id;
        opener->showParentalGate = true;
        // The links stand at y 60 and -70: a step of 130 with buttons 90 high leaves 40 units
        // between them.
        y -= 130;
    }
}

// This tab is built in every mode; Build only hides the menu entry that leads to it.
void BuildDeveloperTab(SceneObject* tab)
{
    auto* developer = tab->AddComponent<TabDeveloperMode>();
    developer->_developerModeToggle = L::ToggleRow("DeveloperModeToggle", tab, "Development mode", {0, 250});
    developer->_fakeGameToggle = L::ToggleRow("FakeGameToggle", tab, "Placeholder game", {0, 130});
}

void BuildShelfTab(SceneObject* tab) { PelloMi::MoreApps::ShelfLayout::BuildParentsView(tab); }

// Asks the project-wide container, since the scene's own context has not run yet when Build calls
// this. If no settings are bound, the answer is false and the developer entry stays hidden.
bool DevelopmentMode()
{
    auto settings = engine::di::ProjectContext::Get().GetContainer().TryResolve<AppSettings>();
    return settings && settings->DevelopmentMode();
}

} // namespace

// Creates the whole scene in one pass, and the order matters: tabs before their menu buttons, the
// account tab before whatever refers to it, pop-ups after the layers they cover, and the context's
// Run at the end.
void ForParentsScene::Build(engine::Scene&)
{
    L::CameraAndEvents(engine::Color(0.93f, 0.95f, 0.99f));

    auto* contextObj = SceneObject::Create("SceneContext");
    auto* context = contextObj->AddComponent<engine::di::SceneContext>();
    auto* installer = contextObj->AddComponent<Analytics::ParentalMenuInstaller>();
    context->AddInstaller(installer);

    SceneObject::Create("ParentalMenuController")->AddComponent<ParentalMenuController>();

    auto* canvasObj = SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    // A match of 1 scales by height alone: a screen 2160 pixels tall gets a scale of 2 whatever
    // its width, so the 1080 units of the menu and tabs fill the height exactly.
    scaler->SetMatchWidthOrHeight(1);
    canvasObj->AddComponent<engine::GraphicRaycaster>();

    // The tabs' area on the right.
    auto* area = L::Node("Tabs", canvasObj, {kTabWidth, 1080}, {kMenuWidth / 2, 0});
    L::Fill(area, L::Panel);
    // One row describes a menu entry and its tab together, so the two cannot get out of step. Rows
    // run from the top of the menu down; Account has to stay before Help, because the loop gives
    // the help button to an account tab it has already built.
    struct Entry {
        const char* entry;
        const char* tab;
        const char* caption;
        void (*build)(SceneObject*);
    } entries[] = {
        {"SideMenuAccount", "TabAccount", "Account", &AccountTabLayout::Build},
        {"SideMenuProfiles", "TabProfiles", "Profiles", &ProfilesTabLayout::Build},
        {"SideMenuDownloads", "TabDownloads", "Downloads", &BuildDownloadsTab},
        {"SideMenuSettings", "TabSettings", "Settings", &BuildSettingsTab},
        {"SideMenuHelp", "TabHelp", "Help", &BuildHelpTab},
        {"SideMenuShelf", "TabShelf", "Our apps", &BuildShelfTab},
        {"SideMenuDeveloper", "TabDeveloper", "Developer", &BuildDeveloperTab},
    };

    // The side menu on the left.
    auto* menuObj = L::Node("SideMenu", canvasObj, {kMenuWidth, 1080}, {-kTabWidth / 2, 0});
    L::Fill(menuObj, engine::Color(0.2f, 0.36f, 0.62f, 1));
    // Seven entries at steps of 120 run from y 380 to -340, and the last one ends at -390. The
    // exit button at -450 begins at -400, so an eighth entry, at -460, would land on it.
    float y = 380;
    SceneObject* developerEntry = nullptr;
    TabAccount* account = nullptr;
    for (const auto& e : entries) {
        auto* tab = TabPanel(e.tab, area, e.caption);
        if (e.build) e.build(tab);
        // Looked up after the tab's builder has run and kept from the first tab that has the
        // component; later tabs leave it alone.
        if (!account) account = tab->GetComponent<TabAccount>();
        // The empty caption keeps Button from adding its own label. The entry's label is made
        // separately below, in a larger size, so that UISideMenuItem can hold on to it.
        auto* button = L::Button(e.entry, menuObj, "", {380, 100}, {0, y}, engine::Color(0.28f, 0.44f, 0.7f, 1));
        // Giving up on the account's devices leads to the help tab.
        if (std::string(e.entry) == "SideMenuHelp" && account) account->_toAboutUsButton = button;
        auto* caption = L::Label(button->GetSceneObject(), "Title", e.caption, 38, {360, 100}, {0, 0}, engine::Color::White());
        auto* item = button->GetSceneObject()->AddComponent<UISideMenuItem>();
        item->tab = tab;
        item->_title = caption;
        if (std::string(e.entry) == "SideMenuDeveloper") developerEntry = button->GetSceneObject();
        y -= 120;
    }
    // The developer switches are for the app's developers only.
    if (developerEntry && !DevelopmentMode()) developerEntry->SetActive(false);
    auto* exit = L::Button("ButtonExitApp", menuObj, "Back to games", {380, 100}, {0, -450}, engine::Color(0.72f, 0.32f, 0.04f, 1));

    // The pop-ups above the tabs: the devices pop-up of a sign-in on the account tab.
    auto* screensObj = L::Stretched("ScreenManager", canvasObj);
    auto* devices = Login::LoginSceneBuilder::BuildDevicesPopUp(screensObj);
    // Both the account tab and its sign-in page are checked, since the pop-up can only be handed
    // over when the page exists.
    if (account)
        if (auto* signIn = account->_loginRegisterTab.Get()) signIn->_devicesPopUp = devices;
    installer->_screenManager = screensObj->AddComponent<ScreenMgr::ScreenManager>();

    // Added only now, when every entry with its UISideMenuItem already stands under the menu
    // object.
    auto* menu = menuObj->AddComponent<UISideMenuController>();
    menu->defaultTabIndex = DefaultTab;
    menu->buttonExitApp = exit;

    // Has to stay last: the installer received its screen manager just above, and the components
    // that take services through Inject have all been created by now.
    context->Run();
}

// The scene is registered only if its name is still free, so a repeated call keeps the first
// registration. The component list has no such check and is passed on at every call.
void ForParentsScene::Register(engine::Registry& registry)
{
    if (!registry.HasScene(Name)) registry.RegisterScene(Name, &ForParentsScene::Build);
    VELMORA_REGISTER_COMPONENTS(registry, ParentalMenuController, UISideMenuController, UISideMenuItem, OpenURLPlatform,
        TabDownloads, UIViewGameDownloads, TabSettings, TabHelpCenter, TabDeveloperMode, TabAccount, TabAccountMain,
        TabAccountLoginRegister, TabAccountChangeEmail, TabAccountChangeEmailConfirm, TabAccountChangePassword,
        TabAccountDelete, TabAccountResetPasswordEmail, TabAccountResetPasswordCode, TabAccountResetPasswordPassword,
        TabProfiles, TabProfilesMain, TabProfilesCreate, TabProfilesEdit, TabProfilesSelectAvatar, UIViewAvatar,
        UIViewUser, UIViewProgressTopic, UIListProfiles, DropDownProfileController);
}

} // namespace Velmora::Parents
