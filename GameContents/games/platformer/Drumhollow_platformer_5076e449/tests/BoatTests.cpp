// The boat game's collecting stage in the frame loop: counting per type up to the target, the
// generator's chain ahead of the view and its level templates, the boat's steering band, the one
// start of the sorting stage per level, the level wrap and the locked repeat button.
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/BoatWorld.h"
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/GameMain.h"
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Register.h"
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Trash.h"

#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/SoundsGen.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/lesson_template/core/Register.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/testing/EngineTest.h"
#include "engine/media/AnimModule.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

#include <set>

namespace GameContents::Drumhollow_platformer_5076e449::test {
namespace {

class BoatTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
        engine::RegisterUi(engine->GetRegistry());
        LessonTemplate::Register(engine->GetRegistry());
        // Copies of pieces need the module's types known.
        Register(engine->GetRegistry());
        auto* cameraObj = engine::SceneObject::Create("Main Camera");
        cameraObj->SetTag("MainCamera");
        camera = cameraObj->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetAspect(16.0f / 9.0f);
        cameraObj->GetTransform()->SetPosition({0, 0, -10});
        cameraObj->AddComponent<engine::AudioListener>();
        hub = std::make_unique<HubTesting::HubRecorder>();

        auto* settingsObj = engine::SceneObject::Create("Settings");
        settings = settingsObj->AddComponent<Settings>();
        settings->trashSettings->_trashCount = 3;
    }
    void TearDown() override
    {
        hub.reset();
        Step();
        engine::SoundManager::StopAll();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }

    // A counter with a record and an indicator per type.
    TrashCounter* MakeCounter()
    {
        auto* counter = engine::SceneObject::Create("Counter")->AddComponent<TrashCounter>();
        for (int t = 0; t < kTrashTypes; ++t) {
            counter->_trashCountInfoList.push_back({TrashType(t), 0});
            auto* obj = engine::SceneObject::Create("Indicator" + std::to_string(t));
            auto* indicator = obj->AddComponent<TrashIndicator>();
            indicator->_trashType = TrashType(t);
            indicator->_fillImage = obj->AddComponent<engine::Image>();
            counter->_trashIndicsList.emplace_back(indicator);
        }
        return counter;
    }
    // Templates of every type for `levels` levels (inactive), each named type-level.
    std::vector<engine::Ref<TrashCollectable>> Templates(int levels)
    {
        std::vector<engine::Ref<TrashCollectable>> out;
        for (int t = 0; t < kTrashTypes; ++t)
            for (int l = 1; l <= levels; ++l) {
                auto* obj = engine::SceneObject::Create("T" + std::to_string(t) + "L" + std::to_string(l));
                auto* piece = obj->AddComponent<TrashCollectable>();
                piece->_trashType = TrashType(t);
                piece->_levelNumber = l;
                obj->SetActive(false);
                out.emplace_back(piece);
            }
        return out;
    }
    TrashGenerator* MakeGenerator(TrashCounter* counter, int levels)
    {
        auto* top = engine::SceneObject::Create("Top")->GetTransform();
        top->SetPosition({0, 3, 0});
        auto* bottom = engine::SceneObject::Create("Bottom")->GetTransform();
        bottom->SetPosition({0, -3, 0});
        auto* water = engine::SceneObject::Create("Water")->GetTransform();
        auto* generator = engine::SceneObject::Create("Generator")->AddComponent<TrashGenerator>();
        generator->_mainCam = camera;
        generator->_topYRestrictor = top;
        generator->_bottomYRestrictor = bottom;
        generator->_parentForObjects = water;
        generator->_trashCounter = counter;
        generator->_trashCollectablePrefsListOri = Templates(levels);
        generator->_gapBetweenObjects = 2;
        return generator;
    }

