/*
 * Loads, shows, clears and saves a book's paintings as PNG files in one folder per game. Awake
 * settles that folder, so it must run before a load or save. Load picks a routine by scrollingList
 * and the profile's book; the picture is read on a worker, then shown under the tiles, copied into
 * them, or put on the single scrolling surface. SaveImage picks the matching save, which waits for
 * its writes and then leaves the painting. _loadDone and _stageOpened decide when a gallery's
 * board appears, and _writes holds the outcome of a save.
 */
#include "GameContents/kits/paint_book/SaveLoadManager.h"

#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/BoardSizeHelper.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/DataManager.h"
#include "GameContents/kits/paint_book/Item.h"
#include "GameContents/kits/paint_book/MainStage.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/Paintable.h"
#include "GameContents/kits/paint_book/PaintablesController.h"
#include "GameContents/kits/paint_book/TexturesUtilities.h"
#include "GameContents/kits/paint_book/TrashButton.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <filesystem>

namespace GameContents::PaintBook {

namespace fs = std::filesystem;

namespace {
bool Exists(const fs::path& file) { return TexturesUtilities::PictureExists(file); }
float Now() { return float(engine::Time::TimeSinceStart()); }

// The older drawing books put their game's name before the item; the colouring books nothing.
std::string LegacyInfix(const PaintBookProfile& profile, const std::string& gameNameIdCindral)
{
    return profile.book == BookForm::StrokeGallery ? std::string() : gameNameIdCindral;
}

void ClearAllPaint() { TrashButton::ClearEveryPaintable(); }

constexpr const char* kOldCacheMoved = "OLD CACHE MOVED SUCCESSFULLY";

// A saved picture read, decoded and scaled to the screen on a worker; one that does not decode
// is kept aside there and read as missing.
PictureRead ReadScreenPicture(const fs::path& file, bool nonReadable)
{
    return TexturesUtilities::LoadInBackground(file, PictureFit::Resized, engine::Screen::Width(),
                                               engine::Screen::Height(), nonReadable, "SaveLoadManager");
}

// Decodes a picture file of our own folder; one that does not decode is kept aside and read as
// missing.
std::shared_ptr<engine::Texture2D> DecodeOwn(const fs::path& file, bool markNonReadable)
{
    // One this run may not read is no damaged one: left as it is, this run's copy read instead.
    std::optional<std::string> held;
    // Three outcomes: true with a value means the bytes are in memory, true without one means
    // there is no picture to show, and false sends the read to the disk.
    const bool inMemory = TexturesUtilities::HeldPicture(file, &held);
    if (inMemory && !held) return nullptr;
    engine::Files::StoredText stored;
    // A painted page is one screen-sized picture.
    if (!inMemory) stored = engine::Files::ReadStored(file, engine::Files::StoredPictureCap, "SaveLoadManager");
    if (stored.outcome == engine::Files::StoredText::Outcome::Refused) return nullptr; // kept aside, said
    // Points into held or stored, so both must stay alive until LoadImage has run.
    const std::string* bytes = inMemory ? &*held : stored.IsRead() ? &stored.text : nullptr;
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGB24, false);
    if (bytes && texture->LoadImage(bytes->data(), bytes->size(), markNonReadable)) return texture;
    // Bytes from memory that fail to decode stop here, so the file on disk is not put aside on
    // their account.
    if (inMemory) return nullptr;
    engine::Log::Warning("[SaveLoadManager] " + file.string() + " is no picture; it is read as missing");
    engine::Files::KeepAside(file, "SaveLoadManager", "not a picture");
    return nullptr;
}
} // namespace

// Switches off what is not wanted yet. A one-picture book gets its input back from InputRoutine,
// and the capture camera is enabled just for the length of a render in RenderUnderlay and
// RenderAndWrite.
void SaveLoadManager::Awake()
{
    if (profile->book == BookForm::OnePicture && eventSystem) eventSystem->SetEnabled(false);
    if (auto* c = cam.Get()) c->SetEnabled(false);
    if (profile->wakeHidesBack) GameEventManager::TriggerHideButtonBack(0);
    // Counted from before waking, so the first press of clear-all is always a first press.
    theTime = Now() - kDoublePress - 1;
    // The name becomes a folder and, in one-picture books, part of file names, so one that is not
    // a plain file name is replaced before path is built from it.
    if (!engine::Files::IsPlainFileName(gameNameId)) {
        engine::Log::Error("[SaveLoadManager] the picture folder name \"" + gameNameId + "\" is no plain file name");
        gameNameId = "drawing";
    }
    path = engine::Application::PersistentDataPath().string() + "/" + gameNameId + "/";
    std::error_code ec;
    engine::Files::MakeFolders(path, ec);
    // A folder that cannot be made is logged and the game goes on; painting does not depend on it.
    if (ec) engine::Log::Error("[SaveLoadManager] could not make " + path + ": " + ec.message());
}

void SaveLoadManager::Start()
{
    TrashButton::SetAlpha(btnTrash.Get(), kTrashIdleAlpha);
    // The shift is added to the present position, so it belongs in Start, which runs once; in
    // OnEnable it would add up. With -0.1, a board at z 0 moves to -0.1.
    if (profile->boardZShift != 0 && paintable) {
        auto* t = paintable->GetTransform();
        auto p = t->Position();
        p.z += profile->boardZShift;
        t->SetPosition(p);
    }
}

// Gives up this object's shares of the textures and sprites. One that somebody else still holds by
// shared pointer lives on until that share goes too.
void SaveLoadManager::OnDisable()
{
    garbageCollectorT.clear();
    texturesIcon.clear();
    spritesIcon.clear();
    garbageCollectorRT.clear();
}

