// The shelf's order: scores per app kept in the preferences, moved by opening an app from the
// shelf or closing a shelf without one, reset when an app is installed or removed.
#include "apptoolkit/more_apps/ShelfData.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/storage/AppStorage.h"
#include "engine/core/Files.h"
#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace PelloMi::MoreApps {

namespace {

// One stored integer per app; the reading, writing and deleting of scores must build the key here,
// or they would miss each other's values.
std::string ScoreKey(const std::string& bundleId) { return ShelfData::keyScorePrefix + bundleId; }

// Compares bundle ids, not handles, in a linear search.
bool Contains(const std::vector<ShelfData::Item>& list, const std::string& bundleId)
{
    return std::any_of(list.begin(), list.end(), [&](const ShelfData::Item& item) { return item->bundleId == bundleId; });
}

// Needed after a change to a score in memory: ShelfRotationLogic overwrites item->score with the
// stored value.
void StoreScore(const ShelfData::Item& item) { engine::Preferences::SetInt(ScoreKey(item->bundleId), item->score); }

// The size test comes first because std::equal reads as many letters of b as a has. The letters go
// through unsigned char, as tolower is undefined for negative values. "US" matches "us", "usa"
// does not.
bool SameLetters(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

bool ShelfData::IsInstalled(const std::string& bundleId) { return MyNativeBindings::CanOpenApplication(bundleId); }

bool ShelfData::HasShelfHash() { return engine::Preferences::HasKey(SHELF_HASH); }

// Null for an unknown id, so callers must test the result; the lookup adds no entry.
ShelfData::Item ShelfData::GetBundleIdInfo(const std::string& bundleId)
{
    auto it = shelfItemDictionary.find(bundleId);
    return it == shelfItemDictionary.end() ? nullptr : it->second;
}

// Highest score first, on a copy. The sort is stable, so apps with equal scores keep the order
// they came in.
std::vector<ShelfData::Item> ShelfData::SortAppsByScore(const std::vector<Item>& list)
{
    std::vector<Item> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Item& a, const Item& b) { return a->score > b->score; });
    return sorted;
}

// Reads the member apps and returns a new list in the same order, leaving it to the caller to
// store it. An app without countries is shown everywhere.
std::vector<ShelfData::Item> ShelfData::FilterAppsByStoreLocale()
{
    // The store's country is fixed to the United States; a code matches it exactly.
    static const std::string storeCountry = "us";
    std::vector<Item> shown;
    for (const auto& item : apps) {
        const bool everywhere = item->countries.empty();
        const bool here = std::any_of(item->countries.begin(), item->countries.end(),
                                      [](const std::string& code) { return SameLetters(code, storeCountry); });
        if (everywhere || here) shown.push_back(item);
    }
    return shown;
}

// Rebuilds apps from cloneApps in two stages: first it compares each app's installed state with
// the stored one until nothing has changed, then it gives each app its score, sorts and filters.
// The own app takes part in the first stage but is left out of the result.
std::vector<ShelfData::Item> ShelfData::ShelfRotationLogic()
{
    for (;;) {
        // Each pass starts afresh. The list is drawn from all of cloneApps, before the country
        // filter.
        notInstalledApps.clear();
        apps = SortAppsByScore(cloneApps);
        for (const auto& item : apps)
            if (!IsInstalled(item->bundleId)) notInstalledApps.push_back(item);
        bool reset = false;
        for (const auto& item : apps) {
            const std::string key = keyInstalledPrefix + item->bundleId;
            const bool notInstalled = Contains(notInstalledApps, item->bundleId);
            const int now = notInstalled ? APP_NOT_INSTALLED : APP_INSTALLED;
            const int before = now == APP_INSTALLED ? APP_NOT_INSTALLED : APP_INSTALLED;
            // An app met for the first time only has its state noted; it does not reset the
            // others' scores.
            if (!engine::Preferences::HasKey(key)) {
                engine::Preferences::SetInt(key, now);
            } else if (engine::Preferences::GetInt(key) == before) {
                // The new state is stored before the next pass, which would otherwise see the same
                // change again and never end. ResetScores alters the items, not the vector, so the
                // loop over apps stays valid.
                engine::Preferences::SetInt(key, now);
                ResetScores();
                reset = true;
            }
        }
        if (!reset) break;
    }
    std::vector<Item> result;
    // Without stored scores, apps not installed get 995, 990 and so on, installed ones -10004,
    // -10009, which puts the installed ones last.
    int installedValue = -9999;
    int notInstalledValue = 1000;
    const std::string& self = engine::Application::Identifier();
    for (const auto& item : apps) {
        if (item->bundleId == self) continue;
        const bool installed = IsInstalled(item->bundleId);
        int& value = installed ? installedValue : notInstalledValue;
        const std::string key = ScoreKey(item->bundleId);
        if (engine::Preferences::HasKey(key)) {
            // A stored score also becomes the base for the group's next app without one: after a
            // stored 40 comes 35.
            value = engine::Preferences::GetInt(key);
        } else {
            value -= 5;
            engine::Preferences::SetInt(key, value);
        }
        item->score = value;
        if (installed) result.push_back(item);
        else result.insert(result.begin(), item);
    }
    // The filter works on apps, so the sorted list has to be stored there first.
    apps = SortAppsByScore(result);
    apps = FilterAppsByStoreLocale();
    return apps;
}

