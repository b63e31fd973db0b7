/*
 * Runs the paint book's pages: the manager fetches a page prefab by key, decodes its pictures,
 * makes it under its own transform and shows it, while the gallery code builds tiles and turns a
 * press into a page change. A press stores the tile's name in selectedGameName and calls Unload,
 * which drops the present page and begins the next one; PictureName then gives out that choice.
 * Awake registers the instance and makes the data folder before Start begins the first fetch. Both
 * editions share this path and part ways at checks on profile->edition.
 */
#include "GameContents/kits/paint_book/SceneManager.h"
#include "GameContents/kits/paint_book/TexturesUtilities.h"

#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/MainStage.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <filesystem>
#include <typeindex>

namespace GameContents::PaintBook {

namespace fs = std::filesystem;

namespace {
SceneManager*& TheInstance()
{
    // Returned by reference, so Awake and the destructor write the same slot that Instance reads.
    static SceneManager* instance = nullptr;
    return instance;
}
} // namespace

SceneManager* SceneManager::Instance() { return TheInstance(); }

SceneManager::~SceneManager()
{
    *_alive = false;
    if (handles.IsValid()) engine::AssetDelivery::Release(handles);
    // Only the registered manager empties the slot; a duplicate being destroyed leaves the first
    // one in place.
    if (TheInstance() == this) TheInstance() = nullptr;
}

std::string SceneManager::GameNameId() const
{
    const std::string id = _templateData ? _templateData->id : std::string();
    // The id becomes a folder and an asset root: one plain name only.
    return engine::Files::IsPlainFileName(id) ? id : std::string("coloring");
}

std::string SceneManager::FolderName() const
{
    if (profile->edition == ColoringEdition::First) return GameNameId();
    return engine::Files::IsPlainFileName(gameNameId) ? gameNameId : std::string("coloring");
}

std::string SceneManager::PictureName() const
{
    // A tile name that fails the check gives an empty string here, not "coloring" as in
    // FolderName, so a caller has to be ready for having no picture name.
    if (profile->edition == ColoringEdition::First) return GameNameId();
    // The chosen name comes from a tile; it names files only when it is one plain name.
    return engine::Files::IsPlainFileName(selectedGameName) ? selectedGameName : std::string();
}

std::string SceneManager::BlueprintRoot() const
{
    return profile->edition == ColoringEdition::First ? GameNameId() : std::string("Common");
}

std::string SceneManager::BlueprintInfix() const
{
    // Goes between BlueprintRoot and a name: for the id "cats" and the name "a" the first edition
    // gives "cats/Blueprints/a", the second "Common/a".
    return profile->edition == ColoringEdition::First ? "/Blueprints/" : "/";
}

void SceneManager::Awake()
{
    if (auto* player = audioPlayer.Get()) player->PlayMusic(gamesMusic);
    // The first manager to wake takes the slot and a later one removes itself, since Unload and
    // the gallery tiles act on one shared instance.
    if (!TheInstance()) TheInstance() = this;
    else if (TheInstance() != this) engine::Object::Destroy(this);
    // A bad id is logged and not fatal: GameNameId replaces it with "coloring", so the folder made
    // below still has one plain name.
    if (_templateData && !engine::Files::IsPlainFileName(_templateData->id))
        engine::Log::Error("[SceneManager] the template id \"" + _templateData->id + "\" is no plain folder name");
    if (profile->edition == ColoringEdition::Second && !engine::Files::IsPlainFileName(gameNameId))
        engine::Log::Error("[SceneManager] the folder name \"" + gameNameId + "\" is no plain folder name");
    // Ends in a slash so a file name can be appended directly: a data path of "/data" and the
    // folder "coloring" give "/data/coloring/".
    path = engine::Application::PersistentDataPath().string() + "/" + FolderName() + "/";
    std::error_code ec;
    engine::Files::MakeFolders(path, ec);
    if (ec) engine::Log::Error("[SceneManager] could not make " + path + ": " + ec.message());
}

void SceneManager::OnApplicationQuit()
{
    // An empty folder would become an empty prefix in WaitWritesUnder, which matches any pending
    // file, so nothing is waited for until Awake has set the path.
    if (!path.empty()) TexturesUtilities::WaitWritesUnder(path);
}

void SceneManager::Start()
{
    if (profile->edition == ColoringEdition::Second) LoadGallery();
    else LoadColoring();
}

void SceneManager::LoadColoring()
{
    // Input goes off for the fetch. LoadWithDelay turns it on again only where it fails; after a
    // page is shown it stays off until something calls EnableTouch(true).
    if (auto* events = eventSystem.Get()) events->SetActive(false);
    GameEventManager::TriggerHideButtonBack(0);
    StartRoutine(LoadWithDelay(_coloring));
}

void SceneManager::LoadGallery()
{
    GameEventManager::TriggerShowButtonBack(0);
    StartRoutine(LoadWithDelay(_gallery));
}

// The key is taken by value because the coroutine goes on after this call has returned; a
// reference could dangle past the first co_await.
engine::Routine SceneManager::LoadWithDelay(std::string key)
{
    if (auto* cam = _mainCamera.Get()) cam->SetUseOcclusionCulling(true);
    co_await engine::WaitForSeconds{0.1f};
    _fetching = true;
    const bool second = profile->edition == ColoringEdition::Second;
    // The second edition holds one page's handle at a time, from the fetch's start.
    if (second && handles.IsValid()) engine::AssetDelivery::Release(handles);
    auto handle = engine::AssetDelivery::LoadAssetOfTypeAsync(std::type_index(typeid(engine::Prefab)), key);
    // Stored before the wait, so Unload or the destructor can release a fetch that is still under
    // way.
    if (second) handles = handle;
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil awaited{[handle] { return handle.IsDone(); }};
    co_await awaited;
    _fetching = false;
    handles = handle;
    if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Log::Error("[SceneManager] the page " + key + " could not be fetched");
        // The child is never left without input nor a way out.
        EnableTouch(true);
        GameEventManager::TriggerShowButtonBack(0);
        co_return;
    }
    // The handle carries a shared_ptr<void>; the cast holds because the load above asked for the
    // Prefab type.
    auto page = std::static_pointer_cast<engine::Prefab>(handle.Result());
    if (page) {
        // The page's pictures are decoded on the worker pool first, so making it decodes nothing
        // on the frame thread; the fetch lasts until they are kept.
        _fetching = true;
        _preload = engine::AssetDelivery::PreloadTexturesAsync(*page);
        // The closure polls its own copy of the handle, so it does not depend on the member, which
        // ReleasePreload resets.
        const auto preload = _preload;
        engine::WaitUntil decoded{[preload] { return preload.IsDone(); }};
        co_await decoded;
        _fetching = false;
    }
    auto* instance = page ? page->Instantiate(GetTransform()) : nullptr;
    // Runs whether or not an instance was made, so the failure path below does not keep the
    // decoded pictures.
    ReleasePreload();
    if (!instance) {
        engine::Log::Error("[SceneManager] the page " + key + " could not be made");
        EnableTouch(true);
        GameEventManager::TriggerShowButtonBack(0);
        co_return;
    }
    _loadingCanvas = instance;
    if (auto* cam = _mainCamera.Get()) cam->SetUseOcclusionCulling(false);
    Show();
}

