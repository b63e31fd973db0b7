/*
 * Builds the first screen of a paint book and takes the player from a chosen picture to the
 * painting stage. Start picks one of five set-ups from the scrolling flag and the profile's book
 * form, and the gallery ones create their tiles through MakeTile, which lists them in goList. A
 * tile's name doubles as the picture's key: it is handed to the manager as the texture name and to
 * the save manager for loading and for icons. Choosing a picture, by pointer or by one of the
 * SelectItem overloads, loads it, switches this object off and switches nextStage on.
 */
#include "GameContents/kits/paint_book/MainStage.h"

#include "GameContents/kits/paint_book/AudioControllerForThisGame.h"
#include "GameContents/kits/paint_book/ColoringPage.h"
#include "GameContents/kits/paint_book/Item.h"
#include "GameContents/kits/paint_book/Manager.h"
#include "GameContents/kits/paint_book/PaintablesController.h"
#include "GameContents/kits/paint_book/SaveLoadManager.h"
#include "GameContents/kits/paint_book/SceneManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::PaintBook {

// The scrolling flag wins over the book form: a scrolling stage builds its list even if the
// profile says OnePicture or OutlineGallery. The one-picture book has no tiles, so it loads its
// drawing at once and leaves nextStage as it is.
void MainStage::Start()
{
    if (!scrollingList && profile->book == BookForm::OnePicture) {
        GameEventManager::TriggerHideButtonBack(0);
        if (saveLoadManager) saveLoadManager->Load();
        return;
    }
    // The painting stage has to be off while the gallery shows, since opening a picture works by
    // switching it on.
    if (nextStage && nextStage->ActiveSelf()) nextStage->SetActive(false);
    GameEventManager::TriggerShowButtonBack(0);
    if (!scrollingList && profile->book == BookForm::OutlineGallery) {
        // Tiles first, icons second: UpdateIconStart finds tiles by name in goList, and on an
        // empty list it would update nothing.
        RoundSetup();
        UpdateIconStart();
        return;
    }
    if (scrollingList || profile->book == BookForm::StrokeGallery) {
        if (!picturesContainer) picturesContainer = engine::SceneObject::FindObjectOfType<PicturesContainerTap>(true);
        if (scrollingList) BuildScrollingList();
        else BuildStrokeGallery();
        return;
    }
    BuildGallery();
}

// Makes one tile per usable outline sprite, named after the sprite without its suffix. Empty
// entries are skipped silently, unusable names with a warning.
void MainStage::BuildStrokeGallery()
{
    auto* blueprint = icon.Get();
    if (!blueprint) {
        engine::Log::Warning("[MainStage] no gallery item template");
        return;
    }
    for (const auto& sprite : spritesStrokes) {
        if (!sprite) continue;
        std::string name = sprite->Name();
        // Erases each "_stroke1" (8 characters) and searches again from the start until none is
        // left, so "cat_stroke1" becomes "cat".
        for (size_t at = name.find("_stroke1"); at != std::string::npos; at = name.find("_stroke1")) name.erase(at, 8);
        // The name becomes a file name: a tile only for one plain name.
        if (!engine::Files::IsPlainFileName(name)) {
            engine::Log::Warning("[MainStage] the outline \"" + sprite->Name() + "\" names no picture; left out");
            continue;
        }
        auto* item = MakeTile(*blueprint, name);
        auto* parts = item->GetComponent<IconBlueprints>();
        if (parts) {
            // This class's pointer handlers do nothing for the stroke gallery, so the tile needs
            // the stage pointer to reach it.
            parts->_mainStage = this;
            if (parts->Stroke()) parts->Stroke()->SetSprite(sprite);
        }
        ShowIcon(*item, name);
    }
}

