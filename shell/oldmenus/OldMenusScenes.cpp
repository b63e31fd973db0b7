/*
 * Registers the older menus' scenes and component names, and builds the planet main menu in code.
 * Register also passes the registry on to the all-games and older screens, whose scenes the main
 * menu leads to. The builder sets up the context, camera and input, then a carousel of four
 * planets, then a controller that knows the carousel and the build index of the scene for each
 * section. The context runs at the end, once these references are set.
 */
#include "shell/oldmenus/OldMenusScenes.h"

#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/learningpath/LearningPathScenes.h"
#include "shell/oldmenus/AllGamesScenes.h"
#include "shell/oldmenus/OldMenuScreens.h"
#include "shell/oldmenus/EducatorsController.h"
#include "shell/oldmenus/GiftParticles.h"
#include "shell/oldmenus/LauncherGame.h"
#include "shell/oldmenus/MainMenuScrollView.h"
#include "shell/oldmenus/MenuDecorations.h"
#include "shell/oldmenus/MenuAnimations.h"
#include "shell/oldmenus/MiniUpdateMenu.h"
#include "shell/oldmenus/PlanetMainMenuController.h"
#include "shell/scenes/PackedArt.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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

namespace Velmora {

namespace {

using engine::RectTransform;
using engine::SceneObject;

// Creates the object directly with a RectTransform, which is what makes the static_cast below
// valid. The position is an offset from the anchor, and leaving it out puts the rectangle at the
// anchor itself.
RectTransform* PlanetRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          engine::Vector2 position = {0, 0})
{
    auto* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(obj->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace

void OldMenusScenes::Register(engine::Registry& registry)
{
    // Registered only if the name is still free, so a repeated call leaves the existing scene
    // alone.
    if (!registry.HasScene(PlanetMainMenu)) registry.RegisterScene(PlanetMainMenu, &OldMenusScenes::BuildPlanetMainMenu);
    AllGamesScenes::Register(registry);
    OldMenuScreens::Register(registry);
    VELMORA_REGISTER_COMPONENTS(registry, MainMenuController, MainMenuScrollView, UIItemMainMenuScrollView, InfoButton,
        UIPackAnimationClick, UIPaginationSubsequence, UIWhatsNew, CleanContentBunners, CleanContentTutorial,
        UIViewGameFavorite);
    // Types in nested namespaces are registered one by one with a dotted name written out, here
    // and for the launcher below. That string is the key in the registry, so renaming a class does
    // not change it, while changing the string breaks lookups by the old name.
    registry.RegisterComponent<UI::Games::DestroyParticle>("UI.Games.DestroyParticle");
    registry.RegisterComponent<UI::Games::GameClickParticle>("UI.Games.GameClickParticle");
    VELMORA_REGISTER_COMPONENTS(registry, MiniUpdateMenu, HeadItem, TrailItem, Train, FloatingVagon, VagonWheels,
        AnimationFadeTitleMainMenu, EducatorsController, TutorialEducatorsController, SpavnerUIGiftParticle,
        FizzletGiftObgect, SpawnerFizzletObject, FizzletObject);
    registry.RegisterComponent<LauncherGame::LauncherGameController>("LauncherGame.LauncherGameController");
    registry.RegisterComponent<LauncherGame::ItemLauncherGame>("LauncherGame.ItemLauncherGame");
}

void OldMenusScenes::BuildPlanetMainMenu(engine::Scene&)
{
    auto* context = SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
    auto* cameraObj = SceneObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    // The camera stands back from the plane z = 0. With the usual meaning of orthographic size,
    // half the view's height, 540 gives a view 1080 units high.
    cameraObj->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(540);
    camera->SetBackgroundColor(engine::Color(0.12f, 0.14f, 0.32f));
    cameraObj->AddComponent<engine::AudioListener>();
    // Pointer input for the UI goes through these two components, so the planets would not react
    // to taps without them.
    auto* events = SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();

    auto* carouselObj = SceneObject::CreateWith<RectTransform>("MainMenuScrollView");
    carouselObj->AddComponent<engine::Canvas>();
    carouselObj->AddComponent<engine::CanvasScaler>();
    carouselObj->AddComponent<engine::GraphicRaycaster>();
    auto* carousel = carouselObj->AddComponent<MainMenuScrollView>();
    // titles and pictures are parallel arrays: entry i of both describes planet i, and i is also
    // stored in the item's index. A new section needs an entry in both and a higher loop limit.
    const char* titles[] = {"Learning path", "Kids zone", "All games", "Educators"};
    const char* pictures[] = {"learning_path", "kids_zone", "all_games", "educators"};
    for (int i = 0; i < 4; ++i) {
        auto* item = PlanetRect("Planet" + std::to_string(i + 1), carouselObj->GetTransform(), {420, 420});
        item->GetSceneObject()->AddComponent<UIItemMainMenuScrollView>()->index = i;
        auto* planet = PlanetRect("Planet", item, {400, 400})->GetSceneObject()->AddComponent<engine::Image>();
        planet->SetSprite(PackedArt::Sprite(std::string(PlanetFolder) + pictures[i]));
        planet->SetPreserveAspect(true);
        // The title is centred 260 below the item's centre and is 80 high, so it spans -220 to
        // -300. The item's lower edge is at -210, which leaves a gap of 10.
        auto* title = PlanetRect("Title", item, {420, 80}, {0, -260});
        // The group sits on the title and not on the item, so the title's opacity can change while
        // the planet stays as it is.
        auto* group = title->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        auto* label = title->GetSceneObject()->AddComponent<engine::Text>();
        label->SetText(titles[i]);
        label->SetFontSize(44);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetColor(engine::Color(1, 1, 1));
        // Keeps the label from catching the pointer.
        label->SetRaycastTarget(false);
        // Both lists grow in the same pass, so the same index gives a planet and its title.
        carousel->items.push_back(item);
        carousel->titleItems.push_back(group);
    }

    auto* controller = SceneObject::Create("MainMenuController")->AddComponent<MainMenuController>();
    controller->_mainMenuScrollView = carousel;
    // The indexes are looked up by scene name, so the order of registration may change without
    // touching this code. The four scenes must be in the registry before this builder runs,
    // because the values are read once, here.
    const auto& registry = engine::Engine::Current().GetRegistry();
    controller->_sceneLearningPath.buildIndex = registry.SceneBuildIndex(LearningPathScenes::Map);
    controller->_sceneAllGamse.buildIndex = registry.SceneBuildIndex(AllGamesScenes::Grid);
    controller->_sceneKidsZone.buildIndex = registry.SceneBuildIndex(OldMenuScreens::KidsZone);
    controller->_sceneEducators.buildIndex = registry.SceneBuildIndex(OldMenuScreens::Educators);
    context->Run();
}

} // namespace Velmora
