// bench-deps: shell engine_assets engine_core engine_ui engine_render
// The parents' scene: building it (side menu, six tabs, their controls) on the app's
// container, and one frame of it with the default tab shown.
#include "shell/installers/ProjectInstallers.h"
#include "shell/accounts/Profile.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/MenuIds.h"
#include "shell/parents/ForParentsScene.h"
#include "shell/parents/profiles/TopicProgress.h"
#include "shell/startup/RegisterShell.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Screen.h"
#include "engine/media/UiModule.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Ended in main, before the program's static objects go: the app's services unsubscribe from
// them when the engine shuts down.
std::unique_ptr<engine::Engine>& EngineSlot()
{
    static std::unique_ptr<engine::Engine> engine;
    return engine;
}

engine::Engine& ParentsEngine()
{
    auto& slot = EngineSlot();
    if (!slot) {
        slot = std::make_unique<engine::Engine>();
        engine::Log::SetConsoleEnabled(false);
        engine::Screen::SetResolution(1920, 1080);
        engine::RegisterUi(slot->GetRegistry());
        Velmora::RegisterShell(slot->GetRegistry());
        Velmora::Installers::ProjectInstallers::AddTo(engine::di::ProjectContext::Get());
    }
    return *slot;
}

void BM_ParentsSceneBuild(benchmark::State& state)
{
    auto& engine = ParentsEngine();
    for (auto _ : state) {
        engine::SceneManager::LoadScene(Velmora::Parents::ForParentsScene::Name);
        engine.Run(1, kFrame);
    }
}
BENCHMARK(BM_ParentsSceneBuild)->Unit(benchmark::kMillisecond);

void BM_ParentsSceneFrame(benchmark::State& state)
{
    auto& engine = ParentsEngine();
    engine::SceneManager::LoadScene(Velmora::Parents::ForParentsScene::Name);
    engine.Run(60, kFrame);
    for (auto _ : state) engine.Run(1, kFrame);
}
BENCHMARK(BM_ParentsSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EngineSlot().reset();
    return 0;
}

namespace {

// A child who has played 2,000 pack games across the topics of a full catalogue.
void BM_ProfileTopicCounts(benchmark::State& state)
{
    using namespace Velmora;
    GamesBarDatabase bars;
    std::vector<std::string> topics;
    const auto names = SubCategoryIDNames();
    CategoryBar bar;
    for (size_t i = 0; i < names.size(); ++i) {
        CategoryPage page;
        page.SubCategory = *ParseSubCategoryID(names[i]);
        page.Title = std::string("topic ") + names[i];
        for (int g = 0; g < 100; ++g) page.GameDatas.push_back({"game" + std::to_string(i) + "_" + std::to_string(g)});
        topics.push_back(page.Title);
        bar.Pages.push_back(std::move(page));
    }
    bars.AddBar(std::move(bar));
    Profile profile;
    PackGamesMap packs;
    for (int g = 0; g < 2000; ++g) {
        const size_t i = size_t(g) % names.size();
        packs[names[i]].push_back("game" + std::to_string(i) + "_" + std::to_string(g % 100));
    }
    profile.SetPackGames(packs);
    // The store's answer per page, as the menus count it: the page's games that were played.
    std::set<std::string> played;
    for (const auto& [room, games] : packs) played.insert(games.begin(), games.end());
    auto completedOfPage = [&played](const CategoryPage& page) {
        int done = 0;
        for (const auto& game : page.GameDatas) done += int(played.count(game.gameId));
        return done;
    };
    for (auto _ : state) benchmark::DoNotOptimize(Parents::TopicProgress::Count(profile, bars, topics, 0, completedOfPage));
}
BENCHMARK(BM_ProfileTopicCounts)->Unit(benchmark::kMicrosecond);

} // namespace
