/*
 * Loads assets, prefabs and scenes by key: catalogs turn a key into locations, a location names
 * the bundles it needs, and bundles are opened or downloaded once, counted by reference and shared
 * between operations. What belongs to one engine is kept in AssetDeliveryState, stepped once a
 * frame by its service; placeholders, type names and the main catalog's address are process-wide
 * behind one mutex. Operations finish from queued work, request callbacks or polls, so callers
 * normally get their handle first. Request callbacks hold the state weakly because they can
 * outlast the engine. Releasing an operation's last reference gives back its bundles.
 */
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentBase.h"
#include "engine/assets/DocumentModel.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/AssetDecoders.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TexturesAhead.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/BundleCache.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/WebRequest.h"
#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace engine {

// ---------------------------------------------------------------------------------------------
// Operation state

const char* ToString(AsyncOperationStatus status)
{
    switch (status) {
    case AsyncOperationStatus::None: return "None";
    case AsyncOperationStatus::Succeeded: return "Succeeded";
    case AsyncOperationStatus::Failed: return "Failed";
    }
    return "None";
}

namespace detail {

// The first call settles the operation and later ones do nothing, so competing paths may both try
// to finish it. A failure is logged here once, as a warning where the holder reports it itself and
// as an error otherwise.
void OperationStateBase::Finish(bool succeeded, std::string failure)
{
    if (done) return;
    done = true;
    status = succeeded ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    error = succeeded ? std::string() : std::move(failure);
    if (!succeeded) {
        const std::string line = debugName.empty() ? error : debugName + ": " + error;
        if (holderReports) Log::Warning(line);
        else Log::Error(line);
    }
    // The list is moved out before it runs, because a callback may add another or drop the
    // operation's other references. done is set by now, so one added meanwhile runs at once
    // instead of being lost.
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& c : callbacks) c();
}

void OperationStateBase::AddCompleted(std::function<void()> callback)
{
    // On a finished operation the callback runs inside this call, before it returns.
    if (done) callback();
    else completed.push_back(std::move(callback));
}

void OperationStateBase::Acquire()
{
    // Once the count has reached zero the operation cannot be taken up again: what it held is
    // already given back.
    if (!released) ++references;
}

void OperationStateBase::Release()
{
    if (released) {
        Log::Error("AssetDelivery: release of an operation that was already released (" + debugName + ")");
        return;
    }
    // Only the release that brings the count to zero goes on.
    if (--references > 0) return;
    released = true;
    // released is set before the function runs, and the function is moved out of the operation, so
    // it runs once and whatever it captured is let go when it ends.
    if (auto free = std::move(onRelease)) {
        onRelease = nullptr;
        free();
    }
}

float OperationStateBase::Percent() const
{
    // A finished operation reports 1 whether it succeeded or failed. Before that it is the
    // progress function's answer, held to 0..1, or 0 when there is none.
    if (done) return 1.0f;
    return progress ? std::clamp(progress(), 0.0f, 1.0f) : 0.0f;
}

// What the handle of a scene load, the scene's build and the unload listener share. The builder
// sets scene and the listener clears it when the scene goes.
struct LoadedScene {
    Scene* scene = nullptr;
    std::string address; // the key of the scene document
    bool unloadWhenLoaded = false; // released while its activation was held back
    std::shared_ptr<AsyncOperation> operation;
    // Several paths can end a scene load: a release, an unload or a failure. This flag lets the
    // first of them give the bundles back and keeps the others from doing it again.
    bool bundlesReleased = false;
    std::function<void()> releaseBundles;
};

} // namespace detail

Scene* SceneInstance::GetScene() const { return record ? record->scene : nullptr; }

// Lets a held-back load go on and returns it to be waited for. Null while the bundles are still
// loading, since the scene operation does not exist until they are there.
std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const
{
    if (!record || !record->operation) return nullptr;
    record->operation->SetAllowSceneActivation(true);
    return record->operation;
}

// ---------------------------------------------------------------------------------------------
// Process-wide settings

