/*
 * Builds four screens in code: Register ties scene names to builder functions, and each builder
 * creates its objects, adds components and fills in the references between them. The educators and
 * kids zone builders create a scene context first and run it as their last step, when the
 * references are in place; the gifts and launcher builders use no context. The wagon, locomotive,
 * gift and bubble are templates, switched off before they are handed to the component that uses
 * them. Positions are worked out from loop indexes, so a count and its spacing belong together.
 */
#include "shell/oldmenus/OldMenuScreens.h"
#include "shell/scenes/PackedArt.h"

#include "shell/catalogue/GameDataEndless.h"
#include "shell/scenes/IThemesService.h"
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gamelists/SpecialSimpleGameList.h"
#include "shell/oldmenus/EducatorsController.h"
#include "shell/oldmenus/GiftParticles.h"
#include "shell/oldmenus/LauncherGame.h"
#include "shell/oldmenus/MiniUpdateMenu.h"
#include "shell/scenes/SceneBuild.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

namespace Velmora {

namespace {

using engine::RectTransform;
using engine::SceneObject;

// Creates the context without running it; the caller has to call Run once its objects are wired.
engine::di::SceneContext* Context() { return SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>(); }

engine::Button* BackButton(RectTransform* canvas)
{
    return SceneBuild::BackButton(canvas);
}

// The tutorial over the room: a question, then three pages with their voices.
void BuildTutorial(RectTransform* canvas)
{
    // The overlay has the full 1920 by 1080 layout size and is black at 60% opacity, so the room
    // stays dimly visible behind the question.
    auto* overlay = SceneBuild::Image("Tutorial", canvas, {1920, 1080}, engine::Color(0, 0, 0, 0.6f));
    overlay->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    auto* tutorial = SceneObject::Create("TutorialEducatorsController")->AddComponent<TutorialEducatorsController>();
    tutorial->tutorialRoot = overlay->GetSceneObject();

    auto* question = SceneBuild::Image("Question", overlay->GetTransform(), {800, 460}, engine::Color(1, 1, 1));
    question->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    SceneBuild::Label("Text", question->GetTransform(), {760, 160}, 44, {0, 100})->SetText("Show the tour?");
    tutorial->buttonYes = SceneBuild::Button("YesButton", question->GetTransform(), {260, 110}, {-170, -120},
                                             engine::Color(0.4f, 0.8f, 0.45f), "Yes");
    tutorial->buttonNo = SceneBuild::Button("NoButton", question->GetTransform(), {260, 110}, {170, -120},
                                            engine::Color(0.95f, 0.45f, 0.45f), "No");
    tutorial->popUp = question->GetSceneObject();

    auto* pagesRect = SceneBuild::Rect("Pages", overlay->GetTransform(), {1200, 700});
    auto* pagesGroup = pagesRect->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    // The pages start hidden and deaf to input. Alpha zero takes care of the look alone; the other
    // two switches matter because the 1200 by 700 page area is larger than the 800 by 460 question
    // that shares the overlay, and it could otherwise catch the taps meant for Yes and No.
    pagesGroup->SetAlpha(0);
    pagesGroup->SetInteractable(false);
    pagesGroup->SetBlocksRaycasts(false);
    auto* scroll = pagesRect->GetSceneObject()->AddComponent<engine::ScrollRect>();
    // Vertical scrolling is turned off, so the pages can be dragged sideways only.
    scroll->SetVertical(false);
    auto* content = SceneBuild::Rect("Content", pagesRect, {1200, 700});
    scroll->SetContent(content);
    const char* texts[] = {"Games for every age", "Progress in every room", "Ask us anything"};
    // Page, text and voice go by the same index: i = 0 makes Page1 with the first text and the
    // clip "educators/voice_1", and i = 2 makes Page3 with "educators/voice_3". The green part of
    // the background falls from 0.93 through 0.83 to 0.73. A further page needs another entry in
    // texts, a higher loop limit and a clip with the next number.
    for (int i = 0; i < 3; ++i) {
        auto* page = SceneBuild::Image("Page" + std::to_string(i + 1), content, {1200, 700},
                                       engine::Color(0.95f, 0.93f - 0.1f * float(i), 0.85f));
        SceneBuild::Label("Text", page->GetTransform(), {1100, 200}, 56)->SetText(texts[i]);
        tutorial->audioClipsPages.push_back(
            engine::Resources::Load<engine::AudioClip>(std::string(OldMenuScreens::VoiceFolder) + std::to_string(i + 1)));
    }
    tutorial->tutorialPages = pagesRect->GetSceneObject();
    tutorial->plinnet = pagesRect->GetSceneObject()->AddComponent<engine::ScrollSnap>();
    // The button is a child of the overlay and not of Pages, so the alpha and input switches of
    // the pages' CanvasGroup do not reach it.
    tutorial->buttonNextPage = SceneBuild::Button("NextPageButton", overlay->GetTransform(), {160, 110}, {760, -420},
                                                  engine::Color(1, 1, 1), ">");
}

// A canvas of its own for the carousel-like pieces that set their canvas up themselves.
SceneObject* OwnCanvas(const std::string& name)
{
    // No parent is given, so this is a root object, and it is created with a RectTransform from
    // the outset because the canvas parts lay themselves out through one.
    auto* obj = SceneObject::CreateWith<RectTransform>(name);
    obj->AddComponent<engine::Canvas>();
    obj->AddComponent<engine::CanvasScaler>();
    obj->AddComponent<engine::GraphicRaycaster>();
    return obj;
}

} // namespace

void OldMenuScreens::Register(engine::Registry& registry)
{
    // A name that already has a scene keeps its builder, so calling Register again adds no
    // duplicates and does not replace a scene registered earlier.
    if (!registry.HasScene(Educators)) registry.RegisterScene(Educators, &OldMenuScreens::BuildEducators);
    if (!registry.HasScene(KidsZone)) registry.RegisterScene(KidsZone, &OldMenuScreens::BuildKidsZone);
    if (!registry.HasScene(Gifts)) registry.RegisterScene(Gifts, &OldMenuScreens::BuildGifts);
    if (!registry.HasScene(Launcher)) registry.RegisterScene(Launcher, &OldMenuScreens::BuildLauncher);
}

void OldMenuScreens::BuildEducators(engine::Scene&)
{
    auto* context = Context();
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.9f, 0.94f, 0.86f));
    // One shared object goes to both the controller and the list, so the two work from the same
    // games and a change made through one is seen by the other.
    auto room = std::make_shared<RoomEndlessData>();
    room->roomId = "Educators";
    // Four ids for the four tiles built below; a change in the number of games calls for the same
    // change in the tile loop.
    room->games = {{"fakes_1"}, {"sort_by_size_1"}, {"videos_1"}, {"endless_drawing_page_1"}};
    auto* controller = SceneObject::Create("EducatorsController")->AddComponent<EducatorsController>();
    controller->_roomEndlessData = room;
    controller->_isTransitionOut = true;
    controller->_backButton = BackButton(canvas);
    // The room's games in four tiles laid out in a row.
    auto* list = SceneObject::Create("SpecialSimpleGameList")->AddComponent<SpecialSimpleGameList>();
    list->roomEndlessData = room;
    for (int i = 0; i < 4; ++i) {
        // The centres lie at x = -540, -180, 180 and 540. Tiles 300 wide at steps of 360 leave
        // gaps of 60, and the row is centred on the canvas.
        auto* holder = SceneBuild::Rect("Game" + std::to_string(i + 1), canvas, {300, 300}, {-540.0f + 360.0f * float(i), 0});
        list->uIGameItems.emplace_back(GameItemTemplate::Build(holder, {300, 300}, nullptr));
    }
    // Comes after the back button and the tiles, which makes the overlay the last child added to
    // this canvas, over the room.
    BuildTutorial(canvas);
    // Runs last, when the controller, the list and the tutorial already hold their references.
    context->Run();
}

