/*
 * Moves the two icons, their clouds, the coin and the paper board through the stages of a match,
 * as routines that Game awaits in turn. Start must come first, since it sets the canvas width and
 * speed that the flights use. Each stage starts from where the previous one left the objects: the
 * VS entrance, the move to the game positions, the coin toss, then one of the two endings. Sides
 * are signed factors, -1 for the first icon and +1 for the second, so one formula serves both.
 * Inside a stage, some tweens run alongside while the routine waits for another.
 */
#include "GameContents/kits/board_game_kit/tic_tac_toe/GameAnimManager.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace GameContents::BoardGameKit::TicTacToe {

namespace {
constexpr float kStepDuration = 0.55f;

// Gives 0 when the graphic or its data is missing, so a wait built on it adds no delay.
float AnimationLength(engine::SkeletonGraphic* g, const std::string& name)
{
    auto* data = g ? g->GetSkeletonData() : nullptr;
    return data ? data->AnimationDuration(name) : 0.0f;
}

void SetAnimation(engine::SkeletonGraphic* g, const std::string& name, bool loop)
{
    if (auto* state = g ? g->GetAnimationState() : nullptr) state->SetAnimation(0, name, loop);
}
} // namespace

// Replaces the whole colour, so a tint set elsewhere is lost. Null is accepted, which lets callers
// pass a Get() result directly.
void SetWhiteAlpha(engine::Graphic* g, float alpha)
{
    if (!g) return;
    engine::Color c = engine::Color::White();
    c.a = alpha;
    g->SetColor(c);
}