void SceneManager::ReleasePreload()
{
    if (_preload.IsValid()) engine::AssetDelivery::Release(_preload);
    // Clearing the handle makes a second call do nothing; without it OnDestroy would release again
    // what LoadWithDelay has already released.
    _preload = {};
}

void SceneManager::OnDestroy() { ReleasePreload(); }

void SceneManager::Unload()
{
    auto* self = TheInstance();
    if (!self) return;
    if (self->handles.IsValid()) {
        engine::Log::Info("RELEASED");
        engine::AssetDelivery::Release(self->handles);
    }
    if (auto* page = self->_loadingCanvas.Get()) engine::Object::Destroy(page);
    self->_loadingCanvas = nullptr;
    // currentPage names the page being left. Leaving the gallery opens the colouring page;
    // otherwise the second edition goes back to its gallery, and the first reports a back click
    // instead of loading a page.
    if (self->currentPage == Pages::Gallery) self->LoadColoring();
    else if (self->profile->edition == ColoringEdition::Second) self->LoadGallery();
    else GameEventManager::TriggerButtonBackClick();
    engine::Resources::UnloadUnusedAssets();
}

void SceneManager::EnableTouch(bool on)
{
    if (auto* events = eventSystem.Get()) events->SetActive(on);
}

void SceneManager::Show()
{
    if (auto* page = _loadingCanvas.Get()) page->SetActive(true);
}

