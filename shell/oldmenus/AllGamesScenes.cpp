/*
 * Builds the pack grid, the pack screen and the search screen in code and registers them under
 * their scene names. Each builder creates its scene context first, then the canvas, the controller
 * and the widgets, wires the references, and runs the context last, when the controller has all it
 * was given here. A tile in the grid leads to the pack screen, whose back button returns to the
 * grid; the grid and the search screen go back to the planet menu. The grid's tiles and the pack
 * screen share one settings object.
 */
#include "shell/oldmenus/AllGamesScenes.h"
#include "shell/scenes/PackedArt.h"

#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameDataEndless.h"
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gamelists/AllGamesSettingsData.h"
#include "shell/gamelists/SimpleAllGamesList.h"
#include "shell/gamelists/SimpleGameList.h"
#include "shell/gamelists/SpecialSimpleGameList.h"
#include "shell/oldmenus/AllGameController.h"
#include "shell/oldmenus/AllGamePackController.h"
#include "shell/oldmenus/AllGameScreenController.h"
#include "shell/oldmenus/OldMenusScenes.h"
#include "shell/oldmenus/PackBlueprintsAllGames.h"
#include "shell/scenes/SceneBuild.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Velmora {

namespace {

using engine::RectTransform;
using engine::Vector2;

// The ids and the titles below are parallel: entry 3 is loaded as "music" and shown as "Songs". A
// new pack needs an entry in both, at the same place.
const char* const s_packs[] = {"books", "puzzles", "sorting", "music", "videos"};
const char* const s_packTitles[] = {"Books", "Puzzles", "Sorting", "Songs", "Videos"};
// In the order of the dropdown's options after "All", since the controller picks a group by
// position.
const char* const s_ageGroups[] = {"age_2_3", "age_3_4", "age_4_5", "age_5_6"};

// A missing pack is logged and comes back as null. The caller stores the null too, which keeps
// later entries at their index.
std::shared_ptr<RoomAllGamesData> PackData(const std::string& path)
{
    auto pack = engine::Resources::Load<RoomAllGamesData>(path);
    if (!pack) engine::Log::Error("AllGamesScenes: no pack \"" + path + "\"");
    return pack;
}

// Looked up while a scene is being built, not at registration, so a link may name a scene that was
// registered after its own.
int BuildIndexOf(const char* scene) { return engine::Engine::Current().GetRegistry().SceneBuildIndex(scene); }

SceneReference MainMenuLink() { return SceneReference(BuildIndexOf(OldMenusScenes::PlanetMainMenu)); }

// A vertical recycled list of game tiles filling `parent`.
engine::RecycledScrollList* GameTileList(RectTransform* parent)
{
    auto* view = SceneBuild::Image("List", parent, {1500, 860}, engine::Color(1, 1, 1, 0.6f), {0, -60});
    // Tiles scrolled past the list's edge are cut there, not drawn over the screen below.
    view->GetSceneObject()->AddComponent<engine::RectMask2D>();
    auto* list = view->GetSceneObject()->AddComponent<engine::RecycledScrollList>();
    list->SetVertical(true);
    list->SetHorizontal(false);
    // The tiles stand in rows across the list, as many as its width holds.
    list->SetCellSize({220, 220});
    list->SetSpacing(20);
    list->SetCellsAcross(0);
    list->SetPadding(20, 20);
    // Anchored and pivoted at the top centre, so that the content extends downwards from the
    // list's upper edge as it gets taller.
    auto* listContent = SceneBuild::Rect("Content", view->GetTransform(), {1440, 0});
    listContent->SetAnchors({0.5f, 1}, {0.5f, 1});
    listContent->SetPivot({0.5f, 1});
    list->SetContent(listContent);
    // Captures nothing, so the list can call it long after this function has returned. The cell
    // has the size given to SetCellSize and the tile is 200 wide; with the spacing of 20,
    // neighbouring tiles start 240 apart and show a gap of 40.
    list->SetCellFactory([](RectTransform* cellParent) {
        auto* cell = SceneBuild::Rect("GameCell", cellParent, {220, 220});
        GameItemTemplate::Build(cell, {200, 200}, nullptr);
        return cell->GetSceneObject();
    });
    return list;
}

} // namespace

