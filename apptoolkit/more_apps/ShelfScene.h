#pragma once
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/more_apps/ShelfItem.h"
#include "apptoolkit/more_apps/ShelfPicture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class RectTransform;
class SceneObject;
} // namespace engine

namespace PelloMi::NativeStore {
class AppStoreHandler;
}

namespace PelloMi::MoreApps {

// The shelf scene: the first app of the shelf as the big banner, the other apps that are not
// installed as small tiles. The first tile tap of a visit asks for the parental gate; after
// that a tap launches an installed app or opens the app's page in the store.
class ShelfScene : public engine::Behaviour {
public:
    enum class IconType { Banner = 0, Icon = 1 };

    static constexpr const char* IphoneCanvasName = "Canvas_landscape_iphone";
    static constexpr const char* PortraitCanvasName = "Canvas_landscape_portrail";
    static constexpr const char* StoreAddressPrefix = "market://details?id=";
    static constexpr float TransitionSeconds = 1.0f;
    // The App Store product id when a store address names none: a setting of the iOS build.
    static inline int64_t FallbackAppStoreId = 0;

    engine::Ref<ShelfItem> smallAppBlueprint;
    engine::Ref<ShelfItem> bigAppBlueprint;
    engine::Ref<engine::SceneObject> bigBannerIpad;
    engine::Ref<engine::SceneObject> bigBannerIphone;
    engine::Ref<engine::SceneObject> bigBanner;
    engine::Ref<ShelfItem> shelfItem;
    engine::Ref<engine::SceneObject> allGames;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr clickSound;
    int counter = 0;
    std::vector<ShelfData::Item> shelfItems;

    void OnCloseButtonPresses();
    void OnItemClick(bool canOpenApp, bool dontUseNativeWindow, const std::string& bundleId, const std::string& url);
    void OnItemClickHandler(bool canOpenApp, bool dontUseNativeWindow, const std::string& bundleId, const std::string& url);
    void ShowNoInternetAlert();
    void HideLoadingLayer();
    static int64_t GetIdFromUrl(const std::string& url);

    bool IsFirstClick() const { return _isFirstClick; }
    const std::vector<engine::Ref<ShelfItem>>& ClickableItems() const { return _clickableItems; }

    const char* TypeName() const override { return "ShelfScene"; }
    template <class V>
    void Fields(V& v)
    {
        v("smallAppBlueprint", smallAppBlueprint)("bigAppBlueprint", bigAppBlueprint)("bigBannerIpad", bigBannerIpad)(
            "bigBannerIphone", bigBannerIphone)("bigBanner", bigBanner)("shelfItem", shelfItem)("allGames", allGames)(
            "closeBtn", closeBtn)("audioSource", audioSource)("clickSound", clickSound);
    }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // What the screen's pictures may take; filled anew with the screen.
    ShelfPictureBudget _pictures;
    void Layout();
    // On a phone held upright: the first banner starts below the (enlarged) close button.
    void KeepBannerClearOf(const engine::RectTransform& close);
    void FillShelf();
    void MakeTile(const ShelfData::Item& entry, ShelfItem::ItemType type);
    void OpenAppAndroid(bool canOpenApp, const std::string& bundleId, const std::string& url);
    void SubscribeBackKey();
    void UnsubscribeBackKey();

    bool _isFirstClick = true;
    // The store overlay's handler; only an iOS build makes one.
    std::shared_ptr<NativeStore::AppStoreHandler> _appStoreBridge;
    std::vector<engine::Ref<ShelfItem>> _clickableItems;
};

} // namespace PelloMi::MoreApps
