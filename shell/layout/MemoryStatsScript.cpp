/*
 * Shows three engine memory counters as text. Enabling starts the recorders, each update writes
 * their last values to the labels, and disabling releases them.
 */
#include "shell/layout/MemoryStatsScript.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Velmora::DebugNamespace {

void MemoryStatsScript::Awake()
{
    auto* obj = GetSceneObject();
    // Only an object without a parent is marked to survive scene loads.
    if (!obj->GetTransform()->Parent()) engine::Object::KeepAcrossSceneLoads(obj);
}

namespace {
using engine::MemoryRecorder;
// The order pairs with the labels: index 0, total reserved memory, goes to `text`, index 1 to
// `text2` and index 2 to `text3`.
constexpr const char* kCounters[] = {MemoryRecorder::TotalReservedMemory, MemoryRecorder::GcReservedMemory,
                                     MemoryRecorder::SystemUsedMemory};
} // namespace

void MemoryStatsScript::OnEnable()
{
    for (int i = 0; i < 3; ++i) _counters[i] = MemoryRecorder::Start(MemoryRecorder::kCategory, kCounters[i]);
}

void MemoryStatsScript::OnDisable()
{
    for (auto& counter : _counters) counter.Release();
}

void MemoryStatsScript::Update()
{
    engine::Ref<engine::Text>* labels[] = {&text, &text2, &text3};
    for (int i = 0; i < 3; ++i) {
        if (!_counters[i].Valid()) continue;
        if (auto* t = labels[i]->Get()) t->SetText(std::to_string(_counters[i].LastValue()));
    }
}

} // namespace Velmora::DebugNamespace