void OldMenuScreens::BuildKidsZone(engine::Scene&)
{
    auto* context = Context();
    // The canvas returned here is not needed, because the train stands on one of its own.
    SceneBuild::Base(engine::Color(0.75f, 0.88f, 0.98f));
    auto* trainObj = OwnCanvas("MiniUpdateMenu");
    auto* train = trainObj->AddComponent<MiniUpdateMenu>();
    // Looked up in the project's container and not in this scene's context, which has not been run
    // yet. The result may be null, and the service may have no data; in both cases the train gets
    // an empty RoomEndlessData instead of a null pointer.
    auto themes = engine::di::ProjectContext::Get().GetContainer().TryResolve<IThemesService>();
    train->roomEndlessData = themes && themes->NewGamesEndlessData() ? themes->NewGamesEndlessData()
                                                                      : std::make_shared<RoomEndlessData>();

    // The locomotive and the wagon are templates without a parent. They get their components and,
    // for the wagon, its tile while still being set up, and are then switched off so that the
    // templates themselves do not show.
    auto* head = SceneBuild::Image("Locomotive", nullptr, {360, 300}, engine::Color(1, 1, 1));
    head->SetSprite(PackedArt::Sprite(std::string(PictureFolder) + "locomotive"));
    head->SetPreserveAspect(true);
    head->GetSceneObject()->AddComponent<HeadItem>();
    head->GetSceneObject()->SetActive(false);
    auto* wagon = SceneBuild::Image("Wagon", nullptr, {320, 300}, engine::Color(1, 1, 1));
    wagon->SetSprite(PackedArt::Sprite(std::string(PictureFolder) + "wagon"));
    wagon->GetSceneObject()->AddComponent<TrailItem>();
    // The 240 by 240 tile is built under the wagon, so it belongs to the template and leaves a
    // border inside the 320 by 300 picture.
    GameItemTemplate::Build(wagon->GetTransform(), {240, 240}, nullptr);
    wagon->GetSceneObject()->SetActive(false);
    train->menuItemsHead = head->GetSceneObject();
    train->menuItem = wagon->GetSceneObject();
    context->Run();
}

