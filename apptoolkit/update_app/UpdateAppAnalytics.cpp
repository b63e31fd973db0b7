/*
 * Reports the life of the update prompt as analytics events and remembers an accepted update
 * across launches. While the prompt is open a focus listener turns focus changes into events;
 * accepting or skipping removes it. Accepting also stores the current version in the preferences,
 * and a later ValidateUpdate compares it with the running build, reports a finished update and
 * deletes the record.
 */
#include "apptoolkit/update_app/UpdateAppAnalytics.h"

#include "apptoolkit/analytics/SkylogExtensions.h"
#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/JsonInteger.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace PelloMi::UpdateApp::Service::Analytics {

using Data::UpdateType;

std::string UpdateAppAnalytics::LowerName(UpdateType updateType)
{
    std::string name = Data::ToString(updateType);
    // tolower is undefined for negative char values, hence the unsigned parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::string UpdateAppAnalytics::VersionLabel() { return engine::Application::Version() + " | " + MyNativeBindings::GetBuildCode(); }

// The whole text must be a number that fits an int: "120" gives 120, while "120b" or an empty text
// gives 0.
int UpdateAppAnalytics::CurrentBuildCode()
{
    const std::string code = MyNativeBindings::GetBuildCode();
    int value = 0;
    auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
    return ec == std::errc() && end == code.data() + code.size() ? value : 0;
}

UpdateAppAnalytics::Parameters UpdateAppAnalytics::GetBaseParams(UpdateType updateType) const
{
    return {{"type", LowerName(updateType)}};
}

void UpdateAppAnalytics::UpdatePopupBeginEvent()
{
    // Logged with the type held in _updateType, which therefore has to be set before the prompt
    // begins.
    LogEvent("update_popup_begin", GetBaseParams(_updateType));
    SubscribeFocus();
}

void UpdateAppAnalytics::UpdatePopupAcceptSoftEvent()
{
    // The listener goes first, so the app losing focus after the acceptance is not reported as a
    // decline.
    UnsubscribeFocus();
    SaveVersionData();
    LogEvent("update_popup_accept_soft", GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupAcceptForceEvent()
{
    UnsubscribeFocus();
    SaveVersionData();
    LogEvent("update_popup_accept_force", GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupSkipSoftEvent()
{
    UnsubscribeFocus();
    LogEvent("update_popup_skip_soft", GetBaseParams(_updateType));
}

void UpdateAppAnalytics::UpdatePopupUserDeclineEvent() { LogEvent("update_popup_user_decline", GetBaseParams(_updateType)); }

// The type is a parameter because it comes from the stored record and not from the current prompt.
void UpdateAppAnalytics::UpdatePopupAppUpdatedEvent(const UpdateAppAnalyticsData& record, UpdateType updateType)
{
    Parameters parameters = GetBaseParams(updateType);
    parameters.emplace_back("old_version", record.AppVersion);
    parameters.emplace_back("new_version", VersionLabel());
    LogEvent("update_popup_app_updated", parameters);
}

void UpdateAppAnalytics::ValidateUpdate()
{
    const UpdateAppAnalyticsData record = LoadPreviousVersionData();
    if (!record.UpdateAccept) return;
    // A stored 41 with a running 42 reports an update; a stored 42 does not. An unreadable running
    // code counts as 0, so it reports nothing against a stored code of 0 or more.
    if (record.VersionCode < CurrentBuildCode()) {
        std::string stored = record.UpdateType;
        std::transform(stored.begin(), stored.end(), stored.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        UpdateType type = UpdateType::None;
        // The stored name is matched in lower case, as SaveVersionData writes it; an unknown name
        // stays None.
        for (UpdateType candidate : {UpdateType::Soft, UpdateType::Force})
            if (stored == LowerName(candidate)) type = candidate;
        UpdatePopupAppUpdatedEvent(record, type);
    }
    // Deleted whether or not the build is newer, so one acceptance is reported at most once.
    ClearUpdate();
}

void UpdateAppAnalytics::SaveVersionData()
{
    // The values follow the member order of the record: accepted, version label, build code, type
    // name.
    StorePreviousVersionData({true, VersionLabel(), CurrentBuildCode(), LowerName(_updateType)});
}

void UpdateAppAnalytics::ClearUpdate() { engine::Preferences::DeleteKey(_dataKey); }

UpdateAppAnalyticsData UpdateAppAnalytics::LoadPreviousVersionData() const
{
    UpdateAppAnalyticsData record;
    // Parsing does not throw here: a missing or broken text yields a value that is not an object,
    // and the default record is returned.
    const nlohmann::json document = nlohmann::json::parse(engine::Preferences::GetString(_dataKey, ""), nullptr, false);
    if (!document.is_object()) return record;
    // Each field is checked for presence and type on its own, so one bad field keeps its default
    // and the others still load.
    if (auto it = document.find("UpdateAccept"); it != document.end() && it->is_boolean()) record.UpdateAccept = it->get<bool>();
    if (auto it = document.find("AppVersion"); it != document.end() && it->is_string()) record.AppVersion = it->get<std::string>();
    if (auto it = document.find("VersionCode"); it != document.end())
        if (auto code = engine::JsonInteger<int>(*it)) record.VersionCode = *code;
    if (auto it = document.find("UpdateType"); it != document.end() && it->is_string()) record.UpdateType = it->get<std::string>();
    return record;
}

void UpdateAppAnalytics::StorePreviousVersionData(const UpdateAppAnalyticsData& record) const
{
    const nlohmann::ordered_json document = {{"UpdateAccept", record.UpdateAccept}, {"AppVersion", record.AppVersion},
                                             {"VersionCode", record.VersionCode}, {"UpdateType", record.UpdateType}};
    // Writes compact JSON and replaces invalid UTF-8 in the strings, where the default handler
    // would throw.
    engine::Preferences::SetString(_dataKey, document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void UpdateAppAnalytics::SubscribeFocus()
{
    // One handler however often the prompt begins, so each focus change reports once.
    if (_focusListener) return;
    // The handler captures this, so it must be removed before this object goes away.
    _focusListener = engine::Application::AddFocusListener([this](bool focused) { OnFocusChanged(focused); });
}

void UpdateAppAnalytics::UnsubscribeFocus()
{
    if (!_focusListener) return;
    engine::Application::RemoveListener(_focusListener);
    // Zero means no listener, which makes a second call harmless and lets SubscribeFocus register
    // again.
    _focusListener = 0;
}

void UpdateAppAnalytics::OnFocusChanged(bool focused)
{
    // Leaving the app with the prompt open counts as a decline, and coming back counts as a new
    // begin.
    if (focused) LogEvent("update_popup_begin", GetBaseParams(_updateType));
    else UpdatePopupUserDeclineEvent();
}

void SkylogUpdateAppAnalytics::LogEvent(const std::string& eventName, const Parameters& eventParams)
{
    KernUtils::SkylogAnalytics::SkylogExtensions::SendEventWithLog(eventName, eventParams);
}

} // namespace PelloMi::UpdateApp::Service::Analytics
