/*
 * Fetches the shelf in stages. A metadata document for the platform and language names a hash, a
 * picture root and the content document; the content lists the apps and the badge; the pictures
 * are then saved one after another in the shelf folder. The stored hash decides whether the cached
 * content serves or is downloaded again. LocalizeMoreApps starts a new chain by raising _chain,
 * and a routine of an older chain stops when it notices this after a wait. The shelf button polls
 * the static flags and badge that this work resets and fills.
 */
#include "apptoolkit/more_apps/ShelfData.h"

#include "apptoolkit/more_apps/ShelfConfig.h"
#include "apptoolkit/more_apps/ShelfPicture.h"

#include "apptoolkit/platform/Context.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/startup/InternetManager.h"
#include "apptoolkit/storage/AppStorage.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace PelloMi::MoreApps {

namespace {

using Json = nlohmann::json;

// A missing name or a value of another type gives empty text, where a plain get would throw on the
// wrong type.
std::string TextOf(const Json& object, const char* name)
{
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for a missing name and for a value that JsonInteger does not accept as an int.
int IntOf(const Json& object, const char* name)
{
    auto it = object.find(name);
    return it != object.end() ? engine::JsonInteger<int>(*it).value_or(0) : 0;
}

ShelfData::Item ReadItem(const Json& entry)
{
    auto item = std::make_shared<ShelfData::ShelfItemInfo>();
    item->bundleId = TextOf(entry, "bundleId");
    item->title = TextOf(entry, "title");
    item->description = TextOf(entry, "description");
    item->featured_title = TextOf(entry, "featured_title");
    item->featured_description = TextOf(entry, "featured_description");
    item->icon = TextOf(entry, "icon");
    item->banner = TextOf(entry, "banner");
    item->url = TextOf(entry, "url");
    item->serverDefinedScore = IntOf(entry, "serverDefinedScore");
    item->score = IntOf(entry, "score");
    // Entries of the list that are not text are skipped; the rest keep their order.
    if (auto it = entry.find("countries"); it != entry.end() && it->is_array())
        for (const auto& country : *it)
            if (country.is_string()) item->countries.push_back(country.get<std::string>());
    return item;
}

const char* PlatformName()
{
    using PelloMi::Utils::Environment::Context;
    using PelloMi::Utils::Environment::Store;
    // Platforms other than Android, a desktop included, ask for the "ios" documents.
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) return "ios";
    return Context::TargetStore == Store::STORE_AMAZON ? "amazon" : "android";
}

// A GET into memory, stepped by the frame loop; the request is released when done.
struct Fetch {
    // Sent on construction and disposed on destruction, so leaving the scope ends the request.
    // Callers share one Fetch by pointer: a copy of the struct would dispose the same request a
    // second time.
    std::shared_ptr<engine::WebRequest> request;
    explicit Fetch(const std::string& url) : request(engine::WebRequest::Get(url)) { request->SendWebRequest(); }
    ~Fetch() { request->Dispose(); }
    bool Done() const { return request->IsDone(); }
    std::string Text() const { return request->GetDownloadHandler() ? request->GetDownloadHandler()->Text() : std::string(); }
};

// The waits between the tries of one fetch, each twice the one before, up to the longest.
class RetryWaits {
public:
    float Next()
    {
        const float wait = _next;
        // The wait is doubled first and then capped. With a first wait of 2 and a cap of 30 the
        // calls would give 2, 4, 8, 16, 30, 30.
        _next = std::min(_next * 2, ShelfData::MaxRetrySeconds);
        return wait;
    }

private:
    float _next = ShelfData::RetrySeconds;
};

// Why a request got no answer, for its line.
std::string WhyFailed(const engine::WebRequest& request)
{
    return request.Error().empty() ? std::string("no answer") : request.Error();
}

// The cast cuts the fraction off, so 2.5 seconds is logged as 2.
std::string AskedAgainIn(float seconds) { return "; asked again in " + std::to_string(int(seconds)) + " s"; }

} // namespace

std::string ShelfExtensions::GetLanguage(const std::string& languageShortCode)
{
    // Order matters, as the first key found anywhere in the code wins. "zh-CN" has to stand before
    // "zh", or it would come out as "zh-Hant"; "zh-HK" matches just the short key and gives
    // "zh-Hant", and "fr-CA" gives "fr". A code without a match, such as "de", is returned
    // unchanged.
    static const std::pair<const char*, const char*> map[] = {{"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hant"}, {"zh", "zh-Hant"},
                                                              {"fr", "fr"},         {"nl", "nl"},         {"he", "iw"},
                                                              {"iw", "iw"},         {"tl", "fil"}};
    for (const auto& [key, value] : map)
        if (languageShortCode.find(key) != std::string::npos) return value;
    return languageShortCode;
}