fs::path SaveLoadManager::PicturePath(const std::string& name) const { return path + name + ".png"; }
fs::path SaveLoadManager::IconPath(const std::string& name) const { return path + name + "_icon.png"; }

// With prefix drawing_pack_, pack 2, game name cat and item 5 this ends in
// drawing_pack_2_image_cat5_main_image.png; a stroke gallery leaves out cat. MoveOldCache compares
// the whole string with the cache list, so separators and order must stay exactly as they are.
fs::path SaveLoadManager::OldPicturePath(const std::string& item) const
{
    return engine::Application::PersistentDataPath().string() + "/" + profile->legacyPrefix + std::to_string(indexPack) +
           "_image_" + LegacyInfix(*profile, gameNameIdCindral) + item + "_main_image.png";
}

// Differs from the picture's path in its ending, and is matched as a whole string in the same way.
fs::path SaveLoadManager::OldIconPath(const std::string& item) const
{
    return engine::Application::PersistentDataPath().string() + "/" + profile->legacyPrefix + std::to_string(indexPack) +
           "_image_" + LegacyInfix(*profile, gameNameIdCindral) + item + "_icon.png";
}

// With gameNameId farm and indexItem 3, BookAndItem gives farm3 and Book gives farm. The icon goes
// by gameNameId in both cases, so items of a BookAndItem book share one icon file.
std::string SaveLoadManager::OnePictureName() const
{
    return profile->names == OnePictureNames::BookAndItem ? gameNameId + indexItem : gameNameId;
}

void SaveLoadManager::Load() { Load(OnePictureName()); }

// scrollingList is tested ahead of the book, so a scrolling stage takes its own route whatever the
// profile says. _loadDone is lowered before the routine starts; otherwise StageOpened could switch
// the board on while the new picture is still loading.
void SaveLoadManager::Load(const std::string& name)
{
    if (scrollingList) {
        _loadDone = false;
        StartRoutine(ScrollingLoad(name));
        return;
    }
    _loadDone = false;
    if (profile->book == BookForm::OutlineGallery) StartRoutine(OutlineLoadRoutine(name));
    else StartRoutine(LoadRoutine(name));
}

void SaveLoadManager::ShowUnderlay(const std::shared_ptr<engine::Texture2D>& texture)
{
    auto* underlay = spriteRendererPaintable.Get();
    if (!underlay || !texture) return;
    const float w = float(texture->Width()), h = float(texture->Height());
    underlay->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100));
    // The sprite has 100 pixels per unit and the view is twice the orthographic size high. With
    // size 5 and height 1080 the scale is about 0.926: a 1080-pixel picture is 10.8 units high and
    // shrinks to 10, the full view. This holds for textures as high as the screen, which is why
    // pictures are read resized.
    const float scale = (cam ? cam->OrthographicSize() : 5.0f) * 200 / float(engine::Screen::Height());
    underlay->GetTransform()->SetLocalScale({scale, scale, scale});
    underlay->SetEnabled(true);
    garbageCollectorT.push_back(texture);
}

// Photographs what the capture camera sees and puts the result under the tiles. It returns false,
// changing nothing, when there is no camera. With nonReadable set, the texture gives up its pixels
// in main memory after the upload.
bool SaveLoadManager::RenderUnderlay(bool nonReadable)
{
    auto* camera = cam.Get();
    if (!camera) {
        engine::Log::Error("[SaveLoadManager] no capture camera for the board");
        return false;
    }
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    camera->SetEnabled(true);
    auto target = std::make_shared<engine::RenderTexture>(w, h, profile->blank == BlankBoard::RenderedFrame ? 16 : 0);
    target->SetName("screenTexture");
    camera->SetTargetTexture(target);
    // ReadPixels reads from the active render texture, so the target is made active before the
    // read and let go after it. Detaching it from the camera as well keeps later renders out of
    // this texture.
    engine::RenderTexture::SetActive(target);
    camera->Render();
    auto texture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    texture->ReadPixels(engine::Rect(0, 0, float(w), float(h)), 0, 0, false);
    texture->Apply(false, nonReadable);
    engine::RenderTexture::SetActive(nullptr);
    camera->SetTargetTexture(nullptr);
    camera->SetEnabled(false);
    ShowUnderlay(texture);
    return true;
}

// Brings back a blank board. For a Cleared book the work ends after the clearing; a RenderedFrame
// book also needs its frame photographed into a new underlay.
void SaveLoadManager::SetTexturePaintable()
{
    garbageCollectorT.clear();
    garbageCollectorRT.clear();
    ClearUnderlay();
    ClearAllPaint();
    if (profile->blank != BlankBoard::RenderedFrame) return;
    if (frame) frame->SetActive(true);
    // Hidden so the old underlay is not in the picture; ShowUnderlay enables it again with the new
    // sprite.
    if (auto* underlay = spriteRendererPaintable.Get()) underlay->SetEnabled(false);
    RenderUnderlay(false);
    if (frame) frame->SetActive(false);
}

// Finds the picture by its texture's name and uses the stroke at the same index, so the two lists
// must stay in step. The first match settles it: without a stroke there the answer is false, and
// later entries are not tried.
bool SaveLoadManager::ShowOutline(const std::string& name, bool nonReadable)
{
    for (size_t s = 0; s < textures.size(); ++s) {
        if (!textures[s] || textures[s]->Name() != name) continue;
        if (s >= strokes.size() || !strokes[s] || !stroke) {
            engine::Log::Warning("[SaveLoadManager] the picture " + name + " has no outline");
            return false;
        }
        // The outline object is on just for the render; afterwards the outline is seen through the
        // underlay alone.
        stroke->GetSceneObject()->SetActive(true);
        stroke->SetSprite(strokes[s]);
        RenderUnderlay(nonReadable);
        stroke->GetSceneObject()->SetActive(false);
        return true;
    }
    return false;
}

