#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Velmora::DebugNamespace {

// A developer overlay of three memory counters, kept across scene loads.
class MemoryStatsScript : public engine::Behaviour {
public:
    static constexpr const char* TotalReservedMemory = "Total Reserved Memory";
    static constexpr const char* GcReservedMemory = "GC Reserved Memory";
    static constexpr const char* SystemUsedMemory = "System Used Memory";

    // The last value of a counter in bytes, or none when the counter cannot be read here.
    static inline std::function<std::optional<int64_t>(const std::string& counter)> ReadCounter;
    // What this process has reserved and what it uses, from the operating system; the app has
    // no collector, so its counter is never valid.
    static std::optional<int64_t> ReadProcessCounter(const std::string& counter);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> text2;
    engine::Ref<engine::Text> text3;

    template <class V>
    void Fields(V& v)
    {
        v("text", text)("text2", text2)("text3", text3);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool _counting = false;
};

} // namespace Velmora::DebugNamespace