namespace {

// The getters are held by shared pointer so that one copied out under the lock stays whole while
// it runs, even if its name is registered again meanwhile. evaluated keeps each getter's answer
// until it is cleared or replaced.
struct Settings {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<std::function<std::string()>>> placeholders;
    std::map<std::string, std::string> evaluated;
    std::string mainCatalog;
    std::map<std::type_index, std::string> typeNames;
};

Settings& Global()
{
    // Built on first use, so registrations made during static initialisation in other sources find
    // it ready.
    static Settings s;
    return s;
}

bool IsUrl(const std::string& id) { return id.find("://") != std::string::npos; }

bool IsFileUrl(const std::string& id) { return id.rfind("file://", 0) == 0; }

// An id that still holds "{...}" after evaluation names a value nobody registered.
bool HasUnfilledPlaceholder(const std::string& id)
{
    auto open = id.find('{');
    return open != std::string::npos && id.find('}', open) != std::string::npos;
}

// A location's file on this machine: a plain path, or the path of a file URL.
std::string LocalPath(const std::string& id)
{
    if (IsFileUrl(id)) return WebRequest::UnEscapeURL(id.substr(7));
    // A web address has no path here, and callers read the empty string as exactly that.
    return IsUrl(id) ? std::string() : id;
}

std::string ToUrl(const std::string& pathOrUrl)
{
    if (IsUrl(pathOrUrl)) return pathOrUrl;
    std::error_code ec;
    auto absolute = std::filesystem::absolute(pathOrUrl, ec);
    return "file://" + (ec ? pathOrUrl : absolute.string());
}

// Cuts at the first dot, not the last, and takes both kinds of slash: "scenes/main.scene.json"
// gives "main".
std::string FileStem(const std::string& id)
{
    auto slash = id.find_last_of("/\\");
    std::string name = slash == std::string::npos ? id : id.substr(slash + 1);
    auto dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string BundleNameOf(const ResourceLocation& location)
{
    // The catalog's own name for the bundle goes before one derived from its address. The cache
    // stores and looks up by this name, so both sides must come through here.
    if (location.Data && !location.Data->BundleName.empty()) return location.Data->BundleName;
    return BundleCache::BundleNameFromUrl(location.InternalId);
}

Hash128 BundleHashOf(const ResourceLocation& location)
{
    return location.Data ? Hash128::Parse(location.Data->Hash) : Hash128();
}

bool IsCached(const ResourceLocation& bundle)
{
    Hash128 hash = BundleHashOf(bundle);
    // Without a valid hash there is no version to ask for, so such a bundle never counts as
    // cached.
    return hash.IsValid() && BundleCache::IsVersionCached(BundleNameOf(bundle), hash);
}

} // namespace

void AssetDelivery::RegisterPlaceholder(const std::string& name, std::function<std::string()> value)
{
    auto& s = Global();
    std::lock_guard lock(s.mutex);
    s.placeholders[name] = std::make_shared<std::function<std::string()>>(std::move(value));
    // Forgets the value the former getter gave; otherwise evaluation would go on answering with
    // it.
    s.evaluated.erase(name);
}

void AssetDelivery::SetPlaceholder(const std::string& name, std::string value)
{
    RegisterPlaceholder(name, [value = std::move(value)] { return value; });
}

void AssetDelivery::ClearCachedPlaceholderValues()
{
    auto& s = Global();
    std::lock_guard lock(s.mutex);
    // The getters stay registered, so the next evaluation asks them again.
    s.evaluated.clear();
}

// Copies the text and replaces each {name} by its value: with X set to "1", "a{X}b" gives "a1b",
// and without X it stays "a{X}b". A value is inserted as it is and not searched for further
// placeholders. An opening brace without a closing one ends the search, and the rest is copied
// unchanged.
std::string AssetDelivery::EvaluateString(const std::string& text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        out.append(text, pos, open - pos);
        std::string name = text.substr(open + 1, close - open - 1);
        std::shared_ptr<std::function<std::string()>> getter;
        std::optional<std::string> value;
        {
            // Only the lookup is under the lock. The getter runs outside it, because the mutex is
            // not recursive and a getter may itself register or evaluate a placeholder.
            auto& s = Global();
            std::lock_guard lock(s.mutex);
            if (auto e = s.evaluated.find(name); e != s.evaluated.end()) value = e->second;
            else if (auto p = s.placeholders.find(name); p != s.placeholders.end()) getter = p->second;
        }
        if (!value && getter && *getter) {
            value = (*getter)();
            auto& s = Global();
            std::lock_guard lock(s.mutex);
            s.evaluated[name] = *value;
        }
        if (value) out += *value;
        else out.append(text, open, close - open + 1); // not one of the named values: left alone
        // Goes on behind the closing brace, so neither a filled nor an unknown placeholder is
        // looked at twice.
        pos = close + 1;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

void AssetDelivery::SetMainCatalogUrl(std::string url)
{
    auto& s = Global();
    std::lock_guard lock(s.mutex);
    s.mainCatalog = std::move(url);
}

std::string AssetDelivery::MainCatalogUrl()
{
    auto& s = Global();
    std::lock_guard lock(s.mutex);
    return s.mainCatalog;
}

void AssetDelivery::RegisterResourceType(std::type_index type, const std::string& typeName)
{
    auto& s = Global();
    std::lock_guard lock(s.mutex);
    s.typeNames[type] = typeName;
}

// Asks the explicit registrations first, then the decoders, then the data assets. An empty answer
// means the type has no known name, and callers then search the catalogs without a type.
std::string AssetDelivery::ResourceTypeName(std::type_index type)
{
    {
        // The lock ends with this block, before the other registries are asked, so nothing they
        // run meets it held.
        auto& s = Global();
        std::lock_guard lock(s.mutex);
        if (auto it = s.typeNames.find(type); it != s.typeNames.end()) return it->second;
    }
    // Every decodable type carries its catalog name (data assets theirs).
    AssetTypes::EnsureBuiltIns();
    AssetDecoders::Type known{type, {}, {}, {}};
    if (AssetDecoders::Find(type, &known) && !known.name.empty()) return known.name;
    if (auto* data = AssetTypes::FindDataAsset(type)) return data->name;
    return {};
}

// ---------------------------------------------------------------------------------------------
// Per-engine state

namespace detail {

// One bundle of the running engine, shared by every operation that needs its id. It is created by
// AcquireBundles, and taken out of the map when its load fails or its last reference goes.
struct BundleEntry {
    std::string id;
    std::string name;
    std::shared_ptr<ResourceLocation> location;
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<WebRequest> request;
    // Each acquisition adds one, also while the load is still running, so a second user joins the
    // load instead of starting another.
    int references = 0;
    bool loading = false;
    // Called together when the load ends, with whether it succeeded and the error text.
    std::vector<std::function<void(bool, const std::string&)>> waiters;
};

struct AssetDeliveryState {
    // Set false when the service goes. A callback that still reaches the state must look at this
    // before it touches engine services.
    bool alive = true;
    // Searched in this order, so where two catalogs know a key, the one added earlier answers
    // first.
    std::vector<std::shared_ptr<ResourceLocator>> locators;
    std::map<std::string, std::shared_ptr<BundleEntry>> bundles;
    // The one initialisation, kept so that later calls to InitializeAsync share it.
    std::shared_ptr<OperationState<std::shared_ptr<ResourceLocator>>> initialization;
    std::vector<std::function<void()>> next;    // run in the next frame
    std::vector<std::function<bool()>> polls;   // run every frame until they answer true
    std::vector<std::shared_ptr<LoadedScene>> scenes;
    std::function<std::string(const std::string& url)> localCopy;
    // Every operation made while this state lives, so those that never finish can let go of
    // their waiters when the engine goes (a waiter often holds its own operation).
    std::mutex operationsMutex;
    std::vector<std::weak_ptr<OperationStateBase>> operations;
    size_t pruneAt = 64;

    // Expired entries are cleared out only when the list reaches pruneAt, which then moves to
    // twice what is left, so the cost per operation stays small. With 64 entries of which 40 still
    // live, the next clearing comes at 80; with 10 it stays at 64.
    void Track(const std::shared_ptr<OperationStateBase>& op)
    {
        std::lock_guard lock(operationsMutex);
        if (operations.size() >= pruneAt) {
            std::erase_if(operations, [](const std::weak_ptr<OperationStateBase>& w) { return w.expired(); });
            pruneAt = std::max<size_t>(64, operations.size() * 2);
        }
        operations.push_back(op);
    }
    // Drops the waiters of the operations still unfinished: nothing will finish them now.
    void DropUnfinishedWaiters()
    {
        // The operations are held strongly while their waiters go, as one may be owned by nothing
        // but its own waiter. The waiters are destroyed after the lock has ended, so whatever
        // their destruction runs may take it again.
        std::vector<std::shared_ptr<OperationStateBase>> live;
        {
            std::lock_guard lock(operationsMutex);
            for (auto& w : operations)
                if (auto op = w.lock()) live.push_back(std::move(op));
            operations.clear();
        }
        for (auto& op : live)
            if (!op->done) {
                auto waiters = std::move(op->completed);
                op->completed.clear();
            }
    }

    // Callers use this to finish an operation after they have returned its handle, so completion
    // callbacks attached right after the call still run from Finish.
    void Later(std::function<void()> work) { next.push_back(std::move(work)); }

    void Step()
    {
        // The queue is taken out first: work that queues more work has it run in the next frame,
        // and the list being walked never changes. alive is asked before each item because one of
        // them may end the engine.
        auto work = std::move(next);
        next.clear();
        for (auto& w : work)
            if (alive) w();
        if (!polls.empty()) {
            // A poll that answers true is dropped and the others are put back. Polls added
            // meanwhile go into the fresh list and are first asked in the next frame.
            auto current = std::move(polls);
            polls.clear();
            for (auto& p : current)
                if (alive && !p()) polls.push_back(std::move(p));
        }
    }
};

// Lives with the engine; the state outlives it for callbacks still in flight, which then see
// `alive` false.
struct AssetDeliveryService {
    explicit AssetDeliveryService(Engine& engine) : _engine(engine), state(std::make_shared<AssetDeliveryState>())
    {
        auto weak = std::weak_ptr<AssetDeliveryState>(state);
        // The callbacks hold the state weakly, so a registration does not keep it alive after the
        // service has gone.
        _phase = engine.AddPhaseCallback(FramePhase::Async, [weak] {
            if (auto s = weak.lock()) s->Step();
        });
        // A fault of a game's content names the document its scene was read from.
        ContentFaults::SetSceneNamer([](const Scene* scene) { return AssetDelivery::AddressOf(scene); });
        // Runs however the scene was unloaded, also when another scene's load replaced it, so the
        // bundles go back without the handle being released.
        _unloaded = SceneManager::AddSceneUnloadedListener([weak](Scene* scene) {
            auto s = weak.lock();
            if (!s) return;
            for (auto& record : s->scenes)
                if (record->scene == scene) {
                    record->scene = nullptr;
                    if (!record->bundlesReleased && record->releaseBundles) {
                        record->bundlesReleased = true;
                        record->releaseBundles();
                    }
                }
            // A record goes only when both its scene and its bundles are gone. One whose scene is
            // still to be built has a null scene too, and has to stay.
            std::erase_if(s->scenes, [](const std::shared_ptr<LoadedScene>& r) { return !r->scene && r->bundlesReleased; });
        });
    }
    ~AssetDeliveryService()
    {
        // Set before anything is torn down: aborting a request can run its completion, which then
        // returns without touching the entries.
        state->alive = false;
        _engine.RemovePhaseCallback(_phase);
        SceneManager::RemoveListener(_unloaded);
        // Work still queued or waiting holds the state and the bundle entries; dropping it here
        // breaks those cycles (the operations it would have finished stay unfinished).
        auto bundles = std::move(state->bundles);
        // The map is emptied before the entries are closed, so nothing that runs meanwhile finds a
        // half-closed bundle in it.
        state->bundles.clear();
        for (auto& [id, entry] : bundles) {
            if (entry->request) entry->request->Abort();
            if (entry->bundle) entry->bundle->Unload(true);
            entry->request.reset();
            entry->bundle.reset();
            entry->waiters.clear();
        }
        state->next.clear();
        state->polls.clear();
        state->scenes.clear();
        state->locators.clear();
        state->initialization.reset();
        state->localCopy = nullptr;
        state->DropUnfinishedWaiters();
    }
    Engine& _engine;
    std::shared_ptr<AssetDeliveryState> state;
    int _phase = 0;
    int _unloaded = 0;
};

} // namespace detail

namespace {

using detail::AssetDeliveryState;
using detail::BundleEntry;

// The entry point of the public calls to the engine's state. Null when no engine is running, which
// callers turn into a failed operation or an empty answer.
std::shared_ptr<AssetDeliveryState> StateOrNull()
{
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().Service<detail::AssetDeliveryService>().state;
}

// The file on this machine that holds the bundle at address `id` already, or "".
std::string LocalCopyOf(const AssetDeliveryState& state, const std::string& id)
{
    // The finder is asked for web addresses only, since local paths and file URLs are on this
    // machine already. Its answer counts only if a file is really there.
    if (!state.localCopy || !IsUrl(id) || IsFileUrl(id)) return {};
    std::string path = state.localCopy(id);
    return !path.empty() && Files::Look(path).IsFile() ? path : std::string();
}

// Makes an operation and tracks it with the running engine, so that its waiters can be dropped at
// shutdown. Without an engine it is untracked, and FailLater finishes it at once.
template <class T>
std::shared_ptr<detail::OperationState<T>> NewOperation(std::string name)
{
    auto op = std::make_shared<detail::OperationState<T>>();
    op->debugName = std::move(name);
    if (auto state = StateOrNull()) state->Track(op);
    return op;
}

// Fails an operation in the next frame (or at once without an engine).
template <class T>
AsyncOperationHandle<T> FailLater(const std::shared_ptr<AssetDeliveryState>& state,
                                  std::shared_ptr<detail::OperationState<T>> op, std::string error)
{
    if (state) state->Later([op, error] { op->Finish(false, error); });
    else op->Finish(false, error);
    return AsyncOperationHandle<T>(op);
}

// With an empty type name, locations of any type are asked for. The first result matters most,
// because a load by key takes it.
std::vector<std::shared_ptr<ResourceLocation>> LocateIn(const AssetDeliveryState& state, const std::string& key,
                                                        const std::string& typeName)
{
    std::vector<std::shared_ptr<ResourceLocation>> out;
    for (auto& locator : state.locators) locator->Locate(key, typeName, out);
    return out;
}

// The bundles a location needs: itself when it is one, and its bundle dependencies.
void CollectBundles(const std::shared_ptr<ResourceLocation>& location,
                    std::vector<std::shared_ptr<ResourceLocation>>& out, std::set<std::string>& seen)
{
    // The set is keyed by id and may be shared over several calls, so a bundle needed by many
    // assets is listed once. That keeps AcquireBundles from taking two references for one
    // operation. Only direct dependencies are looked at.
    if (location->IsBundle() && seen.insert(location->InternalId).second) out.push_back(location);
    for (auto& d : location->Dependencies)
        if (d->IsBundle() && seen.insert(d->InternalId).second) out.push_back(d);
}

// Gives back one reference; the last one closes the bundle and removes its entry. The state may be
// null after the engine has gone, and then only the entry itself is cleaned up.
void ReleaseBundle(const std::shared_ptr<AssetDeliveryState>& state, const std::shared_ptr<BundleEntry>& entry)
{
    if (--entry->references > 0) return;
    if (entry->loading) return; // unloaded when its load ends
    if (entry->bundle) entry->bundle->Unload(true);
    entry->bundle.reset();
    if (state) {
        // The map may hold a newer entry under the same id, made after this one failed and was
        // removed. Comparing the entries keeps a late release from removing its successor.
        auto it = state->bundles.find(entry->id);
        if (it != state->bundles.end() && it->second == entry) state->bundles.erase(it);
    }
}

// Gives back the bundles an operation holds.
void GiveBack(const std::shared_ptr<AssetDeliveryState>& state, std::vector<std::shared_ptr<BundleEntry>>& held)
{
    for (auto& e : held) ReleaseBundle(state, e);
    held.clear();
}

// The bundles an operation will hold, given back when it is released.
std::shared_ptr<std::vector<std::shared_ptr<BundleEntry>>> HeldBy(detail::OperationStateBase& op,
                                                                  const std::shared_ptr<AssetDeliveryState>& state)
{
    // The list is shared because it is still empty now and is filled when the bundles arrive; the
    // release function sees it as it is then. The weak state keeps a handle that outlives the
    // engine from holding the state.
    auto held = std::make_shared<std::vector<std::shared_ptr<BundleEntry>>>();
    std::weak_ptr<AssetDeliveryState> weak = state;
    op.onRelease = [weak, held] { GiveBack(weak.lock(), *held); };
    return held;
}

// The end of each way of loading a bundle. The entry is brought up to date first and the waiters
// run last, since they may release the entry or ask for the bundle again.
void FinishBundleLoad(const std::shared_ptr<AssetDeliveryState>& state, const std::shared_ptr<BundleEntry>& entry,
                      std::shared_ptr<AssetBundle> bundle, const std::string& error)
{
    entry->loading = false;
    entry->request.reset();
    entry->bundle = std::move(bundle);
    bool ok = entry->bundle != nullptr;
    auto waiters = std::move(entry->waiters);
    entry->waiters.clear();
    // An entry that failed or is no longer wanted leaves the map, so the next request for its id
    // starts a new load instead of meeting the old failure.
    if (!ok || entry->references <= 0) {
        if (entry->bundle) entry->bundle->Unload(true);
        entry->bundle.reset();
        auto it = state->bundles.find(entry->id);
        if (it != state->bundles.end() && it->second == entry) state->bundles.erase(it);
    }
    for (auto& w : waiters) w(ok, error);
}

void StartBundleDownload(const std::shared_ptr<AssetDeliveryState>& state, const std::shared_ptr<BundleEntry>& entry,
                         uint32_t crc)
{
    const ResourceLocation& location = *entry->location;
    CachedAssetBundle cached{entry->name, BundleHashOf(location)};
    auto request = std::make_shared<WebRequest>(ToUrl(location.InternalId), WebRequest::kHttpVerbGET,
                                                std::make_shared<DownloadHandlerAssetBundle>(location.InternalId, cached, crc),
                                                nullptr);
    // A bundle may take long on a slow link: only a stall (the idle time-out) ends it.
    request->SetTotalTimeoutEnabled(false);
    // Kept in the entry so that progress can be read from it and shutdown can abort it.
    entry->request = request;
    auto op = request->SendWebRequest();
    std::weak_ptr<AssetDeliveryState> weak = state;
    op->OnCompleted([weak, entry](WebRequestAsyncOperation& done) {
        // After the engine has gone the waiters are already dropped, so there is nobody left to
        // tell.
        auto s = weak.lock();
        if (!s || !s->alive) return;
        WebRequest& r = done.GetWebRequest();
        auto bundle = DownloadHandlerAssetBundle::GetContent(r);
        std::string error;
        if (r.GetResult() != WebRequestResult::Success || !bundle)
            error = "Unable to load bundle " + entry->name + " from " + r.Url() + ": " +
                    (r.Error().empty() ? std::string("no bundle") : r.Error());
        // A bundle is handed on only from a successful request; otherwise the entry gets null,
        // which FinishBundleLoad takes as the failure.
        FinishBundleLoad(s, entry, r.GetResult() == WebRequestResult::Success ? bundle : nullptr, error);
    });
}

// Chooses where a bundle comes from: a plain path is opened, a web address with a stored copy is
// read from that copy, and the rest is requested. A file URL takes the request path too. Local
// work is queued for the next frame, so no waiter is called while AcquireBundles is still
// collecting its entries.
void StartBundleLoad(const std::shared_ptr<AssetDeliveryState>& state, const std::shared_ptr<BundleEntry>& entry)
{
    entry->loading = true;
    const ResourceLocation& location = *entry->location;
    // Zero means the catalog gives no checksum, and the check of a stored copy is then skipped.
    uint32_t crc = location.Data ? location.Data->Crc : 0;
    // Asked first, because an address with an open placeholder leads nowhere and the message
    // should name the real cause.
    if (HasUnfilledPlaceholder(location.InternalId)) {
        state->Later([state, entry] {
            FinishBundleLoad(state, entry, nullptr,
                             "the bundle id \"" + entry->id + "\" keeps a placeholder that has no value");
        });
        return;
    }
    std::string local = LocalPath(location.InternalId);
    if (!local.empty() && !IsFileUrl(location.InternalId)) {
        // A bundle on this machine (the local content cache): opened directly.
        state->Later([state, entry, local, crc] {
            auto bundle = AssetBundle::LoadFromFile(local, crc, entry->name);
            FinishBundleLoad(state, entry, bundle,
                             bundle ? std::string() : "Unable to open bundle " + entry->name + " at " + local);
        });
        return;
    }
    if (std::string copy = LocalCopyOf(*state, location.InternalId); !copy.empty()) {
        // Stored already by the content cache: read, not downloaded again, unless it is damaged.
        state->Later([state, entry, copy, crc] {
            // As the bundle cache reads its bundles: no pipe or device, nothing past any game's content.
            auto stored = Files::ReadStored(copy, AssetBundle::MaxFileBytes, "AssetDelivery");
            const bool content = stored.IsRead();
            std::vector<uint8_t> bytes;
            if (content) bytes.assign(stored.text.begin(), stored.text.end());
            // The copy must be readable, match the checksum if there is one, and be a valid
            // archive before its bytes are moved into the bundle.
            if (content && (!crc || AssetBundle::ComputeCrc(bytes) == crc) && AssetBundle::IsValidArchive(bytes)) {
                FinishBundleLoad(state, entry, AssetBundle::LoadFromMemory(std::move(bytes), entry->name), std::string());
                return;
            }
            Log::Warning("AssetDelivery: the stored copy of " + entry->name + " at " + copy + " is damaged; downloading it");
            // The entry is still marked as loading and keeps its waiters, so the download simply
            // takes over and finishes them.
            StartBundleDownload(state, entry, crc);
        });
        return;
    }
    StartBundleDownload(state, entry, crc);
}

// Takes a reference on every bundle and calls `done` once all are loaded (or one failed; then
// the references taken are given back).
void AcquireBundles(const std::shared_ptr<AssetDeliveryState>& state,
                    const std::vector<std::shared_ptr<ResourceLocation>>& locations,
                    std::function<void(bool, const std::string&, std::vector<std::shared_ptr<BundleEntry>>)> done)
{
    // Shared by the arrivals of one acquisition: the entries it took, how many answers are still
    // due and the first error.
    struct Join {
        std::vector<std::shared_ptr<BundleEntry>> entries;
        size_t pending = 0;
        bool failed = false;
        std::string error;
        std::function<void(bool, const std::string&, std::vector<std::shared_ptr<BundleEntry>>)> done;
    };
    auto join = std::make_shared<Join>();
    join->done = std::move(done);
    // Runs once for each bundle and once for the call itself; the last one reports. After a
    // failure it still waits for the others, so the references go back when none of these loads is
    // running any more. Only the first error is kept.
    auto arrive = [state, join](bool ok, const std::string& error) {
        if (!ok && !join->failed) {
            join->failed = true;
            join->error = error;
        }
        if (--join->pending > 0) return;
        if (join->failed) {
            for (auto& e : join->entries) ReleaseBundle(state, e);
            join->done(false, join->error, {});
        } else {
            join->done(true, {}, join->entries);
        }
    };
    // With two bundles the count starts at 3, and done runs on the third arrival. With no bundles
    // it starts at 1, and done still runs in the next frame, with an empty list.
    join->pending = locations.size() + 1; // one for this call, so nothing finishes inside it
    for (auto& location : locations) {
        // The index operator makes an empty slot for an id not seen before, which is filled just
        // below.
        auto& slot = state->bundles[location->InternalId];
        if (!slot) {
            slot = std::make_shared<BundleEntry>();
            slot->id = location->InternalId;
            slot->name = BundleNameOf(*location);
            slot->location = location;
        }
        // A copy of the pointer, so the entry stays valid for the join even if a failure takes it
        // out of the map.
        auto entry = slot;
        ++entry->references;
        join->entries.push_back(entry);
        // Already open: the answer comes through the queue all the same, so done never runs before
        // this call returns.
        if (entry->bundle && !entry->loading) {
            state->Later([arrive] { arrive(true, {}); });
            continue;
        }
        entry->waiters.push_back(arrive);
        // Only the first user starts the load. Those who come while it runs have just added
        // themselves to its waiters.
        if (!entry->loading) StartBundleLoad(state, entry);
    }
    state->Later([arrive] { arrive(true, {}); });
}

// The mean over the bundles. A download counts up to 0.99, so only an open bundle counts in full:
// one open and one half downloaded give (1 + 0.495) / 2, about 0.75. An entry that is gone counts
// as finished, and an empty list gives 0.
std::function<float()> BundleProgress(const std::vector<std::shared_ptr<BundleEntry>>& entries)
{
    std::vector<std::weak_ptr<BundleEntry>> weak(entries.begin(), entries.end());
    return [weak] {
        if (weak.empty()) return 0.0f;
        float sum = 0;
        for (auto& w : weak) {
            auto e = w.lock();
            if (!e || (e->bundle && !e->loading)) sum += 1;
            else if (e->request) sum += e->request->DownloadProgress() * 0.99f;
        }
        return sum / float(weak.size());
    };
}

std::shared_ptr<AssetBundle> BundleHolding(const std::vector<std::shared_ptr<BundleEntry>>& entries,
                                           const std::string& entryName)
{
    for (auto& e : entries)
        if (e->bundle && e->bundle->Contains(entryName)) return e->bundle;
    return nullptr;
}

// Collects the bundles behind all the keys, each once. One key without a location, or one bundle
// id with an open placeholder, fails the whole request: error is then set and the list is empty.
// Callers test error, since an empty list alone can also mean that no bundle is needed.
std::vector<std::shared_ptr<ResourceLocation>> BundlesOfKeys(const AssetDeliveryState& state,
                                                             const std::vector<std::string>& keys, std::string& error)
{
    std::vector<std::shared_ptr<ResourceLocation>> bundles;
    std::set<std::string> seen;
    for (auto& key : keys) {
        auto locations = LocateIn(state, key, {});
        if (locations.empty()) {
            error = "No location found for key \"" + key + "\"";
            return {};
        }
        for (auto& l : locations) CollectBundles(l, bundles, seen);
    }
    for (auto& b : bundles)
        if (HasUnfilledPlaceholder(b->InternalId)) {
            error = "the bundle id \"" + b->InternalId + "\" keeps a placeholder that has no value";
            return {};
        }
    return bundles;
}

// A file on this machine; what it names (an atlas its pictures) is read from beside it.
std::shared_ptr<void> DecodeLooseFile(std::type_index type, const std::string& path, std::string& error)
{
    // Reads and decodes one file. The source handed to the decoder calls back into this function
    // for files named relative to it: "ui/hero.atlas" asking for "hero.png" reads "ui/hero.png". A
    // path without a slash has an empty folder, so its neighbours are looked up by their bare
    // names.
    auto content = Files::Read(path);
    if (!content) {
        error = "cannot read " + path;
        return nullptr;
    }
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    AssetSource source{path, [folder](std::type_index other, const std::string& relative, std::string& why) {
                           return DecodeLooseFile(other, folder + relative, why);
                       }};
    // The built-in decoders have to be registered before the first decode asks for one.
    AssetTypes::EnsureBuiltIns();
    return AssetDecoders::Decode(type, std::vector<uint8_t>(content->begin(), content->end()), source, error);
}

// An asset that needs no bundle: a file on this machine (or behind a file URL).
std::shared_ptr<void> LoadLooseFile(std::type_index type, const ResourceLocation& location, std::string& error)
{
    std::string path = LocalPath(location.InternalId);
    // A web address ends here: without a bundle there is nothing on this machine to read.
    if (path.empty()) {
        error = "cannot load " + location.InternalId + " without a bundle";
        return nullptr;
    }
    return DecodeLooseFile(type, path, error);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Catalogs

AsyncOperationHandle<std::shared_ptr<ResourceLocator>> AssetDelivery::InitializeAsync()
{
    auto state = StateOrNull();
    if (!state) {
        auto op = NewOperation<std::shared_ptr<ResourceLocator>>("InitializeAsync");
        return FailLater(nullptr, op, "no engine is running");
    }
    // Each further call takes a reference of its own on the same operation, so each caller may
    // release its handle without ending it for the others.
    if (state->initialization) {
        state->initialization->Acquire();
        return AsyncOperationHandle<std::shared_ptr<ResourceLocator>>(state->initialization);
    }
    auto url = MainCatalogUrl();
    // Without a main catalog an empty one is added, so initialisation succeeds and keys can still
    // come from catalogs added later.
    if (url.empty()) {
        auto op = NewOperation<std::shared_ptr<ResourceLocator>>("InitializeAsync");
        auto locator = ResourceLocator::Parse(R"({"m_LocatorId":"AssetDeliveryMainContentCatalog","m_Locations":[],"m_Keys":[]})",
                                              "AssetDeliveryMainContentCatalog");
        op->result = locator;
        AddResourceLocator(locator);
        state->Later([op] { op->Finish(true); });
        state->initialization = op;
        return AsyncOperationHandle<std::shared_ptr<ResourceLocator>>(op);
    }
    auto handle = LoadContentCatalogAsync(url);
    state->initialization = handle.GetState();
    // Failure lines start with this name, so the log shows that it was the initialisation that
    // failed and not some later catalog.
    handle.GetState()->debugName = "InitializeAsync";
    return handle;
}

AsyncOperationHandle<std::shared_ptr<ResourceLocator>> AssetDelivery::LoadContentCatalogAsync(const std::string& url,
                                                                                             bool autoReleaseHandle)
{
    auto state = StateOrNull();
    auto op = NewOperation<std::shared_ptr<ResourceLocator>>("LoadContentCatalogAsync(" + url + ")");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    std::string outside;
    // Checked before any request is made, so an address outside the content base is never fetched.
    if (!ContentBase::Allows(url, &outside)) {
        Log::Error("AssetDelivery: the content catalog " + outside);
        return FailLater(state, op, "Unable to load content catalog from " + url + ": " + outside);
    }
    auto request = WebRequest::Get(ToUrl(url));
    op->progress = [request] { return request->DownloadProgress(); };
    std::weak_ptr<AssetDeliveryState> weak = state;
    request->SendWebRequest()->OnCompleted([weak, op, url, autoReleaseHandle](WebRequestAsyncOperation& done) {
        auto s = weak.lock();
        if (!s || !s->alive) return;
        WebRequest& r = done.GetWebRequest();
        if (r.GetResult() != WebRequestResult::Success) {
            op->Finish(false, "Unable to load content catalog from " + url + ": " + r.Error());
            return;
        }
        std::string error;
        auto locator = ResourceLocator::Parse(r.GetDownloadHandler()->Text(), url, &error);
        if (!locator) {
            op->Finish(false, error);
            return;
        }
        // The catalog is refused as a whole if one of the files it names is outside the base; none
        // of its keys become known.
        if (!ContentBase::CheckCatalog(*locator, &error)) {
            error = "The content catalog " + url + " names a file outside the content base: " + error;
            Log::Error("AssetDelivery: " + error);
            op->Finish(false, error);
            return;
        }
        // A placeholder without a value is only warned about here: the other ids stay usable, and
        // loading the bundle concerned fails with its own message.
        for (auto& id : locator->InternalIds()) {
            auto filled = EvaluateString(id);
            if (HasUnfilledPlaceholder(filled))
                Log::Warning("AssetDelivery: " + url + ": the id \"" + filled + "\" keeps a placeholder that has no value");
        }
        // Added before the operation finishes, so a completion callback can already load keys from
        // this catalog.
        AddResourceLocator(locator);
        op->result = locator;
        op->Finish(true);
        // Comes after Finish, so the callbacks have seen the result before the operation gives up
        // its reference.
        if (autoReleaseHandle) op->Release();
    });
    return AsyncOperationHandle<std::shared_ptr<ResourceLocator>>(op);
}

void AssetDelivery::AddResourceLocator(std::shared_ptr<ResourceLocator> locator)
{
    auto state = StateOrNull();
    if (!state || !locator) return;
    // A catalog with the same id is replaced and not doubled. The new one goes to the end of the
    // search order, even if the old one stood at the front.
    std::erase_if(state->locators, [&](const std::shared_ptr<ResourceLocator>& l) { return l->LocatorId() == locator->LocatorId(); });
    state->locators.push_back(std::move(locator));
}

void AssetDelivery::RemoveResourceLocator(const std::shared_ptr<ResourceLocator>& locator)
{
    if (auto state = StateOrNull()) std::erase(state->locators, locator);
}

void AssetDelivery::ClearResourceLocators()
{
    if (auto state = StateOrNull()) state->locators.clear();
}

std::vector<std::shared_ptr<ResourceLocator>> AssetDelivery::ResourceLocators()
{
    // Returns a copy of the list, so the caller may add or remove locators while walking it.
    auto state = StateOrNull();
    return state ? state->locators : std::vector<std::shared_ptr<ResourceLocator>>{};
}

std::vector<std::shared_ptr<ResourceLocation>> AssetDelivery::Locate(const std::string& key, const std::string& typeName)
{
    auto state = StateOrNull();
    return state ? LocateIn(*state, key, typeName) : std::vector<std::shared_ptr<ResourceLocation>>{};
}

AsyncOperationHandle<std::vector<std::shared_ptr<ResourceLocation>>>
AssetDelivery::LoadResourceLocationsAsync(const std::string& key, const std::string& typeName)
{
    auto state = StateOrNull();
    auto op = NewOperation<std::vector<std::shared_ptr<ResourceLocation>>>("LoadResourceLocationsAsync(" + key + ")");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    // The result is fixed at the time of the call; catalogs added before the operation finishes do
    // not change it.
    op->result = LocateIn(*state, key, typeName);
    state->Later([op] { op->Finish(true); }); // no location is an empty list, not a failure
    return AsyncOperationHandle<std::vector<std::shared_ptr<ResourceLocation>>>(op);
}

void AssetDelivery::Track(const std::shared_ptr<detail::OperationStateBase>& op)
{
    // For operations made outside this source, so that their waiters are dropped at shutdown too.
    if (auto state = StateOrNull()) state->Track(op);
}

// Counts open bundles only; an entry whose load is still running has no bundle yet.
int AssetDelivery::LoadedBundleCount()
{
    auto state = StateOrNull();
    if (!state) return 0;
    int n = 0;
    for (auto& [id, e] : state->bundles)
        if (e->bundle) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Downloads

void AssetDelivery::SetLocalCopyFinder(std::function<std::string(const std::string& url)> find)
{
    if (auto state = StateOrNull()) state->localCopy = std::move(find);
}

AsyncOperationHandle<int64_t> AssetDelivery::GetDownloadSizeAsync(const std::string& key)
{
    return GetDownloadSizeAsync(std::vector<std::string>{key});
}

AsyncOperationHandle<int64_t> AssetDelivery::GetDownloadSizeAsync(const std::vector<std::string>& keys)
{
    auto state = StateOrNull();
    auto op = NewOperation<int64_t>("GetDownloadSizeAsync");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    std::string error;
    auto bundles = BundlesOfKeys(*state, keys, error);
    if (!error.empty()) return FailLater(state, op, error);
    int64_t size = 0;
    for (auto& b : bundles) {
        // Bundles on this machine, in memory, in the bundle cache or stored by a content cache
        // cost nothing.
        if (!IsUrl(b->InternalId) || IsCached(*b) || !LocalCopyOf(*state, b->InternalId).empty()) continue;
        // An entry alone is not enough: while its bundle is still on the way, the size counts as
        // yet to be downloaded.
        if (auto it = state->bundles.find(b->InternalId); it != state->bundles.end() && it->second->bundle) continue;
        // A bundle whose size the catalog does not give adds nothing. With one bundle of 300 bytes
        // in the cache and one of 500 not there, the answer is 500.
        size += b->Data ? b->Data->BundleSize : 0;
    }
    op->result = size;
    state->Later([op] { op->Finish(true); });
    return AsyncOperationHandle<int64_t>(op);
}

AsyncOperationHandleVoid AssetDelivery::DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle)
{
    return DownloadDependenciesAsync(std::vector<std::string>{key}, autoReleaseHandle);
}

AsyncOperationHandleVoid AssetDelivery::DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                                 bool autoReleaseHandle)
{
    auto state = StateOrNull();
    auto op = NewOperation<NoResult>("DownloadDependenciesAsync");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    std::string error;
    auto bundles = BundlesOfKeys(*state, keys, error);
    if (!error.empty()) return FailLater(state, op, error);

    // One bundle to fetch. expected is the catalog's size, or 0 when it gives none.
    struct Download {
        std::shared_ptr<ResourceLocation> location;
        std::shared_ptr<WebRequest> request;
        int64_t expected = 0;
    };
    struct Progress {
        std::vector<Download> downloads;
        size_t pending = 0;
        std::string error;
    };
    auto progress = std::make_shared<Progress>();
    for (auto& b : bundles) {
        // Bundles that can be read without a download are left out, by the same tests the size
        // query uses. If that leaves nothing, the operation succeeds in the next frame.
        if (!IsUrl(b->InternalId) || IsCached(*b) || !LocalCopyOf(*state, b->InternalId).empty()) continue;
        auto request = WebRequest::Get(ToUrl(b->InternalId));
        request->SetTotalTimeoutEnabled(false); // as a bundle load: only a stall ends it
        progress->downloads.push_back({b, std::move(request), b->Data ? b->Data->BundleSize : 0});
    }
    op->download = [progress] {
        DownloadStatus status;
        for (auto& d : progress->downloads) {
            // The total never falls below what has arrived, so a wrong or absent size cannot push
            // the share past 1: 40 of 100 expected counts as 40 of 100, and 120 as 120 of 120. A
            // finished request counts in full.
            int64_t got = int64_t(d.request->DownloadedBytes());
            int64_t expected = std::max<int64_t>(d.expected, got);
            status.TotalBytes += expected;
            status.DownloadedBytes += d.request->IsDone() ? expected : std::min(got, expected);
        }
        return status;
    };
    // A plain pointer, because a shared one held by the operation's own function would keep the
    // operation alive for ever. The function cannot outlast its owner.
    detail::OperationStateBase* raw = op.get(); // the operation owns this function
    op->progress = [raw] {
        auto s = raw->download();
        // Stops just short of 1, which Percent reports only once the operation is done and the
        // bundles are checked and stored.
        return s.TotalBytes > 0 ? float(double(s.DownloadedBytes) / double(s.TotalBytes)) * 0.999f : 0.0f;
    };
    auto finish = [op, progress, autoReleaseHandle] {
        op->Finish(progress->error.empty(), progress->error);
        if (autoReleaseHandle) op->Release();
    };
    // Set to the full number before the first request goes out, so an early completion cannot
    // bring it to zero while others are still to be sent.
    progress->pending = progress->downloads.size();
    if (progress->pending == 0) {
        state->Later(finish);
        return AsyncOperationHandleVoid(op);
    }
    std::weak_ptr<AssetDeliveryState> weak = state;
    for (auto& d : progress->downloads) {
        auto location = d.location;
        d.request->SendWebRequest()->OnCompleted([weak, progress, location, finish](WebRequestAsyncOperation& done) {
            auto s = weak.lock();
            if (!s || !s->alive) return;
            WebRequest& r = done.GetWebRequest();
            std::string name = BundleNameOf(*location);
            std::string failure;
            if (r.GetResult() != WebRequestResult::Success) {
                failure = "Unable to download " + name + " from " + r.Url() + ": " + r.Error();
            } else {
                const auto& bytes = r.GetDownloadHandler()->Data();
                uint32_t crc = location->Data ? location->Data->Crc : 0;
                // The checks run from the outside in: checksum, then archive, then storing.
                // Damaged bytes therefore never reach the cache, where they would be taken for a
                // good version later.
                if (crc && AssetBundle::ComputeCrc(bytes) != crc) failure = "CRC mismatch for the bundle " + name;
                else if (!AssetBundle::IsValidArchive(bytes)) failure = "the download of " + name + " is not a valid bundle";
                else if (BundleHashOf(*location).IsValid() && !BundleCache::Store(name, BundleHashOf(*location), bytes))
                    failure = "cannot store " + name + " in the bundle cache";
            }
            // One failure does not stop the other downloads. Each is logged, but the operation
            // reports only the first, once all have ended.
            if (!failure.empty() && progress->error.empty()) progress->error = failure;
            if (!failure.empty()) Log::Error("AssetDelivery: " + failure);
            if (--progress->pending == 0) finish();
        });
    }
    return AsyncOperationHandleVoid(op);
}

void AssetDelivery::ClearDependencyCacheAsync(const std::string& key)
{
    auto state = StateOrNull();
    if (!state) return;
    std::string error;
    // Clears all stored versions of each bundle, not only the one the catalog names now. For an
    // unknown key the list is empty and nothing is cleared.
    for (auto& b : BundlesOfKeys(*state, {key}, error)) BundleCache::ClearAllCachedVersions(BundleNameOf(*b));
}

// ---------------------------------------------------------------------------------------------
// Assets

AsyncOperationHandle<std::shared_ptr<void>> AssetDelivery::LoadAssetOfTypeAsync(std::type_index type,
                                                                               const std::string& key)
{
    auto state = StateOrNull();
    auto op = NewOperation<std::shared_ptr<void>>("LoadAssetAsync(" + key + ")");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    std::string typeName = ResourceTypeName(type);
    auto locations = LocateIn(*state, key, typeName);
    // A location that gives no type may still be the right one, so a search by type that found
    // nothing is followed by one that accepts untyped entries. Entries of some other named type
    // stay excluded.
    if (locations.empty() && !typeName.empty()) {
        for (auto& l : LocateIn(*state, key, {}))
            if (!l->IsBundle() && l->ResourceType.empty()) locations.push_back(l);
    }
    if (locations.empty())
        return FailLater(state, op, "No location found for key \"" + key + "\"" + (typeName.empty() ? "" : " of type " + typeName));
    auto location = locations.front();
    std::vector<std::shared_ptr<ResourceLocation>> bundles;
    std::set<std::string> seen;
    CollectBundles(location, bundles, seen);
    // No bundle needed: the file is read and decoded in the next frame, and the operation holds
    // nothing to give back.
    if (bundles.empty()) {
        state->Later([op, type, location, key] {
            std::string error;
            auto asset = LoadLooseFile(type, *location, error);
            // Notes the key an asset was loaded by, here and on the bundle path below.
            if (asset) AssetTypes::RememberKey(asset, key);
            op->result = asset;
            op->Finish(asset != nullptr, error);
        });
        return AsyncOperationHandle<std::shared_ptr<void>>(op);
    }
    // Set up before the bundles are asked for, so a release at any time finds its function in
    // place.
    auto held = HeldBy(*op, state);
    std::weak_ptr<AssetDeliveryState> weak = state;
    AcquireBundles(state, bundles, [op, type, location, key, held, weak](bool ok, const std::string& error,
                                                                        std::vector<std::shared_ptr<BundleEntry>> entries) {
        // AcquireBundles has already given its references back, so there is nothing to release
        // here.
        if (!ok) return op->Finish(false, error);
        *held = entries;
        // Released while loading: give the bundles back at once.
        if (op->released) return GiveBack(weak.lock(), *held);
        // The bundles are those of the asset and its dependencies; the one that holds the entry
        // itself is looked for by name.
        auto bundle = BundleHolding(entries, location->InternalId);
        if (!bundle) return op->Finish(false, "no loaded bundle holds \"" + location->InternalId + "\"");
        std::string why;
        auto asset = bundle->LoadAssetOfType(type, location->InternalId, &why);
        // From here on the operation holds its bundles, and even a failed one keeps them until its
        // handle is released.
        if (!asset)
            return op->Finish(false, "\"" + key + "\" could not be loaded from " + bundle->GetName() + (why.empty() ? "" : ": " + why));
        AssetTypes::RememberKey(asset, key);
        op->result = asset;
        op->Finish(true);
    });
    op->progress = [held] { return BundleProgress(*held)(); };
    return AsyncOperationHandle<std::shared_ptr<void>>(op);
}

// The immediate form: it starts no load and takes no reference, so it finds only loose files and
// entries of bundles that are already open. Someone else has to keep those bundles loaded for as
// long as the asset needs them.
std::shared_ptr<void> AssetDelivery::LoadAssetNow(std::type_index type, const std::string& key, std::string* error)
{
    auto state = StateOrNull();
    auto fail = [&](const std::string& why) -> std::shared_ptr<void> {
        if (error) *error = why;
        return nullptr;
    };
    if (!state) return fail("no engine is running");
    std::string typeName = ResourceTypeName(type);
    auto locations = LocateIn(*state, key, typeName);
    // Here the second search accepts any type, unlike the asynchronous load, and the decode
    // decides whether the entry fits.
    if (locations.empty()) locations = LocateIn(*state, key, {});
    if (locations.empty()) return fail("no location for \"" + key + "\"");
    for (auto& location : locations) {
        if (location->IsBundle()) continue;
        std::vector<std::shared_ptr<ResourceLocation>> bundles;
        std::set<std::string> seen;
        CollectBundles(location, bundles, seen);
        std::string why;
        if (bundles.empty()) {
            // A loose file that cannot be read is passed over, and the next location gets its
            // turn.
            auto asset = LoadLooseFile(type, *location, why);
            if (asset) return asset;
            continue;
        }
        std::vector<std::shared_ptr<BundleEntry>> entries;
        // Entries still loading have no bundle and are left out, so an asset in one of them is
        // reported as not in a loaded bundle.
        for (auto& b : bundles)
            if (auto it = state->bundles.find(b->InternalId); it != state->bundles.end() && it->second->bundle)
                entries.push_back(it->second);
        if (auto bundle = BundleHolding(entries, location->InternalId)) {
            if (auto asset = bundle->LoadAssetOfType(type, location->InternalId, &why)) return asset;
            // There but damaged: the reason, not a search elsewhere, is what the caller reports.
            if (!why.empty()) return fail("\"" + key + "\" in " + bundle->GetName() + " cannot be used: " + why);
        }
    }
    return fail("\"" + key + "\" is not in a loaded bundle");
}

namespace {
// Whether the entry is a picture that a decoder of `type` reads from its bytes alone.
bool DecodesAsPicture(const std::string& entry, const AssetDecoders::Type& type)
{
    // Both must hold: the entry ends in one of these, and the decoder lists that same ending. The
    // comparison is exact, so ".PNG" does not count.
    for (const char* ending : {".png", ".jpg", ".jpeg"})
        if (entry.ends_with(ending))
            return std::find(type.extensions.begin(), type.extensions.end(), ending) != type.extensions.end();
    return false;
}

struct PictureLocation {
    std::shared_ptr<ResourceLocation> location;
    std::type_index type; // what a load by its key decodes it as
};

// The pictures in bundles that the keys name, at the location a load by key takes; a loose
// file is kept by nothing, so it is left out.
std::vector<PictureLocation> PicturesNamed(const AssetDeliveryState& state, const std::vector<std::string>& keys)
{
    AssetTypes::EnsureBuiltIns();
    std::vector<PictureLocation> pictures;
    for (auto& key : keys) {
        // Looks at the first location that is not itself a bundle and then stops, whether it is a
        // picture or not, because a later one is not what a load by this key would use.
        for (auto& location : LocateIn(state, key, {})) {
            if (location->IsBundle()) continue;
            AssetDecoders::Type known{typeid(void), {}, {}, {}};
            if (!AssetDecoders::FindByName(location->ResourceType, &known) ||
                !DecodesAsPicture(location->InternalId, known))
                break;
            // Keeping a decoded picture needs a bundle to keep it in, so the location must depend
            // on at least one.
            if (std::any_of(location->Dependencies.begin(), location->Dependencies.end(),
                            [](const std::shared_ptr<ResourceLocation>& d) { return d->IsBundle(); }))
                pictures.push_back({location, known.type});
            break;
        }
    }
    return pictures;
}

// The textures a scene's document names, started on the workers from the scene's own bundles
// (those not kept there already); the scene's build waits for them.
std::shared_ptr<TexturesAhead> StartTexturesOf(const AssetDeliveryState& state, const SceneDocument& document,
                                               const std::vector<std::shared_ptr<BundleEntry>>& entries)
{
    std::vector<TexturesAhead::Picture> wanted;
    for (auto& picture : PicturesNamed(state, detail::AssetKeysOf(document.Model()))) {
        const std::string& entry = picture.location->InternalId;
        auto bundle = BundleHolding(entries, entry);
        // A picture the bundle has already decoded is not decoded again.
        if (bundle && !bundle->HasLoadedAssetOfType(picture.type, entry)) wanted.push_back({bundle, entry});
    }
    return TexturesAhead::Start(wanted, Engine::Current().Service<WorkerPool>());
}
} // namespace

AsyncOperationHandleVoid AssetDelivery::PreloadTexturesAsync(const Prefab& prefab)
{
    // The prefab's own list of asset keys says what to decode before it is instantiated; its name
    // only labels the operation.
    return PreloadTexturesAsync(prefab.AssetKeys(), prefab.Name());
}

AsyncOperationHandleVoid AssetDelivery::PreloadTexturesAsync(const std::vector<std::string>& keys, const std::string& name)
{
    auto state = StateOrNull();
    auto op = NewOperation<NoResult>("PreloadTexturesAsync(" + name + ")");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    auto pictures = PicturesNamed(*state, keys);
    std::vector<std::shared_ptr<ResourceLocation>> bundles;
    std::set<std::string> seen;
    for (auto& picture : pictures) CollectBundles(picture.location, bundles, seen);
    // Nothing to decode is a success, and no bundle is loaded for it.
    if (pictures.empty()) {
        state->Later([op] { op->Finish(true); });
        return AsyncOperationHandleVoid(op);
    }
    auto held = HeldBy(*op, state);
    std::weak_ptr<AssetDeliveryState> weak = state;
    // The bundles make up the first half of the progress; the step to 1 comes when the operation
    // finishes.
    op->progress = [held] { return 0.5f * BundleProgress(*held)(); };
    AcquireBundles(state, bundles, [op, pictures, held, weak](bool ok, const std::string& error,
                                                             std::vector<std::shared_ptr<BundleEntry>> entries) {
        auto s = weak.lock();
        if (!s || !s->alive) return;
        if (!ok) return op->Finish(false, error);
        *held = entries;
        if (op->released) return GiveBack(s, *held);
        auto pending = std::make_shared<size_t>(1); // this call's own, so nothing finishes inside it
        auto arrive = [op, pending] {
            if (--*pending == 0 && !op->done) op->Finish(true);
        };
        auto& pool = Engine::Current().Service<WorkerPool>();
        for (auto& picture : pictures) {
            const std::string& entry = picture.location->InternalId;
            auto bundle = BundleHolding(entries, entry);
            // A picture that is in none of the bundles, or already decoded, is passed over without
            // failing the preload.
            if (!bundle || bundle->HasLoadedAssetOfType(picture.type, entry)) continue;
            // The archive is read here: like the bundle's keeping, it has no lock. Only the
            // decode of the bytes, which touches nothing shared, runs on a worker.
            auto bytes = bundle->ReadBytes(entry);
            if (!bytes) continue;
            // Counted before the work is handed over. With two pictures the count reaches 3, and
            // the operation finishes when both decodes and this call have arrived.
            ++*pending;
            auto decoded = pool.Run([type = picture.type, entry, bytes = std::move(*bytes)]() -> std::shared_ptr<void> {
                std::string why;
                // The source has no function for reading neighbours, which is why PicturesNamed
                // admits only pictures that decode from their own bytes.
                return AssetDecoders::Decode(type, bytes, AssetSource{entry, {}}, why);
            });
            decoded.OnCompleted([decoded, weak, op, bundle, type = picture.type, entry, arrive] {
                auto s = weak.lock();
                if (!s || !s->alive) return;
                // A decode that failed leaves nothing in the bundle but still arrives, so the
                // preload succeeds and a later load by key meets the error itself. After a release
                // nothing is kept.
                if (!op->released && decoded.IsCompletedSuccessfully() && decoded.Result())
                    bundle->KeepAssetOfType(type, entry, decoded.Result());
                arrive();
            });
        }
        arrive();
    });
    return AsyncOperationHandleVoid(op);
}

AsyncOperationHandle<SceneObject*> AssetDelivery::InstantiateAsync(const std::string& key, Transform* parent)
{
    auto load = LoadAssetAsync<Prefab>(key);
    auto op = NewOperation<SceneObject*>("InstantiateAsync(" + key + ")");
    op->progress = [load] { return load.PercentComplete(); };
    // The instance lives on the prefab's assets, so the prefab's load is held until this operation
    // is released.
    op->onRelease = [load] { load.Release(); };
    // The parent may be destroyed while the prefab loads. The reference then reads as null, and
    // hadParent tells that apart from a call made without a parent, which builds at the top level.
    Ref<Transform> under(parent);
    bool hadParent = parent != nullptr;
    load.Completed([op, under, hadParent](AsyncOperationHandle<std::shared_ptr<Prefab>> done) {
        if (done.Status() != AsyncOperationStatus::Succeeded) return op->Finish(false, done.OperationException());
        if (hadParent && !under) return op->Finish(false, "the parent was destroyed");
        std::string error;
        // The result is the created object, or null with the reason in error; the two decide how
        // the operation finishes.
        op->result = done.Result()->Instantiate(under.Get(), nullptr, &error);
        op->Finish(op->result != nullptr, error);
    });
    return AsyncOperationHandle<SceneObject*>(op);
}

// ---------------------------------------------------------------------------------------------
// Scenes

AsyncOperationHandle<SceneInstance> AssetDelivery::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                                 bool activateOnLoad, int priority)
{
    auto state = StateOrNull();
    if (state) {
        // Only locations of the type Scene count, so a key shared with some other asset does not
        // lead to the wrong document. The first one found is used.
        auto locations = LocateIn(*state, key, "Scene");
        if (!locations.empty()) return LoadSceneAsync(locations.front(), mode, activateOnLoad, priority);
    }
    auto op = NewOperation<SceneInstance>("LoadSceneAsync(" + key + ")");
    op->holderReports = true; // the scene loader's caller says what became of its game
    return FailLater(state, op, state ? "No scene location found for key \"" + key + "\"" : "no engine is running");
}

AsyncOperationHandle<SceneInstance> AssetDelivery::LoadSceneAsync(std::shared_ptr<ResourceLocation> location,
                                                                 LoadSceneMode mode, bool activateOnLoad, int priority)
{
    auto state = StateOrNull();
    auto op = NewOperation<SceneInstance>("LoadSceneAsync(" + (location ? location->PrimaryKey : std::string()) + ")");
    op->holderReports = true;
    if (!state) return FailLater(nullptr, op, "no engine is running");
    if (!location) return FailLater(state, op, "no scene location");
    std::vector<std::shared_ptr<ResourceLocation>> bundles;
    std::set<std::string> seen;
    CollectBundles(location, bundles, seen);
    // Made before anything is loaded and put into the result at once, so a handle taken early sees
    // the scene as soon as the builder sets it.
    auto record = std::make_shared<detail::LoadedScene>();
    if (location) record->address = location->PrimaryKey;
    op->result.record = record;
    auto held = std::make_shared<std::vector<std::shared_ptr<BundleEntry>>>();
    std::weak_ptr<AssetDeliveryState> weak = state;
    // Looks the state up when it runs. If the engine has gone by then, ReleaseBundle gets a null
    // state and does without the map.
    record->releaseBundles = [weak, held] {
        auto s = weak.lock();
        for (auto& e : *held) ReleaseBundle(s, e);
        held->clear();
    };
    // Releasing the handle unloads a scene that is still there; its bundles go with it.
    op->onRelease = [record] {
        // Three cases: a scene that exists is unloaded and the listener frees its bundles; a load
        // under way is let through and unloaded at its end; with neither, the bundles are given
        // back directly.
        if (record->scene) SceneManager::UnloadSceneAsync(record->scene);
        else if (record->operation && !record->operation->IsDone()) {
            // A held-back load would hold every later scene load: let it finish, then unload it.
            record->unloadWhenLoaded = true;
            record->operation->SetAllowSceneActivation(true);
        } else if (!record->bundlesReleased) {
            record->bundlesReleased = true;
            record->releaseBundles();
        }
    };
    op->progress = [held, record] {
        float bundles = BundleProgress(*held)();
        // Bundles fill the first half and the scene load the second: a load at 0.9 gives 0.5 +
        // 0.45 = 0.95.
        if (record->operation) return 0.5f + 0.5f * record->operation->Progress();
        return held->empty() ? 0.0f : 0.5f * bundles;
    };
    std::string sceneName = FileStem(location->InternalId);
    AcquireBundles(state, bundles, [op, record, held, location, mode, activateOnLoad, priority, sceneName,
                                    weak](bool ok, const std::string& error, std::vector<std::shared_ptr<BundleEntry>> entries) {
        auto s = weak.lock();
        if (!s) return;
        if (!ok) return op->Finish(false, error);
        *held = entries;
        // Gives the bundles back without asking the flag. A release during the download has
        // already set it, but the list was still empty then and has only now been filled.
        auto fail = [&](const std::string& why) {
            record->bundlesReleased = true;
            record->releaseBundles();
            op->Finish(false, why);
        };
        if (op->released) return fail("released before it loaded");
        std::optional<std::string> text;
        // A document is weighed before it is read: damaged content must not fill the memory.
        std::string large;
        // No entries means the scene needs no bundle, so its document is read as a file on this
        // machine.
        if (entries.empty()) {
            auto path = LocalPath(location->InternalId);
            const auto looked = path.empty() ? Files::Looked{} : Files::Look(path);
            if (looked.IsFile()) large = DocumentTooLarge(size_t(looked.size));
            if (!path.empty() && large.empty()) text = Files::Read(path);
        } else if (auto bundle = BundleHolding(entries, location->InternalId)) {
            if (auto size = bundle->EntrySize(location->InternalId)) large = DocumentTooLarge(size_t(*size));
            if (large.empty()) text = bundle->ReadText(location->InternalId);
        }
        if (!large.empty()) return fail(location->InternalId + ": " + large);
        if (!text) return fail("the scene \"" + location->InternalId + "\" is in none of its bundles");
        std::string why;
        auto document = SceneDocument::Parse(*text, &why, location->InternalId);
        // Parsed and validated before the scene manager is asked, so a bad document fails the
        // operation without any scene load having begun.
        if (!document || !document->Validate(Engine::Current().GetRegistry(), &why)) return fail(why);
        auto ahead = StartTexturesOf(*s, *document, entries);
        auto builder = [document, record, ahead](Scene& scene) {
            // Set before the objects are built: if the build fails, the completion below needs it
            // to remove the empty scene.
            record->scene = &scene;
            TexturesAhead::Lend lend(ahead.get());
            std::string failure;
            // The exception carries the reason out of the builder; it comes back as the load's
            // error in the completion below.
            if (!document->Instantiate(nullptr, nullptr, nullptr, &failure)) throw SceneBuildFailure(failure);
        };
        auto load = SceneManager::LoadSceneFromBuilder(sceneName, builder, mode);
        if (!load) return fail("the scene load could not start");
        load->SetAllowSceneActivation(activateOnLoad);
        load->SetPriority(priority);
        // Holds the build until the textures are decoded. Without any to wait for, the load needs
        // no condition.
        if (ahead->Count() > 0) load->BuildWhen([ahead] { return ahead->Done(); });
        record->operation = load;
        // From here on the unload listener and AddressOf can find the scene.
        s->scenes.push_back(record);
        // Weak, because the operation's result holds the record and the record holds this load; a
        // strong reference in the load's callback would close that circle.
        std::weak_ptr<detail::OperationState<SceneInstance>> weakOp = op;
        load->OnCompleted([weakOp, record](AsyncOperation& done) {
            auto op = weakOp.lock();
            if (!done.Error().empty()) {
                // A scene whose document failed to build is empty: take it away again.
                if (record->scene) SceneManager::UnloadSceneAsync(record->scene);
                if (op && !op->done) op->Finish(false, done.Error());
                return;
            }
            // A held-back load has usually been finished by the poll below, when it was ready and
            // not yet activated. Only an operation still open is finished here.
            if (op && !op->done) op->Finish(true);
            // The handle was released while the scene was held back, so the scene goes as soon as
            // it has loaded.
            if (record->unloadWhenLoaded && record->scene) SceneManager::UnloadSceneAsync(record->scene);
        });
        if (!activateOnLoad) {
            // The handle completes once the load waits for activation, as the scene is ready.
            s->polls.push_back([op, load] {
                if (op->done) return true;
                // A load that waits for activation stands at 0.9, so reaching that means only the
                // activation is left.
                if (load->Progress() >= 0.9f) {
                    op->Finish(true);
                    return true;
                }
                return false;
            });
        }
    });
    return AsyncOperationHandle<SceneInstance>(op);
}

// The key the scene was loaded by, or empty for a null scene, one loaded another way, or when no
// engine is running.
std::string AssetDelivery::AddressOf(const Scene* scene)
{
    auto state = StateOrNull();
    if (!state || !scene) return {};
    for (auto& record : state->scenes)
        if (record->scene == scene) return record->address;
    return {};
}

AsyncOperationHandle<SceneInstance> AssetDelivery::UnloadSceneAsync(const AsyncOperationHandle<SceneInstance>& handle,
                                                                   bool autoReleaseHandle)
{
    auto state = StateOrNull();
    auto op = NewOperation<SceneInstance>("UnloadSceneAsync");
    if (!state) return FailLater(nullptr, op, "no engine is running");
    auto record = handle.Result().record;
    if (!handle.IsValid() || !record || !record->scene)
        return FailLater(state, op, "the scene of this handle is not loaded");
    // Keeps the record alive until the unload has ended, even if the caller drops its handle.
    op->result = handle.Result();
    auto unload = SceneManager::UnloadSceneAsync(record->scene);
    if (!unload) return FailLater(state, op, "the scene could not be unloaded");
    op->progress = [unload] { return unload->Progress(); };
    unload->OnCompleted([op, handle, autoReleaseHandle, record](AsyncOperation& done) {
        // The unloaded-scene listener has released the bundles by now.
        if (!record->bundlesReleased && record->releaseBundles) {
            record->bundlesReleased = true;
            record->releaseBundles();
        }
        // Released only now: the scene is gone and its bundles are given back, so the load's
        // release function finds nothing left to unload.
        if (autoReleaseHandle && handle.IsValid()) handle.Release();
        op->Finish(done.Error().empty(), done.Error());
    });
    return AsyncOperationHandle<SceneInstance>(op);
}

// ---------------------------------------------------------------------------------------------

namespace {
// Resolves a key from the loaded content first and from the resources only when that fails, so
// delivered content goes before a resource of the same key. If both fail, the error joins the two
// reasons.
class DefaultResolver : public IAssetResolver {
public:
    std::shared_ptr<void> ResolveAsset(const std::string& key, std::type_index type, std::string& error) override
    {
        std::string fromContent;
        if (auto asset = AssetDelivery::LoadAssetNow(type, key, &fromContent)) return asset;
        std::string fromResources;
        if (auto asset = Resources::LoadOfType(type, key, &fromResources)) return asset;
        error = fromContent + "; " + fromResources;
        return nullptr;
    }
};
} // namespace

IAssetResolver* DefaultAssetResolver()
{
    // One resolver for the whole process. It holds no state, and callers must not delete the
    // pointer.
    static DefaultResolver resolver;
    return &resolver;
}

} // namespace engine