    engine::Camera* camera = nullptr;
    Settings* settings = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// The scene's settings are its first holder's: a second holder goes at once, and the first's
// going leaves none.
TEST_F(BoatTest, TheFirstSettingsHolderIsTheScenesOne)
{
    EXPECT_EQ(Settings::Inst(), settings);
    engine::SceneObject::Create("Settings2")->AddComponent<Settings>();
    Step();
    EXPECT_EQ(Settings::Inst(), settings);
    EXPECT_FALSE(engine::SceneObject::Find("Settings2")) << "the second holder goes";
    engine::Object::Destroy(settings->GetSceneObject());
    Step();
    EXPECT_EQ(Settings::Inst(), nullptr);
}

// A collected piece bursts under its own material: the burst's renderer draws with a new copy
// of the piece's `_myPsMaterial`, not the template's and not the piece's own instance.
TEST_F(BoatTest, ACollectedPieceBurstsWithACopyOfItsOwnMaterial)
{
    engine::RegisterAnim(engine->GetRegistry()); // copies of a particle system
    auto* templ = engine::SceneObject::Create("Burst");
    auto* templPs = templ->AddComponent<engine::ParticleSystem>();
    templPs->RendererModule().material = std::make_shared<engine::Material>();
    templPs->Main().startColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    templ->SetActive(false);
    settings->trashDestroyPs = templ;
    auto* obj = engine::SceneObject::Create("Piece");
    auto* piece = obj->AddComponent<TrashCollectable>();
    piece->_myPsMaterial = std::make_shared<engine::Material>();
    piece->_myPsMaterial->SetColor(engine::Color(0.2f, 0.8f, 0.4f, 1));
    piece->_myPsMaterial->SetName("green burst");
    Step();
    piece->GetCollected();
    EXPECT_TRUE(piece->IsCollected);
    auto* burst = obj->GetTransform()->ChildCount() > 0 ? obj->GetTransform()->GetChild(0)->GetSceneObject() : nullptr;
    ASSERT_NE(burst, nullptr);
    auto* ps = burst->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    const auto& material = ps->RendererModule().material;
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, piece->_myPsMaterial) << "a new material";
    EXPECT_NE(material, templPs->RendererModule().material);
    EXPECT_EQ(material->Name(), "green burst");
    EXPECT_EQ(material->GetColor(), engine::Color(0.2f, 0.8f, 0.4f, 1));
    EXPECT_EQ(ps->Main().startColor.colorMax, engine::Color(0.5f, 0.5f, 0.5f, 1)) << "the template's start colour";
}

// Each type counts up to three; a fourth of a full type counts nothing and fills nothing more.
TEST_F(BoatTest, ACountFullTypeCountsNoMore)
{
    auto* counter = MakeCounter();
    Step();
    counter->Initialize();
    for (int i = 0; i < 4; ++i) counter->TrashCollected(TrashType::Metal);
    EXPECT_EQ(counter->GetTrashCount(TrashType::Metal), 3);
    EXPECT_FALSE(counter->IsTrashRelevant(TrashType::Metal));
    EXPECT_TRUE(counter->IsTrashRelevant(TrashType::Paper));
    EXPECT_EQ(counter->_trashIndicsList[1]->_currentCount, 3);
    Step(120);
    EXPECT_FLOAT_EQ(counter->_trashIndicsList[1]->_fillImage->FillAmount(), 1);
    EXPECT_FALSE(counter->AllTrashCollected());
    counter->ResetTheIndicators();
    EXPECT_EQ(counter->GetTrashCount(TrashType::Metal), 0);
    EXPECT_FLOAT_EQ(counter->_trashIndicsList[1]->_fillImage->FillAmount(), 0);
}

// Pieces are made one gap apart just beyond the right edge; a full type's templates leave the
// level's list.
TEST_F(BoatTest, TheGeneratorKeepsAChainAheadOfTheViewAndDropsFullTypes)
{
    auto* counter = MakeCounter();
    auto* generator = MakeGenerator(counter, 3);
    Step();
    counter->Initialize();
    generator->Initialize(1);
    ASSERT_EQ(generator->TrashCollectableInfoList().size(), 5u);
    for (int t = 0; t < kTrashTypes; ++t) EXPECT_EQ(int(generator->TrashCollectableInfoList()[std::size_t(t)]->GetTrashType()), t);
    Step();
    ASSERT_EQ(generator->_generatedTrashesList.size(), 1u);
    const float X = 5 * camera->Aspect() + 2;
    EXPECT_NEAR(generator->_latestGenerated->GetTransform()->Position().x, X, 1e-4);
    // Move the water left: the next piece comes one gap behind the latest.
    auto* water = generator->_parentForObjects.Get();
    water->SetPosition({-0.5f, 0, 0});
    Step();
    ASSERT_EQ(generator->_generatedTrashesList.size(), 2u);
    EXPECT_NEAR(generator->_latestGenerated->GetTransform()->Position().x, X - 0.5f + 2, 1e-4);
    for (auto& piece : generator->_generatedTrashesList) {
        const float y = piece->GetTransform()->Position().y;
        EXPECT_GE(y, -3);
        EXPECT_LE(y, 3);
    }
    for (int i = 0; i < 3; ++i) counter->TrashCollected(TrashType::Organic);
    for (auto& templ : generator->_trashCollectablePrefList) EXPECT_NE(templ->GetTrashType(), TrashType::Organic);
    EXPECT_EQ(generator->_trashCollectablePrefList.size(), 4u);
    generator->Clear();
    Step();
    for (auto& piece : generator->_generatedTrashesList) EXPECT_FALSE(piece);
}

