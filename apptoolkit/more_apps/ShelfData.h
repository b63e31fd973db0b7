#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace PelloMi::MoreApps {

struct ShelfConfig;

// The data of the shelf of the maker's other apps: per platform and language a metadata
// document, then the content document with the apps, both cached with every picture in the
// folder "shelf" under the persistent data folder; and the rotation that orders the apps by
// scores kept in the preferences. The start-up component adds it to a new object
// "[Shelf Data Controller]"; the first one that starts registers itself and stays across loads.
class ShelfData : public engine::Behaviour {
public:
    static constexpr const char* ControllerName = "[Shelf Data Controller]";
    static constexpr const char* SHELF_HASH = "shelf-hash";
    static constexpr const char* keyScorePrefix = "score_";
    static constexpr const char* keyInstalledPrefix = "app_";
    static constexpr int APP_INSTALLED = 1;
    static constexpr int APP_NOT_INSTALLED = 0;
    // The wait before a failed fetch is tried again: this at first, twice as long after each
    // failure of the same fetch, never longer than MaxRetrySeconds.
    static constexpr float RetrySeconds = 2.0f;
    static constexpr float MaxRetrySeconds = 64.0f;
    // The document asked when the current language has none (or no language is chosen yet).
    static constexpr const char* DefaultLanguageCode = "en";
    // Tries of a picture the server answers with an error status before it is skipped.
    static constexpr int PictureHttpTries = 3;

    // One app of the shelf documents.
    struct ShelfItemInfo {
        std::string bundleId;
        std::string title;
        std::string description;
        std::string featured_title;
        std::string featured_description;
        std::string icon;
        std::string banner;
        std::string url;
        int serverDefinedScore = 0;
        int score = 0;
        std::vector<std::string> countries;
    };
    using Item = std::shared_ptr<ShelfItemInfo>;

    // Shared by every shelf object and read by the shelf's screens.
    static inline std::vector<Item> apps;
    static inline bool isAllShelfItemsDownloaded = false;
    static inline engine::Ref<ShelfData> _instance;
    static inline std::shared_ptr<engine::Sprite> badgeSprite;
    static inline bool canShowShelf = false;
    static inline std::string badgeName;
    static inline bool hasOpenedTheMarket = false;
    static inline std::vector<Item> notInstalledApps;
    static inline std::vector<Item> cloneApps;
    static inline std::map<std::string, Item> shelfItemDictionary;

    // Every entry this object loaded, in document order (copies as loaded).
    std::vector<ShelfItemInfo> _listOfShelfItems;
    // The packed settings, loaded when the component starts; none when the app packs none.
    std::shared_ptr<ShelfConfig> _shelfConfig;

    void LocalizeMoreApps();
    const std::string& ShelfLanguageCode() const { return _shelfLanguageCode; }
    std::string GetShelfUrl(std::string languageShortCode) const;
    // The store address of this app itself (its entry among the loaded ones), or "".
    std::string GetCurrentAppStoreUrl() const;
    const std::filesystem::path& ShelfFolder() const { return _shelfFolder; }
    // Fetches the metadata document at `url` and what it names; a newer fetch ends the older.
    void DownloadMetaJson(std::string url) { StartRoutine(DownloadMetaJson(std::move(url), ++_chain)); }

    static std::vector<Item> ShelfRotationLogic();
    static void CheckAppIconsExist();
    static void CheckAppsCanBeOpened();
    static void CheckToShowShelf();
    static void OnNotInstalledAppHasOpened(const std::string& bundleId);
    static void OnCloseForParents(const std::string& bundleId);
    static Item GetBundleIdInfo(const std::string& bundleId);
    static bool HasShelfHash();
    static void ResetScores();
    static bool IsInstalled(const std::string& bundleId);
    static std::vector<Item> SortAppsByScore(const std::vector<Item>& list);
    static std::vector<Item> FilterAppsByStoreLocale();
    // Forgets the shared state (a new run).
    static void ResetShared();

    const char* TypeName() const override { return "ShelfData"; }

protected:
    void Start() override;

private:
    engine::Routine DownloadMetaJson(std::string url, int chain);
    engine::Routine DownloadContent(std::string md5, int chain);
    engine::Routine DownloadImageAndSave(std::string textureName, bool isBadge, int chain);
    bool ProcessContent(const std::string& text);
    // True (with a log line) once a newer fetch started: the older one ends where it is.
    bool Superseded(int chain) const;
    std::filesystem::path ShelfFile(const std::string& name) const { return _shelfFolder / name; }

    std::filesystem::path _shelfFolder;
    std::string _shelfLanguageCode;
    std::string _shelfUrl;
    std::string _metadataJsonfUrl;
    int _chain = 0; // a newer fetch ends the older one
};

// The metadata file's stem and the language part of its name.
struct ShelfExtensions {
    static const char* GetMetadataName() { return "metadata"; }
    static std::string GetLanguage(const std::string& languageShortCode);
};

} // namespace PelloMi::MoreApps
