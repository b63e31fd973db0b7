/*
 * Checks how the default or seasonal theme is chosen, stored and announced, and how the controller
 * and the pop-up act on it. ThemesService combines a build switch with a stored choice and relays
 * the pop-up's static events; the controller reacts to these by fading the music and opening the
 * menu scene. The fixtures build on each other: themes and scenes first, then sound and a
 * container, then the offer built over a main menu scene. Scene loads are collected in one shared
 * list, which the later fixtures clear after their own set-up so that the cases see only what
 * follows.
 */
#include "shell/catalogue/GameDataEndless.h"
#include "shell/catalogue/RegisterCatalogue.h"
#include "shell/catalogue/ThematicChoiceCanvas.h"
#include "shell/catalogue/ThematicController.h"
#include "shell/scenes/ThemesService.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/tests/SoundStateReset.h"
#include "apptoolkit/thematic/ThematicPopUp.h"
#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/UiModule.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using PelloMi::AppPlayerPrefs;
using PelloMi::AppSection;
using PelloMi::AppStorageKey;
using PelloMi::ThematicPopUp;
namespace Audio = KernUtils::SoundManager::Audio;

class ThemesTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        toolkit_test::ResetSoundState();
        auto& registry = engine->GetRegistry();
        RegisterCatalogue(registry);
        // The scenes are registered before the themes are filled in, because each theme refers to
        // its scenes by the build index the registry gives out. Their builders are empty, as only
        // the names of loaded scenes are checked.
        for (const char* name : {"MainMenu", "ChristmasMenu", "NewGames", "Login", "ChristmasLogin"})
            registry.RegisterScene(name, [](engine::Scene&) {});
        config = std::make_shared<ThemesConfig>();
        config->DefaultTheme.SceneMainMenu.buildIndex = registry.SceneBuildIndex("MainMenu");
        config->DefaultTheme.SceneLoginMenu.buildIndex = registry.SceneBuildIndex("Login");
        config->DefaultTheme.SceneNewGames.buildIndex = registry.SceneBuildIndex("NewGames");
        config->DefaultTheme.BgMelodyResourcesPath = "sounds/menu-melody";
        config->AlternativeTheme.SceneMainMenu.buildIndex = registry.SceneBuildIndex("ChristmasMenu");
        config->AlternativeTheme.SceneLoginMenu.buildIndex = registry.SceneBuildIndex("ChristmasLogin");
        config->AlternativeTheme.BgMelodyResourcesPath = "sounds/menu-melody-winter";
        // Only the alternative theme gets endless data, so the default one holds null and the two
        // can be told apart by this pointer.
        config->AlternativeTheme.NewGamesEndlessData = std::make_shared<RoomEndlessData>();
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene* scene, engine::LoadSceneMode) { loaded.push_back(scene->Name()); });
    }
    void TearDown() override
    {
        toolkit_test::ResetSoundState();
        EngineTest::TearDown();
    }
    void StoreChoice(int choice) { AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, choice); }
    // The -1 fallback stands for "nothing stored", which keeps it distinct from a stored 0, a
    // declined offer.
    int StoredChoice() { return AppPlayerPrefs::GetInt(AppSection::Core, AppStorageKey::ThematicMode, -1); }

    std::shared_ptr<ThemesConfig> config;
    std::vector<std::string> loaded;
};

struct ChoiceCase {
    const char* name;
    bool buildSwitch;
    int storedChoice;
    bool modeActive;
    bool hasChoice;
};

