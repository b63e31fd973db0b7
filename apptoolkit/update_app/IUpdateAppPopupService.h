#pragma once
#include "apptoolkit/update_app/UpdateAppData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace PelloMi::UpdateApp::Service {

// The update prompt.
class IUpdateAppPopupService {
public:
    virtual ~IUpdateAppPopupService() = default;
    // Finishes when the prompt has appeared.
    virtual engine::Task<> ShowAsync(Data::UpdateType updateType, engine::CancellationToken token) = 0;
    virtual engine::Task<> HideAsync(engine::CancellationToken token) = 0;
    // Finishes when the current prompt has been hidden.
    virtual engine::Task<> WaitForPopupHideAsync(engine::CancellationToken token) = 0;
};

} // namespace PelloMi::UpdateApp::Service
