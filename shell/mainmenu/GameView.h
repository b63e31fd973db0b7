/*
 * Declares the tile that a presenter drives through IGameView: the scene references are its
 * outputs, and the private state follows the game now shown. The stored info is both what a click
 * raises and what the next Show compares against to tell a change of game. The scene references
 * are tested before use, so a tile may leave parts out.
 */
#pragma once
#include "shell/mainmenu/MenuContracts.h"
#include "shell/scenes/TransitionViewAbstract.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Velmora::Navigation::MainMenu {

// A pooled menu tile: shows whatever info it is given, and raises OnClick with it.
class GameView : public engine::Behaviour, public IGameView {
public:
    // Smallest difference from the ring's current length that starts a progress tween; lesser
    // steps are dropped.
    static constexpr float ProgressThreshold = 0.02f;

    engine::Ref<engine::RawImage> _icon;
    engine::Ref<engine::SceneObject> _newIcon;
    engine::Ref<engine::SceneObject> _passedIcon;
    engine::Ref<engine::Image> _categoryIcon;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::ArcShape> _loadingProgress;
    engine::Ref<engine::CanvasGroup> _loadingPanel;
    engine::Ref<Scenes::TransitionViewAbstract> _transitionView;
    // Shown over the tile after its game's content server could not be reached; may be absent.
    engine::Ref<engine::SceneObject> _offlineNotice;

    engine::EventAccessor<std::shared_ptr<GameInfo>> OnClick() override { return engine::EventAccessor(_onClick); }
    const std::shared_ptr<GameInfo>& CurrentGameInfo() const { return _gameInfo; }
    void Show(std::shared_ptr<GameInfo> gameInfo) override;
    void ShowLoadingUI() override;
    void HideLoadingUI() override;
    void Hide() override;
    void ShowOfflineNotice(bool shown) override;
    bool OfflineNoticeShown() const;
    void FadeIn();
    // Clears rather than disposes, so the pooled tile can take new subscriptions at its next Show.
    void Dispose() override { _disposables.Clear(); }

    const char* TypeName() const override { return "GameView"; }
    template <class V>
    void Fields(V& v)
    {
        v("_icon", _icon)("_newIcon", _newIcon)("_passedIcon", _passedIcon)("_categoryIcon", _categoryIcon)(
            "_button", _button)("_loadingProgress", _loadingProgress)("_loadingPanel", _loadingPanel)(
            "_transitionView", _transitionView)("_offlineNotice", _offlineNotice);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> ShowAsync(std::shared_ptr<GameInfo> gameInfo, engine::CancellationToken token);
    void Apply(const std::shared_ptr<GameInfo>& info);
    void SetBadge(const std::shared_ptr<engine::Sprite>& sprite);
    void SetProgress(float value);
    void FadeIcon(float target, float duration);
    void FadeLoadingPanel(float alpha, float duration);
    void OnButtonClicked();

    engine::Event<std::shared_ptr<GameInfo>> _onClick;
    // Null until the first Show and after a Show with null; the next game then counts as a first
    // one and appears without the cover.
    std::shared_ptr<GameInfo> _gameInfo;
    engine::Tween _tweenUpdateProgress;
    // The panel's running fade: a later show or hide replaces it.
    engine::Tween _tweenLoadingPanel;
    engine::reactive::CompositeDisposable _disposables;
    // Cancelled in OnDestroy; its token is passed to ShowAsync, which checks it after waiting for
    // the cover.
    engine::CancellationTokenSource _life;
    // The icon's fade; FadeIcon stops it before starting the next, so that two routines do not
    // both write the alpha.
    engine::RoutineHandle _fade;
};

} // namespace Velmora::Navigation::MainMenu
