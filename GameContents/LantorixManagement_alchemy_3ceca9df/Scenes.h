#pragma once
#include "engine/core/Behaviour.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

// A cloud drifting across the catching scenes: from its place to five times its x in 100 s.
class CloudFlyController : public engine::Behaviour {
protected:
    void Start() override;
};

// Marks the bee scene; it has no behaviour of its own.
class BeeGameScenario : public engine::Behaviour {};

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
