/*
 * Reports a click on a shelf download button, with the app's id and its position.
 */
#include "shell/services/analytics/EventsMoreApps.h"

#include "shell/services/analytics/AnalyticConstants.h"

namespace Velmora::Analytics {

void EventsMoreApps::LogEventGetNowButtonClicked(const std::string& AppID, int position)
{
    // The position goes out as a number under the button parameter, without a lookup in the button
    // table.
    _analytics->LogEvent(AnalyticConstants::ShelfDownloadButtonClicked,
                         {{AnalyticConstants::AppID, AppID}, {AnalyticConstants::Button, position}});
}

} // namespace Velmora::Analytics
