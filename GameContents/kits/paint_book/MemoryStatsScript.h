#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MemoryRecorder.h"

#include <string>

namespace GameContents::PaintBook {

// An on-screen readout of three memory figures, drawn by the immediate-mode interface over the
// painting while the component is on.
class MemoryStatsScript : public engine::Behaviour {
public:
    static constexpr int kTop = 30;
    static constexpr int kHeight = 50;
    static constexpr size_t kTextCapacity = 500;

    std::string statsText;
    engine::MemoryRecorder totalReservedMemoryRecorder;
    engine::MemoryRecorder gcReservedMemoryRecorder;
    engine::MemoryRecorder systemUsedMemoryRecorder;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnInterface();
    int _pass = 0;
};

} // namespace GameContents::PaintBook
