#pragma once
#include "apptoolkit/update_app/UpdateAppData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <optional>

namespace PelloMi::UpdateApp::Service {

// Asks the version service which builds are current.
class UpdateAppRequestDataService {
public:
    explicit UpdateAppRequestDataService(std::shared_ptr<const Data::UpdateAppData> updateAppData)
        : _updateAppData(std::move(updateAppData))
    {
    }

    // None (with an error line) when the request or its answer failed.
    engine::Task<std::optional<Data::UpdateAppRequestModel>> GetAppVersionDataAsync(std::string appID, std::string platform,
                                                                                  engine::CancellationToken token);
    // The answer's text; throws with the request's error when it did not succeed.
    engine::Task<std::string> PostRequestAsync(std::string url, std::string postData, engine::CancellationToken token);

private:
    std::shared_ptr<const Data::UpdateAppData> _updateAppData;
};

} // namespace PelloMi::UpdateApp::Service