class ThemeChoiceTest : public ThemesTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ThemeChoiceTest, TheSeasonalThemeNeedsTheBuildSwitchAndTheStoredYes)
{
    const auto& c = GetParam();
    // With -1 the key is left unwritten, so the service meets a store without a choice and
    // HasChoice must be false. A stored 0 counts as a choice, although the mode stays off.
    if (c.storedChoice != -1) StoreChoice(c.storedChoice);
    ThemesService themes(config, c.buildSwitch);
    EXPECT_EQ(themes.IsModeActive(), c.modeActive);
    EXPECT_EQ(themes.HasChoice(), c.hasChoice);
    EXPECT_EQ(themes.IsThematicsEnabled(), c.buildSwitch);
    // The getters are compared with the theme the mode selects. In "SwitchOffChoiceYes" the stored
    // 1 is still reported as a choice, yet the default theme is expected because the build switch
    // is off.
    const Theme& expected = c.modeActive ? config->AlternativeTheme : config->DefaultTheme;
    EXPECT_EQ(themes.MainMenuScene().Name(), expected.SceneMainMenu.Name());
    EXPECT_EQ(themes.LoginScene().Name(), expected.SceneLoginMenu.Name());
    EXPECT_EQ(themes.BgMelodyResourcesPath(), expected.BgMelodyResourcesPath);
    EXPECT_EQ(themes.NewGamesEndlessData(), expected.NewGamesEndlessData);
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Table, ThemeChoiceTest,
                         ::testing::Values(ChoiceCase{"SwitchOffChoiceYes", false, 1, false, true},
                                           ChoiceCase{"SwitchOnNoChoice", true, -1, false, false},
                                           ChoiceCase{"SwitchOnDeclined", true, 0, false, true},
                                           ChoiceCase{"SwitchOnYes", true, 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemesTest, SettingTheModeStoresOnceAndAlwaysTellsAndGettersFollowAtOnce)
{
    ThemesService themes(config, true);
    std::vector<bool> told;
    themes.ModeActiveUpdated().Add([&](bool active) { told.push_back(active); });
    themes.SetModeActive(true);
    EXPECT_EQ(StoredChoice(), 1);
    EXPECT_EQ(themes.MainMenuScene().Name(), "ChristmasMenu");
    // The 5 is a marker value put in behind the service's back. If the repeated
    // SetModeActive(true) wrote again, it would turn into 1.
    AppPlayerPrefs::SetInt(AppSection::Core, AppStorageKey::ThematicMode, 5); // read once: memory answers
    themes.SetModeActive(true);
    EXPECT_EQ(StoredChoice(), 5) << "the same choice is not written again";
    themes.SetModeActive(false);
    EXPECT_EQ(StoredChoice(), 0);
    // Three calls give three notifications, although only the first and the last changed the
    // stored value.
    EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(themes.MainMenuScene().Name(), "MainMenu");
}

TEST_F(ThemesTest, TheServiceRelaysThePopUpUntilDisposed)
{
    engine::di::Container container;
    container.BindInterfacesTo<ThemesService>().AsSingle().WithArguments(std::shared_ptr<const ThemesConfig>(config), true);
    container.Build();
    auto themes = container.Resolve<IThemesService>();
    int showed = 0, closed = 0, accepted = 0;
    themes->ChoiceShowed().Add([&] { ++showed; });
    themes->ChoiceClosed().Add([&] { ++closed; });
    themes->ChoiceAccepted().Add([&] { ++accepted; });
    // The events belong to the pop-up class, not to an instance, so they can be raised here
    // without building a pop-up.
    ThematicPopUp::OnPopUpActivatedAction().Raise();
    ThematicPopUp::OnAcceptButtonClicked().Raise();
    ThematicPopUp::OnPopUpClosedAction().Raise();
    EXPECT_EQ((std::vector<int>{showed, closed, accepted}), (std::vector<int>{1, 1, 1}));
    container.Dispose();
    // The static events outlive the container, so disposing of it has to detach the service. The
    // count stays at 1 and the closed event has no listeners left.
    ThematicPopUp::OnPopUpActivatedAction().Raise();
    EXPECT_EQ(showed, 1);
    EXPECT_TRUE(ThematicPopUp::OnPopUpClosedAction().IsEmpty());
}

TEST_F(ThemesTest, TheConfigurationReadsFromItsDocument)
{
    std::string error;
    auto read = engine::DataAssets::Parse<ThemesConfig>(
        R"({"type": "ThemesConfig", "fields": {"DefaultTheme": {"BgMelodyResourcesPath": "sounds/menu-melody",
            "SceneMainMenu": "MainMenu", "SceneLoginMenu": "Nowhere"},
            "AlternativeTheme": {"BgMelodyResourcesPath": "sounds/other", "SceneMainMenu": "ChristmasMenu"}}})",
        &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->DefaultTheme.BgMelodyResourcesPath, "sounds/menu-melody");
    EXPECT_EQ(read->DefaultTheme.SceneMainMenu.Name(), "MainMenu");
    EXPECT_EQ(read->AlternativeTheme.SceneMainMenu.Name(), "ChristmasMenu") << "by name, whatever its index";
    // An unknown scene name leaves the reference unset while the rest of the document still
    // parses.
    EXPECT_FALSE(read->DefaultTheme.SceneLoginMenu.IsSet()) << "a scene nobody registered";
    EXPECT_EQ(read->AlternativeTheme.BgMelodyResourcesPath, "sounds/other");
    // Written back by name too.
    EXPECT_NE(engine::DataAssets::ToJson(*read).find(R"("SceneMainMenu": "ChristmasMenu")"), std::string::npos);
}