void PlayOnce(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

void GameAnimManager::Start()
{
    canvasWidth = canvas ? canvas->GetRect().width : 0.0f;
    for (engine::Component* c : {static_cast<engine::Component*>(icon1.Get()), static_cast<engine::Component*>(icon2.Get()),
                                 static_cast<engine::Component*>(iconVS.Get())})
        if (c) c->GetSceneObject()->SetActive(false);
    // Clouds are hidden by zero scale and stay active, because ShowCloud changes nothing but the
    // scale.
    if (iconCloud1) iconCloud1->SetLocalScale({0, 0, 0});
    if (iconCloud2) iconCloud2->SetLocalScale({0, 0, 0});
    SetWhiteAlpha(paperBoard.Get(), 0);
    if (coinAnim) coinAnim->GetSceneObject()->SetActive(false);
    speed = 1440;
}

// Half the canvas plus half the enlarged icon puts a centred icon just past the edge. With a
// canvas of 1000, an icon of 200 and a scale of 1.5, side -1 gives -(500 + 150) = -650.
float GameAnimManager::OffScreenX(engine::RectTransform* icon, float side) const
{
    const float w = icon ? icon->GetRect().width : 0.0f;
    return side * (canvasWidth / 2 + beyondScreenScale * w / 2);
}

engine::Routine GameAnimManager::FlyIn(engine::RectTransform* icon, float side)
{
    if (!icon) co_return;
    PlayOnce(iconsFlySound);
    icon->GetSceneObject()->SetActive(true);
    icon->SetLocalScale({beyondScreenScale, beyondScreenScale, beyondScreenScale});
    icon->SetAnchoredPosition({OffScreenX(icon, side), 0});
    engine::DOPunchScale(icon, {0.3f, 0.3f, 0.3f}, 0.5f, 1, 1);
    // With SetSpeedBased the last argument is units per second, not a duration: at 1440, a way of
    // 720 takes half a second.
    auto move = engine::DOAnchorPosX(icon, side * VSAnchoredPosX, speed).SetSpeedBased().SetEase(engine::Ease::Linear);
    co_await move.WaitForCompletion();
}

engine::Routine GameAnimManager::PlayVSAnim()
{
    // Needed on a replay too, when the objects are still active from the game before.
    for (engine::Component* c : {static_cast<engine::Component*>(icon1.Get()), static_cast<engine::Component*>(icon2.Get()),
                                 static_cast<engine::Component*>(iconVS.Get())})
        if (c) c->GetSceneObject()->SetActive(false);
    co_await FlyIn(icon1.Get(), -1);
    PlayOnce(vsAppearSound);
    if (auto* vs = iconVS.Get()) {
        vs->GetSceneObject()->SetActive(true);
        // The last game left VS transparent and at scale 1.2, so both values are set back before
        // it grows in again.
        SetWhiteAlpha(vs, 0);
        vs->GetTransform()->SetLocalScale({0, 0, 0});
        engine::DOFade(vs, 1.0f, 0.5f).SetEase(engine::Ease::Linear);
        co_await engine::DOScale(vs->GetTransform(), 1.0f, 1.0f).SetEase(engine::Ease::OutBack).WaitForCompletion();
    }
    co_await FlyIn(icon2.Get(), +1);
}

engine::Routine GameAnimManager::MoveIconsToGamePositions()
{
    const float d = kStepDuration;
    if (auto* vs = iconVS.Get()) {
        engine::DOFade(vs, 0.0f, d);
        engine::DOScale(vs->GetTransform(), 1.2f, d);
    }
    auto toGame = [&](engine::RectTransform* icon, float side) {
        engine::DOScale(icon, gameScale, d).SetEase(engine::Ease::Linear);
        // The delay is 0.15 * 0.55, about 0.08 seconds, so the move ends after the scaling and
        // waiting for the move covers both.
        return engine::DOAnchorPosX(icon, side * gameAnchoredPosX, d).SetEase(engine::Ease::InQuad).SetDelay(0.15f * d);
    };
    PlayOnce(iconsFlySound);
    if (auto* icon = icon1.Get()) co_await toGame(icon, -1).WaitForCompletion();
    showCloud_1(true);
    PlayOnce(cloudSound);
    PlayOnce(iconsFlySound);
    if (auto* icon = icon2.Get()) co_await toGame(icon, +1).WaitForCompletion();
    showCloud_2(true);
    PlayOnce(cloudSound);
    // The first cloud started earlier, so this wait for the second covers them both.
    co_await engine::WaitForSeconds{CloudDuration()};
    if (auto* coin = coinAnim.Get()) {
        coin->GetSceneObject()->SetActive(true);
        SetWhiteAlpha(coin, 0);
        // Not awaited: the routine returns while the coin is still fading in.
        engine::DOFade(coin, 1.0f, 0.5f).SetDelay(0.4f * d);
    }
}

engine::Routine GameAnimManager::MakeCoinAnim(bool isPlayer_1_First)
{
    PlayOnce(coinsFlipSound);
    if (auto* coin = coinAnim.Get()) {
        coin->GetSceneObject()->SetActive(true);
        const std::string name = isPlayer_1_First ? "x" : "o";
        SetAnimation(coin, name, false);
        // The looping flag is off, so this waits out one run of the toss and the next line holds
        // its result for half a second.
        co_await engine::WaitForSeconds{AnimationLength(coin, name)};
        co_await engine::WaitForSeconds{0.5f};
        co_await engine::DOFade(coin, 0.0f, 0.5f).WaitForCompletion();
        if (coinAnim) coinAnim->GetSceneObject()->SetActive(false);
    }
    // Reached with or without a coin, so the board appears in either case.
    ShowBoard(true);
}

void GameAnimManager::ShowBoard(bool show)
{
    if (auto* board = paperBoard.Get()) {
        // Sets the opposite alpha first, whatever the board showed, so a second call with the same
        // value plays the fade again.
        SetWhiteAlpha(board, show ? 0.0f : 1.0f);
        engine::DOFade(board, show ? 1.0f : 0.0f, 0.4f);
    }
    PlayOnce(boardAppearSound);
}

void GameAnimManager::ShowCloud(engine::RectTransform* cloud, bool show, std::function<void()> onFinished)
{
    // The callback has to run even without a cloud: SetCell passes the rest of the turn in it, and
    // the game would stop here otherwise.
    if (!cloud) {
        if (onFinished) onFinished();
        return;
    }
    const float s = show ? 1.0f : 0.0f;
    engine::DOScale(cloud, engine::Vector3(s, s, s), CloudDuration())
        .SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack, 2)
        .OnComplete([onFinished = std::move(onFinished)] {
            if (onFinished) onFinished();
        });
}

void GameAnimManager::showCloud_1(bool show, std::function<void()> onFinished)
{
    // Set when the tween starts, so the flag tells where the cloud is heading, not whether it has
    // arrived.
    IsCloud_1_Shown = show;
    ShowCloud(iconCloud1.Get(), show, std::move(onFinished));
}

void GameAnimManager::showCloud_2(bool show, std::function<void()> onFinished)
{
    IsCloud_2_Shown = show;
    ShowCloud(iconCloud2.Get(), show, std::move(onFinished));
}

