/*
 * Runs a colouring page from fetching its picture to saving the painted result, and reads the
 * stored icons of such pictures. LoaderHelper picks a blueprint name and asks Loader for it; the
 * arrival event starts a routine that places the picture, waits for Load to put the saved painting
 * under it, and then lets touch in. Save renders the page once and hands the image to a worker.
 * The scene manager supplies the storage path and pack number, which the components copy in Awake,
 * so it must have them ready by then. Load and LoadIcons both take entries out of one shared list
 * of older files as they adopt them.
 */
#include "GameContents/kits/paint_book/ColoringPage.h"

#include "GameContents/kits/paint_book/DataManager.h"
#include "GameContents/kits/paint_book/PaintablesController.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/SceneManager.h"
#include "GameContents/kits/paint_book/TexturesUtilities.h"
#include "GameContents/kits/paint_book/TrashButton.h"
#include "GameContents/kits/tap_kit/Loader.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintMask.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <filesystem>
#include <typeindex>

namespace GameContents::PaintBook {

namespace fs = std::filesystem;

namespace {
bool PictureThere(const fs::path& file) { return TexturesUtilities::PictureExists(file); }
float PressTime() { return float(engine::Time::TimeSinceStart()); }

// Takes the error through an error code, so a folder that cannot be made is logged and the caller
// carries on.
void MakeFolder(const std::string& path, const char* who)
{
    std::error_code ec;
    engine::Files::MakeFolders(path, ec);
    if (ec) engine::Log::Error(std::string("[") + who + "] could not make " + path + ": " + ec.message());
}
} // namespace

// The mask follows the alpha stored in the sprite's texture, not the renderer's colour, so it
// still works for parts that AddOnSceneRoutine has made fully transparent. A null sprite clears
// the mask's texture.
void MaskTo(engine::PaintMask& mask, const engine::Sprite* sprite)
{
    mask.SetTexture(sprite ? sprite->GetTexture() : nullptr);
    mask.SetChannel(engine::PaintMask::Channel::Alpha);
}

// --- Loader ---

Loader::Loader(const GameTemplateData& templateData, std::string commonPath, std::string infix)
    : _gameType(templateData.id), _commonPath(std::move(commonPath)), _infix(std::move(infix)),
      _alive(std::make_shared<Loader*>(this))
{
    engine::Log::Info("Game Type: " + templateData.mechanics + " : " + templateData.id);
}

// The shared slot is emptied before the handles are released. It can outlive the loader, so a
// fetch that still holds it finds null there instead of a pointer to a destroyed object.
Loader::~Loader()
{
    *_alive = nullptr;
    Dispose();
}

void Loader::Dispose()
{
    for (auto& handle : _handles)
        if (handle.IsValid()) engine::AssetDelivery::Release(handle);
    _handles.clear();
}

// The infix carries its own slashes. With the common path "coloring", the default infix and the
// name "cat", the key is "coloring/Blueprints/cat.blueprint".
void Loader::LoadBlueprint(const std::string& name) { Load(_commonPath + _infix + name + ".blueprint"); }

void Loader::Load(const std::string& key)
{
    TapKit::LoadByKey<Loader>(std::type_index(typeid(engine::Prefab)), key, _handles, _alive,
                              [](Loader& owner, engine::AsyncOperationHandle<std::shared_ptr<void>> done) {
        Loader* self = &owner;
        TapKit::LogLoaded("Prefab", done.Status());
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            self->OnFailed.Raise();
            return;
        }
        // The handle's result is an untyped pointer and this cast checks nothing. It relies on the
        // Prefab type passed with the key above, so the two must change together.
        self->OnComplete.Raise(std::static_pointer_cast<engine::Prefab>(done.Result()));
    });
}

// Finds the handle by the address of its result, looking only at valid, finished ones, because a
// pending fetch has no result to compare. One call gives back one handle and returns right after
// the erase, which has invalidated the iterator. The log line comes before the null test and so
// has to cope with null itself.
void Loader::Release(const std::shared_ptr<engine::Prefab>& blueprint)
{
    engine::Log::Info("Releasing: " + (blueprint ? blueprint->Name() : std::string()));
    if (!blueprint) return;
    for (auto it = _handles.begin(); it != _handles.end(); ++it) {
        if (!it->IsValid() || !it->IsDone() || it->Result().get() != blueprint.get()) continue;
        engine::AssetDelivery::Release(*it);
        _handles.erase(it);
        return;
    }
}

