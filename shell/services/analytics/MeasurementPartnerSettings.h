#pragma once
#include <filesystem>
#include <string>

namespace Velmora::Analytics {

// The measurement partner's settings. The key is configuration, never part of the source:
// it comes from the environment (VELMORA_MEASUREMENT_DEV_KEY, VELMORA_MEASUREMENT_APP_ID) or
// from "measurement-partner.json" beside the build's streaming assets
// ({"devKey": "...", "appId": "...", "isGetConversionData": false}), supplied when the app is
// packaged. The key never reaches the log.
struct MeasurementPartnerSettings {
    static constexpr const char* FileName = "measurement-partner.json";
    static constexpr const char* DevKeyVariable = "VELMORA_MEASUREMENT_DEV_KEY";
    static constexpr const char* AppIdVariable = "VELMORA_MEASUREMENT_APP_ID";

    std::string DevKey;
    std::string AppId;
    bool IsGetConversionData = false;

    bool IsConfigured() const { return !DevKey.empty(); }

    // The environment first, then the file in `folder` (the streaming-assets folder unless
    // given). A missing or broken file is logged and gives empty settings.
    static MeasurementPartnerSettings Load();
    static MeasurementPartnerSettings Load(const std::filesystem::path& folder);
};

} // namespace Velmora::Analytics