// Tiles are named by their index, and the same index picks the outline, so "3" shows
// spritesStrokes[3]. Icons are not requested here; they come through UpdateIcons(Item*).
void MainStage::BuildScrollingList()
{
    auto* blueprint = icon.Get();
    if (!blueprint) {
        engine::Log::Warning("[MainStage] no gallery item template");
        return;
    }
    // A tile needs its outline: never more tiles than outlines.
    int count = gamesCount;
    // With gamesCount 15 and 12 outlines, 12 tiles "0" to "11" are made; without the limit the
    // index below would run past the end of the vector.
    if (count > int(spritesStrokes.size())) {
        engine::Log::Warning("[MainStage] " + std::to_string(spritesStrokes.size()) + " outlines for " +
                             std::to_string(gamesCount) + " tiles");
        count = int(spritesStrokes.size());
    }
    for (int i = 0; i < count; ++i) {
        auto* tile = MakeTile(*blueprint, std::to_string(i));
        if (auto* item = tile->GetComponent<Item>()) {
            item->mainStage = this;
            item->Stroke(spritesStrokes[size_t(i)]);
        }
    }
    // Lowers the grid by one screen height from where it was placed: at y = 0 on a 1920 pixel high
    // screen it goes to -1920. The cast yields null for an empty gridMenu or a plain Transform,
    // and then nothing moves.
    if (auto* grid = dynamic_cast<engine::RectTransform*>(gridMenu.Get())) {
        auto at = grid->AnchoredPosition();
        at.y -= float(engine::Screen::Height());
        grid->SetAnchoredPosition(at);
    }
}

// Opens the painting stage within the same call, without the wait that the overload taking a tile
// has.
void MainStage::SelectItem()
{
    if (audioController) audioController->SelectSoundEffect();
    auto* es = engine::EventSystem::Current();
    auto* tile = es ? es->CurrentSelectedSceneObject() : nullptr;
    // Only the gallery's own tiles, whose names are their numbers.
    const bool ours = tile && std::any_of(goList.begin(), goList.end(), [tile](const auto& t) { return t.Get() == tile; });
    if (!ours) {
        engine::Log::Warning("[MainStage] the selection is no tile of the gallery");
        return;
    }
    const std::string name = tile->Name();
    engine::Log::Info(name);
    if (manager) manager->textureName = name;
    int number = -1;
    try {
        // stoi throws when the name has no leading number or the value does not fit an int. The
        // number then stays -1 and only LoadByNumber is skipped; loading by name still goes ahead.
        number = std::stoi(name);
    } catch (...) {
        number = -1;
    }
    if (_loaderHelper && number >= 0) _loaderHelper->LoadByNumber(number);
    if (saveLoadManager) saveLoadManager->Load(name);
    GameEventManager::TriggerHideButtonBack(0);
    GetSceneObject()->SetActive(false);
    if (nextStage) nextStage->SetActive(true);
    if (saveLoadManager) saveLoadManager->processSave = false;
}

// Null is accepted because the overload taking a name passes on whatever GetComponent<Item>()
// returns.
void MainStage::UpdateIcons(Item* item)
{
    if (item && saveLoadManager) saveLoadManager->AsyncLoad(item);
}

void MainStage::DestroyIcon(const std::string& itemName)
{
    if (saveLoadManager) saveLoadManager->DestroyIcon(itemName);
}

// Tiles here may be named after pictures, so the number given to the loader is the tile's position
// in goList instead of a parsed name. A tile that is not listed still loads by name.
void MainStage::SelectItem(engine::SceneObject* tile)
{
    if (!tile) return;
    if (audioController) audioController->SelectSoundEffect();
    const std::string name = tile->Name();
    engine::Log::Info(name);
    if (manager) manager->textureName = name;
    for (size_t i = 0; i < goList.size(); ++i)
        if (goList[i].Get() == tile) {
            if (_loaderHelper) _loaderHelper->LoadByNumber(int(i));
            break;
        }
    if (saveLoadManager) saveLoadManager->Load(name);
    // Below 2000 MB the wait is 3 seconds, from 2000 up it is 1: 1999 gives 3, 2000 gives 1.
    const float delay = StageDelay(engine::SystemInfo::SystemMemorySize());
    GetSceneObject()->SetActive(false);
    engine::Resources::UnloadUnusedAssets();
    GameEventManager::TriggerHideButtonBack(0);
    // The stage object is off, so the wait runs as a tween of its own z, as the save's does.
    engine::Ref<MainStage> self = this;
    engine::DOMoveZ(GetTransform(), 0, delay).OnComplete([self] {
        if (!self) return;
        if (self->nextStage) self->nextStage->SetActive(true);
        if (self->saveLoadManager) {
            self->saveLoadManager->processSave = false;
            self->saveLoadManager->StageOpened();
        }
    });
}

