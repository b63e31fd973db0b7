/*
 * Builds the partner settings in layers: empty defaults, then the JSON file if there is one, then
 * environment variables over the file's values. No failure handled here stops the load; the caller
 * gets whatever could be read and asks IsConfigured whether a key was found. The conversion-data
 * flag has no environment variable and comes from the file alone.
 */
#include "shell/services/analytics/MeasurementPartnerSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Velmora::Analytics {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and building a std::string from null is undefined,
    // hence the test.
    return value ? std::string(value) : std::string();
}

std::string Text(const nlohmann::json& object, const char* key)
{
    auto found = object.find(key);
    // A key that is absent or holds another type, such as a number, reads as empty text; the type
    // test comes first because get would throw on a mismatch.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

MeasurementPartnerSettings MeasurementPartnerSettings::Load() { return Load(engine::Application::StreamingAssetsPath()); }

MeasurementPartnerSettings MeasurementPartnerSettings::Load(const std::filesystem::path& folder)
{
    MeasurementPartnerSettings settings;
    auto file = folder / FileName;
    // With an error_code, exists reports a failed lookup as false instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false argument turns parse exceptions off; broken text yields a discarded value,
        // tested below.
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::Log::Error(std::string("[Measurement] ") + FileName + " is not a JSON object; measurement stays off");
        } else {
            settings.DevKey = Text(json, "devKey");
            settings.AppId = Text(json, "appId");
            auto conversion = json.find("isGetConversionData");
            settings.IsGetConversionData = conversion != json.end() && conversion->is_boolean() && conversion->get<bool>();
        }
    }
    // An empty variable counts as unset, so it cannot blank out a key read from the file.
    if (auto key = Environment(DevKeyVariable); !key.empty()) settings.DevKey = key;
    if (auto id = Environment(AppIdVariable); !id.empty()) settings.AppId = id;
    if (!settings.IsConfigured()) engine::Log::Warning("[Measurement] partner key not configured; measurement stays off");
    return settings;
}

} // namespace Velmora::Analytics