// The object is created on the first call and lives until the program ends, so what is put into it
// in the grid scene is still there when the pack screen binds it.
const std::shared_ptr<AllGamesSettingsData>& AllGamesScenes::SettingsData()
{
    static const auto data = std::make_shared<AllGamesSettingsData>();
    return data;
}

void AllGamesScenes::Register(engine::Registry& registry)
{
    // A name that is already taken keeps its builder, which lets Register run again or after
    // another registration of the same scene.
    if (!registry.HasScene(Grid)) registry.RegisterScene(Grid, &AllGamesScenes::BuildGrid);
    if (!registry.HasScene(Pack)) registry.RegisterScene(Pack, &AllGamesScenes::BuildPack);
    if (!registry.HasScene(Search)) registry.RegisterScene(Search, &AllGamesScenes::BuildSearch);
    VELMORA_REGISTER_COMPONENTS(registry, AllGameController, PackBlueprintsAllGames, AllGamePackController,
        AllGameScreenController, SimpleGameList, SpecialSimpleGameList, SimpleAllGamesList, Item);
}

void AllGamesScenes::BuildGrid(engine::Scene&)
{
    auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.85f, 0.92f, 0.8f));
    auto* controller = engine::SceneObject::Create("AllGameController")->AddComponent<AllGameController>();
    controller->_sceneMainMenu = MainMenuLink();
    controller->_backButton =
        SceneBuild::BackButton(canvas);

    // The age filter: every pack, then the four age groups.
    auto* dropdownImage = SceneBuild::Image("AgeDropdown", canvas, {420, 100}, engine::Color(1, 1, 1), {600, 440});
    auto* dropdown = dropdownImage->GetSceneObject()->AddComponent<engine::Dropdown>();
    dropdown->SetCaptionText(SceneBuild::Label("Label", dropdownImage->GetTransform(), {400, 90}, 36));
    // The position of an option is the value the controller receives. "3-4 years" is option 2,
    // which selects categories[1], loaded from age_3_4. Reordering these texts without the age
    // groups would show the wrong games.
    dropdown->AddOptions(std::vector<std::string>{"All", "2-3 years", "3-4 years", "4-5 years", "5-6 years"});
    dropdown->OnValueChanged().AddListener(controller, &AllGameController::InputDropDownMenu);
    controller->dropdown = dropdown;

    auto* viewRect = SceneBuild::Rect("Scroll View", canvas, {1600, 820}, {0, -80});
    auto* scroll = viewRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
    // Taller than the view by 1400 - 820 = 580 units, the distance that the stored scroll position
    // from 0 to 1 covers.
    auto* content = SceneBuild::Rect("Content", viewRect, {1600, 1400});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    auto* grid = content->GetSceneObject()->AddComponent<engine::GridLayoutGroup>();
    // Four cells fit the width of 1600: 4 * 360 + 3 * 40 = 1560. A fifth would need 1960.
    grid->SetCellSize({360, 360});
    grid->SetSpacing({40, 40});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    controller->scrollRect = scroll;
    controller->content = content;

    // The pack tile the grid copies.
    // White: each pack's picture carries its own ground.
    auto* tileImage = SceneBuild::Image(PackTile, canvas, {360, 360}, engine::Color(1, 1, 1));
    auto* tile = tileImage->GetSceneObject()->AddComponent<PackBlueprintsAllGames>();
    tile->image = tileImage;
    tile->button = tileImage->GetSceneObject()->AddComponent<engine::Button>();
    tile->text = SceneBuild::Label("Title", tileImage->GetTransform(), {340, 80}, 40, {0, -130});
    // The same instance that BuildPack binds, so tile and pack screen work on common data.
    tile->allGamesSettingsData = SettingsData();
    tile->_scene = SceneReference(BuildIndexOf(Pack));
    // The template itself must not show on the canvas; AddTile activates each copy it makes.
    tileImage->GetSceneObject()->SetActive(false);
    controller->blueprints = tile;

    // Each pass adds one entry to all three lists, even when a pack or picture is missing, because
    // the unfiltered grid pairs them by index.
    for (size_t i = 0; i < std::size(s_packs); ++i) {
        controller->datas.push_back(PackData(std::string("catalogue/packs/") + s_packs[i]));
        controller->namePakc.push_back(s_packTitles[i]);
        // The pack's picture, named by its pack for the age groups' tiles.
        auto picture = PackedArt::Sprite(std::string(PackIconFolder) + s_packs[i]);
        // The age-group build compares this name with the pack's packId, so the entries of s_packs
        // have to equal those ids apart from case. Otherwise the filtered tile gets no picture.
        if (picture) picture->SetName(s_packs[i]);
        controller->spriteList.push_back(std::move(picture));
    }
    // Adds the groups in dropdown order; a group that fails to load stays as null, which the
    // controller reports when it is chosen.
    for (const char* age : s_ageGroups) controller->categories.push_back(PackData(std::string("catalogue/allgames/") + age));
    context->Run();
}

