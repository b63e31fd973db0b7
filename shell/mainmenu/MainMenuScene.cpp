/*
 * Builds the main menu's object tree in code and then runs its dependency context. Small helpers
 * each create one kind of rect, text or shape, and the template builders combine them into a pack
 * tile, a game tile and the two kinds of row. Build sets up the camera, event system, context
 * object and canvas, then the scrolling list, the switched-off templates and the header, storing
 * pointers to the parts in the view components. Those views are handed to the installer, and the
 * context runs last, once the tree is complete. Sizes are in units of a 1920 by 1080 canvas.
 */
#include "shell/mainmenu/MainMenuScene.h"

#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/ThematicChoiceCanvas.h"
#include "shell/catalogue/ThemeComponents.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/mainmenu/GameView.h"
#include "shell/mainmenu/GamesGroupItem.h"
#include "shell/mainmenu/GamesGroupView.h"
#include "shell/mainmenu/GroupView.h"
#include "shell/mainmenu/GroupsView.h"
#include "shell/mainmenu/Header.h"
#include "shell/mainmenu/MainMenuInstaller.h"
#include "shell/mainmenu/MainScreen.h"
#include "shell/mainmenu/PackView.h"
#include "shell/mainmenu/PacksGroupView.h"
#include "shell/mainmenu/ScrollPoolEvents.h"
#include "shell/scenes/PackedArt.h"
#include "shell/scenes/SceneBuild.h"

#include "apptoolkit/more_apps/ShelfLayout.h"

#include "engine/assets/DataAssets.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Velmora::Navigation::MainMenu {

namespace {

engine::RectTransform* MenuRect(const std::string& name, engine::Transform* parent)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    // The cast holds because CreateWith was asked for a RectTransform as the object's transform.
    return static_cast<engine::RectTransform*>(obj->GetTransform());
}

// A rect anchored at the parent's top, across its width.
engine::RectTransform* MenuBand(const std::string& name, engine::Transform* parent, float top, float height)
{
    auto* rect = MenuRect(name, parent);
    // Both anchors lie on the parent's top edge and the pivot is the band's own top, so top counts
    // downwards and a width of 0 means the parent's full width. With top 60 and height 270 the
    // band covers 60 to 330 below the parent's top.
    rect->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, height});
    return rect;
}

