#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
}

namespace PelloMi::UpdateApp::Data {

enum class UpdateType { None = 0, Soft = 1, Force = 2 };
enum class StoreType { IOS = 0, GooglePlay = 1, Amazon = 2 };

// "None", "Soft", "Force".
const char* ToString(UpdateType type);

struct UpdateDataLink {
    StoreType _storePlatform = StoreType::GooglePlay;
    std::string _storeUrl;
    StoreType Platform() const { return _storePlatform; }
    const std::string& StoreUrl() const { return _storeUrl; }
};

// The localisation terms of the prompt's texts.
struct PopupLocalizationTerms {
    std::string MainTitleForceText = "force-app-main-title-force";
    std::string MainTitleSoftText = "force-app-main-title-soft";
    std::string SecondTitleText = "force-app-second-title";
    std::string ButtonNowText = "force-app-button-now";
    std::string ButtonLaterText = "force-app-button-later";
    std::string ButtonCloseText = "force-app-button-close";
    std::string FontTerm = "font";
};

// The update check's settings asset.
class UpdateAppData {
public:
    static constexpr const char* DefaultUrl = "https://services.velmora.app/version-manager/shared-api/check-version";

    std::string _url = DefaultUrl;
    int _requestTimeoutSeconds = 5;
    std::shared_ptr<engine::Prefab> _updatePopupBlueprint;
    std::vector<UpdateDataLink> _updateDataLinks;
    PopupLocalizationTerms _terms;
    bool _enableInEditor = false;
    int _buildNumber = 0;

    const std::string& URL() const { return _url; }
    int RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }
    const std::shared_ptr<engine::Prefab>& UpdatePopupBlueprint() const { return _updatePopupBlueprint; }
    const PopupLocalizationTerms& Terms() const { return _terms; }
    bool EnableInEditor() const { return _enableInEditor; }
    int BuildNumber() const { return _buildNumber; }

    // The store page of the running store; "" (with an error line) when none is listed.
    std::string GetStoreLink() const;
};

struct VersionModel {
    std::string Display;
    std::string Build;
};

// The version service's answer.
struct UpdateAppRequestModel {
    VersionModel MinimumRequired;
    VersionModel Latest;
    // Member names match without regard to letter case; throws std::runtime_error when the
    // text is no JSON object.
    static UpdateAppRequestModel FromJson(const std::string& text);
};

struct UpdateAppExtensions {
    static StoreType CurrentStoreType();
    static const char* GetPlatformName(StoreType storeType);
};

} // namespace PelloMi::UpdateApp::Data
