#pragma once
// The scenery the studio's catching and bee scenes share.
#include "engine/core/Behaviour.h"

namespace GameContents::LantorixKit {

// A cloud drifting across a scene: from its place to five times its x in 100 s.
class CloudFlyController : public engine::Behaviour {
protected:
    void Start() override;
};

// Marks the bee scene; it has no behaviour of its own.
class BeeGameScenario : public engine::Behaviour {};

} // namespace GameContents::LantorixKit
