/*
 * Builds the list of downloaded videos from a stored JSON map and deletes one or all of them,
 * bundles included. Enabling the tab starts a listing that clears the old rows, reads the map into
 * _data and adds one row per entry to _listGames. Rows report selection and deletion back through
 * callbacks, and both ways of deleting end by updating the delete-all button and the size label.
 * The coroutines hold a Ref to the tab and look it up again after waiting, because the tab may be
 * destroyed meanwhile.
 */
#include "shell/parents/TabDownloads.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/parents/DownloadsRemoval.h"
#include "shell/parents/GameIconLoader.h"
#include "shell/parents/UIViewGameDownloads.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/ui/Image.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Cache.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;

void TabDownloads::Inject(engine::di::Container& container)
{
    _localStorageService = container.TryResolve<ILocalStorageService>();
    _appSettings = container.TryResolve<AppSettings>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
}

std::string TabDownloads::SizeText(int64_t bytes)
{
    // Cut, not rounded: 5767168 bytes are 5.5 megabytes and give "Mb: 5", and anything under
    // 1048576 bytes gives "Mb: 0".
    const double mb = double(bytes) / 1024.0 / 1024.0;
    return "Mb: " + std::to_string(int64_t(std::trunc(mb)));
}

std::string TabDownloads::GetInfoCachedSize()
{
    return SizeText(engine::BundleCache::CurrentCacheForWriting().SpaceOccupied());
}

std::string TabDownloads::VideoName(const std::string& gameId)
{
    // The title the packer wrote for the game's tile; the id for a video it does not know.
    return engine::Localization::Instance().TryTranslate("game." + gameId).value_or(gameId);
}

int64_t TabDownloads::BundleBytes(const std::string& bundleName)
{
    int64_t bytes = 0;
    // Several versions of one bundle can be cached at once, so their sizes are added up. A version
    // whose file is not found adds nothing, and a bundle with no cached version gives 0.
    for (const auto& hash : engine::BundleCache::GetCachedVersions(bundleName)) {
        const auto file = engine::BundleCache::FindCachedFile(bundleName, hash);
        if (file) bytes += int64_t(engine::Files::Look(*file).size);
    }
    return bytes;
}

void TabDownloads::Show()
{
    const double b = double(engine::BundleCache::CurrentCacheForWriting().SpaceOccupied());
    engine::Log::Info("Space Occupied; B: " + std::to_string(b) + ", Kb: " + std::to_string(b / 1024) +
                      ", Mb: " + std::to_string(b / 1024 / 1024) + ", Gb: " + std::to_string(b / 1024 / 1024 / 1024) +
                      ", Tb: " + std::to_string(b / 1024 / 1024 / 1024 / 1024));
}

void TabDownloads::RefreshSize()
{
    if (auto* label = sizeCachedLable.Get()) label->SetText(GetInfoCachedSize());
}

void TabDownloads::ShowDeleteAll(bool show)
{
    if (auto* button = buttonDeleteAll.Get()) button->GetSceneObject()->SetActive(show);
}

void TabDownloads::Start()
{
    if (auto* button = buttonDeleteAll.Get()) button->OnClick().AddListener(this, &TabDownloads::OnClickDeleteAll);
    // The first listing (on enable, before this) may have found videos already.
    ShowDeleteAll(!_listGames.empty());
    // The lambda holds a Ref instead of a bare this, so a click that comes after the tab is gone
    // does nothing.
    engine::Ref<TabDownloads> self(this);
    if (auto* button = buttonUnSelectAll.Get())
        button->OnClick().AddListener([self] {
            auto* tab = self.Get();
            if (!tab) return;
            AudioManager::Click();
            if (auto* current = tab->_currentUIViewGameDownloads.Get()) current->HideButtoDelete();
        });
}

void TabDownloads::OnEnable() { List().Forget(); }