// Plays the effect once at the icon's position and hides it on completion. The returned length
// lets the caller wait for it; 0 means there is nothing to wait for.
float GameAnimManager::showIconFX(engine::SkeletonGraphic* animFX, engine::RectTransform* icon)
{
    if (!animFX) return 0;
    animFX->GetSceneObject()->SetActive(true);
    if (icon) animFX->GetTransform()->SetPosition(icon->Position());
    engine::Ref<engine::SkeletonGraphic> fx(animFX);
    if (auto* state = animFX->GetAnimationState()) {
        auto entry = state->SetAnimation(0, "animation", false);
        if (entry)
            entry->OnComplete().Add([fx](engine::TrackEntry*) {
                if (fx) fx->GetSceneObject()->SetActive(false);
            });
    }
    return AnimationLength(animFX, "animation");
}

engine::Routine GameAnimManager::GameOverAnimation(bool isPlayer_1_Won)
{
    engine::RectTransform* winner = isPlayer_1_Won ? icon1.Get() : icon2.Get();
    engine::RectTransform* loser = isPlayer_1_Won ? icon2.Get() : icon1.Get();
    const float winnerSide = isPlayer_1_Won ? -1.0f : 1.0f;
    const float gameOverSpeed = speed * 0.7f;
    // The time the winner needs from its game position to the centre: at 1440 * 0.7 = 1008 units
    // per second, 504 units take 0.5 seconds. Both icons rest equally far out, so icon1 serves for
    // either winner, but it must be read before the tween below, which moves icon1 when it is the
    // loser.
    const float scaleDuration = icon1 ? std::fabs(icon1->AnchoredPosition().x) / gameOverSpeed : 0.0f;
    if (loser)
        engine::DOAnchorPosX(loser, OffScreenX(loser, -winnerSide), speed).SetSpeedBased().SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds{0.8f};
    co_await engine::WaitForSeconds{0.3f};
    PlayOnce(iconsFlySound);
    if (winner) {
        engine::DOAnchorPosX(winner, 0.0f, gameOverSpeed).SetSpeedBased().SetEase(engine::Ease::OutQuart);
        co_await engine::DOScale(winner, VSScale, scaleDuration).SetEase(engine::Ease::OutQuad).WaitForCompletion();
    }
    PlayOnce(winSound);
    const float fx = showIconFX(isPlayer_1_Won ? icon1FX.Get() : icon2FX.Get(), winner);
    const engine::AudioClipPtr& voice = isPlayer_1_Won ? winVoice : loseVoice;
    PlayOnce(voice);
    // Waits for the longer of the voice and the effect, so neither is cut off by the exit.
    co_await engine::WaitForSeconds{std::max(engine::ClipSeconds(voice), fx)};
    PlayOnce(iconsFlySound);
    // Not awaited, so the caller goes on while the winner is still leaving.
    if (winner)
        engine::DOAnchorPosX(winner, OffScreenX(winner, winnerSide), speed).SetSpeedBased().SetEase(engine::Ease::InBack);
}

engine::Routine GameAnimManager::GameOverAnimationForTieCase()
{
    co_await engine::WaitForSeconds{0.6f};
    auto* a = icon1.Get();
    auto* b = icon2.Get();
    if (a) engine::DOScale(a, VSScale, 1.0f).SetEase(engine::Ease::OutQuad);
    if (b) engine::DOScale(b, VSScale, 1.0f).SetEase(engine::Ease::OutQuad).SetDelay(0.3f);
    PlayOnce(iconsFlySound);
    if (a) engine::DOAnchorPosX(a, -tieAnchoredPosX, 1.0f).SetEase(engine::Ease::OutQuad);
    // The second icon starts 0.3 seconds after the first and takes as long, so waiting for it
    // covers both.
    if (b) co_await engine::DOAnchorPosX(b, tieAnchoredPosX, 1.0f).SetDelay(0.3f).SetEase(engine::Ease::OutQuad).WaitForCompletion();
    PlayOnce(tieVoice);
    co_await engine::WaitForSeconds{engine::ClipSeconds(tieVoice)};
    PlayOnce(iconsFlySound);
    if (a) engine::DOAnchorPosX(a, OffScreenX(a, -1), speed).SetSpeedBased().SetEase(engine::Ease::InBack);
    if (b) co_await engine::DOAnchorPosX(b, OffScreenX(b, +1), speed).SetSpeedBased().SetEase(engine::Ease::InBack).WaitForCompletion();
}

} // namespace GameContents::BoardGameKit::TicTacToe
