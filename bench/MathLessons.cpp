// bench-deps: gamecontents_quilloncompany_math_7c8c9c86 gamecontents_math_kit gamecontents_lesson_template engine_assets engine_render engine_physics engine_anim_module engine_audio engine_ui engine_core
// The equation lesson from its packed sample: loading the lesson scene from the content server
// folder, and building one level in it (row, offered numbers, colours, slots, forced layout).
// Run from the repository root or the build folder after the content has been packed; set
// VELMORA_CONTENT_SERVER to use another folder.
#include "GameContents/kits/lesson_template/core/Register.h"
#include "GameContents/kits/math_kit/core/Register.h"
#include "GameContents/kits/math_kit/lesson/CoveredEquationLesson.h"
#include "engine/core/SceneObject.h"

#include "engine/media/AnimModule.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentBase.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/testing/ServedWait.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/media/UiModule.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// The lesson's module is reached as the generated registry reaches it: by its Register alone; the
// lesson itself through the kit's covered-equation form it is built on.
namespace GameContents::QuillonCompany_math_7c8c9c86 {
void Register(engine::Registry& registry);
}

namespace {

namespace fs = std::filesystem;
using GameContents::MathKit::CoveredEquationLesson;

CoveredEquationLesson* Lesson() { return engine::SceneObject::FindObjectOfType<CoveredEquationLesson>(); }

constexpr float kFrame = 1.0f / 60;
const char* const kGame = "math_7c8c9c86";
const char* const kKey = "Assets/GameContents/QuillonCompany_math_7c8c9c86/Scenes/Main.kern";

std::string ContentServer()
{
    std::vector<fs::path> roots;
    if (const char* env = std::getenv("VELMORA_CONTENT_SERVER")) roots.emplace_back(env);
    roots.insert(roots.end(), {"build/content-server", "content-server", "../content-server"});
    for (const auto& root : roots) {
        std::error_code ec;
        if (fs::is_directory(root / "math" / kGame, ec)) return "file://" + fs::absolute(root).string();
    }
    return "";
}

// An engine that knows the lesson's types, with the lesson's catalog loaded.
std::unique_ptr<engine::Engine> LessonEngine(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::AudioSystem::SetOutputAllowed(false);
    auto engine = std::make_unique<engine::Engine>();
    auto& registry = engine->GetRegistry();
    engine::RegisterUi(registry);
    engine::RegisterRender(registry);
    engine::RegisterPhysics(registry);
    engine::RegisterAnim(registry);
    engine::RegisterAudio(registry);
    GameContents::LessonTemplate::Register(registry);
    GameContents::MathKit::Register(registry);
    GameContents::QuillonCompany_math_7c8c9c86::Register(registry);
    const std::string base = ContentServer();
    if (base.empty()) {
        state.SkipWithError("no packed content found");
        return nullptr;
    }
    engine::ContentBase::Set(base);
    engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.BASE_URL", base);
    engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.MECHANICS_GAME", "math");
    engine::AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.GAME_ID", kGame);
    engine::AssetDelivery::ClearCachedPlaceholderValues();
    auto catalog = engine::AssetDelivery::LoadContentCatalogAsync(base + "/math/" + kGame + "/StandaloneLinux64/" +
                                                                  kGame + ".json");
    engine::test::StepUntilServed(*engine, [&] { return catalog.IsDone(); }, 600, kFrame);
    if (catalog.Status() != engine::AsyncOperationStatus::Succeeded) {
        state.SkipWithError("the lesson's catalog did not load");
        return nullptr;
    }
    return engine;
}

// The scene's pictures are decoded on the workers before it is built: each frame of the wait ends
// once they are done, as the tests' frames do, or its frames run out long before them.
bool LoadLesson(engine::Engine& engine)
{
    auto scene = engine::AssetDelivery::LoadSceneAsync(kKey, engine::LoadSceneMode::Single);
    engine::test::StepUntilServed(engine, [&] { return scene.IsDone(); }, 600, kFrame);
    return scene.Status() == engine::AsyncOperationStatus::Succeeded && Lesson();
}

void BM_LoadEquationLessonScene(benchmark::State& state)
{
    auto engine = LessonEngine(state);
    if (!engine) return;
    for (auto _ : state)
        if (!LoadLesson(*engine)) return state.SkipWithError("the lesson scene did not load");
}
BENCHMARK(BM_LoadEquationLessonScene)->Unit(benchmark::kMillisecond);

void BM_BuildOneEquationLevel(benchmark::State& state)
{
    auto engine = LessonEngine(state);
    if (!engine || !LoadLesson(*engine)) return state.SkipWithError("the lesson scene did not load");
    engine->Run(2, kFrame);
    auto* gm = Lesson();
    // The lesson's own level cycle stays out of the measure.
    gm->StopAllRoutines();
    auto* task = gm->_taskListForLevel.GetTask(1);
    if (!task) return state.SkipWithError("no task");
    gm->ClearObjectsForLevelLevel();
    for (auto _ : state) {
        if (!gm->BuildLevel(*task)) return state.SkipWithError("the level was not built");
        engine::Canvas::ForceUpdateCanvases();
        state.PauseTiming();
        gm->ClearObjectsForLevelLevel();
        engine->Run(1, kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildOneEquationLevel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