// --- LoaderHelper ---

std::string LoaderHelper::ChosenName(const std::vector<std::string>& names, const std::string& selected)
{
    // This is a substring match and the first hit wins, so list order matters: with "bigcat"
    // before "cat", choosing "cat" returns "bigcat". An empty choice matches the first name in the
    // list.
    for (const auto& name : names)
        if (name.find(selected) != std::string::npos) return name;
    return {};
}

LoaderHelper::~LoaderHelper()
{
    // Covers a component destroyed while its routine is still waiting for textures; preloads that
    // finished normally have already left the list. The handlers are removed while the loader
    // still exists, since members are destroyed after this body.
    for (auto& preload : _preloads)
        if (preload.IsValid()) engine::AssetDelivery::Release(preload);
    if (_loader && _subscribed) {
        _loader->OnComplete.Remove(this, &LoaderHelper::AddOnScene);
        _loader->OnFailed.Remove(this, &LoaderHelper::Failed);
    }
}

void LoaderHelper::Awake()
{
    auto* scene = SceneManager::Instance();
    if (scene) {
        _templateData = scene->_templateData;
        _blueprintNameList = scene->BlueprintNameList();
    }
    load = GetComponent<Load>();
    GameTemplateData data = _templateData ? *_templateData : GameTemplateData{};
    // Without a scene manager the loader falls back to blank template data and the "coloring"
    // folder, and the name list stays empty.
    _loader = scene ? std::make_unique<Loader>(data, scene->BlueprintRoot(), scene->BlueprintInfix())
                    : std::make_unique<Loader>(data, "coloring");
    const std::string chosen = ChosenName(_blueprintNameList, scene ? scene->selectedGameName : std::string());
    if (chosen.empty())
        engine::Log::Warning("[LoaderHelper] no picture is named after \"" +
                             (scene ? scene->selectedGameName : std::string()) + "\"");
    // An empty name is requested too, after the warning. If that fetch fails, Failed turns touch
    // back on and shows the back button.
    LoadByName(chosen);
}

void LoaderHelper::LoadByName(const std::string& name)
{
    if (!_loader) return;
    // Subscribes once however many pictures are loaded, and before the fetch begins, so that even
    // an immediate result is heard. The destructor uses the same flag to know whether there is
    // anything to remove.
    if (!_subscribed) {
        _loader->OnComplete.Add(this, &LoaderHelper::AddOnScene);
        _loader->OnFailed.Add(this, &LoaderHelper::Failed);
        _subscribed = true;
    }
    _loader->LoadBlueprint(name);
}

void LoaderHelper::LoadByNumber(int index)
{
    // Numbers count from 0: with three names, 0 to 2 load, while -1 and 3 only log a warning.
    if (index < 0 || size_t(index) >= _blueprintNameList.size()) {
        engine::Log::Warning("[LoaderHelper] no picture number " + std::to_string(index));
        return;
    }
    LoadByName(_blueprintNameList[size_t(index)]);
}

void LoaderHelper::AddOnScene(const std::shared_ptr<engine::Prefab>& blueprint)
{
    StartRoutine(AddOnSceneRoutine(blueprint));
}

