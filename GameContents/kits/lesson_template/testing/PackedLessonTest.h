#pragma once
// Test support for lessons played from the packed content folder: the engine's document types
// registered as the app registers them, the game's content catalog read from the packed folder
// by file URL, its scene loaded by key, and touches in world coordinates (DragSupport.h).
#include "GameContents/kits/lesson_template/tests/DragSupport.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "engine/media/AnimModule.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TreePaths.h"
#include "protocol/testing/HubRecorder.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace GameContents::LessonTemplate::test {

class PackedLessonTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The scene brings its own camera; the fixture's goes.
        engine::Object::DestroyImmediate(camera->GetSceneObject());
        camera = nullptr;
        auto& registry = engine->GetRegistry();
        engine::RegisterRender(registry);
        engine::RegisterPhysics(registry);
        engine::RegisterAnim(registry);
        engine::RegisterAudio(registry);
        engine::Screen::SetResolution(1000, 800);
        hub = std::make_unique<HubTesting::HubRecorder>();
    }
    void TearDown() override
    {
        // A packed lesson's skeletons come with their atlas, so the hint hand is drawn.
        EXPECT_FALSE(log->Contains("has no atlas"));
        hub.reset();
        engine::ContentBase::Set("");
        LessonTest::TearDown();
    }

    // Nothing was logged as an error (the log is shown when something was).
    void ExpectNoErrorLogged()
    {
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << ::testing::PrintToString(log->Lines());
    }

    // The lesson that `load` opens (true when it did) keeps its first sound manager across scene
    // loads: the menu after it finds it alive and registered but silent (the lesson's music ended
    // with its scene, the menu plays its own), and the lesson opened again gives way to it, which
    // plays that lesson's music.
    void ExpectSoundManagerKeptAcrossLoads(const std::function<bool()>& load)
    {
        auto playing = [](SoundManager* m) { return m && m->_musicSource && m->_musicSource->IsPlaying(); };
        ASSERT_TRUE(load());
        Step(2);
        engine::Ref<SoundManager> kept = SoundManager::instance();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(playing(kept.Get())) << "the lesson's music";
        auto menu = engine::SceneManager::LoadSceneFromBuilder(
            "Menu", [](engine::Scene&) { engine::SceneObject::Create("MenuCanvas"); }, engine::LoadSceneMode::Single);
        ASSERT_TRUE(StepUntil([&] { return menu->IsDone(); }, 10));
        Step(2);
        ASSERT_TRUE(kept) << "it outlives its lesson";
        EXPECT_EQ(SoundManager::instance(), kept.Get()) << "and stays registered";
        EXPECT_FALSE(playing(kept.Get())) << "the menu is not played over";
        ASSERT_TRUE(load());
        Step(2);
        EXPECT_EQ(SoundManager::instance(), kept.Get());
        EXPECT_EQ(int(engine::SceneObject::FindObjectsOfType<SoundManager>().size()), 1) << "the new scene's one gave way";
        EXPECT_TRUE(playing(kept.Get())) << "and the kept one plays the lesson's music again";
    }

    // Loads the content catalog of `gameId` (of `mechanic`) from the packed content folder and
    // then the scene `key`, stepping frames until it is there; false (with a failure) if not.
    bool LoadPackedScene(const std::string& mechanic, const std::string& gameId, const std::string& key)
    {
        const auto server = engine::testing::BinaryDir() / "content-server";
        const std::string base = "file://" + server.string();
        engine::ContentBase::Set(base);
        // The catalog's bundle addresses name the content folder through these, as the shell sets them.
        engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.BASE_URL", base);
        engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.MECHANICS_GAME", mechanic);
        engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.GAME_ID", gameId);
        engine::AssetDelivery::ClearCachedPlaceholderValues();
        auto catalog = engine::AssetDelivery::LoadContentCatalogAsync(base + "/" + mechanic + "/" + gameId +
                                                                      "/StandaloneLinux64/" + gameId + ".json");
        if (!StepUntil([&] { return catalog.IsDone(); }, 600) ||
            catalog.Status() != engine::AsyncOperationStatus::Succeeded) {
            ADD_FAILURE() << "the catalog of " << gameId << " did not load: " << catalog.OperationException();
            return false;
        }
        auto scene = engine::AssetDelivery::LoadSceneAsync(key, engine::LoadSceneMode::Single);
        if (!StepUntil([&] { return scene.IsDone(); }, 600) || scene.Status() != engine::AsyncOperationStatus::Succeeded) {
            ADD_FAILURE() << "the scene " << key << " did not load: " << scene.OperationException();
            return false;
        }
        return true;
    }

    // The game `Main` of the sample `gameId` (of `mechanic`, made by `module`), a frame after its
    // scene loaded; null (with a failure) when it did not load.
    template <class Main>
    Main* LoadPackedGame(const std::string& mechanic, const std::string& module, const std::string& gameId)
    {
        if (!LoadPackedScene(mechanic, gameId, "Assets/GameContents/" + module + "/" + gameId + "/Scenes/Main.kern"))
            return nullptr;
        Step();
        return Main::Inst();
    }

    // Steps until a clip whose name holds `name` plays on some source; false after `frames`.
    bool HearsWithin(const std::string& name, int frames)
    {
        return StepUntil(
            [&] {
                for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
                    if (s->IsPlaying() && s->Clip() && s->Clip()->Name().find(name) != std::string::npos) return true;
                return false;
            },
            frames);
    }
    // How far apart two points stand on the screen's plane.
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Steps until a dragged piece rests on its home spot again, free to be taken.
    template <class Piece>
    bool BackHome(Piece* piece, int frames = 300)
    {
        return StepUntil(
            [&] {
                return piece->InMo->SelectionAllowed() && !piece->InMo->IsMovingToOrigin &&
                       Distance(piece->GetTransform()->Position(), piece->InMo->MyBasePosRt->Position()) < 0.05f;
            },
            frames);
    }
    // A touch from one world point to another, held a few frames before it lets go.
    void DragWorld(engine::Vector3 from, engine::Vector3 to)
    {
        testing::PressAndMove(testing::ScreenOf(from), testing::ScreenOf(to), 8);
        Step(10);
        testing::Release();
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// One module's packed lesson: the module's types registered after the engine's, and `Load` its
// sample (`gameId` unless another is named), whose game is `Main`.
template <class Main, void (*RegisterModule)(engine::Registry&)>
class PackedModuleTest : public PackedLessonTest {
protected:
    PackedModuleTest(std::string mechanic, std::string module, std::string gameId = {})
        : _mechanic(std::move(mechanic)), _module(std::move(module)), _gameId(std::move(gameId))
    {
    }
    void SetUp() override
    {
        PackedLessonTest::SetUp();
        RegisterModule(engine->GetRegistry());
    }
    Main* Load() { return Load(_gameId); }
    Main* Load(const std::string& gameId) { return LoadPackedGame<Main>(_mechanic, _module, gameId); }

private:
    std::string _mechanic, _module, _gameId;
};

} // namespace GameContents::LessonTemplate::test