// Creates the outline gallery's tiles from its textures. Skipped pictures are not replaced by
// later ones, so fewer than fifteen tiles may result even from a longer list.
void MainStage::RoundSetup()
{
    auto* blueprint = icon.Get();
    if (!blueprint) {
        engine::Log::Warning("[MainStage] no gallery item template");
        return;
    }
    // Fifteen tiles at most, and never more than there are pictures.
    const size_t count = std::min(textures.size(), size_t(kGalleryItems));
    if (count < size_t(kGalleryItems))
        engine::Log::Warning("[MainStage] the gallery has " + std::to_string(count) + " pictures of " +
                             std::to_string(kGalleryItems));
    for (size_t i = 0; i < count; ++i) {
        const auto& texture = textures[i];
        if (!texture || !engine::Files::IsPlainFileName(texture->Name())) {
            engine::Log::Warning("[MainStage] picture " + std::to_string(i) + " has no plain name; left out");
            continue;
        }
        const std::string name = texture->Name();
        auto* item = MakeTile(*blueprint, name);
        // The tile shows the middle of its picture until it has an icon of its own.
        const float side = std::min({512.0f, float(texture->Width()), float(texture->Height())});
        const float x = texture->Width() >= 768 ? 256.0f : (float(texture->Width()) - side) / 2;
        const float y = texture->Height() >= 768 ? 256.0f : (float(texture->Height()) - side) / 2;
        auto sprite = engine::Sprite::Create(texture, engine::Rect(x, y, side, side), {0.5f, 0.5f}, 100);
        // Without a sprite the tile stays in the gallery and can still be chosen; it only lacks
        // this first icon.
        if (!sprite) continue;
        sprite->SetName(name);
        if (auto* image = TileIcon(*item)) image->SetSprite(sprite);
        if (saveLoadManager) saveLoadManager->spritesIcon.push_back(sprite);
    }
}

// The one place where tiles are created, and so where goList grows. Callers check the template for
// null first, and those working with picture names also check that the name is a plain file name.
engine::SceneObject* MainStage::MakeTile(engine::SceneObject& blueprint, const std::string& name)
{
    auto* item = engine::Instantiate(&blueprint, gridMenu.Get());
    // The copy is switched on and its scale set to 1 explicitly, so neither depends on the state
    // of the template.
    item->SetActive(true);
    item->GetTransform()->SetLocalScale({1, 1, 1});
    item->SetName(name);
    goList.push_back(item);
    // Done before the tile is returned, so older files have been dealt with before a caller
    // requests the icon.
    if (saveLoadManager) saveLoadManager->MoveOldCache(name);
    return item;
}

// Goes through all textures, also those past the fifteenth; a name without a tile matches nothing
// in UpdateIcons and has no effect.
void MainStage::UpdateIconStart()
{
    for (auto& texture : textures)
        if (texture) UpdateIcons(texture->Name());
}

// Returns null when the expected child or its Image is absent, so callers must test the result.
engine::Image* MainStage::TileIcon(engine::SceneObject& item) const
{
    if (profile->book != BookForm::OutlineGallery) {
        auto* child = item.GetTransform()->Find("icon");
        return child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
    }
    // The outline tile's icon lies under its first child.
    auto* t = item.GetTransform();
    if (t->ChildCount() == 0) return nullptr;
    auto* child = t->GetChild(0)->Find("icon");
    return child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}

void MainStage::BuildGallery()
{
    auto* blueprint = icon.Get();
    if (!blueprint) {
        engine::Log::Warning("[MainStage] no gallery item template");
        return;
    }
    for (int i = 0; i < kGalleryItems; ++i) {
        const std::string name = std::to_string(i);
        ShowIcon(*MakeTile(*blueprint, name), name);
    }
}

// The routine is started on the save manager, not on this stage. Both Refs are tested in the
// callback because either object may have been destroyed before the sprite arrives.
void MainStage::ShowIcon(engine::SceneObject& item, const std::string& name)
{
    auto* save = saveLoadManager.Get();
    if (!save) return;
    // The icon comes a few frames later, read on a worker; the tile may be gone by then.
    engine::Ref<engine::SceneObject> tile(&item);
    engine::Ref<MainStage> self(this);
    save->StartRoutine(save->LoadIconsRoutine(name, [tile, self](std::shared_ptr<engine::Sprite> sprite) {
        if (!tile || !self) return;
        if (auto* image = self->TileIcon(*tile.Get())) image->SetSprite(sprite);
    }));
}