void SceneManager::Hide()
{
    if (auto* page = _loadingCanvas.Get()) page->SetActive(false);
}

void GalleryIconsManager::Start()
{
    // The first edition's gallery tiles are laid out and filled by its scene.
    if (profile->edition == ColoringEdition::First) return;
    if (auto* grid = GetComponent<engine::GridLayoutGroup>()) {
        grid->SetCellSize({235, 235});
        grid->SetSpacing({40, 40});
    }
    UpdateAllIcons();
}

void GalleryIconsManager::UpdateAllIcons()
{
    auto* scene = SceneManager::Instance();
    auto* blueprint = iconBlueprint.Get();
    if (!scene || !blueprint) {
        engine::Log::Warning("[GalleryIconsManager] no pictures or no tile template");
        return;
    }
    // Searched for only when the scene has not set it. With none found the tiles are still made,
    // but without stored icons.
    if (!_loadIcons) _loadIcons = engine::SceneObject::FindObjectOfType<LoadIcons>(true);
    for (const auto& sprite : scene->AllISprite()) {
        if (!sprite) continue;
        std::string name = sprite->Name();
        // Removes the five letters of "_icon" wherever they stand, searching from the start after
        // each cut: "cat_icon" gives "cat", and so does "cat_i_iconcon", whose first cut forms a
        // new match.
        for (size_t at = name.find("_icon"); at != std::string::npos; at = name.find("_icon")) name.erase(at, 5);
        auto* tile = engine::Instantiate(blueprint, GetTransform());
        tile->SetActive(true);
        // The object's name doubles as the tile's data: OnPointerDown reads it back as
        // selectedGameName, so it has to be the name without "_icon".
        tile->SetName(name);
        auto* icons = _loadIcons.Get();
        if (icons) icons->MoveOldCache(name);
        auto* parts = tile->GetComponent<IconBlueprints>();
        if (parts && parts->Stroke()) parts->Stroke()->SetSprite(sprite);
        if (!icons) continue;
        // The stored icon comes a few frames later, read on a worker.
        engine::Ref<engine::Image> image = parts ? parts->Icon() : nullptr;
        // The closure holds a Ref and not a plain pointer, because the tile may be gone by the
        // time its icon has been read; the check inside then skips it.
        icons->StartRoutine(icons->LoadIconRoutine(name, [image, name](std::shared_ptr<engine::Sprite> stored) {
            engine::Log::Info("Update me Icons" + name);
            if (auto* icon = image.Get()) {
                icon->SetSprite(stored);
                icon->SetColor(engine::Color(1, 1, 1, 1));
            }
        }));
    }
}

void IconBlueprints::OnPointerDown(engine::PointerEventData&)
{
    // A tile of a gallery stage opens its picture on that stage's painting stage.
    if (auto* stage = _mainStage.Get()) {
        stage->SelectItem(GetSceneObject());
        return;
    }
    auto* scene = SceneManager::Instance();
    if (!scene) return;
    // Both values are set before Unload: it picks the next page from currentPage, and PictureName
    // answers from selectedGameName once that page is open.
    scene->currentPage = SceneManager::Pages::Gallery;
    scene->selectedGameName = GetSceneObject()->Name();
    SceneManager::Unload();
}

} // namespace GameContents::PaintBook
