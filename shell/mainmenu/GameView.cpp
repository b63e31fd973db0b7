/*
 * Runs one menu tile: binds the observable values of a game's info to the icon, badge, marks and
 * progress ring, and animates the changes. Show starts ShowAsync, which covers the old picture
 * when the game changes, swaps the subscriptions through Apply, then fades the icon in and lifts
 * the cover. The ring, the loading panel and the icon fade have one handle each, so a new
 * animation stops the one before it. OnDestroy cancels the token ShowAsync runs under and ends the
 * subscriptions and tweens.
 */
#include "shell/mainmenu/GameView.h"

#include "shell/gameitem/CornerBadge.h"
#include "shell/gameitem/ProgressRing.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Navigation::MainMenu {

namespace {

// Moves only the alpha, from whatever it is at the start, so a fade that replaces another goes on
// without a jump. From 0 to 1 over 0.1 s, the alpha is 0.25 after 0.025 s.
engine::Routine GameViewFade(engine::Ref<engine::RawImage> icon, float target, float duration)
{
    if (!icon) co_return;
    const float start = icon->Color().a;
    float elapsed = 0;
    while (true) {
        // The icon can be destroyed between frames, so the reference is resolved again after each
        // yield.
        auto* raw = icon.Get();
        if (!raw) co_return;
        engine::Color c = raw->Color();
        // The end is written as the exact target; a zero duration gets here on the first pass,
        // before any yield.
        if (elapsed >= duration) {
            c.a = target;
            raw->SetColor(c);
            co_return;
        }
        c.a = start + std::clamp(duration > 0 ? elapsed / duration : 1.0f, 0.0f, 1.0f) * (target - start);
        raw->SetColor(c);
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
}

} // namespace

void GameView::Awake()
{
    if (auto* b = _button.Get()) b->OnClick().AddListener(this, &GameView::OnButtonClicked);
}

void GameView::OnDestroy()
{
    _life.Cancel();
    _disposables.Dispose();
    _tweenUpdateProgress.Kill();
    _tweenLoadingPanel.Kill();
}

void GameView::OnButtonClicked() { _onClick.Raise(_gameInfo); }

void GameView::Show(std::shared_ptr<GameInfo> gameInfo)
{
    ShowAsync(std::move(gameInfo), _life.Token()).Forget();
}

engine::Task<> GameView::ShowAsync(std::shared_ptr<GameInfo> gameInfo, engine::CancellationToken token)
{
    // A checked reference for use after the awaits, where a bare this could dangle.
    engine::Ref<GameView> self(this);
    const bool firstShow = _gameInfo == nullptr;
    const bool changeOfGame = !gameInfo || !gameInfo->Equals(_gameInfo.get());
    if (changeOfGame) ShowOfflineNotice(false); // a pooled tile takes another game
    auto* cover = _transitionView.Get();
    // The cover hides a swap from one shown game to another: a first show has no old picture to
    // hide, and the same game again brings no new one.
    const bool covered = changeOfGame && !firstShow && cover;
    if (covered) {
        co_await cover->Show(token, -1);
        if (token.IsCancellationRequested() || !self) co_return;
    }
    if (auto* raw = _icon.Get()) {
        engine::Color c = raw->Color();
        c.a = 0;
        raw->SetColor(c);
    }
    // The old game's subscriptions must end before the new ones start, or its late values would be
    // drawn on this tile.
    _disposables.Clear();
    _gameInfo = gameInfo;
    if (gameInfo) Apply(gameInfo);
    GetSceneObject()->SetActive(true);
    FadeIcon(1, 0.1f);
    if (covered) {
        if (auto* again = _transitionView.Get()) co_await again->Hide(token, -1);
    }
}

void GameView::Apply(const std::shared_ptr<GameInfo>& info)
{
    engine::Ref<GameView> self(this);
    _disposables.Add(info->Icon->Subscribe([self](const std::shared_ptr<engine::Texture>& texture) {
        if (self && self->_icon) self->_icon->SetTexture(texture);
    }));
    _disposables.Add(info->CategoryIcon->Subscribe([self](const std::shared_ptr<engine::Sprite>& sprite) {
        if (self) self->SetBadge(sprite);
    }));
    _disposables.Add(info->IsNew->Subscribe([self](const bool& isNew) {
        if (self && self->_newIcon) self->_newIcon->SetActive(isNew);
    }));
    _disposables.Add(info->IsPassed->Subscribe([self](const bool& passed) {
        if (self && self->_passedIcon) self->_passedIcon->SetActive(passed);
    }));
    _disposables.Add(info->IsLoadingProgress->Subscribe([self](const float& value) {
        if (self) self->SetProgress(value);
    }));
}

void GameView::SetBadge(const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* badge = _categoryIcon.Get();
    if (!badge) return;
    CornerBadge::Show(*badge, sprite);
    // Without a sprite the badge stays in place but is fully transparent.
    badge->SetColor(engine::Color(1, 1, 1, sprite ? 1.0f : 0.0f));
}

void GameView::SetProgress(float value)
{
    auto* ring = _loadingProgress.Get();
    if (!ring) return;
    // With the ring at 0.50 a value of 0.51 is ignored, while 0.55 replaces the running tween with
    // a new one.
    if (std::fabs(value - ring->ArcLength()) < ProgressThreshold) return;
    _tweenUpdateProgress.Kill();
    _tweenUpdateProgress = TweenRingLength(_loadingProgress, value, 0.3f);
}

void GameView::ShowLoadingUI() { FadeLoadingPanel(1.0f, 0.1f); }

void GameView::HideLoadingUI() { FadeLoadingPanel(0.0f, 0.2f); }

void GameView::FadeLoadingPanel(float alpha, float duration)
{
    // The loader reports the cache's completion and the next download's start in one frame: a
    // longer fade-out still running would hide the ring of that download.
    _tweenLoadingPanel.Kill();
    if (_loadingPanel) _tweenLoadingPanel = engine::DOFade(_loadingPanel, alpha, duration);
}

void GameView::ShowOfflineNotice(bool shown)
{
    if (auto* notice = _offlineNotice.Get(); notice && notice->ActiveSelf() != shown) notice->SetActive(shown);
}

bool GameView::OfflineNoticeShown() const
{
    const auto* notice = _offlineNotice.Get();
    return notice && notice->ActiveSelf();
}

void GameView::Hide()
{
    if (auto* raw = _icon.Get()) raw->SetColor(engine::Color(1, 1, 1, 0));
}

void GameView::FadeIn() { FadeIcon(1, 0.1f); }

void GameView::FadeIcon(float target, float duration)
{
    StopRoutine(_fade);
    _fade = StartRoutine(GameViewFade(_icon, target, duration));
}

} // namespace Velmora::Navigation::MainMenu
