#include "apptoolkit/update_app/UpdateAppService.h"

#include <stdexcept>

namespace PelloMi::UpdateApp::Service {

// The version service and its prompt are not part of this build yet: the check fails, so that
// callers log it and go on, rather than taking the build as up to date.
engine::Task<> UpdateAppService::ValidateAppVersionAsync(engine::CancellationToken)
{
    return engine::Task<>::FromException(
        std::make_exception_ptr(std::logic_error("[UpdateAppService] the app-update check is not available")));
}

} // namespace PelloMi::UpdateApp::Service