void AllGamesScenes::BuildPack(engine::Scene&)
{
    auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    // Added before Run, so the binding is in place when the context is run.
    context->AddInstaller([](engine::di::Container& container) { container.BindInstance(SettingsData()); });
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.92f, 0.88f, 0.8f));
    auto* controller = engine::SceneObject::Create("AllGamePackController")->AddComponent<AllGamePackController>();
    // Despite the field's name, the way back from a pack leads to the grid.
    controller->_sceneMainMenu = SceneReference(BuildIndexOf(Grid));
    controller->_backButton =
        SceneBuild::BackButton(canvas);
    // The list component sits on an object of its own and draws through the tile list on the
    // canvas, which it is given before Run.
    auto* list = engine::SceneObject::Create("SimpleAllGamesList")->AddComponent<SimpleAllGamesList>();
    list->rotalist = GameTileList(canvas);
    context->Run();
}

void AllGamesScenes::BuildSearch(engine::Scene&)
{
    auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.86f, 0.88f, 0.96f));
    auto* controller = engine::SceneObject::Create("AllGameScreenController")->AddComponent<AllGameScreenController>();
    controller->_sceneMainMenu = MainMenuLink();
    controller->_backButton =
        SceneBuild::BackButton(canvas);
    auto* fieldImage = SceneBuild::Image(SearchField, canvas, {900, 100}, engine::Color(1, 1, 1), {0, 440});
    auto* field = fieldImage->GetSceneObject()->AddComponent<engine::InputField>();
    auto* fieldText = SceneBuild::Label("Text", fieldImage->GetTransform(), {860, 90}, 40);
    fieldText->SetAlignment(engine::TextAnchor::MiddleLeft);
    field->SetTextComponent(fieldText);
    // An empty field says what it is for.
    auto* hint = SceneBuild::Label("Placeholder", fieldImage->GetTransform(), {860, 90}, 40);
    // Same size and alignment as the typed text, so the hint stands exactly where the first
    // letters will appear.
    hint->SetAlignment(engine::TextAnchor::MiddleLeft);
    hint->SetColor(engine::Color(0.41f, 0.43f, 0.5f));
    hint->SetText(SearchHint);
    field->SetPlaceholder(hint);
    // Only the end of an edit is wired here. The controller subscribes to text changes itself in
    // Start, so adding that here as well would run each search twice.
    field->OnEndEdit().AddListener(controller, &AllGameScreenController::OnInputEndSearch);
    controller->_searchInputField = field;
    auto* list = engine::SceneObject::Create("SimpleGameList")->AddComponent<SimpleGameList>();
    list->showAllGames = true;
    list->rotalist = GameTileList(canvas);
    // Without this reference LoadSearch would still filter the games but have nowhere to show
    // them.
    controller->_simpleGameList = list;
    context->Run();
}

} // namespace Velmora
