// bench-deps: engine_assets engine_core
// Scene documents and copies: parsing and loading a 2,000-object scene document, and making a
// 200-object prefab (from its document, and as a copy of a live tree).
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A component with the usual mix of editor-set fields.
class Walker : public engine::Behaviour {
public:
    float _speed = 1;
    int _steps = 0;
    std::string _label;
    engine::Vector3 _direction;
    engine::Color _tint;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<Walker> _leader;
    std::vector<float> _weights;
    template <class V>
    void Fields(V& v)
    {
        // These names are also the keys that MakeDocument writes under "fields", so a field
        // renamed here has to be renamed there.
        v("_speed", _speed)("_steps", _steps)("_label", _label)("_direction", _direction)("_tint", _tint)(
            "_target", _target)("_leader", _leader)("_weights", _weights);
    }
};

// `objects` objects in groups of 10 (a root and 9 children), each with a Walker pointing at
// its group's root.
std::string MakeDocument(int objects)
{
    std::string doc = R"({"name": "Bench", "objects": [)";
    for (int i = 0; i < objects; ++i) {
        // Rounds down to the group's first object: 27 gives 20, and 20 gives itself.
        int root = i - i % 10;
        // Objects take ids with "o" and their Walkers ids with "w", so the two kinds of reference
        // below cannot collide.
        std::string id = "o" + std::to_string(i);
        if (i) doc += ",";
        doc += R"({"id": ")" + id + R"(", "name": "Object )" + std::to_string(i) + "\"";
        // A root gets no parent entry. Since a root has the lowest number of its group, a parent
        // is written before its children.
        if (i != root) doc += R"(, "parent": "o)" + std::to_string(root) + "\"";
        doc += R"(, "transform": {"position": [)" + std::to_string(i % 17) + R"(, 1, 0], "rotation": [0, 0, 30]},)";
        doc += R"( "components": [{"type": "Walker", "id": "w)" + std::to_string(i) + R"(", "fields": {)";
        doc += R"("_speed": 2.5, "_steps": )" + std::to_string(i) + R"(, "_label": "walker", "_direction": [1, 0, 0],)";
        doc += R"( "_tint": [1, 0.5, 0.25, 1], "_target": {"ref": "o)" + std::to_string(root) + R"("},)";
        // The root's own Walker refers to itself as leader, and to its own object as target.
        doc += R"( "_leader": {"ref": "w)" + std::to_string(root) + R"("}, "_weights": [0.1, 0.2, 0.3]}}]})";
    }
    return doc + "]}";
}

// The surroundings for benchmarks that make live objects: a quiet engine that knows Walker, with
// an empty scene loaded. Declare it before using any scene object.
struct World {
    World()
    {
        engine::Log::SetConsoleEnabled(false);
        engine = std::make_unique<engine::Engine>();
        // The documents name their component type "Walker", so it must be registered under that
        // name before one is instantiated.
        engine->GetRegistry().RegisterComponent<Walker>("Walker");
        engine::SceneManager::LoadSceneFromBuilder("Bench", [](engine::Scene&) {}, engine::LoadSceneMode::Single);
        // One frame passes before any timing begins, so work that the load leaves to a frame is
        // not measured.
        engine->Step(1.0f / 60);
    }
    ~World()
    {
        // The engine goes first, while the console is still off, so its shutdown does not write
        // into the benchmark output.
        engine.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    std::unique_ptr<engine::Engine> engine;
};

// Destroys at once, because no engine step runs inside the timed loops to carry out a delayed
// destruction.
void Destroy(const std::vector<engine::SceneObject*>& roots)
{
    for (auto* r : roots) engine::Object::DestroyImmediate(r);
}

// Needs no World, as the text is parsed but no object is made from it.
void BM_ParseSceneDocument(benchmark::State& state)
{
    std::string text = MakeDocument(int(state.range(0)));
    for (auto _ : state) {
        auto doc = engine::SceneDocument::Parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
    // Gives a throughput in bytes beside the one in objects, as the text's length depends on the
    // digits in its numbers.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseSceneDocument)->Arg(2000)->Unit(benchmark::kMillisecond);

// Parse, check and make every object with its fields (what a scene load does).
void BM_LoadSceneDocument(benchmark::State& state)
{
    World world;
    std::string text = MakeDocument(int(state.range(0)));
    for (auto _ : state) {
        auto doc = engine::SceneDocument::Parse(text);
        std::vector<engine::SceneObject*> roots;
        if (!doc || !doc->Instantiate(nullptr, nullptr, &roots)) state.SkipWithError("load failed");
        state.PauseTiming();
        // Removed with the clock stopped, so every load starts without the previous copy and its
        // removal is not counted.
        Destroy(roots);
        // The document and the list of roots are freed at the end of the loop body, after this
        // line, so that cost is timed.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LoadSceneDocument)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_InstantiatePrefab(benchmark::State& state)
{
    World world;
    auto prefabText = MakeDocument(int(state.range(0)));
    // One root over the groups: a prefab has a single root.
    prefabText.replace(prefabText.find(R"("objects": [)") + 12, 0,
                       R"({"id": "top", "name": "Top"},)");
    // Hangs the group roots under "top". Of 200 objects, the 20 numbered 0, 10 and so on to 190
    // get a parent entry; the others already have one. Text is inserted behind the match, so the
    // search position stays valid, and stepping it by one finds the next name.
    for (size_t at = 0; (at = prefabText.find(R"("name": "Object )", at)) != std::string::npos; ++at) {
        auto close = prefabText.find('"', prefabText.find("Object ", at) + 7);
        int i = std::stoi(prefabText.substr(prefabText.find("Object ", at) + 7, close));
        if (i % 10 == 0) prefabText.insert(close + 1, R"(, "parent": "top")");
    }
    std::string error;
    // Parsed once outside the loop, so the timing covers making the objects and not reading the
    // text.
    auto prefab = engine::Prefab::Parse(prefabText, &error);
    if (!prefab) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        auto* copy = prefab->Instantiate();
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // The extra one is "Top": 201 objects per copy for an argument of 200.
    state.SetItemsProcessed(int64_t(state.iterations()) * (state.range(0) + 1));
}
BENCHMARK(BM_InstantiatePrefab)->Arg(200)->Unit(benchmark::kMicrosecond);

// A deep copy of a live 200-object tree, references remapped.
void BM_InstantiateLiveTree(benchmark::State& state)
{
    World world;
    auto doc = engine::SceneDocument::Parse(MakeDocument(int(state.range(0))));
    std::vector<engine::SceneObject*> roots;
    doc->Instantiate(nullptr, nullptr, &roots);
    // Instantiate copies from one object, so the 20 group roots are gathered under a common one
    // first.
    auto* top = engine::SceneObject::Create("Top");
    for (auto* r : roots) r->GetTransform()->SetParent(top->GetTransform(), false);
    for (auto _ : state) {
        // The source tree stays alive and unchanged, so each pass copies the same 201 objects.
        auto* copy = engine::Instantiate(top);
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (state.range(0) + 1));
}
BENCHMARK(BM_InstantiateLiveTree)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
