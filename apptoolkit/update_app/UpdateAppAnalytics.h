#pragma once
#include "apptoolkit/update_app/UpdateAppData.h"

#include <string>
#include <utility>
#include <vector>

namespace PelloMi::UpdateApp::Service::Analytics {

// The pending-update record: kept from an accept until the next check that needs no update.
struct UpdateAppAnalyticsData {
    bool UpdateAccept = false;
    std::string AppVersion;
    int VersionCode = 0;
    std::string UpdateType;
};

// The prompt's analytics events, the focus watching between a prompt's appearance and its
// answer, and the record that lets a later start report an installed update.
class UpdateAppAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* DefaultDataKey = "update-app-pending-update";

    virtual ~UpdateAppAnalytics() { Dispose(); }
    virtual void Dispose() { UnsubscribeFocus(); }
    virtual void LogEvent(const std::string& eventName, const Parameters& eventParams) = 0;

    void UpdatePopupBeginEvent();
    void UpdatePopupAcceptSoftEvent();
    void UpdatePopupAcceptForceEvent();
    void UpdatePopupSkipSoftEvent();
    void UpdatePopupUserDeclineEvent();
    void UpdatePopupAppUpdatedEvent(const UpdateAppAnalyticsData& record, Data::UpdateType updateType);
    // Called when a check needs no update: reports an accepted update that is now installed.
    void ValidateUpdate();
    void SaveVersionData();
    void ClearUpdate();
    void SetUpdateType(Data::UpdateType updateType) { _updateType = updateType; }
    void UnsubscribeFocus();
    Parameters GetBaseParams(Data::UpdateType updateType) const;

    UpdateAppAnalyticsData LoadPreviousVersionData() const;
    void StorePreviousVersionData(const UpdateAppAnalyticsData& record) const;

    // The app's version name, " | ", the build code.
    static std::string VersionLabel();
    // The build code as a number; 0 when it is not one.
    static int CurrentBuildCode();
    static std::string LowerName(Data::UpdateType updateType);

protected:
    std::string _dataKey = DefaultDataKey;
    Data::UpdateType _updateType = Data::UpdateType::None;

private:
    void SubscribeFocus();
    void OnFocusChanged(bool focused);

    int _focusListener = 0;
};

// Hands the prompt's events to the toolkit's analytics entry (and so to the app's analytics).
class SkylogUpdateAppAnalytics final : public UpdateAppAnalytics {
public:
    void LogEvent(const std::string& eventName, const Parameters& eventParams) override;
};

} // namespace PelloMi::UpdateApp::Service::Analytics