// The name is taken by value because the routine lives on across its waits, after the caller's
// string may be gone.
engine::Routine SaveLoadManager::OutlineLoadRoutine(std::string name)
{
    textureName = name;
    const fs::path picture = PicturePath(name);
    if (!DataManager::cindralCaches().empty() && !Exists(picture)) {
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        const PictureWrites moved = MoveOldCache(name);
        engine::WaitUntil awaited{[moved] { return moved.Done(); }};
        co_await awaited;
    }
    ClearUnderlay();
    ClearBoard();
    co_await engine::WaitForSeconds{0.01f};
    std::erase_if(spritesIcon, [&name](const auto& p) { return p && p->Name() == name; });
    bool shown = false;
    // Looked up again after the move, since an older file may just have been copied to this place.
    if (Exists(picture)) {
        const PictureRead read = ReadScreenPicture(picture, false);
        engine::WaitUntil readDone{[read] { return read.Done(); }};
        co_await readDone;
        if (auto texture = read.Picture()) {
            ShowUnderlay(texture);
            shown = true;
        }
        if (stroke) stroke->GetSceneObject()->SetActive(false);
    }
    if (!shown) {
        // Without a drawing of its own (or with one that does not read) the picture opens on its outline.
        co_await engine::WaitForSeconds{0.1f};
        ShowOutline(name, false);
    }
    co_await engine::WaitForSeconds{0.1f};
    // The board comes on here without regard to _stageOpened; StageOpened acts for the other two
    // galleries.
    BoardOn();
    // Input returns last, when the picture is in place, because InputRoutine leaves it alone for
    // this book.
    if (eventSystem) eventSystem->SetEnabled(true);
    _loadDone = true;
}

// Loads for the one-picture book and two of the galleries. A stroke gallery copies the picture
// into the tiles and ends early; the others show it as an underlay and leave the tiles for new
// paint.
engine::Routine SaveLoadManager::LoadRoutine(std::string name)
{
    const bool gallery = profile->book == BookForm::Gallery || profile->book == BookForm::StrokeGallery;
    const fs::path picture = PicturePath(name);
    if (!DataManager::cindralCaches().empty() && !Exists(picture)) {
        // Older files go by item, so a one-picture book passes indexItem here although its new
        // file may be named otherwise.
        const std::string item = gallery ? name : indexItem;
        if (frame) frame->SetActive(false);
        const PictureWrites moved = MoveOldCache(item);
        engine::WaitUntil awaited2{[moved] { return moved.Done(); }};
        co_await awaited2;
    }
    if (!gallery) {
        if (manager) manager->textureName = indexItem;
    } else {
        // A gallery uses one board for its pictures, so the last one's underlay, paint and undo
        // states go before the next is read.
        ClearUnderlay();
        ClearBoard();
    }
    if (profile->book == BookForm::StrokeGallery) {
        // Stays null when the file is absent or does not decode; RestoreStrokePicture then falls
        // back to the template.
        std::shared_ptr<engine::Texture2D> decoded;
        if (engine::Files::IsPlainFileName(name) && Exists(picture)) {
            engine::Log::Info(name + " exists");
            if (paintable)
                if (auto* fit = paintable->GetSceneObject()->GetComponent<BoardSizeHelper>()) fit->UpdateSize();
            // Kept readable: each tile takes its own part of it.
            const PictureRead read = ReadScreenPicture(picture, false);
            engine::WaitUntil readDone{[read] { return read.Done(); }};
            co_await readDone;
            decoded = read.Picture();
            if (decoded) decoded->SetName(name);
        }
        RestoreStrokePicture(decoded);
        co_await engine::WaitForSeconds{0.4f};
        _loadDone = true;
        if (_stageOpened) BoardOn();
        // A picture opens with its tiles taking touches again (the last save switched them off).
        SetBoardColliders(true);
        co_return;
    }
    bool shown = false;
    if (Exists(picture)) {
        engine::Log::Info(name + " exists");
        const PictureRead read = ReadScreenPicture(picture, false);
        engine::WaitUntil readDone{[read] { return read.Done(); }};
        co_await readDone;
        if (auto texture = read.Picture()) {
            if (frame) frame->SetActive(false);
            ShowUnderlay(texture);
            shown = true;
        }
    }
    // Covers both no picture and one that did not read. A one-picture book with a Cleared blank
    // needs nothing here.
    if (!shown && !gallery && profile->blank == BlankBoard::RenderedFrame) SetTexturePaintable();
    if (gallery) co_await engine::WaitForSeconds{0.4f};
    _loadDone = true;
    if (gallery && _stageOpened) BoardOn();
    // A picture opens with its tiles taking touches again (the last save switched them off).
    if (profile->book == BookForm::StrokeGallery) SetBoardColliders(true);
}

// The load and the stage may finish in either order. Each side raises its own flag and then tests
// the other's, so the later of the two switches the board on. If the stage opens at 0.2 s and the
// load ends at 0.9 s, LoadRoutine does it; the other way round, this method does.
void SaveLoadManager::StageOpened()
{
    _stageOpened = true;
    if ((profile->book == BookForm::Gallery || profile->book == BookForm::StrokeGallery) && _loadDone) BoardOn();
}

// PaintablesController::Start switches the board's object off after building the tiles unless
// tilesLeftOn is set; this is the way back on.
void SaveLoadManager::BoardOn()
{
    if (paintable) paintable->GetSceneObject()->SetActive(true);
}

