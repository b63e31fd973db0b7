// bench-deps: shell engine_assets engine_core engine_ui
// The learning path's and the older menus' list work: a search keystroke over 500 games, and a
// room start binding 30 play objects to their games.
#include "shell/catalogue/RoomLearningData.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/gameitem/GameItemTemplate.h"
#include "shell/gamelists/SimpleGameList.h"
#include "shell/oldmenus/AllGameScreenController.h"
#include "shell/scenes/SceneBuild.h"
#include "shell/tests/NullGameLoader.h"
#include "shell/learningpath/tests/PathTestServices.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/ui/RecycledScrollList.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// One keystroke of the search screen over 500 games: the catalogue filtered by the text and the
// recycled list refilled from its first row with game tiles.
void BM_SearchKeystroke500(benchmark::State& state)
{
    engine::Engine engine;
    engine::Log::SetConsoleEnabled(false);
    engine::di::Container container;
    auto games = std::make_shared<PathTests::ListedGames>(500);
    // The bindings have to be in place before the Inject calls below, which take their services
    // from this container.
    container.BindInstance<IGamesDatabase>(games);
    container.BindInstance<IGameLoader>(std::make_shared<shell_tests::NullGameLoader>());
    container.BindInstance(std::make_shared<SaveUserData>());
    auto* canvas = SceneBuild::Base(engine::Color(1, 1, 1));
    auto* obj = engine::SceneObject::Create("Search");
    auto* screen = obj->AddComponent<AllGameScreenController>();
    auto* list = obj->AddComponent<SimpleGameList>();
    auto* view = SceneBuild::Rect("List", canvas, {800, 1000});
    auto* recycled = view->GetSceneObject()->AddComponent<engine::RecycledScrollList>();
    // The content starts with no height; its rows come from the list.
    recycled->SetContent(SceneBuild::Rect("Content", view, {800, 0}));
    recycled->SetVertical(true);
    recycled->SetHorizontal(false);
    recycled->SetCellSize({800, 120});
    // Makes one tile, the same size as the cell size set above. The view is 1000 high and a row
    // 120, so about nine rows are in sight however many games match.
    recycled->SetCellFactory([](engine::RectTransform* parent) {
        auto* cell = SceneBuild::Rect("Cell", parent, {800, 120});
        GameItemTemplate::Build(cell, {120, 120}, nullptr);
        return cell->GetSceneObject();
    });
    // The components are wired by hand here, before they are injected and before the first frame
    // runs.
    list->rotalist = recycled;
    screen->_simpleGameList = list;
    screen->Inject(container);
    list->Inject(container);
    // Lets the components start before the timing does.
    engine.Run(2, 1.0f / 60);
    // Used in turn and then again from the first, so each search differs from the one before it
    // and the number of matches goes up and down.
    const char* keystrokes[] = {"game_1", "game_", "game_4", "game_42"};
    size_t k = 0;
    for (auto _ : state) {
        // No frame runs inside the loop, so only what the search does during the call is timed,
        // not work left to a later frame.
        screen->LoadSearch(keystrokes[k++ % std::size(keystrokes)]);
        benchmark::DoNotOptimize(list->Shown().size());
    }
}
BENCHMARK(BM_SearchKeystroke500);

void BM_RoomBinds30PlayObjects(benchmark::State& state)
{
    engine::Engine engine;
    engine::Log::SetConsoleEnabled(false);
    engine::di::Container container;
    // One catalogue of 500 games serves all passes; the room and its host are made anew in each,
    // so every timed call binds objects not bound before.
    container.BindInstance<IGamesDatabase>(std::make_shared<PathTests::ListedGames>(500));
    for (auto _ : state) {
        state.PauseTiming();
        auto* roomObj = engine::SceneObject::CreateWith<engine::RectTransform>("Room");
        auto* room = roomObj->AddComponent<LearningPathRoomController>();
        for (int i = 0; i < 30; ++i) {
            auto* play = engine::SceneObject::CreateWith<engine::RectTransform>("Play", roomObj->GetTransform());
            auto* object = play->AddComponent<UIObjectLearningPath>();
            // The names run GAME_0, GAME_7, up to GAME_203, which spreads the 30 lookups over the
            // catalogue instead of taking neighbours.
            object->eventName = "GAME_" + std::to_string(i * 7);
            room->endlessObject.push_back(object);
        }
        auto* host = engine::SceneObject::Create("Host")->AddComponent<LearningPathController>();
        host->Inject(container);
        // No frame has run since the host was made, so the direct call below does the binding, and
        // only that call and the check after it are timed.
        host->learningPathRoomController = room;
        state.ResumeTiming();
        host->BindPlayObjects();
        benchmark::DoNotOptimize(host->IsStartInitialized());
        state.PauseTiming();
        // The play objects are the room's children and are not destroyed one by one. The frame
        // after the two calls is untimed too, so clearing up does not count.
        engine::Object::Destroy(roomObj);
        engine::Object::Destroy(host->GetSceneObject());
        engine.Run(1, 1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomBinds30PlayObjects);

} // namespace

BENCHMARK_MAIN();
