#pragma once
#include "shell/services/TagSet.h"

namespace Velmora {

// While any caller holds an enable request, the maintenance panel covers the app, the game
// clock stops and audio is paused.
class IMaintenanceMode {
public:
    virtual ~IMaintenanceMode() = default;
    virtual bool IsEnabled() const = 0;
    virtual void AddEnableRequest(const SwitchTag& tag) = 0;
    virtual void RemoveEnableReqest(const SwitchTag& tag) = 0;
};

} // namespace Velmora