void ShelfData::Start()
{
    // The flag is static, so a component started after a complete load does not fetch again.
    if (isAllShelfItemsDownloaded) return;
    if (!_instance) {
        // The routines belong to this component, so its object must outlive the scene for a fetch
        // to carry on through a scene change.
        engine::Object::KeepAcrossSceneLoads(GetSceneObject());
        _instance = this;
    }
    // Settings and folder come before LocalizeMoreApps, which builds an address from the one and
    // leads to writes into the other. A missing settings resource is allowed: GetShelfUrl then
    // takes the default address.
    _shelfConfig = engine::Resources::Load<ShelfConfig>(ShelfConfig::ResourceName);
    _shelfFolder = engine::Application::PersistentDataPath() / "shelf";
    std::error_code ec;
    engine::Files::MakeFolders(_shelfFolder, ec);
    LocalizeMoreApps();
}

void ShelfData::LocalizeMoreApps()
{
    // Recorded at the start of the fetch, not its end. The shelf button compares this code with
    // the current language and would otherwise ask for another reload while this one runs.
    _shelfLanguageCode = engine::Localization::Instance().CurrentLanguageCode();
    // Cleared before the fetch starts, so routines that wait for the badge or for the download
    // flag hold until the new chain has filled them.
    badgeSprite = nullptr;
    isAllShelfItemsDownloaded = false;
    // Raising the number makes older chains outdated; the new routine keeps its own copy to
    // compare with.
    StartRoutine(DownloadMetaJson(GetShelfUrl(""), ++_chain));
}

// An empty argument means the current language.
std::string ShelfData::GetShelfUrl(std::string languageShortCode) const
{
    if (languageShortCode.empty()) languageShortCode = engine::Localization::Instance().CurrentLanguageCode();
    // Before any language is chosen there is no code: the English document, not "metadata..json".
    if (languageShortCode.empty()) languageShortCode = DefaultLanguageCode;
    const std::string base = _shelfConfig ? _shelfConfig->ShelfURL() : ServiceAddresses::Shelf();
    // On an Amazon build "zh-TW" gives the base, then "amazon/", the metadata name and
    // ".zh-Hant.json". The base has to end in a slash, since none is added after it.
    return base + PlatformName() + "/" + ShelfExtensions::GetMetadataName() + "." +
           ShelfExtensions::GetLanguage(languageShortCode) + ".json";
}

// The address is taken by value because the routine outlives the call that starts it, and because
// it may be changed to the English one.
engine::Routine ShelfData::DownloadMetaJson(std::string url, int chain)
{
    bool englishAsked = false;
    RetryWaits waits;
    // What the last answer left under this address's name is no copy of the shelf.
    const auto forget = [this](const std::string& address) {
        if (const std::string name = AppStorage::FileNameForAddress(address); AppStorage::IsSafeFileName(name))
            engine::Files::Discard(ShelfFile(name), "Shelf");
    };
    for (;;) {
        if (!KernUtils::InternetManager::IsInternetWorking()) {
            // Nothing is asked offline: the fetch waits for the connection, then asks.
            engine::Log::Warning("Error: no internet connection; the shelf is asked for once there is one");
            forget(url);
            engine::WaitUntil online{[] { return KernUtils::InternetManager::IsInternetWorking(); }};
            co_await online;
            if (Superseded(chain)) co_return;
            engine::Log::Info("Retrying: DownloadMetaJson(string url) from DownloadMetaJson");
        }
        engine::Log::Info("url: " + url);
        auto fetch = std::make_shared<Fetch>(url);
        while (!fetch->Done()) co_await engine::NextFrame{};
        // LocalizeMoreApps may have run during the wait, so the answer is dropped before it can
        // overwrite the newer chain's data.
        if (Superseded(chain)) co_return;
        const auto& request = *fetch->request;
        // An answer is read as one, whatever the connection check says meanwhile.
        if (request.IsNetworkError()) {
            const float wait = waits.Next();
            engine::Log::Warning("Error: " + WhyFailed(request) + AskedAgainIn(wait));
            forget(url);
            co_await engine::WaitForSeconds{wait};
            if (Superseded(chain)) co_return;
            engine::Log::Info("Retrying: DownloadMetaJson(string url) from DownloadMetaJson");
            // Back to the top, where the connection is checked again before the next request.
            continue;
        }
        const std::string text = fetch->Text();
        // Some servers send an error page with a success status, hence the look into the text. The
        // words "Not Found" anywhere in the document make it count as missing.
        if (text.empty() || text.find("Not Found") != std::string::npos || request.IsHttpError()) {
            engine::Log::Warning("JSON is empty or error");
            engine::Log::Info("Retrying: DownloadMetaJson(string url) from OnRequestCompleted");
            // English at once, once; a missing English document waits like an outage.
            const std::string english = GetShelfUrl(DefaultLanguageCode);
            // If the "de" document is missing, the English one is asked for with no pause. If that
            // is missing too, or was the first choice, the same address is asked again after
            // growing waits.
            if (!englishAsked && url != english) {
                englishAsked = true;
                url = english;
            } else {
                co_await engine::WaitForSeconds{waits.Next()};
                if (Superseded(chain)) co_return;
            }
            continue;
        }
        // With exceptions turned off, broken text gives a discarded value. That is no object, so
        // the three fields stay empty and the check below ends the chain.
        const Json meta = Json::parse(text, nullptr, false);
        const std::string md5 = meta.is_object() ? TextOf(meta, "md5") : std::string();
        const std::string root = meta.is_object() ? TextOf(meta, "root") : std::string();
        const std::string data = meta.is_object() ? TextOf(meta, "data") : std::string();
        if (md5.empty() || root.empty() || data.empty()) {
            engine::Log::Error("Invalid JSON");
            // Not retried: the badge and the download flag stay cleared until LocalizeMoreApps
            // starts another chain.
            co_return;
        }
        // The root gets its slash here, as picture names are appended directly; the content
        // address is used whole.
        _shelfUrl = root + "/";
        _metadataJsonfUrl = data;
        co_await DownloadContent(md5, chain);
        co_return;
    }
}

