/*
 * The contract for reporting a press on a promoted app with its position.
 */
#pragma once
#include <string>

namespace Velmora::Analytics {

class IEventsMoreApps {
public:
    virtual ~IEventsMoreApps() = default;
    virtual void LogEventGetNowButtonClicked(const std::string& AppID, int position) = 0;
};

} // namespace Velmora::Analytics