// Takes this picture's entries out of the shared cache list and hands their copying to a worker.
// The returned handle is what the load routines wait on. Entries are erased before the copy ends,
// so a later call does not queue the same file again from them.
PictureWrites SaveLoadManager::MoveOldCache(const std::string& item)
{
    const std::string oldPicture = OldPicturePath(item).string();
    const std::string oldIcon = OldIconPath(item).string();
    const bool gallery = profile->book != BookForm::OnePicture;
    const std::string name = gallery ? item : OnePictureName();
    // Read here and captured by value, so the background conversion does not ask the screen
    // itself.
    const int screenHeight = engine::Screen::Height();
    auto copy = [](const fs::path& from, const fs::path& to) { TexturesUtilities::CopyOlderFile(from, to, "SaveLoadManager"); };
    auto convert = [screenHeight](const fs::path& from, const fs::path& to) { UpdateMoweTexture(from, to, screenHeight); };
    // Each only into a missing file, never over a newer picture; the colouring stage's older
    // pictures are taken as they are.
    std::vector<TexturesUtilities::Adoption> adoptions;
    auto& caches = DataManager::cindralCaches();
    // The index moves on just for entries that are kept. After an erase the next entry has slid
    // into the same place: with index 2 erased, the former index 3 is now at 2.
    for (size_t i = 0; i < caches.size();) {
        if (caches[i] == oldPicture) {
            if (profile->book == BookForm::StrokeGallery) adoptions.push_back({oldPicture, PicturePath(name), copy, kOldCacheMoved});
            else adoptions.push_back({oldPicture, PicturePath(name), convert, kOldCacheMoved});
        } else if (gallery && caches[i] == oldIcon) {
            adoptions.push_back({oldIcon, IconPath(name), copy, kOldCacheMoved});
        } else {
            ++i;
            continue;
        }
        caches.erase(caches.begin() + std::ptrdiff_t(i));
        // The outline gallery moves one file a call: its gallery asks once per picture, its opening again.
        if (profile->book == BookForm::OutlineGallery) break;
    }
    return TexturesUtilities::AdoptInBackground(std::move(adoptions));
}

// Turns an older picture into one for the new folder and writes it there. It is called from a
// background job that captures no manager, so it must not use members. A file that cannot be read
// or decoded leaves the new path unwritten.
void SaveLoadManager::UpdateMoweTexture(const fs::path& oldPath, const fs::path& newPath, int screenHeight)
{
    if (!Exists(oldPath)) return;
    // Never past a picture's cap; the older file stays where it is whatever it holds.
    const auto bytes = engine::Files::ReadStored(oldPath, engine::Files::StoredPictureCap, "[SaveLoadManager]",
                                                 engine::Files::Refusal::Leave);
    engine::Texture2D decoded(2, 2, engine::TextureFormat::RGB24, false);
    if (!bytes.IsRead() || !decoded.LoadImage(bytes.text.data(), bytes.text.size())) {
        // The older release's files are never moved nor deleted; a broken one is only skipped.
        engine::Log::Warning("[SaveLoadManager] the old picture " + oldPath.string() + " is no picture");
        return;
    }
    const auto pixels = decoded.GetPixels();
    const size_t n = pixels.size();
    std::vector<engine::Color> out(n);
    // Taken modulo the pixel count, so a picture smaller than the shift stays inside its array.
    const size_t shift = n ? size_t(screenHeight / 10) % n : 0;
    for (size_t i = 0; i < n; ++i) {
        engine::Color c = pixels[i];
        // Adding 1 and capping at 1 turns a pixel that is even slightly see-through into opaque
        // white: (0.2, 0.4, 0.6) at alpha 0.5 becomes (1, 1, 1, 1). Opaque pixels keep their
        // colour.
        if (c.a < 1) c = engine::Color(std::min(c.r + 1, 1.0f), std::min(c.g + 1, 1.0f), std::min(c.b + 1, 1.0f), 1);
        // The shift counts pixels in the flat array, not rows, and wraps at its end. At screen
        // height 1080 it is 108, so pixel 0 lands at 108 and the last pixel at 107, given more
        // than 108 pixels.
        out[(i + shift) % n] = c;
    }
    engine::Texture2D converted(decoded.Width(), decoded.Height(), decoded.Format(), false);
    converted.SetPixels(out);
    converted.Apply();
    TexturesUtilities::WritePng(converted, newPath);
}

// Drops what is held under this name, so loading an icon again replaces it instead of piling up
// copies, and returns the file to read. A one-picture book ignores the name for the path, because
// its icon is stored under gameNameId.
fs::path SaveLoadManager::ForgetIcon(const std::string& name)
{
    auto named = [&name](const auto& p) { return p && p->Name() == name; };
    std::erase_if(spritesIcon, named);
    std::erase_if(texturesIcon, named);
    std::erase_if(garbageCollectorT, named);
    return profile->book != BookForm::OnePicture ? IconPath(name) : IconPath(gameNameId);
}

// Texture and sprite both get the name because ForgetIcon and DestroyIcon find them by it. The
// lists keep them alive until then or until OnDisable. A null texture, from a failed read, gives
// null and leaves the lists alone.
std::shared_ptr<engine::Sprite> SaveLoadManager::TakeIcon(const std::string& name, std::shared_ptr<engine::Texture2D> texture)
{
    if (!texture) return nullptr;
    texture->SetName(name);
    texturesIcon.push_back(texture);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                         {0.5f, 0.5f});
    if (!sprite) return nullptr;
    sprite->SetName(name);
    spritesIcon.push_back(sprite);
    return sprite;
}

