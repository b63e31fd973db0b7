#pragma once
#include "shell/services/IInternetManager.h"

#include "engine/di/Deps.h"

namespace Velmora {

// Reads the engine's reachability each time; holds no state.
class InternetManager final : public IInternetManager {
public:
    using Interfaces = engine::di::Contracts<IInternetManager>;

    bool IsInternetWorking() const override;
    NetworkTypes NetworkType() const override;
};

} // namespace Velmora