void OldMenuScreens::BuildGifts(engine::Scene&)
{
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.98f, 0.9f, 0.94f));
    // The gifts are handed out under the spawner, so it stands on the canvas that draws them.
    auto* spawnerRect = SceneBuild::Rect("SpavnerUIGiftParticle", canvas, {1920, 1080});
    auto* spawner = spawnerRect->GetSceneObject()->AddComponent<SpavnerUIGiftParticle>();
    auto* gift = SceneBuild::Image("Gift", canvas, {160, 160}, engine::Color(1, 1, 1));
    gift->SetSprite(PackedArt::Sprite(std::string(PictureFolder) + "gift"));
    auto* component = gift->GetSceneObject()->AddComponent<FizzletGiftObgect>();
    // The component is given its own picture, so it needs no search for it.
    component->image = gift;
    gift->GetSceneObject()->SetActive(false);
    spawner->_blueprints.emplace_back(gift->GetSceneObject());
    // Six spots in a zigzag: x runs from -700 to 700 in steps of 280, and y is -180 for even i and
    // 180 for odd i. Spot1 is at (-700, -180), Spot2 at (-420, 180) and Spot6 at (700, 180).
    for (int i = 0; i < 6; ++i) {
        auto spot = std::make_shared<SpawnParticleTransform>();
        spot->rectTransform = SceneBuild::Rect("Spot" + std::to_string(i + 1), canvas, {160, 160},
                                               {-700.0f + 280.0f * float(i), i % 2 ? 180.0f : -180.0f});
        spawner->rectTransforms.push_back(spot);
    }
}

void OldMenuScreens::BuildLauncher(engine::Scene&)
{
    RectTransform* canvas = SceneBuild::Base(engine::Color(0.8f, 0.93f, 0.96f));
    auto* controller = SceneObject::Create("LauncherGameController")->AddComponent<LauncherGame::LauncherGameController>();
    controller->itemPos = SceneBuild::Rect("ItemPos", canvas, {1920, 1080});
    controller->itemPos1 = SceneBuild::Rect("ItemPos1", canvas, {1920, 1080});
    // The number of cells comes from the controller, so the list has exactly as many entries as
    // its constant says. The centres start at x = -720 and move right by 360: -720, -360, 0 and so
    // on.
    for (int i = 0; i < LauncherGame::LauncherGameController::Cells; ++i)
        controller->blueprintsPositions.emplace_back(
            SceneBuild::Rect("Cell" + std::to_string(i + 1), canvas, {200, 200}, {-720.0f + 360.0f * float(i), -200}));
    auto* bubble = SceneBuild::Image("Bubble", canvas, {200, 200}, engine::Color(1, 1, 1));
    bubble->SetSprite(PackedArt::Sprite(std::string(PictureFolder) + "bubble"));
    bubble->GetSceneObject()->AddComponent<LauncherGame::ItemLauncherGame>();
    bubble->GetSceneObject()->SetActive(false);
    // The six entries refer to one and the same inactive bubble, so whichever index is picked
    // gives the same template, and a change to that object affects them all.
    for (int i = 0; i < 6; ++i) controller->blueprints.emplace_back(bubble->GetSceneObject());
}

} // namespace Velmora
