// bench-deps: shell engine_assets engine_core engine_ui
// The learning path's list work: the room game list filled with 500 games (records from the
// catalogue, the recycled list refilled from its first row; the same work a search keystroke
// does), and a room start binding 30 play objects to their games.
#include "shell/catalogue/RoomLearningData.h"
#include "shell/learningpath/LearningPathController.h"
#include "shell/learningpath/LearningPathRoomController.h"
#include "shell/learningpath/UIGameListPopUp.h"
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

void BM_GameListShow500(benchmark::State& state)
{
    engine::Engine engine;
    engine::Log::SetConsoleEnabled(false);
    engine::di::Container container;
    auto games = std::make_shared<PathTests::ListedGames>(500);
    container.BindInstance<IGamesDatabase>(games);
    container.BindInstance(std::make_shared<SaveUserData>());
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("PopUp");
    auto* popup = obj->AddComponent<UIGameListPopUp>();
    auto* listObj = engine::SceneObject::CreateWith<engine::RectTransform>("List", obj->GetTransform());
    static_cast<engine::RectTransform*>(listObj->GetTransform())->SetSizeDelta({800, 1000});
    auto* list = listObj->AddComponent<engine::RecycledScrollList>();
    list->SetContent(static_cast<engine::RectTransform*>(
        engine::SceneObject::CreateWith<engine::RectTransform>("Content", listObj->GetTransform())->GetTransform()));
    list->SetVertical(true);
    list->SetHorizontal(false);
    list->SetCellSize({800, 120});
    list->SetCellFactory([](engine::RectTransform* parent) {
        return engine::SceneObject::CreateWith<engine::RectTransform>("Cell", parent);
    });
    popup->rotalist = list;
    popup->Inject(container);
    std::vector<GameData> ids;
    for (const auto& [id, game] : games->Games()) ids.push_back(game);
    for (auto _ : state) {
        popup->Show(ids, "");
        popup->ForceClose();
        benchmark::DoNotOptimize(popup->Records().size());
    }
}
BENCHMARK(BM_GameListShow500);

void BM_RoomBinds30PlayObjects(benchmark::State& state)
{
    engine::Engine engine;
    engine::Log::SetConsoleEnabled(false);
    engine::di::Container container;
    container.BindInstance<IGamesDatabase>(std::make_shared<PathTests::ListedGames>(500));
    for (auto _ : state) {
        state.PauseTiming();
        auto* roomObj = engine::SceneObject::CreateWith<engine::RectTransform>("Room");
        auto* room = roomObj->AddComponent<LearningPathRoomController>();
        for (int i = 0; i < 30; ++i) {
            auto* play = engine::SceneObject::CreateWith<engine::RectTransform>("Play", roomObj->GetTransform());
            auto* object = play->AddComponent<UIObjectLearningPath>();
            object->eventName = "GAME_" + std::to_string(i * 7);
            room->endlessObject.push_back(object);
        }
        auto* host = engine::SceneObject::Create("Host")->AddComponent<LearningPathController>();
        host->Inject(container);
        host->learningPathRoomController = room;
        state.ResumeTiming();
        host->BindPlayObjects();
        benchmark::DoNotOptimize(host->IsStartInitialized());
        state.PauseTiming();
        engine::Object::Destroy(roomObj);
        engine::Object::Destroy(host->GetSceneObject());
        engine.Run(1, 1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RoomBinds30PlayObjects);

} // namespace

BENCHMARK_MAIN();