// The blueprint is taken by value because the routine outlives the event call that started it; a
// reference could dangle after the first wait.
engine::Routine LoaderHelper::AddOnSceneRoutine(std::shared_ptr<engine::Prefab> blueprint)
{
    engine::AsyncOperationHandleVoid preload;
    if (blueprint) {
        // The picture's textures are decoded on the worker pool first, so placing it decodes
        // nothing on the frame thread.
        preload = engine::AssetDelivery::PreloadTexturesAsync(*blueprint);
        // Listed before the wait, so the destructor can release the preload if the component goes
        // away in the meantime.
        _preloads.push_back(preload);
        engine::WaitUntil decoded{[preload] { return preload.IsDone(); }};
        co_await decoded;
    }
    auto* picture = blueprint ? blueprint->Instantiate(_container.Get()) : nullptr;
    // Released only after Instantiate, so the decoded textures are held until the picture has been
    // built from them. For a null blueprint nothing was listed and this does nothing.
    ReleasePreload(preload);
    if (!picture) {
        engine::Log::Error("[LoaderHelper] the picture could not be placed");
        co_return;
    }
    picture->GetTransform()->SetLocalScale({1, 1, 1});
    auto* t = picture->GetTransform();
    // Only direct children count as parts. If the first one has no sprite renderer the loop skips
    // it and the mask keeps its former texture, because later parts do not take its place.
    for (int i = 0; i < t->ChildCount(); ++i) {
        auto* renderer = t->GetChild(i)->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
        if (!renderer) {
            engine::Log::Warning("[LoaderHelper] a part of the picture has no sprite");
            continue;
        }
        // Zero alpha hides the part but leaves its sprite in place, which both the mask below and
        // PicturesContainerTap still read.
        renderer->SetColor(engine::Color(1, 1, 1, 0));
        // The first part is where painting starts.
        if (i == 0)
            if (auto* mask = _paintableMask.Get()) MaskTo(*mask, renderer->GetSprite().get());
    }
    if (_loader) _loader->Release(blueprint);
    // The saved painting is awaited before touch is enabled, so the child cannot paint while it is
    // still being restored. The scene manager is looked up afresh after each wait, since it may
    // have gone in between.
    if (auto* scene = SceneManager::Instance())
        if (load && !scene->PictureName().empty()) co_await load->LoadByNameRoutine(scene->PictureName());
    co_await engine::WaitForSeconds{0.5f};
    if (auto* scene = SceneManager::Instance()) scene->EnableTouch(true);
    if (auto* brushes = allBruses.Get()) brushes->SetActive(true);
}

// Erasing the entry along with the release keeps the destructor from releasing the same handle
// again. A handle that is not listed is ignored.
void LoaderHelper::ReleasePreload(const engine::AsyncOperationHandleVoid& preload)
{
    auto held = std::find(_preloads.begin(), _preloads.end(), preload);
    if (held == _preloads.end()) return;
    if (held->IsValid()) engine::AssetDelivery::Release(*held);
    _preloads.erase(held);
}

void LoaderHelper::Failed()
{
    engine::Log::Error("[LoaderHelper] the picture could not be fetched; the child may leave by back");
    // AddOnSceneRoutine normally turns touch on, but it is started only by an arriving blueprint,
    // so a failed fetch has to do it here.
    if (auto* scene = SceneManager::Instance()) scene->EnableTouch(true);
    GameEventManager::TriggerShowButtonBack(0);
}

// Destroys only the first child of the container; an empty or unset container is left alone.
void LoaderHelper::RemoveMask()
{
    auto* container = _container.Get();
    if (container && container->ChildCount() > 0) engine::Object::Destroy(container->GetChild(0)->GetSceneObject());
}

// --- Load ---

std::shared_ptr<engine::Texture2D>& Load::solidEmptyTexture()
{
    // One slot shared by all Load components, null until CreateEmptyTexture fills it. It keeps the
    // latest blank texture alive until another replaces it.
    static std::shared_ptr<engine::Texture2D> texture;
    return texture;
}

void Load::Awake()
{
    if (auto* scene = SceneManager::Instance()) {
        indexPack = scene->IndexPack();
        path = scene->path;
    }
}

void Load::Start() { TrashButton::SetAlpha(btnTrash.Get(), kTrashIdleAlpha); }

void Load::LoadByName(const std::string& name) { StartRoutine(LoadByNameRoutine(name)); }

