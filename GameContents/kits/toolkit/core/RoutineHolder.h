#pragma once
#include "engine/core/Behaviour.h"

#include <functional>

namespace GameContents::Toolkit {

// The object that runs a module's shared routines. When it is disabled (also when its scene
// unloads) it tells its module and destroys itself; the next routine makes a new one.
class RoutineHolder final : public engine::Behaviour {
public:
    void Init(std::function<void()> onDestroy) { _onDestroy = std::move(onDestroy); }

protected:
    void OnDisable() override;

private:
    std::function<void()> _onDestroy;
};

} // namespace GameContents::Toolkit