engine::Task<> TabDownloads::List()
{
    engine::Ref<TabDownloads> self(this);
    // Each call takes a new number and gives up after a wait if the number has moved on. If the
    // tab is enabled again while listing 1 waits for the storage, _listing becomes 2, and listing
    // 1 stops on waking instead of adding its rows to those of listing 2.
    const int listing = ++_listing;
    RefreshSize();
    if (auto* container = gamesConteiner.Get()) {
        // Runs from the last child down, so the indexes still to visit stay right even if a
        // destroyed child leaves the container at once. Inactive children are kept.
        for (int i = container->ChildCount() - 1; i >= 0; --i) {
            auto* child = container->GetChild(i)->GetSceneObject();
            if (child->ActiveSelf()) engine::Object::Destroy(child);
        }
    }
    _listGames.clear();
    _currentUIViewGameDownloads = nullptr;
    if (!_localStorageService) co_return;
    // This copy lives in the coroutine, so the service outlasts the wait even if the tab is
    // destroyed.
    auto storage = _localStorageService;
    const std::string text = co_await storage->GetText(DownloadsGamesData::StorageKey);
    auto* tab = self.Get();
    if (!tab || tab->_listing != listing || text.empty()) co_return;
    auto data = DownloadsGamesData::FromJson(text);
    if (!data) {
        engine::Log::Warning("TabDownloads: the stored downloads are not readable; none are listed");
        co_return;
    }
    tab->_data = *data;
    if (!tab->_data.data.empty()) tab->ShowDeleteAll(true);
    const auto entries = tab->_data.data; // the map may change while icons load
    for (const auto& [gameId, info] : entries) {
        tab = self.Get();
        if (!tab || tab->_listing != listing) co_return;
        auto* blueprint = tab->gameBlueprint.Get();
        if (!blueprint) co_return;
        auto* item = engine::Instantiate(blueprint, tab->gamesConteiner.Get());
        if (!item) co_return;
        item->bundleData = info;
        item->gameId = gameId;
        tab->_listGames.emplace_back(item);
        // Keeps at most one row selected: the previous row hides its delete button before the new
        // one is remembered. Selecting the same row again leaves its button alone.
        item->onSelect = [self](UIViewGameDownloads* selected) {
            auto* t = self.Get();
            if (!t) return;
            if (auto* current = t->_currentUIViewGameDownloads.Get(); current && current != selected) current->HideButtoDelete();
            t->_currentUIViewGameDownloads = selected;
        };
        const std::string id = gameId;
        item->onDelete.Add([self, id] {
            if (auto* t = self.Get()) t->OnItemDeleted(id).Forget();
        });
        // Name and icon are looked up by the lower-case id, while the row and the deletion keep
        // the id as stored. "Puzzle1" is looked up as "puzzle1" but deleted as "Puzzle1".
        std::string lower = gameId;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (auto* name = item->title.Get()) name->SetText(VideoName(lower));
        if (auto* size = item->size.Get()) size->SetText(SizeText(BundleBytes(info.bundleNameGame)));
        // The row can be deleted while its icon loads, so it is reached through a Ref after the
        // wait.
        engine::Ref<UIViewGameDownloads> itemRef(item);
        std::string icon;
        if (tab->_gamesDatabase) {
            const auto& games = tab->_gamesDatabase->Games();
            if (auto it = games.find(lower); it != games.end()) icon = it->second.icon;
        }
        const std::string cdn = tab->_appSettings ? tab->_appSettings->CdnUrl() : std::string();
        // Icons load one after another, and a row is switched on only once its own load has ended.
        // Without an icon the picture is made fully transparent, so no blank square shows.
        if (!icon.empty()) co_await GameIconLoader::LoadInto(item->icon.Get(), cdn, icon);
        else if (auto* picture = item->icon.Get()) picture->SetColor(engine::Color(1, 1, 1, 0));
        if (auto* live = itemRef.Get()) live->GetSceneObject()->SetActive(true);
    }
}

engine::Task<> TabDownloads::OnItemDeleted(std::string gameId)
{
    engine::Ref<TabDownloads> self(this);
    // The row goes first, so the list reacts before the slower removal of the data. The loop must
    // stop after erase, which invalidates the iterator. The id is taken by value because it has to
    // outlive both the row and the wait.
    for (auto it = _listGames.begin(); it != _listGames.end(); ++it) {
        auto* item = it->Get();
        if (!item || item->gameId != gameId) continue;
        engine::Object::Destroy(item->GetSceneObject());
        _listGames.erase(it);
        break;
    }
    co_await DownloadsRemoval::Remove(_localStorageService, _data, gameId);
    auto* tab = self.Get();
    if (!tab) co_return;
    tab->ShowDeleteAll(!tab->_data.data.empty());
    tab->RefreshSize();
}

void TabDownloads::OnClickDeleteAll() { DeleteAll().Forget(); }

engine::Task<> TabDownloads::DeleteAll()
{
    engine::Ref<TabDownloads> self(this);
    AudioManager::Click();
    const bool yes = co_await Native::NativeDialogUtils::ShowDialogAsync("", "Delete all videos?", "Yes", "No");
    auto* tab = self.Get();
    // Both a "No" and a tab destroyed while the dialog was open end here, before anything is
    // deleted.
    if (!yes || !tab) co_return;
    for (auto& ref : tab->_listGames) {
        auto* item = ref.Get();
        if (!item) continue;
        // Each video names two bundles, its own and a common one, and all cached versions of both
        // are cleared.
        engine::BundleCache::ClearAllCachedVersions(item->bundleData.bundleNameGame);
        engine::BundleCache::ClearAllCachedVersions(item->bundleData.bundleNameCommon);
        engine::Object::Destroy(item->GetSceneObject());
    }
    tab->_listGames.clear();
    tab->_data.data.clear();
    auto storage = tab->_localStorageService;
    // The emptied map is saved too; otherwise the next listing would bring back the entries from
    // the storage.
    if (storage) co_await storage->SetText(DownloadsGamesData::StorageKey, tab->_data.ToJson());
    tab = self.Get();
    if (!tab) co_return;
    tab->ShowDeleteAll(false);
    tab->RefreshSize();
}

} // namespace Velmora::Parents