// Level n takes each type's n-th shuffled template; a type with fewer takes its last, logged.
TEST_F(BoatTest, LevelsTakeTheirTemplateOrTheLastOne)
{
    auto* counter = MakeCounter();
    auto* generator = MakeGenerator(counter, 2);
    Step();
    generator->Initialize(1);
    std::set<std::string> seen;
    for (auto& info : generator->TrashCollectableInfoList()) seen.insert(info->GetSceneObject()->Name());
    generator->Initialize(2);
    for (auto& info : generator->TrashCollectableInfoList()) seen.insert(info->GetSceneObject()->Name());
    EXPECT_EQ(seen.size(), 10u) << "levels 1 and 2 never repeat a template";
    EXPECT_FALSE(log->Contains("less trash types than levels"));
    generator->Initialize(3);
    EXPECT_EQ(log->Count("list of trash type containes less trash types than levels in game. Replacing with the last level trash"),
              5);
    EXPECT_EQ(generator->TrashCollectableInfoList().size(), 5u);
}

// The boat's target: the bow under a finger right of it, the top restrictor's height above it,
// the left and right limits of the view.
TEST_F(BoatTest, SteeringKeepsTheBoatInItsBand)
{
    auto* top = engine::SceneObject::Create("Top")->GetTransform();
    top->SetPosition({0, 2, 0});
    auto* bottom = engine::SceneObject::Create("Bottom")->GetTransform();
    bottom->SetPosition({0, -4, 0});
    auto* boatObj = engine::SceneObject::Create("Boat");
    auto* boat = boatObj->AddComponent<BoatController>();
    auto marker = [&](const char* name, float x) {
        auto* t = engine::SceneObject::Create(name, boatObj->GetTransform())->GetTransform();
        t->SetLocalPosition({x, 0, 0});
        return t;
    };
    boat->_frontTrans = marker("Front", 1);
    boat->_backTrans = marker("Back", -1);
    boat->_farTrans = marker("Far", 1.5f);
    boat->_mainCam = camera;
    boat->_topYRestrictor = top;
    boat->_bottomYRestrictor = bottom;
    boat->_boatHalfX = 1.2f;
    const float W = 5 * camera->Aspect();
    struct Case {
        engine::Vector2 finger, target;
    };
    for (Case c : {Case{{3, 0}, {2, 0}}, Case{{-3, 0}, {-2, 0}}, Case{{0.5f, 5}, {0.5f, 2}}, Case{{0, -9}, {0, -4}},
                   Case{{W + 3, 0}, {W - 1.5f, 0}}, Case{{-W - 3, 0}, {1.2f - W, 0}}}) {
        SCOPED_TRACE(std::to_string(c.finger.x) + "," + std::to_string(c.finger.y));
        const auto got = boat->ClampPosition(c.finger);
        EXPECT_NEAR(got.x, c.target.x, 1e-4);
        EXPECT_NEAR(got.y, c.target.y, 1e-4);
    }
    // The boat eases toward its destination and stays there.
    boat->Initialize();
    boat->_destination = {2, 1};
    boat->_move = true;
    Step(300);
    EXPECT_NEAR(boat->GetTransform()->Position().x, 2, 1e-3);
    boat->Stop();
    EXPECT_FALSE(boat->_move);
    EXPECT_FALSE(boat->_listenToInput);
}

// The boat scene's blackout panel, as its document names it: to black over its own time, back over
// a positive override (2 s) or, with none, over its own time again.
TEST_F(BoatTest, TheScenesBlackoutPanelReturnsOverTheOverrideTime)
{
    auto* obj = engine::SceneObject::Create("Blackout");
    auto* made = engine->GetRegistry().CreateComponent(kTypePrefix + ".BlackoutPanel", *obj);
    auto* panel = dynamic_cast<LessonTemplate::BlackoutPanel*>(made);
    ASSERT_TRUE(panel);
    panel->cg = obj->AddComponent<engine::CanvasGroup>();
    panel->_blackoutTime = 0.5f;
    struct Case {
        float overrideTime, backSeconds;
    };
    for (Case c : {Case{2.0f, 2.0f}, Case{0.0f, 0.5f}}) {
        SCOPED_TRACE(c.overrideTime);
        panel->cg->SetAlpha(0);
        int half = -1, end = -1;
        const int start = engine::Time::FrameCount();
        panel->BlackoutAndReturn([&] { end = engine::Time::FrameCount() - start; },
                                 [&] { half = engine::Time::FrameCount() - start; }, c.overrideTime);
        Step(Frames(0.5f + c.backSeconds) + 5);
        EXPECT_NEAR(half, Frames(0.5f), 2) << "to black over its own time";
        EXPECT_NEAR(end - half, Frames(c.backSeconds), 2);
        EXPECT_FLOAT_EQ(panel->cg->Alpha(), 0.0f);
        EXPECT_FALSE(panel->cg->BlocksRaycasts());
    }
}

