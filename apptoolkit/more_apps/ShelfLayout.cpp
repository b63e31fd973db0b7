/*
 * Builds the shelf's screens in code: the shelf scene with its two designs, the shelf button for
 * another canvas, and the view for a parents' page. Small helpers place rectangles and labels,
 * TileParts puts a ShelfItem and its widgets on a tile, and the builders combine these into
 * templates, banners, scroll views and grids. The finished objects are then handed to the scene,
 * controller and view components through their fields. Templates and banners are left switched
 * off, because they have no app to show yet. RegisterShelfTypes makes the component types, the
 * settings asset and the scene known to the registry.
 */
#include "apptoolkit/more_apps/ShelfLayout.h"

#include "apptoolkit/mmp/MeasurementComponents.h"
#include "apptoolkit/more_apps/ComponentShelfClickObserver.h"
#include "apptoolkit/more_apps/ShelfConfig.h"
#include "apptoolkit/more_apps/ShelfCanvasController.h"
#include "apptoolkit/more_apps/ShelfForParents.h"
#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/more_apps/ShelfScene.h"
#include "apptoolkit/more_apps/ShelfSceneController.h"
#include "apptoolkit/uikit/UiNodes.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace PelloMi::MoreApps {

namespace {

using engine::SceneObject;
using engine::Vector2;
using UiNodes::Caption;
using UiNodes::Fill;
using UiNodes::Node;
using UiNodes::RectOf;

// Fills the design canvases and is also the camera's clear colour, so both have to change together
// to stay alike.
constexpr engine::Color kBackground{0.86f, 0.93f, 1.0f, 1.0f};
constexpr engine::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kPicture{0.9f, 0.92f, 0.96f, 1.0f};
constexpr engine::Color kInk{0.16f, 0.22f, 0.36f, 1.0f};
constexpr engine::Color kButton{0.1f, 0.47f, 0.24f, 1.0f};
constexpr engine::Color kFeatured{0.75f, 0.2f, 0.2f, 1.0f};

SceneObject* Placed(const char* name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                    Vector2 position, Vector2 size)
{
    auto* obj = Node(name, parent, size, position);
    // Sets the anchors and pivot along with the position and size. On an axis where the anchors
    // differ, the size is added to the anchored span: -32 across a parent 1038 wide gives 1006.
    RectOf(obj)->SetAll(anchorMin, anchorMax, pivot, position, size);
    return obj;
}

engine::Text* Label(const char* name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
                    int fontSize, engine::TextAnchor alignment)
{
    // The pivot is the top left corner, so the position names that corner and a negative y goes
    // down from the anchor.
    auto* text = Caption(Placed(name, parent, anchorMin, anchorMax, {0, 1}, position, size), "", fontSize, kInk);
    text->SetAlignment(alignment);
    return text;
}

// The parts every tile has: picture, title, description and the button with its label.
ShelfItem* TileParts(SceneObject* tile, SceneObject* picture, const char* buttonName, Vector2 buttonSize, int textSize,
                     float textLeft, float textTop)
{
    auto* item = tile->AddComponent<ShelfItem>();
    item->icon = Fill(picture, engine::Color::White());
    item->icon->SetPreserveAspect(true);
    // The width is what remains right of textLeft, less a margin of 24. With text size 34 on a 507
    // wide tile, textLeft is 234 and the title gets 507 - 258 = 249.
    item->title = Label("Title", tile, {0, 1}, {1, 1}, {textLeft, textTop}, {-textLeft - 24, float(textSize) * 1.6f},
                        textSize, engine::TextAnchor::MiddleLeft);
    // Starts 1.7 text sizes below the title's top, just clear of the title's 1.6 high box; for
    // size 34 that is 57.8 against 54.4.
    item->description = Label("Description", tile, {0, 1}, {1, 1}, {textLeft, textTop - float(textSize) * 1.7f},
                              {-textLeft - 24, float(textSize) * 1.6f}, textSize * 2 / 3, engine::TextAnchor::UpperLeft);
    // A longer description is set smaller until it fits its two lines' box, never cut.
    item->description->SetResizeTextForBestFit(true);
    // Whole-number arithmetic, multiplied before it is divided: size 34 gives at most 22 and at
    // least 13. A bracketed 2 / 3 would come out as 0.
    item->description->SetResizeTextMaxSize(textSize * 2 / 3);
    item->description->SetResizeTextMinSize(textSize * 2 / 5);
    // Anchor and pivot are both the bottom right corner, so the button keeps 20 from the right and
    // bottom edges whatever the tile's size.
    auto* button = Placed(buttonName, tile, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, buttonSize);
    Fill(button, kButton, true);
    button->AddComponent<engine::Button>();
    // ShelfItem::ButtonLabel looks this child up by the name "Text"; the two have to agree.
    auto* label = Node("Text", button, {0, 0}, {0, 0});
    RectOf(label)->Stretch();
    // The letters follow the button's height, rounded down: a 64 high button gets size 28, an 84
    // high one 37.
    Caption(label, "", int(buttonSize.y * 0.45f), engine::Color::White());
    item->getNowButton = button;
    item->usedFontForAll = engine::Font::Default();
    item->usedFontForThai = engine::Font::Default();
    item->clickSound = engine::AudioResources::Load("click");
    return item;
}

// A tile template: the icon on the left, the texts beside it, the button at the bottom right;
// its size comes from the grid's cells.
ShelfItem* TileTemplate(const char* name, SceneObject* parent, int textSize, Vector2 buttonSize)
{
    auto* tile = Placed(name, parent, {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {507, 210});
    Fill(tile, kCard);
    // The icon's box is six text sizes wide and 28 shorter than the tile. For size 34 it runs from
    // 14 to 218, which leaves 16 before the texts at 234; the picture keeps its proportions inside
    // it.
    auto* icon = Placed("Icon", tile, {0, 0}, {0, 1}, {0, 0.5f}, {14, 0}, {float(textSize) * 6, -28});
    auto* item = TileParts(tile, icon, ShelfLayout::TileButtonName, buttonSize, textSize, float(textSize) * 6 + 30, -14);
    // Only a pattern to copy from; whoever makes a copy has to switch that copy on.
    tile->SetActive(false);
    return item;
}

// A big banner: the banner picture over the top, the "Featured" label, texts and the button.
SceneObject* BigBanner(const char* name, SceneObject* parent, Vector2 size, float pictureHeight)
{
    auto* banner = Node(name, parent, size, {0, 0});
    // In a BannerColumn the heights come from the layout, so the banner has to state its own here;
    // the width is taken from its rectangle.
    banner->AddComponent<engine::LayoutElement>()->SetPreferredHeight(size.y);
    Fill(banner, kCard);
    auto* picture = Placed("Banner", banner, {0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-32, pictureHeight});
    Fill(picture, kPicture);
    // The texts start below the picture: with a height of 330 it ends 346 under the banner's top,
    // and the title begins at 358.
    auto* item = TileParts(banner, picture, ShelfLayout::BigBannerButtonName, {260, 84}, 40, 30, -pictureHeight - 28);
    item->pictureFillsFrame = true;
    // Added after the picture and over its top left corner, so that it is drawn above the picture.
    auto* featured = Placed("Featured", banner, {0, 1}, {0, 1}, {0, 1}, {30, -30}, {220, 56});
    Fill(featured, kFeatured);
    item->featuredText = Label("Text", featured, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 30, engine::TextAnchor::MiddleCenter);
    item->featuredText->SetColor(engine::Color::White());
    banner->SetActive(false);
    return banner;
}

SceneObject* DesignCanvas(const char* name, Vector2 reference, float match)
{
    auto* root = SceneObject::CreateWith<engine::RectTransform>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(reference);
    scaler->SetMatchWidthOrHeight(match);
    root->AddComponent<engine::GraphicRaycaster>();
    Fill(root, kBackground);
    return root;
}

// A vertical scroll view filling `area`; returns its content.
SceneObject* ScrollContent(SceneObject* area)
{
    auto* scroll = area->AddComponent<engine::ScrollRect>();
    auto* viewport = Node("Viewport", area, {0, 0}, {0, 0});
    RectOf(viewport)->Stretch();
    viewport->AddComponent<engine::RectMask2D>();
    // Fully transparent, but there to take touches, so a drag that begins in a gap between tiles
    // still reaches the scroll view.
    Fill(viewport, engine::Color(1, 1, 1, 0), true);
    // Hung from the viewport's top edge with no height of its own. The fitter gives it the height
    // its layout group asks for, so callers must add a column or a grid to the returned object.
    auto* content = Placed("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(RectOf(viewport));
    scroll->SetContent(RectOf(content));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return content;
}

// The big banner over the grid: a column of their own heights, centred.
void BannerColumn(SceneObject* content)
{
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(30);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Each child keeps the width it was made with, while its height is set by the column; this
    // lets banners of different widths share one column.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
}

engine::GridLayoutGroup* Grid(SceneObject* obj, Vector2 cell, Vector2 spacing, int columns, int left)
{
    auto* grid = obj->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    // The number of columns is fixed, so more apps add rows and the content grows downwards only.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetPadding({left, 0, 0, 0});
    return grid;
}

engine::Button* CloseButton(SceneObject* canvas)
{
    // Positioned by its centre, 90 in from the left and top; with a side of 110 it keeps 35 free
    // to both edges.
    auto* close = Placed(ShelfLayout::CloseButtonName, canvas, {0, 1}, {0, 1}, {0.5f, 0.5f}, {90, -90}, {110, 110});
    // A round red picture with a white cross, as the shell's other round keys; a plain key with
    // an "X" where the picture is missing.
    if (!UiNodes::SetPicture(Fill(close, engine::Color(0.95f, 0.4f, 0.35f, 1), true), UiNodes::ClosePicture))
        Caption(close, "X", 56, engine::Color::White());
    return close->AddComponent<engine::Button>();
}

// A design's canvas with the scene component on a child, the tile templates and the close button.
ShelfScene* Design(const char* canvasName, Vector2 reference, float match, int bigTileText, Vector2 bigTileButton)
{
    auto* canvas = DesignCanvas(canvasName, reference, match);
    auto* holder = Node("ShelfScene", canvas, {0, 0}, {0, 0});
    RectOf(holder)->Stretch();
    auto* scene = holder->AddComponent<ShelfScene>();
    // The templates hang on the canvas and not in the grid, so they are never among the grid's own
    // children.
    scene->smallAppBlueprint = TileTemplate("SmallApp", canvas, 34, {190, 64});
    scene->bigAppBlueprint = TileTemplate("BigApp", canvas, bigTileText, bigTileButton);
    scene->shelfItem = scene->smallAppBlueprint;
    scene->closeBtn = CloseButton(canvas);
    return scene;
}

// The design for a phone held in landscape: the big banner on the left, the tiles in a
// column on the right.
SceneObject* IphoneDesign()
{
    auto* scene = Design(ShelfScene::IphoneCanvasName, {1920, 1080}, 1, 44, {240, 80});
    // Design returns the component on the holder, whose parent is the canvas; putting the holder
    // deeper would break this step.
    auto* canvas = scene->GetTransform()->Parent()->GetSceneObject();
    // Starts at 190, right of the close button, which ends at 145, and reaches 1170. The tiles'
    // area begins at 1210 and, on a 1920 wide canvas, is 670 wide: room for one 660 wide cell,
    // with 40 left at the right edge.
    auto* left = Placed("BannerArea", canvas, {0, 0}, {0, 1}, {0, 0.5f}, {190, 0}, {980, -80});
    auto* banner = BigBanner("BigBannerIphone", left, {980, 900}, 500);
    // No column arranges this banner, so its place and size are set by hand: at the left edge of
    // its area, centred from top to bottom.
    RectOf(banner)->SetAll({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {980, 900});
    auto* right = Placed("Games", canvas, {0, 0}, {1, 1}, {0, 0.5f}, {1210, 0}, {-1250, -80});
    auto* content = ScrollContent(right);
    Grid(content, {660, 210}, {24, 24}, 1, 0);
    scene->bigBannerIphone = banner;
    scene->bigBanner = banner;
    scene->allGames = content;
    return canvas;
}

// The design for tablets and portrait screens: the big banner over a grid, in one scroll.
SceneObject* PortraitDesign()
{
    auto* scene = Design(ShelfScene::PortraitCanvasName, {1080, 1920}, 0.5f, 52, {300, 96});
    auto* canvas = scene->GetTransform()->Parent()->GetSceneObject();
    // Begins 180 below the top, which leaves a strip for the close button, and ends 20 above the
    // bottom: 1720 high on a canvas of 1920.
    auto* area = Placed("Shelf", canvas, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {1080, -200});
    auto* content = ScrollContent(area);
    BannerColumn(content);
    auto* ipad = BigBanner("BigBannerIpad", content, {1038, 560}, 330);
    // Both banners sit in the same column and start hidden; the field bigBanner is preset to the
    // wider, lower one.
    auto* iphone = BigBanner("BigBannerIphone", content, {920, 700}, 440);
    auto* games = Node("AllGames", content, {1080, 0}, {0, 0});
    // Two cells and the gap take 507 + 24 + 507 = 1038, the width of the wider banner; with 25 on
    // the left, 17 of the 1080 remain on the right.
    Grid(games, {507, 210}, {24, 13}, 2, 25);
    scene->bigBannerIpad = ipad;
    scene->bigBannerIphone = iphone;
    scene->bigBanner = ipad;
    scene->allGames = games;
    return canvas;
}

} // namespace

void ShelfLayout::BuildScene(engine::Scene&)
{
    auto* cameraObj = SceneObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    cameraObj->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(540);
    camera->SetBackgroundColor(kBackground);
    cameraObj->AddComponent<engine::AudioListener>();
    // Created only when there is no current event system, so one that is already present goes on
    // handling input.
    if (!engine::EventSystem::Current()) {
        auto* events = SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
    }
    // Both designs wait switched off; the controller switches on the one for this screen.
    auto* iphone = IphoneDesign();
    auto* other = PortraitDesign();
    // The close buttons above everything else of their design.
    for (auto* design : {iphone, other})
        if (auto* close = design->GetTransform()->Find(CloseButtonName)) close->SetAsLastSibling();
    // Done before the controller is added, so neither design is on when it gets its two
    // references.
    iphone->SetActive(false);
    other->SetActive(false);
    auto* controller = SceneObject::Create("ShelfSceneController")->AddComponent<ShelfSceneController>();
    controller->iphoneLandscapeDesign = iphone;
    controller->notIphoneLandscapeDesign = other;
}

ShelfCanvasController* ShelfLayout::BuildShelfButton(SceneObject* canvas)
{
    // Anchored at the canvas's bottom left corner; the button moves inside this area, which itself
    // stays in place.
    auto* area = Placed("ShelfCanvas", canvas, {0, 0}, {0, 0}, {0, 0}, {ButtonMargin, 0}, {ButtonSide, ButtonSide});
    auto* buttonObj = Placed(ButtonName, area, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {ButtonSide, ButtonSide});
    Fill(buttonObj, engine::Color(1.0f, 0.86f, 0.4f, 1.0f), true);
    buttonObj->AddComponent<engine::Button>();
    auto* iconObj = Placed("Icon", buttonObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {210, 210});
    auto* icon = Fill(iconObj, engine::Color::White());
    icon->SetPreserveAspect(true);
    constexpr float badgeSide = 96, badgeInset = 30;
    // The badge's centre lies 30 inside the button's top right corner and half its side is 48, so
    // it sticks out by 18. The shift below, by the button's side plus 96, therefore puts its top
    // edge 78 under the area's lower edge.
    auto* badgeObj = Placed("Badge", buttonObj, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-badgeInset, -badgeInset}, {badgeSide, badgeSide});
    auto* badge = Fill(badgeObj, engine::Color::White());
    badge->SetPreserveAspect(true);
    // Out of view until the shelf has an app to show, the badge over its corner too (it has no
    // picture yet and would show as a white square at the screen's bottom).
    RectOf(buttonObj)->SetAnchoredPosition({0, -(ButtonSide + badgeSide)});
    auto* controller = area->AddComponent<ShelfCanvasController>();
    controller->shelfButtonRectTransform = RectOf(buttonObj);
    controller->image = icon;
    controller->badge = badge;
    return controller;
}

ShelfForParents* ShelfLayout::BuildParentsView(SceneObject* page)
{
    auto* view = Node("ShelfForParents", page, {0, 0}, {0, 0});
    // Leaves 40 free at either side and at the bottom and 160 at the top: 200 less in height gives
    // 100 above and below, and the centre is then moved down by 60.
    RectOf(view)->SetAll({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-80, -200});
    auto* content = ScrollContent(view);
    BannerColumn(content);
    auto* banner = BigBanner("BigBanner", content, {1038, 560}, 330);
    // BigBanner leaves the item at its default, SmallBanner; without this the banner would report
    // a sibling order in place of 1.
    banner->GetComponent<ShelfItem>()->itemType = ShelfItem::ItemType::BigBanner;
    auto* games = Node("AllGames", content, {1080, 0}, {0, 0});
    Grid(games, {507, 210}, {24, 13}, 2, 25);
    // Made after the scroll view so that it lies over it; ShelfForParents switches it off when it
    // starts.
    auto* loading = Node("LoadingLayer", view, {0, 0}, {0, 0});
    RectOf(loading)->Stretch();
    Fill(loading, engine::Color(1, 1, 1, 0.6f), true);
    auto* shelf = view->AddComponent<ShelfForParents>();
    // These fields are what ShelfForParents::Start and its fill work from, so they are set as soon
    // as the component is added. The template hangs on the page, outside the grid that receives
    // its copies.
    shelf->smallBannerBlueprint = TileTemplate("SmallBanner", page, 34, {190, 64});
    shelf->bigBannerBlueprint = banner;
    shelf->allGames = games;
    shelf->loadingLayer = loading;
    return shelf;
}

void RegisterShelfTypes(engine::Registry& registry)
{
    VELMORA_REGISTER_COMPONENTS(registry, ShelfItem, ShelfCanvasController, ShelfScene, ShelfSceneController,
        ShelfForParents, ComponentShelfClickObserver);
    registry.RegisterComponent<MMP::Analytics::ComponentAnalyticsSender>("ComponentAnalyticsSender");
    registry.RegisterComponent<MMP::Analytics::ComponentAppsFlyerService>("ComponentAppsFlyerService");
    registry.RegisterComponent<MMP::Analytics::ComponentAdAttributionTokenService>("ComponentAdAttributionTokenService");
    engine::AssetTypes::RegisterDataAsset<ShelfConfig>(ShelfConfig::ResourceName);
    // A scene already registered under this name is kept, so calling this again doesn't register
    // it a second time.
    if (!registry.HasScene(ShelfCanvasController::ShelfSceneName))
        registry.RegisterScene(ShelfCanvasController::ShelfSceneName, &ShelfLayout::BuildScene);
}

} // namespace PelloMi::MoreApps
