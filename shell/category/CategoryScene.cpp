/*
 * Builds the category page in code: camera, event system, canvas, title, offline notice, back
 * button and a masked scroll list of game tiles. Build makes each object with CategoryRect and
 * hands the ones that change at run time to the ContentSceneController on the canvas, which later
 * fills the title and list and switches the notice. Register makes the scene and its controller
 * known to the engine's registry. Order matters at the end of Build, where the context runs after
 * the tree is wired.
 */
#include "shell/category/CategoryScene.h"

#include "shell/category/ContentSceneController.h"
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/mainmenu/MainMenuScene.h"
#include "shell/scenes/PackedArt.h"
#include "shell/scenes/SceneBuild.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"

namespace Velmora {

namespace {

// The pivot is always the centre, so position places the middle of the rectangle. With equal
// anchors, size is the real size; with anchors {0, 0} to {1, 1} it is added to the parent's size,
// so {0, 0} fills the parent and a negative size leaves a border.
engine::RectTransform* CategoryRect(const char* name, engine::Transform* parent, engine::Vector2 anchorMin,
                                    engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    // The cast is valid because CreateWith was asked for a RectTransform as the object's
    // transform.
    auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
    rect->SetAll(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    return rect;
}

} // namespace

void CategoryScene::Build(engine::Scene&)
{
    SceneBuild::MainCamera(engine::Color(0.89f, 0.96f, 1.0f));
    Navigation::MainMenu::MainMenuScene::AddEventSystem();
    auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    auto* root = Navigation::MainMenu::MainMenuScene::AddCanvas("CategoryCanvas");
    auto* rootRect = root->GetTransform();
    auto* background = CategoryRect("Background", rootRect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    background->GetSceneObject()->AddComponent<engine::RectangleShape>()->SetColor(engine::Color(0.89f, 0.96f, 1.0f, 1));

    auto* controllerObject = CategoryRect("ContentSceneController", rootRect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* controller = controllerObject->GetSceneObject()->AddComponent<UI::MainMenu::NewNavigation::ContentSceneController>();

    auto* title = CategoryRect("Title", rootRect, {0.5f, 1}, {0.5f, 1}, {0, -60}, {1000, 80})
                      ->GetSceneObject()
                      ->AddComponent<engine::Text>();
    title->SetFontSize(44);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    title->SetColor(engine::Color(0.15f, 0.2f, 0.35f, 1));
    title->SetRaycastTarget(false);
    controller->_title = title;

    // Beside the title, out of the list's way: the page's word that its games' server is out
    // of reach.
    auto* notice = CategoryRect("OfflineNotice", rootRect, {1, 1}, {1, 1}, {-235, -60}, {430, 84});
    auto* noticeBand = notice->GetSceneObject()->AddComponent<engine::RectangleShape>();
    noticeBand->SetColor(engine::Color(0.13f, 0.17f, 0.3f, 0.92f));
    noticeBand->SetRaycastTarget(false);
    auto* noticeText = CategoryRect("Text", notice, {0, 0}, {1, 1}, {0, 0}, {-24, -12})->GetSceneObject()->AddComponent<engine::Text>();
    noticeText->SetText(UIGameItem::NoConnectionText);
    noticeText->SetFontSize(34);
    // A long text shrinks from 34 down to 16 to stay in its 406 by 72 box, which is the band less
    // 24 and 12.
    noticeText->SetResizeTextForBestFit(true);
    noticeText->SetResizeTextMinSize(16);
    noticeText->SetResizeTextMaxSize(34);
    noticeText->SetAlignment(engine::TextAnchor::MiddleCenter);
    noticeText->SetColor(engine::Color(1, 1, 1, 1));
    noticeText->SetRaycastTarget(false);
    // Starts hidden; the controller shows it when a download of this page fails because the server
    // is out of reach.
    notice->GetSceneObject()->SetActive(false);
    controller->_offlineNotice = notice->GetSceneObject();

    // The same arrow as the games' own back button.
    auto* back = CategoryRect("BackButton", rootRect, {0, 1}, {0, 1}, {100, -60}, {110, 110});
    back->GetSceneObject()->AddComponent<engine::Image>()->SetSprite(PackedArt::Sprite(BackPicture));
    controller->_backButton = back->GetSceneObject()->AddComponent<engine::Button>();

    // The tiles in rows across the screen, as many to a row as its width holds; the list ends
    // above the screen's bottom, so a row it cuts while it scrolls is cut by its own edge.
    auto* area = CategoryRect("Games", rootRect, {0, 0}, {1, 1}, {0, (ListMargin - ListTop) / 2},
                              {-2 * ListSides, -(ListTop + ListMargin)});
    auto* list = area->GetSceneObject()->AddComponent<engine::RecycledScrollList>();
    auto* viewport = CategoryRect("Viewport", area, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    viewport->GetSceneObject()->AddComponent<engine::RectMask2D>();
    auto* hit = viewport->GetSceneObject()->AddComponent<engine::RectangleShape>();
    // Fully transparent, but still a raycast target, so a drag that starts in a gap between tiles
    // has something to hit.
    hit->SetColor(engine::Color(1, 1, 1, 0));
    auto* content = CategoryRect("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // Anchored and pivoted at the top edge, so added height extends downwards and the first row
    // stays at the top.
    content->SetPivot({0.5f, 1});
    list->SetViewport(viewport);
    list->SetContent(content);
    list->SetHorizontal(false);
    list->SetVertical(true);
    list->SetCellSize({TileSize, TileSize});
    // Zero sets no fixed number of columns; the row length follows from the width.
    list->SetCellsAcross(0);
    list->SetSpacing(TileSpacing);
    list->SetPadding(ListPadding, ListPadding);
    list->SetExtraCells(1);
    auto* cell = GameItemTemplate::Build(area, {TileSize, TileSize}, PackedArt::Sprite("catalogue/kinds/default"));
    cell->GetSceneObject()->SetName("UIGameItem");
    // The template sits inactive under the area, outside the scrolled content, so it is not seen
    // as a tile itself.
    cell->GetSceneObject()->SetActive(false);
    list->SetCellTemplate(cell->GetSceneObject());
    controller->rotalist = list;
    // Kept last: the controller's Start reads _title, _backButton, _offlineNotice and rotalist,
    // which are all set by now.
    context->Run();
}

void CategoryScene::Register(engine::Registry& registry)
{
    // A scene already registered under this name is kept, so a second call does not add it again.
    if (!registry.HasScene(Name)) registry.RegisterScene(Name, &CategoryScene::Build);
    registry.RegisterComponent<UI::MainMenu::NewNavigation::ContentSceneController>("ContentSceneController");
}

} // namespace Velmora