engine::Routine Load::LoadByNameRoutine(std::string name)
{
    // The path and name are joined without a separator, so the path must already end in one.
    // SaveImage builds its file names the same way, and the two must agree for a saved page to
    // reopen.
    const fs::path picture = path + name + ".png";
    // An older file is adopted only when no current picture exists, so newer work is not replaced.
    // The file is looked for again after the wait, because there may have been nothing to adopt.
    if (!DataManager::cindralCaches().empty() && !PictureThere(picture)) {
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        const PictureWrites moved = MoveOldCache(name);
        engine::WaitUntil awaited{[moved] { return moved.Done(); }};
        co_await awaited;
    }
    if (!PictureThere(picture)) co_return;
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // Read and decoded at its own size on a worker; a picture that does not decode is kept aside
    // there and the page opens blank.
    const PictureRead read = TexturesUtilities::LoadInBackground(picture, PictureFit::AsStored, w, h, true, "Load");
    engine::WaitUntil readDone{[read] { return read.Done(); }};
    co_await readDone;
    auto texture = read.Picture();
    if (!texture) co_return;
    texture->SetName(name);
    auto* underlay = spriteRendererPaintable.Get();
    if (!underlay) co_return;
    underlay->SetSprite(engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())), {0.5f, 0.5f}, 100));
    // Makes a picture as tall as the screen, the size SaveImage writes, fill the camera's height.
    // At 100 pixels to a unit it is h / 100 units tall, and the view is twice the orthographic
    // size. With size 5 and h = 2000 the picture is 20 units tall, the view 10, and the scale 5 *
    // 200 / 2000 = 0.5.
    const float scale = (cam ? cam->OrthographicSize() : 5.0f) * 200 / float(h);
    underlay->GetTransform()->SetLocalScale({scale, scale, scale});
    garbageCollectorT.push_back(texture);
}

void Load::EnabledInput() { StartRoutine(EnabledInputRoutine()); }

engine::Routine Load::EnabledInputRoutine()
{
    co_await engine::WaitForSeconds{0.5f};
    if (auto* tiles = paintable.Get()) {
        tiles->GetSceneObject()->SetActive(true);
        // WaitInput is called only on pages without a cover. Where there is one, it is hidden
        // last, once the tiles are active.
        if (!blockPanel) tiles->WaitInput();
    }
    if (auto* block = blockPanel.Get()) block->SetActive(false);
}

void Load::ClearPaintable()
{
    for (auto* texture : engine::PaintableTexture::Instances()) texture->ClearStates();
}

void Load::ClearAll()
{
    const float now = PressTime();
    // The first press only arms the button; a second within kDoublePress, that exact interval
    // included, clears the page. The time is stored after either outcome, so each press is
    // measured from the one before it.
    if (now - theTime <= kDoublePress) {
        engine::Log::Info("double Click");
        if (auto* underlay = spriteRendererPaintable.Get()) underlay->SetSprite(nullptr);
        TrashButton::ClearEveryPaintable();
        if (btnUndo) btnUndo->SetInteractable(false);
        TrashButton::SetAlpha(btnTrash.Get(), kTrashIdleAlpha);
        // Arm is given this same transform, so tweens still running on it are stopped once the
        // page has been cleared.
        engine::Tweens::KillTarget(GetTransform());
    } else {
        engine::Log::Info("Click");
        TrashButton::Arm(GetTransform(), btnTrash.Get());
    }
    theTime = now;
}

fs::path Load::OldPicturePath(const std::string& name) const
{
    // With pack 2 and the name "cat" the file is "coloringpack_2_image_cat_main_image.png" in the
    // persistent data folder. MoveOldCache compares this as plain text with the entries
    // GetCache::Scan stores, so the folder and the slash must be written the same way in both.
    return engine::Application::PersistentDataPath().string() + "/coloringpack_" + std::to_string(indexPack) +
           "_image_" + name + "_main_image.png";
}