// Both anchors are the same point, so the box keeps its size whatever the parent's size, and
// position runs from that point to the box's centre. Anchor {1, 1}, position {-60, -30} and size
// {100, 44} give a box from 110 to 10 left of the right edge and from 8 to 52 below the top.
engine::RectTransform* MenuBox(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size)
{
    auto* rect = MenuRect(name, parent);
    rect->SetAll(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

engine::Text* MenuText(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, int fontSize, engine::Color color)
{
    auto* text = MenuBox(name, parent, anchor, position, size)->GetSceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text takes no hits, so a press on a label reaches the button it is drawn on.
    text->SetRaycastTarget(false);
    return text;
}

// Shapes ignore presses unless hit is true; it is passed for surfaces that must catch a press or a
// drag, such as a button's face or a scroll viewport.
engine::RectangleShape* MenuShape(engine::SceneObject* obj, engine::Color color, bool hit = false)
{
    auto* shape = obj->AddComponent<engine::RectangleShape>();
    shape->SetColor(color);
    shape->SetRaycastTarget(hit);
    return shape;
}

const engine::Color TileInk(0.13f, 0.18f, 0.32f, 1);

// The mark of a new pack or game: the word on a red label in the tile's top left corner.
engine::SceneObject* NewBadge(engine::Transform* tile, engine::Vector2 position, float height)
{
    // The position is the label's centre, and its width follows its height. A height of 30 gives
    // 78 by 30 with letters of size 21, so at {52, -30} it starts 13 from the tile's left edge and
    // 15 below its top.
    auto* badge = MenuBox("New", tile, {0, 1}, position, {height * 2.6f, height});
    MenuShape(badge->GetSceneObject(), engine::Color(0.8f, 0.18f, 0.16f, 1));
    MenuText("Label", badge, {0.5f, 0.5f}, {0, 0}, {height * 2.6f, height}, int(height * 0.7f), engine::Color(1, 1, 1, 1))
        ->SetText(MainMenuScene::NewMarkText);
    return badge->GetSceneObject();
}

// A row: its own canvas (switched off while off screen), its height for the list's layout and
// its title.
engine::SceneObject* MenuRow(const char* name, engine::Transform* parent, float height, GroupView*& group)
{
    // Each row is made at top 0; the list's vertical layout moves it to its place. The GroupView
    // goes back to the caller through the reference parameter.
    auto* rect = MenuBand(name, parent, 0, height);
    auto* obj = rect->GetSceneObject();
    obj->AddComponent<engine::Canvas>();
    // A canvas of its own hit-tests its own tiles.
    obj->AddComponent<engine::GraphicRaycaster>();
    obj->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
    group = obj->AddComponent<GroupView>();
    // The icon spans 50 to 90 from the left and the title below starts at 100 (420 less half of
    // 640). Both end above 60, where the row builders start their scroll areas.
    auto* icon = MenuBox("TitleIcon", rect, {0, 1}, {70, -28}, {40, 40})->GetSceneObject()->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    group->_icon = icon;
    auto* title = MenuText("Title", rect, {0, 1}, {420, -28}, {640, 50}, 34, engine::Color(0.15f, 0.2f, 0.35f, 1));
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    group->_title = title;
    return obj;
}

// Fills in a scroll rect the caller has already added, so that a plain ScrollRect and a
// RecycledScrollList can share the same viewport and content setup.
engine::ScrollRect* MenuHorizontalScroll(engine::SceneObject* owner, engine::RectTransform* area,
                                         engine::ScrollRect* scroll)
{
    auto* viewport = MenuRect("Viewport", area);
    viewport->Stretch();
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    // The shape is fully transparent but takes hits, so a drag that starts in a gap between tiles
    // still lands on the scroll area.
    MenuShape(viewport->GetSceneObject(), engine::Color(1, 1, 1, 0), true);
    auto* content = MenuRect("Content", viewport);
    // The content is as high as the viewport and pinned to its left edge, with the pivot on that
    // edge, so it grows only to the right. Its width starts at 0 and has to be set by whatever
    // lays out the tiles.
    content->SetAll({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    (void)owner;
    return scroll;
}

PackView* BuildPackTemplate(engine::Transform* parent)
{
    const engine::Vector2 size{420, 250};
    auto* rect = MenuBox("PackView", parent, {0, 0.5f}, {0, 0}, size);
    auto* obj = rect->GetSceneObject();
    obj->AddComponent<engine::LayoutElement>()->SetPreferredWidth(size.x);
    auto* background = obj->AddComponent<engine::Image>();
    auto* button = obj->AddComponent<engine::Button>();
    auto* pack = obj->AddComponent<PackView>();
    // The view gets its parts by pointer. PackView checks each one before use, so a part left
    // unset here is skipped without an error.
    pack->_backgroundImage = background;
    pack->_button = button;
    // The pack pictures' gradients fade to a pale bottom, where the title stands: dark letters.
    pack->_titleText = MenuText("Title", rect, {0.5f, 0}, {0, 40}, {400, 50}, 30, TileInk);
    auto* tab = MenuBox("ProgressTab", rect, {1, 1}, {-60, -30}, {100, 44});
    MenuShape(tab->GetSceneObject(), engine::Color(0.1f, 0.15f, 0.3f, 0.8f));
    // PackView::Show switches this tab by IsShowProgress and the "New" label by IsNew, so neither
    // needs a starting state here.
    pack->_progresTab = tab->GetSceneObject();
    pack->_gamesCompletedText = MenuText("Completed", tab, {0.5f, 0.5f}, {0, 0}, {100, 44}, 26, engine::Color(1, 1, 1, 1));
    pack->_isNewSceneObject = NewBadge(rect, {52, -30}, 30);
    // The veil is added after the title, tab and label so that it covers them all. Its zero alpha
    // and its letting presses through are set in PackView::Awake, not here.
    auto* fade = MenuRect("LoadingFade", rect);
    fade->Stretch();
    pack->_loadingFade = fade->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    MenuShape(fade->GetSceneObject(), engine::Color(0, 0, 0, 0.5f));
    auto* ring = MenuBox("Progress", fade, {0.5f, 0.5f}, {0, 0}, {120, 120})->GetSceneObject()->AddComponent<engine::ArcShape>();
    // The ring starts empty; PackView::SetLoadingProgress sets its arc and redraws it.
    ring->SetArcLength(0);
    ring->SetThickness(12);
    ring->SetRaycastTarget(false);
    pack->_loadingProgress = ring;
    return pack;
}

PacksGroupView* BuildPacksRowTemplate(engine::Transform* parent)
{
    GroupView* group = nullptr;
    auto* row = MenuRow("PacksGroupView", parent, MainMenuScene::PacksRowHeight, group);
    // The area starts under the title and leaves 10 units free at the row's foot: 340 - 60 - 270.
    // Its height of 270 holds a tile of 250.
    auto* area = MenuBand("Packs", row->GetTransform(), 60, MainMenuScene::PacksRowHeight - 70);
    auto* scroll = MenuHorizontalScroll(row, area, area->GetSceneObject()->AddComponent<engine::ScrollRect>());
    auto* content = scroll->Content();
    auto* layout = content->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    layout->SetPadding({40, 40, 0, 0});
    // With control and forced expansion off, tiles keep the 420 by 250 of their template instead
    // of being stretched to fill the row.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    // The content takes the width its tiles need, which is what gives the row something to scroll.
    // Three packs need 40 + 3 * 420 + 2 * 30 + 40 = 1400.
    content->GetSceneObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* view = row->AddComponent<PacksGroupView>();
    view->_scrollRect = scroll;
    view->_viewsContainer = content;
    // The tile template sits beside the list, switched off; the row copies it.
    auto* blueprint = BuildPackTemplate(row->GetTransform());
    // A copy of a switched-off object starts switched off too; PackView::Show is what turns a tile
    // on after filling it.
    blueprint->GetSceneObject()->SetActive(false);
    view->_packViewBlueprint = blueprint;
    return view;
}

GameView* BuildGameTileTemplate(engine::Transform* parent)
{
    const float s = MainMenuScene::TileSize;
    auto* rect = MenuBox("GameView", parent, {0, 0.5f}, {0, 0}, {s, s});
    auto* obj = rect->GetSceneObject();
    // The white face takes the hits for the whole tile, since the icon, badges and rings drawn
    // over it have theirs turned off.
    MenuShape(obj, engine::Color(1, 1, 1, 1), true);
    auto* button = obj->AddComponent<engine::Button>();
    auto* view = obj->AddComponent<GameView>();
    view->_button = button;
    auto* icon = MenuBox("Icon", rect, {0.5f, 0.5f}, {0, 0}, {s - 24, s - 24})->GetSceneObject()->AddComponent<engine::RawImage>();
    // Alpha 0 keeps the picture unseen until its colour is changed, so an icon that has not
    // arrived yet shows the white face. The category badge starts the same way.
    icon->SetColor(engine::Color(1, 1, 1, 0));
    icon->SetRaycastTarget(false);
    view->_icon = icon;
    auto* badge = MenuBox("Category", rect, {1, 1}, {-30, -30}, {48, 48})->GetSceneObject()->AddComponent<engine::Image>();
    badge->SetRaycastTarget(false);
    badge->SetColor(engine::Color(1, 1, 1, 0));
    view->_categoryIcon = badge;
    auto* fresh = NewBadge(rect, {46, -24}, 26);
    // The "New" label, the tick and the offline notice all start switched off, so a fresh tile
    // claims nothing about its game until it is told to.
    fresh->SetActive(false);
    view->_newIcon = fresh;
    // A played game wears a tick in its lower corner.
    auto* passed = MenuBox("Passed", rect, {0, 0}, {36, 36}, {52, 52});
    auto* tick = passed->GetSceneObject()->AddComponent<engine::Image>();
    tick->SetSprite(PackedArt::Sprite(MainMenuScene::PassedPicture));
    tick->SetPreserveAspect(true);
    tick->SetRaycastTarget(false);
    passed->GetSceneObject()->SetActive(false);
    view->_passedIcon = passed->GetSceneObject();
    // The panel comes after the icon and badges and so dims them; the offline notice comes later
    // still and stays readable over it.
    auto* panel = MenuRect("LoadingPanel", rect);
    panel->Stretch();
    auto* group = panel->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    // Hidden by alpha rather than switched off, so the panel can be faded. At alpha 0 it must not
    // block raycasts, or it would swallow the tile's presses unseen.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    MenuShape(panel->GetSceneObject(), engine::Color(0, 0, 0, 0.45f));
    view->_loadingPanel = group;
    auto* ring = MenuBox("Progress", panel, {0.5f, 0.5f}, {0, 0}, {s * 0.5f, s * 0.5f})
                     ->GetSceneObject()
                     ->AddComponent<engine::ArcShape>();
    ring->SetArcLength(0);
    ring->SetThickness(14);
    ring->SetColor(engine::Color(1, 1, 1, 1));
    ring->SetRaycastTarget(false);
    view->_loadingProgress = ring;
    // Said over the lower half of the tile when its game's server could not be reached.
    auto* notice = MenuBox("OfflineNotice", rect, {0.5f, 0.3f}, {0, 0}, {s * 0.94f, s * 0.42f});
    MenuShape(notice->GetSceneObject(), engine::Color(0.13f, 0.17f, 0.3f, 0.9f));
    auto* words = MenuBox("Text", notice, {0.5f, 0.5f}, {0, 0}, {s * 0.86f, s * 0.36f})->GetSceneObject()->AddComponent<engine::Text>();
    words->SetText(UIGameItem::NoConnectionText);
    words->SetFontSize(int(s * 0.12f));
    // The words shrink to fit the notice, from 28 (240 * 0.12, cut to a whole number) down to 12
    // at the least.
    words->SetResizeTextForBestFit(true);
    words->SetResizeTextMinSize(12);
    words->SetResizeTextMaxSize(int(s * 0.12f));
    words->SetAlignment(engine::TextAnchor::MiddleCenter);
    words->SetColor(engine::Color(1, 1, 1, 1));
    words->SetRaycastTarget(false);
    notice->GetSceneObject()->SetActive(false);
    view->_offlineNotice = notice->GetSceneObject();
    // These two sit on the tile's root, next to GameView, so each cell copied from the template
    // carries them.
    obj->AddComponent<ScrollPoolEvents>();
    obj->AddComponent<GamesGroupItem>();
    return view;
}

GamesGroupView* BuildGamesRowTemplate(engine::Transform* parent)
{
    GroupView* group = nullptr;
    auto* row = MenuRow("GamesGroupView", parent, MainMenuScene::GamesRowHeight, group);
    auto* area = MenuBand("Games", row->GetTransform(), 60, MainMenuScene::GamesRowHeight - 65);
    // The recycling list is itself the scroll rect, so it is passed on to get its viewport and
    // content. Unlike the pack row, the content gets no layout group or size fitter: cell size,
    // spacing and padding are given to the list.
    auto* list = area->GetSceneObject()->AddComponent<engine::RecycledScrollList>();
    MenuHorizontalScroll(row, area, list);
    list->SetCellSize({MainMenuScene::TileSize, MainMenuScene::TileSize});
    list->SetSpacing(30);
    list->SetPadding(40, 40);
    // The cell template must be complete before the list receives it. It is built beside the
    // scroll area, not in the content, so it is not one of the list's cells.
    list->SetExtraCells(1);
    auto* cell = BuildGameTileTemplate(row->GetTransform());
    cell->GetSceneObject()->SetActive(false);
    list->SetCellTemplate(cell->GetSceneObject());
    auto* view = row->AddComponent<GamesGroupView>();
    view->_scrollRect = list;
    view->_viewsContainer = list->Content();
    return view;
}

} // namespace

void MainMenuScene::AddEventSystem()
{
    // An event system that is already there is kept, so calling this again adds no second one.
    if (engine::EventSystem::Current()) return;
    auto* obj = engine::SceneObject::Create("EventSystem");
    obj->AddComponent<engine::EventSystem>();
    obj->AddComponent<engine::StandaloneInputModule>();
}

engine::SceneObject* MainMenuScene::AddCanvas(const char* name)
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes are given for 1920 by 1080 and scaled to the real screen: at 960 by 540 a tile of 240
    // takes 120 pixels.
    scaler->SetReferenceResolution({1920, 1080});
    root->AddComponent<engine::GraphicRaycaster>();
    return root;
}

void MainMenuScene::Build(engine::Scene&)
{
    SceneBuild::MainCamera(engine::Color(0.89f, 0.96f, 1.0f));
    AddEventSystem();
    auto* contextObject = engine::SceneObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<engine::di::SceneContext>();
    auto* installer = contextObject->AddComponent<MainMenuInstaller>();
    // The theme's menu melody, from the first visit on (a game's end only resumes it).
    contextObject->AddComponent<BackgrounMusicChristmas>();

    auto* root = AddCanvas("MainMenuCanvas");
    auto* screenRect = MenuRect("MainScreen", root->GetTransform());
    screenRect->Stretch();
    auto* screen = screenRect->GetSceneObject()->AddComponent<MainScreenView>();
    screenRect->GetSceneObject()->AddComponent<MainScreenInstaller>();
    // The same colour as the camera's above, so the screen's background and the camera's match.
    MenuShape(screenRect->GetSceneObject(), engine::Color(0.89f, 0.96f, 1.0f, 1));

    // The list of rows, under the header and right of the column the shelf button slides up in,
    // so the button never covers a tile.
    constexpr float shelfColumn = PelloMi::MoreApps::ShelfLayout::ButtonMargin + PelloMi::MoreApps::ShelfLayout::ButtonSide;
    auto* listRect = MenuRect("Groups", screenRect);
    // The negative size trims the list and the shifted centre moves the whole gap to one side. For
    // the header's 120, the height shrinks by 60 at each end and the centre drops by 60, which
    // leaves 120 free at the top and 0 at the bottom; the shelf column is kept free on the left in
    // the same way.
    listRect->SetAll({0, 0}, {1, 1}, {0.5f, 0.5f}, {shelfColumn / 2, -HeaderHeight / 2}, {-shelfColumn, -HeaderHeight});
    auto* scroll = listRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
    auto* viewport = MenuRect("Viewport", listRect);
    viewport->Stretch();
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    // Transparent but hit by drags, so the list also scrolls from places where no row takes the
    // press.
    MenuShape(viewport->GetSceneObject(), engine::Color(1, 1, 1, 0), true);
    auto* content = MenuRect("Content", viewport);
    // Pinned to the viewport's top with the pivot there, so the content grows downwards as rows
    // are added.
    content->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* layout = content->GetSceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(0);
    layout->SetChildControlWidth(true);
    // The layout sets each row's height from the preferred height MenuRow gave it; without this
    // element the row's height would not reach the layout. One pack row and two game rows make 340
    // + 2 * 320 = 980, which is 20 more than the 960 left under the header at 1080.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    content->GetSceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    auto* groups = listRect->GetSceneObject()->AddComponent<GroupsView>();
    groups->_scrollRect = scroll;
    groups->_groupsContainer = content;

    // Row templates, switched off beside the list.
    auto* templates = MenuRect("Templates", screenRect);
    templates->Stretch();
    auto* packsRow = BuildPacksRowTemplate(templates);
    auto* gamesRow = BuildGamesRowTemplate(templates);
    // Only the parent is switched off. The two row templates keep their own active state, so a
    // copy placed under the list is on at once, unlike a copy of the tile templates.
    templates->GetSceneObject()->SetActive(false);
    groups->_packsGroupViewBlueprint = packsRow;
    groups->_gamesGroupViewBlueprint = gamesRow;

    // Made after the list and templates, so the header is drawn over them.
    auto* headerRect = MenuBand("Header", screenRect, 0, HeaderHeight);
    MenuShape(headerRect->GetSceneObject(), engine::Color(0.36f, 0.62f, 0.93f, 1));
    auto* header = headerRect->GetSceneObject()->AddComponent<HeaderView>();
    // The button ends 30 short of the header's right edge: 170 less half of 280.
    auto* parents = MenuBox("ForParentsButton", headerRect, {1, 0.5f}, {-170, 0}, {280, 84});
    MenuShape(parents->GetSceneObject(), engine::Color(1, 1, 1, 1), true);
    header->_forParentsButton = parents->GetSceneObject()->AddComponent<engine::Button>();
    MenuText("Label", parents, {0.5f, 0.5f}, {0, 0}, {280, 84}, 30, engine::Color(0.2f, 0.35f, 0.6f, 1))
        ->SetText("For parents");
    // Whether a parent is signed in: a tick, or a lock on the parents' area.
    auto* signedIn = MenuBox("SignedIn", headerRect, {0, 0.5f}, {80, 0}, {84, 84});
    auto* inPicture = signedIn->GetSceneObject()->AddComponent<engine::Image>();
    inPicture->SetSprite(PackedArt::Sprite(SignedInPicture));
    inPicture->SetRaycastTarget(false);
    // The two pictures share one place and both start on, so they depend on the header view
    // showing just one of its two lists.
    auto* signedOut = MenuBox("SignedOut", headerRect, {0, 0.5f}, {80, 0}, {84, 84});
    auto* outPicture = signedOut->GetSceneObject()->AddComponent<engine::Image>();
    outPicture->SetSprite(PackedArt::Sprite(SignedOutPicture));
    outPicture->SetRaycastTarget(false);
    header->_loggedInObjects.emplace_back(signedIn->GetSceneObject());
    header->_loggedOutObjects.emplace_back(signedOut->GetSceneObject());

    // The shelf of the maker's other apps, over the rows at the bottom left.
    PelloMi::MoreApps::ShelfLayout::BuildShelfButton(screenRect->GetSceneObject());

    installer->_mainScreenView = screen;
    installer->_groupsView = groups;
    installer->_headerView = header;
    // Asked of the project's container, because the scene's own context has not run yet.
    installer->_mainScreenSetup = engine::di::ProjectContext::Get().GetContainer().TryResolve<MainMenuViewData>();
    context->AddInstaller(installer);
    ThematicChoiceCanvas::Build();
    // Must stay last: the installer's fields are filled and the installer is added above, and
    // anything set after this point would miss the run.
    context->Run();
}

void MainMenuScene::Register(engine::Registry& registry)
{
    // The check keeps a repeated call from registering the scene's name twice; the component list
    // below is passed on at each call.
    if (!registry.HasScene(Name)) registry.RegisterScene(Name, &MainMenuScene::Build);
    VELMORA_REGISTER_COMPONENTS(registry, MainMenuInstaller, MainScreenInstaller, MainScreenView, HeaderView,
        GroupsView, GroupView, GamesGroupView, GamesGroupItem, ScrollPoolEvents, PacksGroupView, PackView, GameView);
}

} // namespace Velmora::Navigation::MainMenu