// A scene of the collecting stage: voice, sounds, boat, counter, generator and scroller.
class BoatGameTest : public BoatTest {
protected:
    void Build(int level = 1)
    {
        auto* soundsObj = engine::SceneObject::Create("Sounds");
        soundsObj->SetActive(false);
        auto* sounds = soundsObj->AddComponent<LessonTemplate::Sounds>();
        sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
        sounds->G->_intro1 = Clip("intro1", 1);
        sounds->G->_intro2 = Clip("intro2", 1.5f);
        sounds->G->_taskBoat = Clip("taskBoat", 1);
        sounds->G->_taskSorting = Clip("taskSorting", 1);
        soundsObj->SetActive(true);
        engine::SceneObject::Create("VoiceOver")->AddComponent<LessonTemplate::VoiceOver>();
        counter = MakeCounter();
        generator = MakeGenerator(counter, 3);
        auto* boatObj = engine::SceneObject::Create("Boat");
        boat = boatObj->AddComponent<BoatController>();
        boat->_mainCam = camera;
        scroller = engine::SceneObject::Create("Scroller")->AddComponent<WorldScroller>();
        scroller->_scrollObject = generator->_parentForObjects;
        auto* gameObj = engine::SceneObject::Create("GameMain");
        gameObj->SetActive(false);
        game = gameObj->AddComponent<GameMain>();
        game->_boatController = boat;
        game->_trashCounter = counter;
        game->_trashGenerator = generator;
        game->_worldScroller = scroller;
        game->_currentLevelNumber = level;
        gameObj->SetActive(true);
    }
    void Fill()
    {
        for (int t = 0; t < kTrashTypes; ++t)
            for (int i = 0; i < 3; ++i) counter->TrashCollected(TrashType(t));
    }

    TrashCounter* counter = nullptr;
    TrashGenerator* generator = nullptr;
    BoatController* boat = nullptr;
    WorldScroller* scroller = nullptr;
    GameMain* game = nullptr;
};

// The collecting stage starts with the boat listening and the world scrolling; the repeat button
// is locked through the intro and the task, and afterwards replays the collecting task.
TEST_F(BoatGameTest, TheCollectingStageStartsLockedUntilItsTaskHasBeenSaid)
{
    Build();
    Step(2);
    EXPECT_TRUE(boat->_listenToInput);
    EXPECT_TRUE(scroller->_isScrolling);
    EXPECT_TRUE(game->RepetitionButtonLocked);
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(1) + 5);
    EXPECT_TRUE(game->RepetitionButtonLocked);
    Step(Frames(1) + 5);
    EXPECT_FALSE(game->RepetitionButtonLocked);
    const int shown = hub->Count("showMegafone");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(1) + 5);
    EXPECT_GE(hub->Count("showMegafone"), shown + 1);
    EXPECT_FALSE(LessonTemplate::VoiceOver::Inst()->RepetitionButtonDoesNothing);
}

// The last needed piece ends the collecting stage once, however many more full collections come.
TEST_F(BoatGameTest, CollectingEndsOncePerLevel)
{
    Build();
    Step(3);
    Fill();
    EXPECT_FALSE(boat->_listenToInput);
    EXPECT_FALSE(scroller->_isScrolling);
    EXPECT_TRUE(game->IsInSortMode());
    const int hidden = hub->Count("hideRepeat");
    EXPECT_GE(hidden, 1);
    counter->TrashCollected(TrashType::Paper);
    counter->TrashCollected(TrashType::Metal);
    EXPECT_EQ(hub->Count("hideRepeat"), hidden);
}

// After level 3 the next collecting stage is level 1 again, with a fresh choice of templates.
TEST_F(BoatGameTest, LevelsWrapFromThreeToOne)
{
    Build(3);
    Step(3);
    Fill();
    Step(3);
    for (int i = 0; i < 5; ++i) game->SortedOne();
    Step(3);
    EXPECT_EQ(game->CurrentLevelNumber(), 1);
    EXPECT_FALSE(game->IsInSortMode());
    EXPECT_TRUE(scroller->_isScrolling);
    EXPECT_TRUE(game->RepetitionButtonLocked);
    Fill();
    Step(3);
    for (int i = 0; i < 5; ++i) game->SortedOne();
    Step(3);
    EXPECT_EQ(game->CurrentLevelNumber(), 2);
}

} // namespace
} // namespace GameContents::Drumhollow_platformer_5076e449::test
