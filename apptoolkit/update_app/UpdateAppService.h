#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace PelloMi::UpdateApp::Service {

// The app-update check: compares the installed build with the minimum and the latest build of
// the version service and, when needed, shows the soft or forced update prompt and waits until
// it is hidden. Never completes while a forced prompt is shown; an exception fails the task;
// the token cancels the waits.
class UpdateAppService {
public:
    virtual ~UpdateAppService() = default;
    virtual engine::Task<> ValidateAppVersionAsync(engine::CancellationToken token);
};

} // namespace PelloMi::UpdateApp::Service