class ThematicControllerTest : public ThemesTest {
protected:
    void SetUp() override
    {
        ThemesTest::SetUp();
        // The controller cases read and fade the music volume through these two components, so
        // they are made and given a step before any controller starts.
        auto* sound = engine::SceneObject::Create("Sound");
        sound->AddComponent<Audio::AudioManager>();
        sound->AddComponent<Audio::BackgroundMusic>();
        Step();
        loaded.clear(); // the first scene
    }
    ThematicController* StartController(bool buildSwitch)
    {
        container.BindInterfacesTo<ThemesService>().AsSingle().WithArguments(
            std::shared_ptr<const ThemesConfig>(config), buildSwitch);
        container.Build();
        auto* obj = engine::SceneObject::Create("ThematicController");
        auto* controller = obj->AddComponent<ThematicController>();
        // Injection comes after the component is added but before the next Step, in which Start
        // runs, so the controller has its service by then.
        container.Inject(*controller);
        return controller;
    }
    float MusicVolume() { return Audio::AudioManager::audioController->MusicVolume(); }
    void TearDown() override
    {
        // The container goes first, while the engine is still up, so the service detaches from the
        // pop-up's static events before the base tear-down.
        container.Dispose();
        ThemesTest::TearDown();
    }
    engine::di::Container container;
};