// Reads and decodes on the calling thread, so the frame waits for it; LoadIconsRoutine does the
// same work without holding the frame. The old icon is forgotten even when there is no file to
// replace it.
std::shared_ptr<engine::Sprite> SaveLoadManager::LoadIcons(const std::string& name)
{
    const fs::path icon = ForgetIcon(name);
    if (!Exists(icon)) return nullptr;
    return TakeIcon(name, DecodeOwn(icon, !profile->iconsReadable));
}

// The callback runs just when a sprite was made. For an absent or unreadable file it is not
// called, so the caller's own image has to serve until then.
engine::Routine SaveLoadManager::LoadIconsRoutine(std::string name, std::function<void(std::shared_ptr<engine::Sprite>)> shown)
{
    const fs::path icon = ForgetIcon(name);
    if (!Exists(icon)) co_return;
    // Read and decoded on a worker (at the file's size); one that does not decode is kept aside there.
    const PictureRead read = TexturesUtilities::LoadInBackground(icon, PictureFit::AsStored, 1, 1, !profile->iconsReadable,
                                                                 "SaveLoadManager", engine::TextureFormat::RGB24);
    engine::WaitUntil readDone{[read] { return read.Done(); }};
    co_await readDone;
    if (auto sprite = TakeIcon(name, read.Picture()); sprite && shown) shown(sprite);
}

void SaveLoadManager::EnabledInput() { StartRoutine(InputRoutine()); }

engine::Routine SaveLoadManager::InputRoutine()
{
    co_await engine::WaitForSeconds{0.5f};
    // The outline gallery's opening gives input back itself.
    if (profile->book == BookForm::OutlineGallery) co_return;
    if (eventSystem) eventSystem->SetEnabled(true);
    // LoadRoutine switches the board on for galleries alone; a one-picture book gets its board
    // here, together with its input.
    if (profile->book == BookForm::OnePicture) BoardOn();
}

// Takes the sprite off but leaves the renderer enabled, and garbageCollectorT may still hold the
// texture, so callers that want its memory back clear that list too.
void SaveLoadManager::ClearUnderlay()
{
    if (auto* underlay = spriteRendererPaintable.Get()) underlay->SetSprite(nullptr);
}

void SaveLoadManager::ClearBoard()
{
    if (!paintable) return;
    for (auto& tile : paintable->paintables) {
        auto* texture = tile ? tile->_paintableTexture.Get() : nullptr;
        if (!texture) continue;
        texture->Clear();
        // Without this an undo could bring the previous picture's paint back onto the cleared
        // tile.
        texture->ClearStates();
    }
}

// The first press arms the button and a second within kDoublePress clears. Awake sets theTime one
// second further back than that limit, so the opening press counts as a first. A press after the
// limit arms again, while one soon after a clear clears again, since theTime moves with each press
// that gets this far.
void SaveLoadManager::ClearAll()
{
    const float now = Now();
    const float elapsed = now - theTime;
    // A scrolling stage is left out even if its profile names the outline gallery, as its picture
    // is no underlay.
    const bool outlines = !scrollingList && profile->book == BookForm::OutlineGallery;
    // The outline gallery's trash only clears a picture of its own back to its outline.
    if (outlines && std::none_of(textures.begin(), textures.end(),
                                 [this](const auto& t) { return t && t->Name() == textureName; }))
        return;
    theTime = now;
    if (elapsed <= kDoublePress) {
        if (profile->doubleTapLogged) engine::Log::Info("double Click");
        if (outlines) {
            garbageCollectorT.clear();
            ClearUnderlay();
            ClearAllPaint();
            // The clearing above also took the outline away with the underlay, so it is rendered
            // anew.
            ShowOutline(textureName, true);
        } else if (profile->book == BookForm::OnePicture && profile->blank == BlankBoard::RenderedFrame) {
            SetTexturePaintable();
        } else {
            ClearUnderlay();
            if (profile->book == BookForm::OnePicture) garbageCollectorT.clear();
            ClearAllPaint();
        }
        if (btnUndo) btnUndo->SetInteractable(false);
        TrashButton::SetAlpha(btnTrash.Get(), kTrashIdleAlpha);
        // Arm was given this same transform, so killing its tweens ends a countdown started there
        // by the first press.
        engine::Tweens::KillTarget(GetTransform());
    } else {
        engine::Log::Info("Click");
        TrashButton::SetAlpha(btnTrash.Get(), 1);
        TrashButton::Arm(GetTransform(), btnTrash.Get());
    }
    theTime = now;
}

// The flag goes up before a routine starts, so a second press during a save returns at once and
// cannot begin a second write of the same file.
void SaveLoadManager::SaveImage()
{
    if (processSave) return;
    processSave = true;
    if (scrollingList) {
        StartRoutine(ScrollingSaveRoutine());
        return;
    }
    if (profile->book == BookForm::StrokeGallery) {
        // No touch paints while the picture is written.
        SetBoardColliders(false);
        StartRoutine(StrokeGallerySaveRoutine());
        return;
    }
    StartRoutine(SaveRoutine());
}

// SaveImage switches the tiles' colliders off for a stroke gallery and LoadRoutine switches them
// on again, so a tile takes touches again once a picture has been loaded after the save.
void SaveLoadManager::SetBoardColliders(bool on)
{
    if (!paintable) return;
    for (auto& tile : paintable->paintables)
        if (tile)
            for (auto* collider : tile->GetSceneObject()->GetComponents<engine::Collider>()) collider->SetEnabled(on);
}

