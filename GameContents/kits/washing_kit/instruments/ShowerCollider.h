#pragma once
#include "engine/core/Behaviour.h"

namespace GameContents::WashingKit {

// Marks the shower water's trigger area, which dirt and foam recognise.
class ShowerCollider : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace GameContents::WashingKit