PictureWrites Load::MoveOldCache(const std::string& name)
{
    const std::string old = OldPicturePath(name).string();
    // Read here and captured by value, so the adoption step does not have to ask for the screen
    // size on the worker.
    const int screenHeight = engine::Screen::Height();
    std::vector<TexturesUtilities::Adoption> adoptions;
    auto& caches = DataManager::cindralCaches();
    for (size_t i = 0; i < caches.size();) {
        if (caches[i] != old) {
            ++i;
            continue;
        }
        adoptions.push_back({old, path + name + ".png",
                             [screenHeight](const fs::path& from, const fs::path& to) {
                                 SaveLoadManager::UpdateMoweTexture(from, to, screenHeight);
                             },
                             "OLD CACHE MOVED SUCCESSFULLY"});
        // The entry goes as soon as the move is queued, so a second call does not queue the same
        // file again. The index stays put after an erase because the next entry slides into its
        // place: removing item 1 of three leaves the old item 2 at 1.
        caches.erase(caches.begin() + std::ptrdiff_t(i));
    }
    return TexturesUtilities::AdoptInBackground(std::move(adoptions));
}

std::shared_ptr<engine::Texture2D> Load::CreateEmptyTexture()
{
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    auto texture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGB24, false);
    // Opaque white throughout. Both sides are widened before multiplying, so the pixel count is
    // not computed in int.
    texture->SetPixels(std::vector<engine::Color>(size_t(w) * size_t(h), engine::Color(1, 1, 1, 1)));
    texture->Apply();
    solidEmptyTexture() = texture;
    return texture;
}

// --- Save ---

void Save::Awake()
{
    if (auto* scene = SceneManager::Instance()) path = scene->path;
    if (!path.empty()) MakeFolder(path, "Save");
}

void Save::SaveImage()
{
    auto* scene = SceneManager::Instance();
    // Later presses are ignored once a save has begun. With no scene manager the flag stays unset,
    // so another press can still try.
    if (_saved || !scene) return;
    _saved = true;
    // The page is left first (it goes at the end of this frame); the capture is taken in this
    // same frame, and its read-backs, the icon's crop and scale, the encoding and the writes run
    // on a worker while the shell closes the game. A reopened picture waits for them.
    scene->currentPage = SceneManager::Pages::Coloring;
    SceneManager::Unload();
    auto* camera = cam.Get();
    const std::string name = scene->PictureName();
    if (name.empty()) {
        engine::Log::Error("[Save] the chosen picture has no plain name; nothing is saved");
    } else if (camera) {
        if (!camera->Enabled()) camera->SetEnabled(true);
        Load::ClearPaintable();
        const int w = engine::Screen::Width(), h = engine::Screen::Height();
        // The job's own target: nothing else draws into it until the files are written.
        auto target = std::make_shared<engine::RenderTexture>(w, h, 0);
        target->Create();
        camera->SetTargetTexture(target);
        camera->Render();
        // The target is detached after a single render, so the camera does not draw into it again
        // while the worker reads it back.
        camera->SetTargetTexture(nullptr);
        // The icon is cut as a square from the shorter side and then scaled: a 1080 by 1920 screen
        // gives a 1080 by 1080 crop, brought down or up to kIconSide.
        const int side = std::min(w, h);
        _writes = TexturesUtilities::SaveInBackground(target, path + name + ".png", {w, h}, path + name + "_icon.png",
                                                      {side, side},
                                                      {SaveLoadManager::kIconSide, SaveLoadManager::kIconSide});
    } else {
        engine::Log::Error("[Save] no capture camera; the picture was not saved");
    }
    // Done after the capture, which still needs the restored picture under the paint, and before
    // the unload, so this list no longer holds those textures when unused assets are dropped.
    if (load) load->garbageCollectorT.clear();
    engine::Resources::UnloadUnusedAssets();
}

// --- LoadIcons ---

void LoadIcons::Awake()
{
    if (auto* scene = SceneManager::Instance()) {
        indexPack = scene->IndexPack();
        path = scene->path;
    }
}

LoadIcons::IconFile LoadIcons::Forget(const std::string& name)
{
    // Matches by the name that Take gives both the sprite and its texture, so the two lists are
    // emptied together. A sprite already shown elsewhere lives on through its own shared pointer.
    auto named = [&name](const auto& p) { return p && p->Name() == name; };
    std::erase_if(spritesIconGC, named);
    std::erase_if(texturesIconGC, named);
    IconFile icon;
    icon.file = path + name + "_icon.png";
    auto* scene = SceneManager::Instance();
    if (scene && scene->profile->edition == ColoringEdition::Second) {
        // The second edition shows the icon at the size it was stored, and keeps it readable.
        icon.fit = PictureFit::AsStored;
        icon.format = engine::TextureFormat::RGBA32;
        icon.notReadable = false;
    }
    return icon;
}