// Writes the picture, leaves the painting stage, and brings the gallery back after a delay chosen
// from the machine's memory size.
engine::Routine SaveLoadManager::StrokeGallerySaveRoutine()
{
    const std::string name = manager ? manager->textureName : std::string();
    engine::PaintStateManager::ClearAllStates();
    // Emptied here because RenderAndWrite is skipped for a name that is not plain, and Saved would
    // then answer for an earlier save.
    _writes.reset();
    if (engine::Files::IsPlainFileName(name)) co_await RenderAndWrite(name, name);
    if (!Saved()) engine::Log::Error("[SaveLoadManager] the picture was not saved");
    if (mainStage) mainStage->UpdateIcons(name);
    if (_loaderHelper) _loaderHelper->RemoveMask();
    if (currentStage) currentStage->SetActive(false);
    _stageOpened = false;
    engine::Resources::UnloadUnusedAssets();
    const float delay = MainStage::StageDelay(engine::SystemInfo::SystemMemorySize());
    // The wait is a tween of this object's z, so it ends even if the manager is switched off meanwhile.
    engine::Ref<SaveLoadManager> self = this;
    // The Ref is tested because the manager may be destroyed before the tween ends. Underlay and
    // tiles are cleared with the painting stage already off, and the gallery comes on after that.
    engine::DOMoveZ(GetTransform(), 0, delay).OnComplete([self] {
        if (!self) return;
        self->ClearUnderlay();
        self->ClearBoard();
        if (self->previousStage) self->previousStage->SetActive(true);
        // Back in the gallery the child can leave the game again.
        GameEventManager::TriggerShowButtonBack(0);
    });
}

// Renders the capture camera's view and writes it as picture and icon; the two names are separate
// because a one-picture book may name them differently. Callers ask Saved afterwards. Without a
// camera _writes stays empty, which Saved reports as not written.
engine::Routine SaveLoadManager::RenderAndWrite(std::string name, std::string iconName)
{
    _writes.reset();
    auto* camera = cam.Get();
    if (!camera) {
        engine::Log::Error("[SaveLoadManager] no drawing camera to save with");
        co_return;
    }
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    camera->SetEnabled(true);
    auto target = engine::RenderTexture::GetTemporary(w, h, 0);
    camera->SetTargetTexture(target);
    camera->Render();
    // Detached straight after the render, so the camera does not keep a target that goes back to
    // the pool below.
    camera->SetTargetTexture(nullptr);
    camera->SetEnabled(false);
    // The read-backs, the icon's crop and scale (the centre square whose side is the screen's
    // height; on a portrait screen, its width), the encoding and the writes on a worker: the
    // frame thread only waits for them frame by frame. The icon only once the picture is written.
    const int side = std::min(w, h);
    _writes = TexturesUtilities::SaveInBackground(target, PicturePath(name), {w, h}, IconPath(iconName), {side, side},
                                                  {kIconSide, kIconSide});
    // The wait holds its own copy of the handle, so it does not depend on the member, which
    // another save may reset.
    const PictureWrites writes = *_writes;
    engine::WaitUntil awaited3{[writes] { return writes.Done(); }};
    co_await awaited3;
    // Given back after the wait and not before, because the background job still reads from the
    // target.
    engine::RenderTexture::ReleaseTemporary(target);
}

// False both when no write was begun and when one failed; callers treat the two alike.
bool SaveLoadManager::Saved() const { return _writes && _writes->Written(); }

void SaveLoadManager::OnDestroy()
{
    // A picture still being written when the book goes is on the disk before it is gone.
    if (_writes) _writes->Wait();
}

// Remembers the board's transform before destroying it. ClearPaintablesOffTheBoard needs that to
// know the tiles, so this has to run first.
void SaveLoadManager::DestroyBoard()
{
    if (auto* tiles = paintable.Get()) {
        _destroyedBoard = tiles->GetTransform();
        engine::Object::Destroy(tiles->GetSceneObject());
    }
}

void SaveLoadManager::ClearPaintablesOffTheBoard()
{
    // The board's tiles go at the end of the frame; every other paintable starts clean.
    auto* board = _destroyedBoard.Get();
    for (auto* texture : engine::PaintableTexture::Instances()) {
        // Tiles on their way out are passed over. If no board was destroyed the test does not
        // apply, and the clearing reaches every instance.
        if (board && texture->GetTransform()->IsChildOf(board)) continue;
        texture->Clear();
        texture->ClearStates();
    }
}

void SaveLoadManager::DestroyGarbage()
{
    garbageCollectorT.clear();
    garbageCollectorRT.clear();
}

