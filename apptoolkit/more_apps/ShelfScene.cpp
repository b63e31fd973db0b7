/*
 * Runs the shelf screen, from laying it out to leaving it. At the start it takes a copy of the
 * shared app list, picks a design by the name of the parent canvas and fills it: the first app
 * becomes the big banner, later ones become small tiles unless installed. A tap goes through the
 * parental gate until it has been passed once, then opens the app or its store page and shifts the
 * shared scores. Closing, by button or back key, reports the first app to the same scores and
 * returns to the previous scene. Listeners on the tiles, the back key and the store bridge are
 * taken off again as the screen goes.
 */
#include "apptoolkit/more_apps/ShelfScene.h"

#include "apptoolkit/more_apps/ShelfPicture.h"
#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/native_store/AppStoreHandler.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/screen/kern/DeviceInfo.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "apptoolkit/uikit/widgets/LoadingLayer.h"

#include "engine/assets/Instantiate.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace PelloMi::MoreApps {

namespace {

using BackKey = Pellomi::kern_utils::BackButton::EscapeButtonClickHandler;

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

// The order matters: Layout chooses the blueprint and banner that FillShelf then uses. The list is
// copied, so a later reordering of ShelfData::apps does not change which app counts as the first
// one on closing.
void ShelfScene::Start()
{
    counter = 0;
    shelfItems = ShelfData::apps;
    if (!audioSource) {
        // An audio source already set is kept, then one on the same object is used, and only then
        // is a new one added.
        auto* source = GetSceneObject()->GetComponent<engine::AudioSource>();
        audioSource = source ? source : GetSceneObject()->AddComponent<engine::AudioSource>();
    }
    clickSound = engine::AudioResources::Load("navigation/common/sounds/click");
    if (closeBtn) closeBtn->OnClick().AddListener(this, &ShelfScene::OnCloseButtonPresses);
    Layout();
    FillShelf();
    SubscribeBackKey();
}

// The two designs choose opposite blueprints: on IphoneCanvasName a tablet gets the big one, on
// PortraitCanvasName a tablet or a landscape device gets the small one, in two columns. Under
// another canvas name, or without a parent, the fields stay as they were set.
void ShelfScene::Layout()
{
    auto* parent = GetTransform()->Parent();
    const std::string canvas = parent ? parent->GetSceneObject()->Name() : std::string();
    const bool tablet = KernUtils::DeviceInfo::IsIpad();
    if (canvas == IphoneCanvasName) {
        shelfItem = tablet ? bigAppBlueprint : smallAppBlueprint;
        bigBanner = bigBannerIphone;
        if (bigBanner) bigBanner->SetActive(true);
        return;
    }
    if (canvas != PortraitCanvasName) return;
    auto* grid = allGames ? allGames->GetComponent<engine::GridLayoutGroup>() : nullptr;
    const bool wide = tablet || KernUtils::DeviceInfo::IsDeviceLandscape();
    shelfItem = wide ? smallAppBlueprint : bigAppBlueprint;
    bigBanner = wide ? bigBannerIpad : bigBannerIphone;
    // The scene may hold both banners, so the one not chosen is hidden.
    if (auto* other = (wide ? bigBannerIphone : bigBannerIpad).Get()) other->SetActive(false);
    if (bigBanner) bigBanner->SetActive(true);
    if (grid) {
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(wide ? 2 : 1);
        // Two columns of 507 with 24 between them span 1038 units; the single column spans 920.
        grid->SetCellSize(wide ? engine::Vector2{507, 210} : engine::Vector2{920, 338});
        grid->SetSpacing(wide ? engine::Vector2{24, 13} : engine::Vector2{24, 40});
        grid->SetPadding({wide ? 25 : 80, 0, 0, 0});
    }
    if (!wide && closeBtn)
        if (auto* rect = closeBtn->GetSceneObject()->GetComponent<engine::RectTransform>()) {
            // Grown about its top-left corner, so it keeps its margin from the screen's edges
            // instead of reaching past them.
            const auto before = rect->SizeDelta();
            const auto grown = before * 2.0f;
            const auto position = rect->AnchoredPosition();
            rect->SetSizeDelta(grown);
            // The shift makes up for growth around the pivot. A 100 x 100 button with its pivot at
            // the centre grows by 100 each way, so it moves 50 right and 50 down, and its top-left
            // corner stays put.
            rect->SetAnchoredPosition({position.x + (grown.x - before.x) * rect->Pivot().x,
                                       position.y - (grown.y - before.y) * (1 - rect->Pivot().y)});
            // Called last, as it reads the button's new size and position.
            KeepBannerClearOf(*rect);
        }
}

// Changes only the top padding of the column that holds allGames. Without that column or a scroll
// area above it, the layout stays as it is.
void ShelfScene::KeepBannerClearOf(const engine::RectTransform& close)
{
    // Both hang from the canvas's top: the column of banners starts a margin below the button.
    auto* content = allGames ? allGames->GetTransform()->Parent() : nullptr;
    auto* column = content ? content->GetSceneObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    auto* scroll = content ? content->GetSceneObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (!column || !scroll) return;
    auto* area = static_cast<engine::RectTransform*>(scroll->GetTransform());
    constexpr float Margin = 30;
    // Positions below the top are negative, hence the sign changes. A button at y -120, 200 high
    // with a centred pivot, ends 220 below the top.
    const float buttonBottom = -close.AnchoredPosition().y + close.SizeDelta().y * close.Pivot().y;
    const float areaTop = -area->AnchoredPosition().y;
    auto padding = column->Padding();
    // With that button and a scroll area starting at 100, the padding is 220 + 30 - 100 = 150.
    // Rounding up keeps the full margin, and an area that starts low enough gets 0 rather than a
    // negative padding.
    padding.top = std::max(0, int(std::ceil(buttonBottom + Margin - areaTop)));
    column->SetPadding(padding);
}

// The first app is shown even when installed. It is also loaded first, so the banner draws on the
// picture budget before the icons do.
void ShelfScene::FillShelf()
{
    // Without this a second filling would still be charged for the earlier pictures.
    _pictures.Reset();
    engine::Log::Info("shelfItems.count: " + std::to_string(shelfItems.size()));
    for (size_t i = 0; i < shelfItems.size(); ++i) {
        const auto& entry = shelfItems[i];
        if (i == 0) MakeTile(entry, ShelfItem::ItemType::BigBanner);
        else if (!ShelfData::IsInstalled(entry->bundleId)) MakeTile(entry, ShelfItem::ItemType::SmallBanner);
    }
}

// Fills the banner already in the scene, or a fresh copy of the blueprint for a small tile. An app
// whose picture is refused gets no tile, yet counter has counted it.
void ShelfScene::MakeTile(const ShelfData::Item& entry, ShelfItem::ItemType type)
{
    ++counter;
    const bool big = type == ShelfItem::ItemType::BigBanner;
    // Loaded before anything is copied, so a refused picture leaves no empty tile in the grid.
    auto picture = LoadShelfPicture(big ? entry->banner : entry->icon, _pictures);
    if (!picture) return;
    ShelfItem* tile = nullptr;
    if (big) {
        tile = bigBanner ? bigBanner->GetComponent<ShelfItem>() : nullptr;
    } else if (shelfItem && allGames) {
        auto* copy = engine::Instantiate(shelfItem->GetSceneObject(), allGames->GetTransform(), false);
        // The copy is switched on explicitly, so it shows even if the blueprint is kept inactive.
        copy->SetActive(true);
        tile = copy->GetComponent<ShelfItem>();
    }
    if (!tile) return;
    tile->SetItemInfo(picture, entry);
    tile->itemType = type;
    tile->OnItemClick.Add(this, &ShelfScene::OnItemClick);
    // Remembered so that OnDestroy can take the listener off again.
    _clickableItems.emplace_back(tile);
}

// Only a passed gate clears _isFirstClick, so after a failed one the next tap asks again; once
// passed, later taps on this screen open directly.
void ShelfScene::OnItemClick(bool canOpenApp, bool, const std::string& bundleId, const std::string& url)
{
    engine::Log::Info("== ShelfScene == OnItemClick == _isFirstClick: [" + Flag(_isFirstClick) + "]  canOpenApp: [" +
                      Flag(canOpenApp) + "]  bundleId: [" + bundleId + "]  url: [" + url + "]");
    if (!_isFirstClick) {
        OpenAppAndroid(canOpenApp, bundleId, url);
        return;
    }
    auto* gate = ParentalGateMathUtils::ParentalGate::GetInstance(false);
    if (!gate) {
        // No gate, no store: a child's tap opens nothing unasked.
        engine::Log::Warning("ShelfScene OnParentalGateFailed: no parental gate");
        return;
    }
    // The gate answers later, when this screen may be gone; the Ref then tests false, where a bare
    // this would dangle.
    engine::Ref<ShelfScene> self(this);
    gate->Show(
        [self, canOpenApp, bundleId, url] {
            if (!self) return;
            self->OpenAppAndroid(canOpenApp, bundleId, url);
            self->_isFirstClick = false;
        },
        [] { engine::Log::Info("ShelfScene OnParentalGateFailed"); }, true);
}

void ShelfScene::OnItemClickHandler(bool canOpenApp, bool, const std::string& bundleId, const std::string& url)
{
    OpenAppAndroid(canOpenApp, bundleId, url);
}

// The score moves before the other app or the store is called up. An app that cannot be opened and
// has no url does nothing and leaves the scores alone.
void ShelfScene::OpenAppAndroid(bool canOpenApp, const std::string& bundleId, const std::string& url)
{
    if (canOpenApp) {
        ShelfData::OnNotInstalledAppHasOpened(bundleId);
        MyNativeBindings::LaunchApplication(bundleId);
    } else if (!url.empty()) {
        // The address only tells that the app has a store page; the page is the package's.
        ShelfData::OnNotInstalledAppHasOpened(bundleId);
        MyNativeBindings::OpenURL(StoreAddressPrefix + bundleId);
    }
}

// Serves both the close button and the back key. The first app, the one meant for the banner, is
// the one moved back; the empty test guards front(), which is undefined on an empty list.
void ShelfScene::OnCloseButtonPresses()
{
    if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
    if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
    auto* transition = SceneTransition::_instance();
    const std::string previous = transition ? transition->previouSceneName : std::string();
    if (previous.empty()) {
        engine::Log::Warning("ShelfScene: no scene to go back to");
        return;
    }
    if (transition) transition->LoadSceneWithTransition(previous, false, TransitionSeconds);
    else engine::SceneManager::LoadScene(previous);
}

// The texts are by-value parameters, so the coroutine keeps its own copies while the dialog is
// open. The lambda captures nothing on purpose of lifetime: it is a temporary, gone before the
// task resumes. Forget lets the task run on with nobody waiting.
void ShelfScene::ShowNoInternetAlert()
{
    [](std::string title, std::string message) -> engine::Task<> {
        co_await engine::NativeDialogs::ShowMessageAsync(title, message, "OK");
        engine::Log::Info("Ok handler");
    }("No Internet Connection", "Make sure your device is connected to the internet").Forget();
}

// Works once per subscription: it takes itself off the bridge's close event, then hides the layer.
// Without a bridge it just hides the layer.
void ShelfScene::HideLoadingLayer()
{
    if (_appStoreBridge) _appStoreBridge->OnCloseAppStore.Remove(this, &ShelfScene::HideLoadingLayer);
    KernUtils::IAP::LoadingLayer::HideLoadingLayer();
}

// In "video/id42" the first "id" is followed by "e" and passed over, and the second gives 42. The
// match is case-sensitive.
int64_t ShelfScene::GetIdFromUrl(const std::string& url)
{
    // The first "id" followed by digits, as the store's addresses write the product id.
    for (size_t at = url.find("id"); at != std::string::npos; at = url.find("id", at + 1)) {
        size_t end = at + 2;
        while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
        if (end == at + 2) continue;
        try {
            return std::stoll(url.substr(at + 2, end - at - 2));
        } catch (const std::out_of_range&) {
            // At least one digit is certain here, so a number too large for 64 bits is the failure
            // left to catch.
            return FallbackAppStoreId;
        }
    }
    return FallbackAppStoreId;
}

void ShelfScene::SubscribeBackKey() { BackKey::Subscribe(engine::Delegate<>::Bind(this, &ShelfScene::OnCloseButtonPresses)); }

// No delegate is stored, so this one must be bound to the same object and method as in
// SubscribeBackKey.
void ShelfScene::UnsubscribeBackKey()
{
    BackKey::Unsubscribe(engine::Delegate<>::Bind(this, &ShelfScene::OnCloseButtonPresses));
}

void ShelfScene::OnDisable() { UnsubscribeBackKey(); }

// Takes off what may still point at this object.
void ShelfScene::OnDestroy()
{
    UnsubscribeBackKey();
    auto* scene = GetSceneObject()->GetScene();
    engine::Log::Info("ShelfScene destroyed with the scene " + (scene ? scene->Name() : std::string()));
    if (_appStoreBridge) {
        engine::Log::Info("ShelfScene DisposeBridge ");
        // Removed before Dispose, so that closing the bridge cannot call back into an object being
        // destroyed.
        _appStoreBridge->OnCloseAppStore.Remove(this, &ShelfScene::HideLoadingLayer);
        _appStoreBridge->Dispose();
        _appStoreBridge.reset();
    }
    // Tiles may have been destroyed first; their references then give null and are skipped.
    for (auto& item : _clickableItems)
        if (auto* tile = item.Get()) tile->OnItemClick.Remove(this, &ShelfScene::OnItemClick);
    _clickableItems.clear();
}

} // namespace PelloMi::MoreApps
