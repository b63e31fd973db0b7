#pragma once
#include <functional>
#include <string>

// The app's record of server addresses and developer switches. One instance lives in the
// start-up installer and is shared by injection.
class AppSettings {
public:
    std::string _apiUrlProd = "https://api.velmora.app";
    std::string _versionApiProd = "1.2";
    std::string _cdnUrlProd = "https://cdn.velmora.app/com.velmora.app";
    bool _alternativeApiUrl = false;
    std::string _apiUrlAlt = "https://api-test.velmora.app";
    std::string _versionApiAlt = "1.2";
    std::string _cdnUrlAlt = "https://cdn.velmora.app/com.velmora.app";
    bool _developmentMode = false;
    bool fakeFinishGame = false;

    std::string ApiUrl() const;
    std::string CdnUrl() const;
    std::string LocalBundlesUrl() const;
    bool DevelopmentMode() const { return _developmentMode; }
    void SetDevelopmentMode(bool on) { _developmentMode = on; }
    bool AlternativeApiUrl() const { return _alternativeApiUrl; }
    void SetAlternativeApiUrl(bool on) { _alternativeApiUrl = on; }

    // Loads "DEV" and "FAKE_GAME", takes the addresses given at launch (LaunchAddresses),
    // publishes the content base and sets the language to English.
    void InitSettings();

    // How the localisation language is set (the platform's localisation tables in the app).
    static inline std::function<void(const std::string&)> SetLocalizationLanguage;

    template <class V> void Fields(V& v)
    {
        v("_apiUrlProd", _apiUrlProd)("_versionApiProd", _versionApiProd)("_cdnUrlProd", _cdnUrlProd)(
            "_alternativeApiUrl", _alternativeApiUrl)("_apiUrlAlt", _apiUrlAlt)("_versionApiAlt", _versionApiAlt)(
            "_cdnUrlAlt", _cdnUrlAlt)("_developmentMode", _developmentMode)("fakeFinishGame", fakeFinishGame);
    }
};
