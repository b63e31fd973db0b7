/*
 * Fills a page with the shelf's apps, working from the order that ShelfData's rotation returns.
 * FillView walks that list once: the first app's banner is read by a routine that waits on a file
 * request and goes into a banner object already on the page, while the others are loaded on the
 * spot and become copies of a template under allGames. One picture budget is shared by both paths
 * and reset before each fill. With an empty list, Start can only ask the data object for a fetch.
 */
#include "apptoolkit/more_apps/ShelfForParents.h"

#include "apptoolkit/more_apps/ShelfPicture.h"
#include "apptoolkit/storage/AppStorage.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace PelloMi::MoreApps {

void ShelfForParents::Start()
{
    if (loadingLayer) loadingLayer->SetActive(false);
    shelfItems = ShelfData::ShelfRotationLogic();
    if (!shelfItems.empty()) {
        FillView();
        return;
    }
    // Only a scene that holds an object of exactly this name gets a fetch from here.
    if (auto* obj = engine::SceneObject::Find(DataObjectName))
        if (auto* data = obj->GetComponent<ShelfData>()) data->DownloadMetaJson(data->GetShelfUrl(""));
}

void ShelfForParents::FillView()
{
    _pictures.Reset();
    for (size_t i = 0; i < shelfItems.size(); ++i) {
        ShelfData::Item entry = shelfItems[i];
        // The entry held by ShelfData under the same bundle id is preferred; the list's own entry
        // stays in use when the lookup finds none.
        if (auto known = ShelfData::GetBundleIdInfo(entry->bundleId)) entry = known;
        if (i == 0) StartRoutine(MakeTileFromFile(entry, IconType::Banner));
        else MakeSmallTile(entry);
    }
}

void ShelfForParents::MakeSmallTile(const ShelfData::Item& entry)
{
    // Counted before the picture is loaded, so an app whose picture is missing still uses up its
    // number.
    ++counter;
    auto picture = LoadShelfPicture(entry->icon, _pictures);
    if (!picture) {
        engine::Log::Info("TEXTURE NOT FOUND");
        return;
    }
    engine::Log::Info("TEXTURE LOADED");
    if (!smallBannerBlueprint || !allGames) return;
    auto* copy = engine::Instantiate(smallBannerBlueprint->GetSceneObject(), allGames->GetTransform(), false);
    // The template is kept switched off and a copy starts out the same way, so each copy has to be
    // switched on.
    copy->SetActive(true);
    auto* tile = copy->GetComponent<ShelfItem>();
    tile->SetItemInfo(picture, entry);
    tile->itemType = ShelfItem::ItemType::SmallBanner;
}

engine::Routine ShelfForParents::MakeTileFromFile(ShelfData::Item entry, IconType type)
{
    // Taken before the wait below, because small tiles made in the meantime raise the counter.
    const int siblingIndex = counter;
    ++counter;
    // A reference into the entry; it stays valid across the wait because the routine holds its own
    // shared pointer to that entry.
    const std::string& name = type == IconType::Banner ? entry->banner : entry->icon;
    if (!AdmitShelfPicture(name, _pictures)) co_return;
    const auto file = engine::Application::PersistentDataPath() / "shelf" / name;
    auto request = engine::WebRequest::GetTexture("file://" + file.string());
    request->SendWebRequest();
    while (!request->IsDone()) co_await engine::NextFrame{};
    std::shared_ptr<engine::Texture2D> texture;
    if (request->IsNetworkError() || request->IsHttpError()) engine::Log::Warning(request->Error());
    else texture = engine::DownloadHandlerTexture::GetContent(*request);
    // Released only after the texture has been taken out, and ahead of the early return, so a
    // failed load frees its request too.
    request->Dispose();
    if (!texture) co_return;
    auto picture = engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height())),
                                          {0.5f, 0.5f}, 100.0f);
    if (type == IconType::Banner) {
        if (auto* tile = bigBannerBlueprint ? bigBannerBlueprint->GetComponent<ShelfItem>() : nullptr) {
            tile->SetItemInfo(picture, entry);
            // The page's banner waits hidden until it has an app to show.
            bigBannerBlueprint->SetActive(true);
        }
        co_return;
    }
    if (!smallBannerBlueprint || !allGames) co_return;
    auto* copy = engine::Instantiate(smallBannerBlueprint->GetSceneObject(), allGames->GetTransform(), false);
    copy->SetActive(true);
    copy->GetTransform()->SetSiblingIndex(siblingIndex);
    copy->GetComponent<ShelfItem>()->SetItemInfo(picture, entry);
}

void ShelfForParents::OnCloseButtonPresses()
{
    // The first app is the one shown as the banner; the check keeps front() from being called on
    // an empty list.
    if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
    engine::SceneManager::LoadScene(MainMenuSceneName);
}

} // namespace PelloMi::MoreApps