// Serves the one-picture books in its first half and the plain and outline galleries in its
// second; SaveImage sends the other kinds elsewhere. The first half ends by pressing the shell's
// back action, the second by swapping the stages.
engine::Routine SaveLoadManager::SaveRoutine()
{
    if (profile->book == BookForm::OnePicture) {
        if (audioControllerForThis) audioControllerForThis->OpenMenuSoundEffect();
        engine::PaintStateManager::ClearAllStates();
        co_await engine::WaitForSeconds{0.3f};
        // The icon is named gameNameId and not after the picture, which is the path ForgetIcon
        // returns for this kind of book.
        co_await RenderAndWrite(OnePictureName(), gameNameId);
        if (!Saved()) {
            // The child is never trapped by a failed write: the older picture stays and the book closes.
            engine::Log::Error("[SaveLoadManager] the picture was not saved");
            processSave = false;
        }
        if (profile->saveDestroysBoard) DestroyBoard();
        DestroyGarbage();
        if (profile->saveDestroysBoard) ClearPaintablesOffTheBoard();
        engine::Resources::UnloadUnusedAssets();
        GameEventManager::TriggerButtonBackClick();
        co_return;
    }
    engine::PaintStateManager::ClearAllStates();
    if (audioControllerForThis) audioControllerForThis->OpenMenuSoundEffect();
    // The grab is held in this list through the write and let go when the list is cleared below.
    if (manager && profile->book == BookForm::Gallery) garbageCollectorRT.push_back(manager->SaveOn());
    co_await engine::WaitForSeconds{0.3f};
    const std::string name = manager ? manager->textureName : std::string();
    // The name becomes part of a path, so one that is not plain is not written. The routine still
    // goes on to the gallery, so the player is not left on the painting.
    const bool plain = engine::Files::IsPlainFileName(name);
    if (!plain) engine::Log::Error("[SaveLoadManager] \"" + name + "\" is no picture name");
    _writes.reset();
    if (plain) co_await RenderAndWrite(name, name);
    const bool written = Saved();
    if (!written) {
        engine::Log::Error("[SaveLoadManager] the picture was not saved");
        processSave = false;
    } else {
        co_await engine::WaitForSeconds{0.3f};
    }
    // The icon is refreshed just after a successful write; otherwise the gallery keeps showing
    // what it had.
    if (mainStage && written) mainStage->UpdateIcons(name);
    if (manager) manager->DestroyTexture();
    garbageCollectorRT.clear();
    ClearAllPaint();
    if (currentStage) currentStage->SetActive(false);
    if (previousStage) previousStage->SetActive(true);
    // Lowered so the next picture's load waits for StageOpened again before its board appears.
    _stageOpened = false;
    GameEventManager::TriggerShowButtonBack(0);
    engine::Resources::UnloadUnusedAssets();
    ClearUnderlay();
    ClearBoard();
}

} // namespace GameContents::PaintBook