// Drops the stored scores and numbers the apps 100, 95, 90 in cloneApps order. These values are
// not stored: they only set the order of the next pass in ShelfRotationLogic, which then hands out
// and stores new scores.
void ShelfData::ResetScores()
{
    for (const auto& item : apps)
        if (engine::Preferences::HasKey(ScoreKey(item->bundleId))) engine::Preferences::DeleteKey(ScoreKey(item->bundleId));
    int value = 100;
    for (const auto& original : cloneApps) {
        auto it = std::find_if(apps.begin(), apps.end(), [&](const Item& item) { return item->bundleId == original->bundleId; });
        if (it == apps.end()) continue;
        (*it)->score = value;
        value -= 5;
    }
}

// Moves the opened app back and the others forward. With three apps not installed and scores 995,
// 990 and 985, opening the first gives 989, 993 and 988, so it comes second at the next
// ShelfRotationLogic. The order of apps itself does not change here.
void ShelfData::OnNotInstalledAppHasOpened(const std::string& bundleId)
{
    hasOpenedTheMarket = true;
    const int n = int(notInstalledApps.size());
    for (const auto& item : apps) {
        // With n at 0 the formula would give -3 and raise the app, hence the fixed 3.
        if (item->bundleId == bundleId) item->score -= n == 0 ? 3 : 3 * (n - 1);
        else item->score += 3;
        StoreScore(item);
    }
}

// A milder shift for a shelf closed without opening an app: with three apps not installed, the
// given one falls by 2 and the other two rise by 1. Other installed apps keep their scores.
void ShelfData::OnCloseForParents(const std::string& bundleId)
{
    if (!hasOpenedTheMarket && !apps.empty()) {
        const int n = int(notInstalledApps.size());
        for (const auto& item : apps) {
            if (item->bundleId == bundleId) {
                item->score -= n == 0 ? 1 : n - 1;
                StoreScore(item);
            } else if (Contains(notInstalledApps, item->bundleId)) {
                item->score += 1;
                StoreScore(item);
            }
        }
    }
    // Cleared on each close, so an opened app spares one close from the shift, not the later ones.
    hasOpenedTheMarket = false;
}

// Tests only that the icon files are there, not what they hold, and leaves banners out. A name
// that is no safe file name counts as missing, and an empty list gives false.
void ShelfData::CheckAppIconsExist()
{
    int present = 0;
    const auto folder = engine::Application::PersistentDataPath() / "shelf";
    for (const auto& item : apps)
        if (AppStorage::IsSafeFileName(item->icon) && engine::Files::IsFile(folder / item->icon)) ++present;
    isAllShelfItemsDownloaded = !apps.empty() && present == int(apps.size());
}

// True when at least one app is not installed; an empty list gives false.
void ShelfData::CheckAppsCanBeOpened()
{
    canShowShelf = std::any_of(apps.begin(), apps.end(), [](const Item& item) { return !IsInstalled(item->bundleId); });
}

// Both checks read apps, so the list must be filled before this call.
void ShelfData::CheckToShowShelf()
{
    CheckAppIconsExist();
    CheckAppsCanBeOpened();
}

// Clears the state held in memory; scores and installed states in the preferences stay.
void ShelfData::ResetShared()
{
    apps.clear();
    isAllShelfItemsDownloaded = false;
    _instance = nullptr;
    badgeSprite = nullptr;
    canShowShelf = false;
    badgeName.clear();
    hasOpenedTheMarket = false;
    notInstalledApps.clear();
    cloneApps.clear();
    shelfItemDictionary.clear();
}

} // namespace PelloMi::MoreApps
