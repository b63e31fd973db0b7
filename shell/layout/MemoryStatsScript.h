/*
 * Holds three label references, exposed by name through the field visitor, and three recorders
 * that run from enable to disable.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MemoryRecorder.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Velmora::DebugNamespace {

// A developer overlay of three memory counters, kept across scene loads.
class MemoryStatsScript : public engine::Behaviour {
public:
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
    // Matched to the labels by position; the size must agree with the bound of 3 in the loops that
    // start and read them.
    engine::MemoryRecorder _counters[3];
};

} // namespace Velmora::DebugNamespace
