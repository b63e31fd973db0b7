#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Texture2D.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "apptoolkit/for_parents/pages/MenuItemAdjuster.h"
#include "apptoolkit/for_parents/ForParentsData.h"
#include "apptoolkit/for_parents/ForParentsSettings.h"
#include "apptoolkit/for_parents/IParentalContent.h"
#include "apptoolkit/for_parents/PageData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {
class Preloader;
class WebContentRequester;
} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

namespace Pages { class MenuItemAdjuster; }

// The parents' pages: builds a menu item and a page per page description, shows one page at a
// time, takes the pages' documents and pictures, fills the content assets and keeps the cache
// (the stored hash always names a data file and pictures that are all on the device).
class ForParentsController : public engine::Behaviour {
public:
    std::shared_ptr<ForParentsSettings> _settings;
    bool _useDefaultSettings = false;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::LayoutElement> _menu;
    engine::Ref<engine::Transform> _menuItemsContainer;
    engine::Ref<engine::Transform> _pagesContainer;
    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<VxToolkitUtilities::AppUtils::Kern::Preloader> _preloader;
    engine::Ref<Pages::MenuItemAdjuster> _menuItemBlueprint;
    engine::Ref<VxToolkitUtilities::AppUtils::Kern::WebContentRequester> _webContentRequester;
    std::vector<std::shared_ptr<PageData>> _pagesData;
    std::vector<std::shared_ptr<IParentalContent>> _pagesContent;
    engine::Ref<Pages::MenuItemAdjuster> _activeItem;

    // Every document answer, metadata and data alike.
    void CheckContentUpdate(const std::string& json);
    // The cached data document and pictures.
    void LoadExistContent();
    void OnTextureDownloaded(const std::string& path, const std::shared_ptr<engine::Texture2D>& texture);

    void OnBackButtonClick();
    void OnSystemBackButtonClick();
    // Menu and pages side by side in landscape, stacked in portrait.
    void UpdateLayout();

    const std::optional<Pages::ForParentsData>& Data() const { return _forParentsData; }
    int PendingDownloads() const { return _webImagesCount; }
    const std::shared_ptr<ForParentsSettings>& Settings() const { return _settings; }
    std::vector<Pages::MenuItemAdjuster*> MenuItems() const;

    const char* TypeName() const override { return "ForParentsController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_settings", _settings)("_useDefaultSettings", _useDefaultSettings)("_canvas", _canvas)("_menu", _menu)(
            "_menuItemsContainer", _menuItemsContainer)("_pagesContainer", _pagesContainer)("_viewport", _viewport)(
            "_preloader", _preloader)("_menuItemBlueprint", _menuItemBlueprint)(
            "_webContentRequester", _webContentRequester)("_pagesData", _pagesData)("_pagesContent", _pagesContent)(
            "_activeItem", _activeItem);
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BuildPages();
    void LayOut();
    void ShowPage(Pages::MenuItemAdjuster* item);

    void SaveUpdatedContent();
    void SetTextContent();
    void SortImages();
    void StoreContent();
    void HidePreloader();
    engine::Routine LoadLocalImages();
    engine::Routine LoadWebImages();

    std::string _currentMetaMd5Hash;
    std::string _jsonData;
    std::optional<Pages::ForParentsData> _forParentsData;
    Pages::ImageList _localImages;
    Pages::ImageList _webImages;
    int _webImagesCount = 0;
    // Download address -> the records still waiting for it, in listed order.
    std::multimap<std::string, std::shared_ptr<Pages::ImageData>> _awaitedDownloads;
    int _layoutScreen = -1; // the screen version the layout was made for
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
