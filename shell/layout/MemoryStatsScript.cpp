#include "shell/layout/MemoryStatsScript.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <fstream>
#include <unistd.h>

namespace Velmora::DebugNamespace {

std::optional<int64_t> MemoryStatsScript::ReadProcessCounter(const std::string& counter)
{
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    int64_t page = int64_t(::sysconf(_SC_PAGESIZE));
    if (counter == TotalReservedMemory) return size * page;
    if (counter == SystemUsedMemory) return resident * page;
    return std::nullopt;
}

void MemoryStatsScript::Awake()
{
    auto* obj = GetSceneObject();
    if (!obj->GetTransform()->Parent()) engine::Object::KeepAcrossSceneLoads(obj);
}

void MemoryStatsScript::OnEnable() { _counting = true; }

void MemoryStatsScript::OnDisable() { _counting = false; }

void MemoryStatsScript::Update()
{
    if (!_counting) return;
    auto read = ReadCounter ? ReadCounter : ReadProcessCounter;
    const std::pair<const char*, engine::Ref<engine::Text>*> labels[] = {
        {TotalReservedMemory, &text}, {GcReservedMemory, &text2}, {SystemUsedMemory, &text3}};
    for (auto& [counter, label] : labels) {
        auto value = read(counter);
        if (!value) continue;
        if (auto* t = label->Get()) t->SetText(std::to_string(*value));
    }
}

} // namespace Velmora::DebugNamespace