engine::Routine ShelfData::DownloadContent(std::string md5, int chain)
{
    const std::string fileName = AppStorage::FileNameForAddress(_metadataJsonfUrl);
    const std::filesystem::path file = ShelfFile(fileName);
    const bool known = engine::Preferences::HasKey(SHELF_HASH);
    // Three cases follow. With no stored hash the content is downloaded and the scores are left
    // alone; with a different hash the scores are reset and it is downloaded; with the same hash
    // it is downloaded only if the cached file is gone.
    const bool same = known && engine::Preferences::GetString(SHELF_HASH) == md5;
    if (known && !same) ResetScores();
    if (!same || !engine::Files::IsFile(file)) {
        RetryWaits waits;
        for (;;) {
            engine::Log::Info("GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)): " + file.string());
            auto fetch = std::make_shared<Fetch>(_metadataJsonfUrl);
            while (!fetch->Done()) co_await engine::NextFrame{};
            // Checked before the write, so an outdated chain does not replace the content file.
            if (Superseded(chain)) co_return;
            const auto& request = *fetch->request;
            if (request.GetResult() == engine::WebRequestResult::Success) {
                // Written beside and renamed: a cut-off write never replaces the cached copy. On
                // the writer thread, the routine waiting frame by frame for it.
                const auto write = engine::BackgroundWrites::WriteTracked(file, fetch->Text());
                // Named before the wait: GCC 12 destroys a co_await's own temporaries twice.
                engine::WaitUntil stored{[write] { return write.Done(); }};
                co_await stored;
                if (!write.Written()) engine::Log::Error(fileName + ": Error: the content document could not be stored");
                // Leaves the retry loop; the text is then read back from the file, the same path a
                // cached copy takes.
                break;
            }
            // An error answer's body is no content: the cached copy stays and the download is retried.
            const float wait = waits.Next();
            engine::Log::Warning(fileName + ": Error: " + WhyFailed(request) + AskedAgainIn(wait));
            co_await engine::WaitForSeconds{wait};
            if (Superseded(chain)) co_return;
            engine::Log::Info("Retrying: DownloadMetadataJson() from DownloadMetadataJson");
        }
    }
    // A list of apps with their texts: a few kilobytes.
    auto document = engine::Files::ReadStored(file, std::size_t(4) << 20, "Shelf");
    if (!document.IsRead()) {
        engine::Log::Error(fileName + ": Error: the content document cannot be read");
        co_return;
    }
    if (!ProcessContent(document.text)) co_return;
    // Kept after a good load only, so one server change means one download, not one per start.
    engine::Preferences::SetString(SHELF_HASH, md5);

    // Names are copied out of the items because a newer chain may clear and refill apps while this
    // routine waits on a picture.
    std::vector<std::string> pictures;
    int missing = 0;
    // A name that is not a plain file name counts as not stored. It is queued like the others and
    // refused in DownloadImageAndSave.
    auto stored = [&](const std::string& name) {
        return AppStorage::IsSafeFileName(name) && engine::Files::IsFile(ShelfFile(name));
    };
    for (const auto& item : apps) {
        // If either picture is missing, both are queued.
        if (stored(item->icon) && stored(item->banner)) continue;
        ++missing;
        pictures.push_back(item->banner);
        pictures.push_back(item->icon);
    }
    engine::Log::Info("appsNotLoadedIcons: " + std::to_string(missing));
    // A badge file on disk is not enough: LocalizeMoreApps cleared the sprite, and
    // DownloadImageAndSave sets it again after its download.
    if (!stored(badgeName) || !badgeSprite)
        co_await DownloadImageAndSave(badgeName, true, chain);
    for (const auto& picture : pictures) {
        // Needed on each round, because DownloadImageAndSave also returns normally when it was
        // superseded.
        if (Superseded(chain)) co_return;
        co_await DownloadImageAndSave(picture, false, chain);
    }
    // The last download may have ended through a newer chain, and an outdated one must not
    // announce the shelf as ready.
    if (Superseded(chain)) co_return;
    CheckToShowShelf();
}