namespace GameContents::PaintBook {

engine::PaintableTexture* SaveLoadManager::PictureTexture() const { return paintableTexture.Get(); }

// Fills the tiles from the saved picture, or from the template in texture when there is none, or
// clears them when there is neither. The mask, if set, follows the same order of choice.
void SaveLoadManager::RestoreStrokePicture(const std::shared_ptr<engine::Texture2D>& decoded)
{
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    const engine::Color opaque(1, 1, 1, 1);
    const auto& source = decoded ? decoded : texture;
    // The picture goes into the board's surfaces themselves, a tile its own part, so painting goes on over it.
    if (paintable) {
        const int tw = w / Paintable::kGrid, th = h / Paintable::kGrid;
        std::shared_ptr<engine::Texture2D> whole;
        // The offsets below are computed for a picture of exactly screen size, so another size is
        // resized first.
        if (source) whole = source->Width() == w && source->Height() == h ? source : TexturesUtilities::Resize(*source, w, h, false, true);
        // An unreadable picture gives every tile nothing (clear), as a read of its pixels would.
        const bool readable = whole && whole->IsReadable();
        if (whole && !readable)
            engine::Log::Error("[SaveLoadManager] the picture '" + whole->Name() + "' is not readable: its tiles open clear");
        // One scratch texture serves the tiles in turn; it is refilled and applied before each
        // Replace.
        engine::Texture2D part(tw, th, engine::TextureFormat::RGBA32, false);
        for (size_t i = 0; i < paintable->paintables.size(); ++i) {
            auto* tile = paintable->paintables[i].Get();
            auto* surface = tile ? tile->_paintableTexture.Get() : nullptr;
            if (!surface) continue;
            if (!whole) {
                surface->Clear();
            } else {
                // Tiles are made column by column, top row first; pixel rows count from the bottom.
                // The tile's block is copied as bytes, row by row.
                const int gx = int(i) / Paintable::kGrid, gy = int(i) % Paintable::kGrid;
                // This follows the order in which PaintablesController::Start adds the tiles. At
                // 1920 x 1080 a tile is 240 x 135; index 10 is column 1, row 2, so x0 is 240 and
                // y0 is (8 - 1 - 2) * 135 = 675.
                const int x0 = gx * tw, y0 = (Paintable::kGrid - 1 - gy) * th;
                engine::Color32* to = part.Data();
                if (readable) {
                    const engine::Color32* from = whole->Data();
                    for (int row = 0; row < th; ++row)
                        std::copy_n(from + size_t(y0 + row) * size_t(w) + size_t(x0), size_t(tw),
                                    to + size_t(row) * size_t(tw));
                } else {
                    std::fill_n(to, size_t(tw) * size_t(th), engine::Color32(0, 0, 0, 0));
                }
                part.Apply();
                surface->Replace(&part, opaque);
            }
            // The opened picture becomes the starting point: an undo cannot go back to what the
            // tile held before.
            surface->ClearStates();
        }
    }
    if (auto* mask = paintableMask.Get()) {
        if (decoded) mask->Replace(decoded.get(), engine::Color(1, 1, 1, 0));
        else if (texture) mask->Replace(texture.get(), opaque);
        else mask->Clear();
        mask->ClearStates();
    }
}

// The scrolling stage paints on one surface instead of 64 tiles. textureName is set first because
// ScrollingSaveRoutine falls back on it when there is no manager. If the surface is absent,
// _loadDone stays false.
engine::Routine SaveLoadManager::ScrollingLoad(std::string name)
{
    textureName = name;
    if (!PictureTexture()) {
        engine::Log::Error("[SaveLoadManager] no paintable texture for the picture");
        co_return;
    }
    const fs::path picture = PicturePath(name);
    std::shared_ptr<engine::Texture2D> decoded;
    if (engine::Files::IsPlainFileName(name) && Exists(picture)) {
        // The second edition keeps a picture's transparency on the surface, which takes it at its
        // own size; the first a square of the save format. Either read on a worker.
        const bool second = profile->edition == ColoringEdition::Second;
        const PictureRead read = TexturesUtilities::LoadInBackground(
            picture, second ? PictureFit::AsStored : PictureFit::Resized, kSquareSide, kSquareSide, false,
            "SaveLoadManager", second ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24);
        engine::WaitUntil readDone{[read] { return read.Done(); }};
        co_await readDone;
        decoded = read.Picture();
    }
    // Fetched again after the wait, as the surface may have been destroyed while the picture was
    // being read.
    auto* surface = PictureTexture();
    if (!surface) co_return;
    // A picture opens taking touches (the last save switched them off).
    for (auto* collider : surface->GetSceneObject()->GetComponents<engine::Collider>()) collider->SetEnabled(true);
    const engine::Color opaque(1, 1, 1, 1);
    if (decoded) surface->Replace(decoded.get(), opaque);
    else if (texture) surface->Replace(texture.get(), opaque);
    else surface->Clear();
    surface->ClearStates();
    _loadDone = true;
}

engine::Routine SaveLoadManager::ScrollingSaveRoutine()
{
    const std::string name = manager ? manager->textureName : textureName;
    auto* surface = PictureTexture();
    // Touches stop before the snapshot, so no stroke lands on the surface that the saved picture
    // lacks. ScrollingLoad lets them in again.
    if (surface)
        for (auto* collider : surface->GetSceneObject()->GetComponents<engine::Collider>()) collider->SetEnabled(false);
    if (manager && surface) manager->SaveOnSquare(*surface, kSquareSide);
    co_await engine::WaitForSeconds{0.3f};
    const bool plain = engine::Files::IsPlainFileName(name);
    std::optional<PictureWrites> writes;
    // Without a plain name, a manager or a snapshot, writes stays empty; the save then counts as
    // failed and nothing is written to the picture's file.
    if (plain && manager && manager->newTexture)
        writes = _writes = TexturesUtilities::WritePngsInBackground({{manager->newTexture, PicturePath(name)}});
    if (writes) {
        engine::WaitUntil awaited4{[writes] { return writes->Done(); }};
        co_await awaited4;
    }
    const bool written = writes && writes->Written();
    if (!written) engine::Log::Error("[SaveLoadManager] the picture \"" + name + "\" was not saved");
    co_await engine::WaitForSeconds{0.3f};
    if (mainStage && written) mainStage->UpdateIcons(name);
    if (_loaderHelper) _loaderHelper->RemoveMask();
    // The snapshot was handed to the writer, so it is destroyed after the wait and not sooner.
    if (manager) manager->DestroyTexture();
    if (previousStage) previousStage->SetActive(true);
    if (currentStage) currentStage->SetActive(false);
    GameEventManager::TriggerShowButtonBack(0);
}

// Puts a tile in line for its icon; null is ignored. Update begins the work, and only on a
// scrolling stage.
void SaveLoadManager::AsyncLoad(Item* item)
{
    if (item) items.emplace_back(item);
}

// Unlike ForgetIcon this leaves garbageCollectorT alone, so an underlay of the same name keeps its
// share there.
void SaveLoadManager::DestroyIcon(const std::string& itemName)
{
    auto named = [&itemName](const auto& p) { return p && p->Name() == itemName; };
    std::erase_if(spritesIcon, named);
    std::erase_if(texturesIcon, named);
}

// loadProcess keeps a single queue routine running. It is raised here before the start and lowered
// when the queue is empty; tiles added meanwhile are taken up by the same loop.
void SaveLoadManager::Update()
{
    if (!scrollingList || items.empty() || loadProcess) return;
    loadProcess = true;
    StartRoutine(IconQueueRoutine());
}

engine::Routine SaveLoadManager::IconQueueRoutine()
{
    while (!items.empty()) {
        // A copy, not a reference into the list: AsyncLoad may add items during the waits below,
        // and a growing vector moves its elements.
        engine::Ref<Item> item = items.front();
        if (item && engine::Files::IsPlainFileName(item->GetSceneObject()->Name())) {
            const std::string name = item->GetSceneObject()->Name();
            const fs::path picture = PicturePath(name);
            auto* image = item->Image();
            if (Exists(picture)) {
                if (image) engine::DOFade(image, 0.0f, 0.1f);
                // Read and scaled on a worker; the tile may leave meanwhile.
                const PictureRead read = TexturesUtilities::LoadInBackground(picture, PictureFit::Resized, kSquareSide,
                                                                             kSquareSide, true, {});
                engine::WaitUntil readDone{[read] { return read.Done(); }};
                co_await readDone;
                // Asked for again because the pointer taken before the wait is no good once the
                // tile has been destroyed.
                image = item ? item->Image() : nullptr;
                auto icon = read.Picture();
                if (icon) {
                    icon->SetName(name);
                    // Kept even if the tile is gone by now; DestroyIcon or OnDisable lets it go.
                    texturesIcon.push_back(icon);
                    auto sprite = engine::Sprite::Create(icon, engine::Rect(0, 0, float(kSquareSide), float(kSquareSide)), {0.5f, 0.5f});
                    if (sprite) {
                        sprite->SetName(name);
                        spritesIcon.push_back(sprite);
                        if (image) {
                            engine::DOFade(image, 1.0f, 0.5f);
                            image->SetSprite(sprite);
                        }
                    }
                } else {
                    // A picture that does not read leaves the tile's own image.
                    if (image) engine::DOFade(image, 1.0f, 0.5f);
                }
            }
        }
        // Each item costs at least one frame, even one without a picture, which spreads a long
        // queue over time.
        co_await engine::WaitForEndOfFrame{};
        // Tested again because the queue may have been emptied while the routine waited.
        if (!items.empty()) items.erase(items.begin());
    }
    loadProcess = false;
}

} // namespace GameContents::PaintBook