TEST_F(ThematicControllerTest, AStoredChoiceOpensTheMenuAtOnceThroughTheOneSecondFade)
{
    // A stored 0 is enough: the controller asks whether a choice exists, not whether it was yes.
    // With the mode off, the scene opened is the default theme's "MainMenu".
    StoreChoice(0);
    StartController(true);
    Step(); // Start
    Step(5);
    EXPECT_TRUE(loaded.empty()) << "behind the fade";
    // The load must come within 60 further steps, about a second at the rate of 15 steps to a
    // quarter second used in the next case.
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 60));
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(ThematicControllerTest, WithoutAChoiceThePopUpLowersTheMusicAndItsClosingOpensTheMenu)
{
    StartController(true);
    Step();
    // Two seconds is longer than the fade, so an empty list means that no load was started, not
    // that one is still hidden behind the fade.
    Step(120);
    EXPECT_TRUE(loaded.empty()) << "waits for the pop-up";
    ThematicPopUp::OnPopUpActivatedAction().Raise();
    EXPECT_TRUE(log->Contains("[ThematicPopUp] MUTING BG SOUND"));
    Step(15); // a quarter second
    EXPECT_GT(MusicVolume(), 0.2f);
    EXPECT_LT(MusicVolume(), 1.0f);
    // Together with the 15 steps above this makes 31, just over half a second. Halfway the volume
    // lies between 0.2 and 1, and by now it has to have settled at 0.2.
    Step(16);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    ThematicPopUp::OnAcceptButtonClicked().Raise();
    EXPECT_TRUE(log->Contains("[ThematicPopUp] POP UP ACCEPTED ACTION"));
    ThematicPopUp::OnPopUpClosedAction().Raise();
    EXPECT_TRUE(log->Contains("[ThematicPopUp] UNMUTING BG SOUND"));
    Step(5);
    EXPECT_TRUE(loaded.empty()) << "behind the fade";
    // The 5 steps above and these 26 make 31 again, so the music is back at full volume after just
    // over half a second, while the menu load may still be waiting on its fade.
    Step(26);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 60));
    EXPECT_EQ(loaded, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(ThematicControllerTest, TheModeChangeIsLoggedAndADestroyedControllerHearsNothing)
{
    auto* controller = StartController(true);
    Step();
    container.Resolve<IThemesService>()->SetModeActive(true);
    EXPECT_TRUE(log->Contains("[ThematicPopUp] BG MUSIC CHANGED"));
    // The container stays alive, so the service still relays the closing raised below. Only the
    // controller's own detaching keeps that from opening the menu, and 120 steps leave time for a
    // load to appear.
    engine::Object::Destroy(controller->GetSceneObject());
    Step();
    ThematicPopUp::OnPopUpClosedAction().Raise();
    Step(120);
    EXPECT_TRUE(loaded.empty());
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

// The offer and its controller over the main menu, as the menu's builder makes them: a build
// with the seasonal look shows the offer once a run, closing it opens nothing new (the menu is
// open), and a second visit in the run with no choice stored passes; a build without it makes
// no offer.
class ThematicChoiceCanvasTest : public ThematicControllerTest {
protected:
    void TearDown() override
    {
        // The flag is static and would carry over into the next case, where the offer would then
        // count as already shown.
        PelloMi::ThematicPopUp::s_shown = false;
        ThematicControllerTest::TearDown();
    }
    PelloMi::ThematicPopUp* Visit(bool buildSwitch)
    {
        engine::RegisterUi(engine->GetRegistry());
        engine::InstallRenderHooks();
        auto& project = engine::di::ProjectContext::Get();
        // The project context is built on the first visit and reused on later ones, as within a
        // single run. The switch passed to a later visit therefore has no effect.
        if (!project.IsBuilt()) {
            project.AddInstaller([this, buildSwitch](engine::di::Container& c) {
                c.BindInterfacesTo<ThemesService>().AsSingle().WithArguments(std::shared_ptr<const ThemesConfig>(config),
                                                                              buildSwitch);
            });
            project.Build();
        }
        // Takes the place of the empty "MainMenu" builder from the base fixture. The controller is
        // injected as soon as it is built, before the steps below can start it.
        engine->GetRegistry().RegisterScene("MainMenu", [](engine::Scene&) {
            auto* controller = ThematicChoiceCanvas::Build();
            engine::di::ProjectContext::Get().GetContainer().Inject(*controller);
        });
        engine::SceneManager::LoadScene("MainMenu");
        Step(2);
        // Drops the visit's own load of "MainMenu", so an entry found later can only come from a
        // load made afterwards.
        loaded.clear();
        return engine::SceneObject::FindObjectOfType<PelloMi::ThematicPopUp>();
    }
};

TEST_F(ThematicChoiceCanvasTest, TheOfferShowsOnceARunOverTheMenuAndNeverHoldsItUp)
{
    auto* popup = Visit(true);
    ASSERT_NE(popup, nullptr);
    Step(40);
    EXPECT_TRUE(popup->IsPopupShowed);
    EXPECT_TRUE(log->Contains("[ThematicPopUp] MUTING BG SOUND"));
    // Its shot over the drawn menu is the menu's own test's.
    auto frame = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(engine::testing::Shows(*frame, std::string(ThematicChoiceCanvas::Name) + "/Panel"));
    auto* close = engine::SceneObject::Find(std::string(ThematicChoiceCanvas::Name) + "/Panel/ThematicPopUpClose");
    ASSERT_NE(close, nullptr);
    // Invokes the button's click directly, so this step does not depend on touch positions or
    // raycasting.
    close->GetComponent<engine::Button>()->OnClick().Invoke();
    // The wait covers the pop-up's closing, the music's return and the one-second fade, so a
    // second load of the menu would have shown up in the list by now.
    Step(120);
    EXPECT_FALSE(popup->IsPopupShowed);
    EXPECT_TRUE(log->Contains("[ThematicPopUp] UNMUTING BG SOUND"));
    EXPECT_TRUE(loaded.empty()) << "the menu is open already: nothing is loaded again";
    EXPECT_EQ(StoredChoice(), -1) << "closing makes no choice";

    // A second visit in the same run: no offer, and the canvas takes no touches.
    auto* again = Visit(true);
    ASSERT_NE(again, nullptr);
    Step(60);
    EXPECT_FALSE(again->IsPopupShowed);
    auto* raycaster = engine::SceneObject::Find(ThematicChoiceCanvas::Name)->GetComponent<engine::GraphicRaycaster>();
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ThematicChoiceCanvasTest, ABuildWithoutTheSeasonalLookMakesNoOffer)
{
    auto* popup = Visit(false);
    ASSERT_NE(popup, nullptr);
    Step(60);
    EXPECT_FALSE(popup->IsPopupShowed);
    // The pop-up component exists even without the offer, so the case checks that its panel object
    // is inactive and not that the component is missing.
    EXPECT_FALSE(popup->_rect->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(loaded.empty());
}

} // namespace
} // namespace Velmora