bool ShelfData::ProcessContent(const std::string& text)
{
    // Emptied before the parse, so a document that fails leaves no apps of the previous language
    // behind.
    apps.clear();
    cloneApps.clear();
    const Json content = Json::parse(text, nullptr, false);
    if (!content.is_object()) {
        engine::Log::Error("The shelf content document is no JSON object");
        return false;
    }
    badgeName = TextOf(content, "badge");
    auto list = content.find("apps");
    // A document without an app list counts as loaded, with no apps; the caller goes on to the
    // badge.
    if (list == content.end() || !list->is_array()) return true;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        Item item = ReadItem(entry);
        // This list holds a copy, while apps, cloneApps and the dictionary share one object. A
        // change made through one of those three shows in the others but not here.
        _listOfShelfItems.push_back(*item);
        apps.push_back(item);
        cloneApps.push_back(item);
        // For a repeated bundleId the dictionary keeps the last entry, while the lists keep them
        // all.
        shelfItemDictionary[item->bundleId] = item;
    }
    return true;
}

engine::Routine ShelfData::DownloadImageAndSave(std::string textureName, bool isBadge, int chain)
{
    // Names come from the server's document: only plain file names become files.
    if (!AppStorage::IsSafeFileName(textureName)) {
        engine::Log::Error("Error while downloading texture: refused file name \"" + textureName + "\"");
        // Returns to the caller, which carries on with the next picture.
        co_return;
    }
    const std::filesystem::path file = ShelfFile(textureName);
    int httpErrors = 0;
    RetryWaits waits;
    for (;;) {
        auto fetch = std::make_shared<Fetch>(_shelfUrl + textureName);
        while (!fetch->Done()) co_await engine::NextFrame{};
        if (Superseded(chain)) co_return;
        const auto& request = *fetch->request;
        if (request.GetResult() == engine::WebRequestResult::Success) {
            // Picture bytes may contain zeros, so the length is given explicitly. The string is a
            // copy that the writer can use independently of the request's buffer.
            const auto& data = request.GetDownloadHandler()->Data();
            const auto write = engine::BackgroundWrites::WriteTracked(
                file, std::string(reinterpret_cast<const char*>(data.data()), data.size()));
            engine::WaitUntil stored{[write] { return write.Done(); }};
            co_await stored;
            break;
        }
        // Removes the file under this name after a failed try, so a later check does not count an
        // older picture as stored.
        engine::Files::Discard(file, "Shelf");
        // A picture the server refuses is skipped after a few tries so the others still come.
        if (request.IsHttpError() && ++httpErrors >= PictureHttpTries) {
            engine::Log::Warning("Error while downloading texture: " + WhyFailed(request) + "; " + textureName +
                                 " is skipped");
            co_return;
        }
        const float wait = waits.Next();
        engine::Log::Warning("Error while downloading texture: " + WhyFailed(request) + AskedAgainIn(wait));
        co_await engine::WaitForSeconds{wait};
        if (Superseded(chain)) co_return;
        engine::Log::Info("Retrying: DownloadImageAndSave(" + textureName + ") from DownloadImageAndSave");
    }
    // Other pictures stay on disk after this; just the badge is loaded here.
    if (!isBadge) co_return;
    // Kept for the run, so weighed as every shelf picture is before a pixel is decoded (a refusal
    // is said there).
    badgeSprite = LoadShelfBadge(textureName);
}

// To be asked after each wait and before shared state is touched. A true answer means the caller
// should return at once.
bool ShelfData::Superseded(int chain) const
{
    if (chain == _chain) return false;
    engine::Log::Info("Shelf fetch ended: a newer one runs");
    return true;
}

// Looks up the running app's own entry by exact identifier. The result is empty when the shelf
// does not list the app or no content has been loaded yet.
std::string ShelfData::GetCurrentAppStoreUrl() const
{
    const std::string& self = engine::Application::Identifier();
    for (const auto& item : _listOfShelfItems)
        if (item.bundleId == self) return item.url;
    return {};
}

} // namespace PelloMi::MoreApps
