#pragma once
#include "shell/catalogue/GameData.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"

class AppSettings;

namespace Velmora {

class CategoryesGame;
class GamesBarDatabase;
class IGameLoader;
class IGamesIconsDataBase;
class IGamesService;
class ILocalGameCacheService;
class IThemesService;
class ITexture2DHandle;
class IUserProfilesService;
class SaveUserData;
namespace Analytics {
class IEventsCustom;
}

// The game tile of the older menus, the category scene and the learning-path room: icon,
// category badge, passed and new marks, a character, and a loading panel whose ring follows
// the download of its game. Owners fill it with ScrollCellContent and empty it with
// ScrollCellReturn; its services come from injection, which may come after it is enabled.
class UIGameItem : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float FadedTint = 2.0f / 3.0f;
    // What a tile and its page say when the game's content server cannot be reached.
    static constexpr const char* NoConnectionText = "No internet connection";

    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Image> iconState;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::ArcShape> loadingProgress;
    engine::Ref<engine::CanvasGroup> loadingPanel;
    engine::Ref<engine::SceneObject> passedIcon;
    engine::Ref<engine::SceneObject> newIcon;
    engine::Ref<engine::SceneObject> debugContainer;
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::RectangleShape> rectangle;
    std::shared_ptr<engine::Sprite> missingIcon;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::Ref<engine::Image> category;
    // Shown over the tile when its game's download found no content server, until the next
    // tap or fill; may be absent.
    engine::Ref<engine::SceneObject> offlineNotice;

    void Inject(engine::di::Container& container) override;

    void ScrollCellContent(GameData gameData);
    void ScrollCellReturn();
    void OnClick();
    bool IsNew(const std::string& gameId) const;
    void SetFade(bool fade);
    void HideLoadingUI();
    void LoadIcon();
    void DisposeIcon();
    void SubscribeToLoader();
    void UnsubscribeFromLoader();

    void OnStartDownload(std::string gameId);
    void ProgressLoading(std::string gameId, float value);
    void OnComplete(std::string gameId);
    void OnDownloadFailed(std::string gameId);
    void OnDownloadCanceled(std::string gameId);

    // The game shown; none on an empty tile.
    const std::optional<GameData>& Data() const { return _gameData; }
    bool HoldsIcon() const { return _loadedIconHandle != nullptr; }
    bool IsLoadingStarted() const { return _isLoadingStarted; }
    bool OfflineNoticeShown() const;

    const char* TypeName() const override { return "UIGameItem"; }
    template <class V>
    void Fields(V& v)
    {
        v("image", image)("iconState", iconState)("button", button)("loadingProgress", loadingProgress)(
            "loadingPanel", loadingPanel)("passedIcon", passedIcon)("newIcon", newIcon)("debugContainer", debugContainer)(
            "debugText", debugText)("rectangle", rectangle)("missingIcon", missingIcon)("rigVisual", rigVisual)(
            "category", category)("offlineNotice", offlineNotice);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> EnableAsync();
    engine::Task<> FillAsync(GameData gameData);
    engine::Task<> ClickAsync(std::string gameId);
    engine::Task<> LoadIconAsync(GameData gameData, int generation);
    engine::Task<> WaitForInjection();
    bool IsOwnEvent(const std::string& gameId) const;
    // Marks and flags of the record from the user data and the theme.
    void ReadMarks(GameData& data) const;
    void FadePanel(float alpha);
    void ClearNewLabels();
    void ShowOfflineNotice(bool shown);

    std::optional<GameData> _gameData;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<IGamesService> _gamesService;
    std::shared_ptr<IUserProfilesService> _userProfileService;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IGamesIconsDataBase> _iconsDataBase;
    std::shared_ptr<CategoryesGame> _categoryesGame;
    std::shared_ptr<Analytics::IEventsCustom> _analytcsCustom;
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<ILocalGameCacheService> _localGameCache;
    bool _isLoadingStarted = false;
    engine::Tween _tweenUpdateProgress;
    std::shared_ptr<ITexture2DHandle> _loadedIconHandle;
    // Counts fills, emptyings and disables, so an icon that arrives for an older state of the
    // tile is released instead of shown.
    int _contentGeneration = 0;
    // Listening for completion reports until the first one about this tile's game.
    bool _listensForComplete = false;
};

} // namespace Velmora
