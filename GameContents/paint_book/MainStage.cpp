/*
 * Runs the opening stage in two forms. The one-picture form loads its picture at the start, and a
 * release opens the next stage. The gallery form builds a grid of items; a press on one picks and
 * loads its picture, and the release that follows opens the next stage. An item's name ties the
 * steps together, as it is the key for the preload, the icon, the load and the manager's texture
 * name.
 */
#include "GameContents/paint_book/MainStage.h"

#include "GameContents/paint_book/AudioControllerForThisGame.h"
#include "GameContents/paint_book/Manager.h"
#include "GameContents/paint_book/PaintablesController.h"
#include "GameContents/paint_book/SaveLoadManager.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PaintBook {

void MainStage::Start()
{
    if (profile->book == BookForm::OnePicture) {
        GameEventManager::TriggerHideButtonBack(0);
        if (saveLoadManager) saveLoadManager->Load();
        return;
    }
    // The next stage may be active in the scene; it is closed so that it does not show with the
    // gallery.
    if (nextStage && nextStage->ActiveSelf()) nextStage->SetActive(false);
    GameEventManager::TriggerShowButtonBack(0);
    BuildGallery();
}

void MainStage::BuildGallery()
{
    auto* blueprint = icon.Get();
    // Without a template goList stays empty, so no press can choose an item.
    if (!blueprint) {
        engine::Log::Warning("[MainStage] no gallery item template");
        return;
    }
    for (int i = 0; i < kGalleryItems; ++i) {
        auto* item = engine::Instantiate(blueprint, gridMenu.Get());
        item->SetActive(true);
        item->GetTransform()->SetLocalScale({1, 1, 1});
        // The index is the name: the first item is "0", and UpdateIcons finds an item again by
        // this string.
        const std::string name = std::to_string(i);
        item->SetName(name);
        goList.push_back(item);
        if (saveLoadManager) saveLoadManager->PreloadCashe(name);
        ShowIcon(*item, name);
    }
}

void MainStage::ShowIcon(engine::SceneObject& item, const std::string& name)
{
    auto sprite = saveLoadManager ? saveLoadManager->LoadIcons(name) : nullptr;
    // With no sprite to show, the item keeps the picture it has.
    if (!sprite) return;
    auto* child = item.GetTransform()->Find("icon");
    if (auto* image = child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

void MainStage::UpdateIcons(const std::string& itemName)
{
    for (auto& item : goList)
        if (item && item->Name() == itemName) ShowIcon(*item, itemName);
}

engine::SceneObject* MainStage::ChosenItem(engine::PointerEventData& eventData) const
{
    // The hit must be the item's own object; a hit on a child such as "icon" matches nothing.
    auto* hit = eventData.pointerCurrentRaycast.sceneObject.Get();
    // The hit's name becomes a file name: only the gallery's own items are taken.
    for (auto& item : goList)
        if (item && item.Get() == hit && engine::Files::IsPlainFileName(hit->Name())) return hit;
    return nullptr;
}

void MainStage::OnPointerDown(engine::PointerEventData& eventData)
{
    if (profile->book == BookForm::OnePicture) return;
    auto* item = ChosenItem(eventData);
    // Remembered for OnPointerUp, which does not look at where the pointer is released.
    _chosen = item != nullptr;
    if (!item) return;
    engine::Log::Info(item->Name());
    if (manager) manager->textureName = item->Name();
    if (saveLoadManager) saveLoadManager->Load(item->Name());
}

void MainStage::OnPointerUp(engine::PointerEventData&)
{
    if (profile->book == BookForm::Gallery) {
        // A release counts only after a press on an item, and clearing the flag lets each press
        // open the stage once.
        if (!_chosen) return;
        _chosen = false;
    }
    if (audioController) audioController->SelectSoundEffect();
    if (profile->book == BookForm::Gallery && saveLoadManager && saveLoadManager->paintable)
        saveLoadManager->paintable->GetSceneObject()->SetActive(false);
    LoadNextStage();
}

void MainStage::LoadNextStage()
{
    GameEventManager::TriggerHideButtonBack(0);
    GetSceneObject()->SetActive(false);
    if (nextStage) nextStage->SetActive(true);
    if (profile->book == BookForm::Gallery && saveLoadManager && saveLoadManager->eventSystem)
        saveLoadManager->eventSystem->SetEnabled(false);
    if (saveLoadManager) {
        // Cleared before StageOpened, so that call already finds processSave false.
        saveLoadManager->processSave = false;
        saveLoadManager->StageOpened();
    }
}

} // namespace GameContents::PaintBook