// Refreshes every tile with this name. A scrolling tile goes through its Item and the save
// manager's AsyncLoad; the others read their icon directly through ShowIcon.
void MainStage::UpdateIcons(const std::string& itemName)
{
    if (scrollingList) {
        for (auto& tile : goList)
            if (tile && tile->Name() == itemName) UpdateIcons(tile->GetComponent<Item>());
        return;
    }
    for (auto& item : goList)
        if (item && item->Name() == itemName) ShowIcon(*item, itemName);
}

// The hit must be the tile object itself; a hit on one of its children gives null. A null hit
// matches no live entry, so Name() is never called on it.
engine::SceneObject* MainStage::ChosenItem(engine::PointerEventData& eventData) const
{
    auto* hit = eventData.pointerCurrentRaycast.sceneObject.Get();
    // The hit's name becomes a file name: only the gallery's own items are taken.
    for (auto& item : goList)
        if (item && item.Get() == hit && engine::Files::IsPlainFileName(hit->Name())) return hit;
    return nullptr;
}

// In the plain gallery the press chooses and loads, leaving the release to open the stage. In the
// one-picture book it acts only if the profile asks for it, and a press with no hit object sets an
// empty texture name.
void MainStage::OnPointerDown(engine::PointerEventData& eventData)
{
    if (scrollingList) return;
    if (profile->book == BookForm::OnePicture) {
        if (!profile->startPanelPressLoads) return;
        // The framed book's panel loads its drawing again, named after what was pressed.
        auto* hit = eventData.pointerCurrentRaycast.sceneObject.Get();
        const std::string name = hit ? hit->Name() : std::string();
        engine::Log::Info(name);
        if (manager) manager->textureName = name;
        if (saveLoadManager) saveLoadManager->Load();
        return;
    }
    // The outline gallery opens a picture on the release only.
    if (profile->book != BookForm::Gallery) return;
    auto* item = ChosenItem(eventData);
    // Assigned before the null check, so a press beside the tiles also clears an earlier choice
    // and its release opens nothing.
    _chosen = item != nullptr;
    if (!item) return;
    engine::Log::Info(item->Name());
    if (manager) manager->textureName = item->Name();
    if (saveLoadManager) saveLoadManager->Load(item->Name());
}

// The outline gallery looks for a tile under the release point. The plain gallery relies on the
// press, so its release opens the picture even if the pointer has left the tile. The one-picture
// book passes both branches and opens on any release.
void MainStage::OnPointerUp(engine::PointerEventData& eventData)
{
    // The colouring book's gallery stages' tiles open their pictures themselves.
    if (scrollingList || profile->book == BookForm::StrokeGallery) return;
    if (profile->book == BookForm::OutlineGallery) {
        auto* item = ChosenItem(eventData);
        if (!item) return;
        engine::Log::Info(item->Name());
        if (manager) manager->textureName = item->Name();
        if (saveLoadManager) saveLoadManager->Load(item->Name());
    } else if (profile->book == BookForm::Gallery) {
        if (!_chosen) return;
        // Consumed here, so another release without a new press on a tile does not open the stage
        // again.
        _chosen = false;
    }
    if (audioController) audioController->SelectSoundEffect();
    if (profile->book != BookForm::OnePicture && saveLoadManager && saveLoadManager->paintable)
        saveLoadManager->paintable->GetSceneObject()->SetActive(false);
    LoadNextStage();
}

// Opens the painting stage at once. The galleries also switch the event system off, and nothing in
// this class switches it on again; the one-picture book leaves it running.
void MainStage::LoadNextStage()
{
    GameEventManager::TriggerHideButtonBack(0);
    GetSceneObject()->SetActive(false);
    if (nextStage) nextStage->SetActive(true);
    if (profile->book != BookForm::OnePicture && saveLoadManager && saveLoadManager->eventSystem)
        saveLoadManager->eventSystem->SetEnabled(false);
    if (saveLoadManager) {
        saveLoadManager->processSave = false;
        saveLoadManager->StageOpened();
    }
}

} // namespace GameContents::PaintBook
