// bench-deps: gamecontents_lesson_template engine_physics engine_render engine_input engine_ui engine_core
// The lesson kit's hot frame: 12 pieces checked every frame (the copies that test pieces held or
// not), each touching the same 6 targets, with a judge that refuses them all so none stops.
#include "GameContents/kits/lesson_template/tests/DragSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace GameContents::LessonTemplate;

using BenchPiece = testing::PlainPiece;

// Never reports itself done and drops any attempt to mark it so, which keeps the target's state
// the same from the first measured frame to the last.
class BenchTarget : public engine::Behaviour, public ICheckableAgainst {
public:
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override { return {0, 0}; }
    bool IsDone() const override { return false; }
    void SetIsDone(bool) override {}
};

class RefusingJudge : public engine::Behaviour, public ISnapMatchComparer {
public:
    bool CheckMatch(ICheckableAgainst*, ICheckable*) override { return false; }
};

void BM_TwelvePiecesOverSixTargets(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    // Local to the call: the library may call this function several times with growing iteration
    // counts, and only one engine may exist at a time, so each call builds and destroys its own.
    engine::Engine engine;
    auto* cameraObj = engine::SceneObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    auto* canvas = testing::MakeDragStage(camera);
    auto* judge = engine::SceneObject::Create("GameMain")->AddComponent<RefusingJudge>();
    auto settings = std::make_shared<InteractableMovableSettings>();
    // Centres run from -50 to 50 in steps of 20, far less than the size of 300, so the targets
    // overlap one another heavily.
    for (int t = 0; t < 6; ++t)
        testing::MakeTarget<BenchTarget>("Target", canvas, {float(t * 20 - 50), 0}, {300, 300});
    std::vector<BenchPiece*> pieces;
    for (int p = 0; p < 12; ++p) {
        auto* piece = testing::MakePiece<BenchPiece>("Piece", canvas, {float(p * 10 - 60), 20});
        piece->InMo->_snapCheck = SnapCheck::EveryFrame;
        piece->InMo->Initialize(piece, judge, settings);
        pieces.push_back(piece);
    }
    engine.Run(3, 1.0f / 60);
    // Checked after three warm-up frames: a layout change that loses a contact ends the benchmark
    // with an error instead of giving a cheaper figure. After that error the loop below runs no
    // iterations.
    for (auto* piece : pieces)
        if (piece->GetSceneObject()->GetComponent<SnapMatchChecker>()->TouchingCount() != 6) state.SkipWithError("not touching");
    for (auto _ : state) engine.Run(1, 1.0f / 60);
}
BENCHMARK(BM_TwelvePiecesOverSixTargets);

} // namespace

BENCHMARK_MAIN();