std::shared_ptr<engine::Sprite> LoadIcons::Take(const std::string& name, const IconFile& icon,
                                                std::shared_ptr<engine::Texture2D> texture)
{
    if (!texture) {
        engine::Log::Warning("[LoadIcons] " + icon.file.string() + " is no picture; the tile keeps its image");
        return nullptr;
    }
    texture->SetName(name);
    // The texture is cached before the sprite is made, so it stays listed even if sprite creation
    // fails, until Forget is next called for this name.
    texturesIconGC.push_back(texture);
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())), {0.5f, 0.5f});
    if (!sprite) return nullptr;
    sprite->SetName(name);
    spritesIconGC.push_back(sprite);
    return sprite;
}

// Reads and decodes on the calling thread, unlike LoadIconRoutine. The cached icon is dropped
// first, so it leaves the cache even when the file is missing.
std::shared_ptr<engine::Sprite> LoadIcons::LoadIcon(const std::string& name)
{
    const IconFile icon = Forget(name);
    if (!PictureThere(icon.file)) return nullptr;
    engine::Log::Info("Exists");
    return Take(name, icon, TexturesUtilities::LoadPicture(icon.file, icon.fit, iconSize, iconSize, icon.notReadable, icon.format));
}

engine::Routine LoadIcons::LoadIconRoutine(std::string name, std::function<void(std::shared_ptr<engine::Sprite>)> shown)
{
    const IconFile icon = Forget(name);
    if (!PictureThere(icon.file)) co_return;
    engine::Log::Info("Exists");
    // Read and decoded on a worker, after an icon still being written is on the disk.
    const PictureRead read =
        TexturesUtilities::LoadInBackground(icon.file, icon.fit, iconSize, iconSize, icon.notReadable, {}, icon.format);
    engine::WaitUntil readDone{[read] { return read.Done(); }};
    co_await readDone;
    // A file that vanished after the earlier check ends the routine quietly; one that is there but
    // does not decode gets the warning in Take. In both cases the callback is not called, so the
    // caller keeps what it was showing.
    if (read.Missing()) co_return;
    if (auto sprite = Take(name, icon, read.Picture()); sprite && shown) shown(sprite);
}

fs::path LoadIcons::OldIconPath(const std::string& name) const
{
    return engine::Application::PersistentDataPath().string() + "/coloringpack_" + std::to_string(indexPack) +
           "_image_" + name + "_icon.png";
}

PictureWrites LoadIcons::MoveOldCache(const std::string& name)
{
    std::vector<TexturesUtilities::Adoption> adoptions;
    auto& caches = DataManager::cindralCaches();
    // The old path is built only when the list has entries; with an empty list the loop below
    // never runs and the value is not used.
    const std::string old = caches.empty() ? std::string() : OldIconPath(name).string();
    for (size_t i = 0; i < caches.size();) {
        if (caches[i] != old) {
            ++i;
            continue;
        }
        // A newer icon is never replaced: the old one is copied only into a missing target and
        // stays where it is.
        adoptions.push_back({old, path + name + "_icon.png",
                             [](const fs::path& from, const fs::path& to) {
                                 TexturesUtilities::CopyOlderFile(from, to, "LoadIcons");
                             },
                             {}});
        caches.erase(caches.begin() + std::ptrdiff_t(i));
    }
    return TexturesUtilities::AdoptInBackground(std::move(adoptions));
}

// --- PicturesContainerTap ---

void PicturesContainerTap::OnPointerDown(engine::PointerEventData& eventData)
{
    auto* hit = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!hit) return;
    engine::Log::Info(hit->Name());
    auto* renderer = hit->GetComponent<engine::SpriteRenderer>();
    // Objects without a sprite renderer leave the mask as it was, so pressing one keeps the
    // current part selected for painting.
    if (!renderer || !_paintableMask) return;
    MaskTo(*_paintableMask, renderer->GetSprite().get());
}

} // namespace GameContents::PaintBook
