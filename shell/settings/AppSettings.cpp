/*
 * Works out the server addresses and loads the developer switches. The address getters choose
 * between the production and alternative sets on every call, while InitSettings copies the content
 * base out once for the catalogue code, so a later change of set reaches that copy only when
 * InitSettings runs again.
 */
#include "shell/settings/AppSettings.h"

#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/settings/LaunchAddresses.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

std::string AppSettings::ApiUrl() const
{
    // The switch picks address and version together; version 1.2 makes the address end in /v1.2.
    return _alternativeApiUrl ? _apiUrlAlt + "/v" + _versionApiAlt : _apiUrlProd + "/v" + _versionApiProd;
}

std::string AppSettings::CdnUrl() const { return _alternativeApiUrl ? _cdnUrlAlt : _cdnUrlProd; }

std::string AppSettings::LocalBundlesUrl() const
{
    return (engine::Application::StreamingAssetsPath() / "aa").string();
}

void AppSettings::InitSettings()
{
    _developmentMode = engine::Preferences::GetInt("DEV", 0) == 1;
    fakeFinishGame = engine::Preferences::GetInt("FAKE_GAME", 0) == 1;
    const LaunchAddresses& launch = LaunchAddresses::Current();
    // A launch address fills both sets, so the alternative switch then makes no difference to it.
    // The API versions are not overridden.
    if (!launch.cdnUrl.empty()) _cdnUrlProd = _cdnUrlAlt = launch.cdnUrl;
    if (!launch.apiUrl.empty()) _apiUrlProd = _apiUrlAlt = launch.apiUrl;
    PelloMi::FetchablesWrapper::Initialize();
    // Has to follow the overrides above, or the old base would be published. The cached
    // placeholder values are cleared after it so that none worked out earlier is reused.
    PelloMi::FetchablesWrapper::BASE_URL = _alternativeApiUrl ? _cdnUrlAlt : _cdnUrlProd;
    engine::AssetDelivery::ClearCachedPlaceholderValues();
    engine::Log::Info(PelloMi::FetchablesWrapper::BASE_URL);
    if (SetLocalizationLanguage) SetLocalizationLanguage("English");
}
