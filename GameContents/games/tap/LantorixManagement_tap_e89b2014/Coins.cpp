/*
 * Runs a counting game in rounds: a balloon rises, a tap pops it, its coins fly into the round's
 * grid row, and a tablet turns up to show and speak the number. Game holds the round index and the
 * other classes reach it through Game::Instance(). Control passes in a ring: the popped balloon
 * calls SpawnCoins, nine landed coins bring the tablet, and the tablet raises the index and, once
 * turned away, calls SpawnBalloon. The tablet's number list sets how many rounds there are. The
 * landed coins and the balloon's skin index are static counters that RestartGame resets.
 */
#include "GameContents/games/tap/LantorixManagement_tap_e89b2014/Coins.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

using namespace std::string_literals;

// A slot starts hidden each time it is enabled; Land shows it through SetImage when its coin
// arrives.
void GridElement::OnEnable()
{
    if (auto* image = img.Get()) image->SetEnabled(false);
}

void GridElement::SetImage()
{
    if (auto* image = img.Get()) image->SetEnabled(true);
}

namespace GameContents::LantorixManagement_tap_e89b2014 {

// Index of the skin for the next balloon. Being static, it outlives a play, which is why
// ResetCounter sets it back.
int BaloonObject::balloonID = 0;
// Coins landed in the current round, shared by all coins and polled by CoinsCountChecker.
int CoinObject::destinatedCoinsCount = 0;

// Gives null for an index outside the row and for an empty entry alike, so callers need a single
// check.
GridElement* GridController::GetElmnt(int i) const
{
    if (i < 0 || size_t(i) >= elemtent.size()) return nullptr;
    return elemtent[size_t(i)].Get();
}

// Game ---------------------------------------------------------------------------------------

engine::Ref<Game>& Game::Instance()
{
    static engine::Ref<Game> instance;
    return instance;
}

void Game::Awake() { Instance() = this; }

void Game::Start()
{
    // The scene's lists are trusted by the play; say at once what a short one will cost.
    const int rounds = _tablet ? _tablet->tabletNumbersCount() : 0;
    if (!_tablet) engine::Log::Warning("[Game] no tablet; the play finishes at once");
    if (int(lines.size()) < rounds)
        engine::Log::Warning("[Game] " + std::to_string(lines.size()) + " grid rows for " + std::to_string(rounds) +
                             " rounds; the coins of a round without a row land where they are");
    if (_tablet && int(_tablet->_audioClips.size()) < rounds)
        engine::Log::Warning("[Game] " + std::to_string(_tablet->_audioClips.size()) + " number voices for " +
                             std::to_string(rounds) + " rounds; a round without one stays silent");
    if (_baloonObject && _baloonObject->balloonsSkins.empty())
        engine::Log::Warning("[Game] the balloon has no skins; it keeps the one it has");
    RestartGame();
    _press.Listen(true);
}

void Game::OnDestroy()
{
    _press.Listen(false);
    // Cleared only while it still points here, so a game that has since taken the place is left
    // alone.
    if (Instance().Get() == this) Instance() = nullptr;
}

void Game::RestartGame()
{
    iteration = 0;
    // A play left with coins in flight must not count them towards this one.
    CoinObject::destinatedCoinsCount = 0;
    if (auto* balloon = _baloonObject.Get()) balloon->ResetCounter(0);
    SpawnBalloon();
}

void Game::SpawnBalloon()
{
    // With three numbers, rounds 0, 1 and 2 are played and index 3 ends here with the finish.
    // Without a tablet this branch is taken on the first call.
    if (!_tablet || iteration >= _tablet->tabletNumbersCount()) {
        _press.Listen(false);
        GameEventManager::TriggerFinish();
        return;
    }
    // Later rounds send the balloon at once; round 0 first plays the opening voice through the
    // routine below.
    if (iteration != 0) {
        if (auto* balloon = _baloonObject.Get()) balloon->SpawnBalloon();
        return;
    }
    StartRoutine(DelayedSpawnBalloons());
}

engine::Routine Game::DelayedSpawnBalloons()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayAudio(firstBalloonSpawnedAudio);
    // If the source or clip is missing nothing plays, the wait ends at once and the balloon still
    // comes.
    co_await engine::WaitWhile{[this] { return _audioSource && _audioSource->IsPlaying(); }};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    if (auto* balloon = _baloonObject.Get()) balloon->SpawnBalloon();
}

void Game::PlayAudio(const engine::AudioClipPtr& audioClip)
{
    if (auto* source = _audioSource.Get(); source && audioClip) source->PlayOneShot(audioClip);
}

void Game::SpawnCoins()
{
    if (auto* coins = _coinsObject.Get()) {
        auto* t = GetTransform();
        // The group is copied for each round as a child of the game and switched on explicitly, so
        // the original can stay switched off in the scene.
        auto* copy = engine::Instantiate(coins, t->Position(), engine::Quaternion::Identity(), t);
        copy->SetActive(true);
    } else {
        engine::Log::Warning("[Game] no coin group; the round cannot end");
    }
    PlayAudio(coinsSpawnAudio);
    StartRoutine(CoinsCountChecker());
}

engine::Routine Game::CoinsCountChecker()
{
    // The round moves on at nine landings, so a coin group must bring at least nine coins. The
    // count goes back to zero in the same step as the tablet is shown, so the next round starts
    // from none.
    co_await engine::WaitUntil{[] { return CoinObject::destinatedCoinsCount >= 9; }};
    SpawnTablet();
    CoinObject::destinatedCoinsCount = 0;
}

void Game::SpawnTablet()
{
    if (auto* tablet = _tablet.Get()) {
        // The reset comes first: it sets the starting rotation and the round's number before the
        // tablet begins to turn into view.
        tablet->ResetTabletPos();
        tablet->ShowTablet();
    }
}

// The round picks the row and the coin's id the place in it: in round 2, coin 4 flies to lines[2],
// element 4. A null result makes the coin land where it is.
GridElement* Game::SlotOf(int coinId) const
{
    if (iteration < 0 || size_t(iteration) >= lines.size() || !lines[size_t(iteration)]) {
        engine::Log::Warning("[Game] no grid row " + std::to_string(iteration));
        return nullptr;
    }
    auto* slot = lines[size_t(iteration)]->GetElmnt(coinId);
    if (!slot) engine::Log::Warning("[Game] row " + std::to_string(iteration) + " has no slot " + std::to_string(coinId));
    return slot;
}

void Game::PlayRep()
{
    // Presses are ignored until the voice ends and the callback listens again, so replays cannot
    // overlap.
    _press.Listen(false);
    StartRoutine(CountingKit::PlayRepeatVoice(_audioSource1, repAudio, [this] { _press.Listen(true); }));
}

// BaloonObject -------------------------------------------------------------------------------

void BaloonObject::SpawnBalloon()
{
    // ResetBalloon left the object switched off, so it has to be on before it can rise again.
    GetSceneObject()->SetActive(true);
    _canPop = false;
    if (auto* rig = _rigVisual.Get()) {
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
        // The rig is rebuilt here, so the skeleton is fetched afterwards; the setup pose then
        // gives the slots the new skin's attachments.
        rig->Initialize(true);
        if (auto* skeleton = rig->GetSkeleton(); skeleton && !balloonsSkins.empty()) {
            if (!skeleton->SetSkin(balloonsSkins[size_t(balloonID) % balloonsSkins.size()]))
                engine::Log::Warning("[BaloonObject] no skin \"" + balloonsSkins[size_t(balloonID) % balloonsSkins.size()] + "\"");
            skeleton->SetSlotsToSetupPose();
        }
    }
    // Without an end point the balloon stays at its height, but the tween still completes after 1
    // s and makes it poppable.
    const float endY = endValueY ? endValueY->Position().y : GetTransform()->Position().y;
    engine::Ref<BaloonObject> self = this;
    engine::DOMoveY(GetTransform(), endY, 1.0f)
        .OnComplete([self] {
            auto* balloon = self.Get();
            if (!balloon) return;
            if (auto* hand = balloon->_helperPointers.Get()) {
                hand->GetSceneObject()->SetActive(true);
                hand->StartCount();
            }
            // Taps count from here on; during the rise PopBalloon returns at its first check.
            balloon->_canPop = true;
            if (auto* rig = balloon->_rigVisual.Get())
                if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, "idle", true);
        })
        .SetLink(GetSceneObject());
}

void BaloonObject::PopBalloon()
{
    if (!_canPop) return;
    // Cleared before anything else, so a second tap during the tap animation cannot release a
    // second group of coins.
    _canPop = false;
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) {
            state->ClearTracks();
            state->SetAnimation(0, "tap", false);
        }
    auto game = Game::Instance();
    if (game) game->PlayAudio(popSound);
    // Steps through the skins and wraps: with three skins, 0, 1, 2, then 0. The empty case is
    // split off because a remainder by zero is undefined.
    balloonID = balloonsSkins.empty() ? 0 : (balloonID + 1) % int(balloonsSkins.size());
    if (game) game->SpawnCoins();
    StartRoutine(Awaiter());
}

engine::Routine BaloonObject::Awaiter()
{
    // Leaves the tap animation a second to be seen; the coins are already on their way.
    co_await engine::WaitForSeconds{1.0f};
    ResetBalloon();
}

void BaloonObject::ResetBalloon()
{
    GetSceneObject()->SetActive(false);
    if (auto* at = defaultPos.Get()) GetTransform()->SetPosition(at->Position());
}

void BaloonObject::ResetCounter(int id)
{
    if (auto* hand = _helperPointers.Get()) {
        hand->needShowHelp = false;
        hand->StopHelpAnimation();
    }
    balloonID = id;
}

// CoinObject ---------------------------------------------------------------------------------

void CoinObject::OnEnable() { StartRoutine(DelayedJump()); }

engine::Routine CoinObject::DelayedJump()
{
    // Each coin waits its own delay, so a group can leave one after another. The slot is looked up
    // after the wait, by the round current at that moment.
    co_await engine::WaitForSeconds{_delay};
    auto game = Game::Instance();
    GridElement* slot = game ? game->SlotOf(coinId) : nullptr;
    if (!slot) {
        // No place to fly to: the coin counts where it is, so the round still ends.
        Land(nullptr);
        co_return;
    }
    engine::Ref<CoinObject> self = this;
    // Held as a reference, so if the slot disappears during the flight, Land gets null and the
    // coin is still counted.
    engine::Ref<GridElement> target = slot;
    engine::DOMove(GetTransform(), slot->GetTransform()->Position(), duration)
        .SetEase(engine::Ease::InFlash)
        .OnComplete([self, target] {
            if (auto* coin = self.Get()) coin->Land(target.Get());
        })
        .SetLink(GetSceneObject());
}

void CoinObject::Land(GridElement* slot)
{
    if (slot) slot->SetImage();
    ++destinatedCoinsCount;
    GetSceneObject()->SetActive(false);
    engine::Object::Destroy(this);
}

// Tablet -------------------------------------------------------------------------------------

void Tablet::ResetTabletPos()
{
    GetTransform()->SetRotation(defaultRot);
    SetImage();
}

void Tablet::SetImage()
{
    auto game = Game::Instance();
    const int i = game ? game->iteration : 0;
    // Outside the number list the tablet keeps the picture it has.
    if (auto* image = numberImage.Get(); image && i >= 0 && i < tabletNumbersCount()) {
        image->SetSprite(tabletNumbersArray[size_t(i)]);
        image->SetNativeSize();
    }
}

void Tablet::ShowTablet()
{
    if (auto* source = _audioSource.Get(); source && showAudio) source->PlayOneShot(showAudio);
    RotateTablet(0, 0, true);
}

void Tablet::HideTablet()
{
    if (auto* source = _audioSource.Get(); source && showAudio) source->PlayOneShot(showAudio);
    RotateTablet(1, 120, false);
}

void Tablet::RotateTablet(int i, float z, bool onShow)
{
    engine::Ref<Tablet> self = this;
    auto tween = engine::DORotate(GetTransform(), {0, 0, z}, 2.0f);
    // Curve 0 shapes the turn into view and curve 1 the turn away; a missing or empty curve leaves
    // the tween's own easing.
    if (i >= 0 && size_t(i) < animationCurve.size() && !animationCurve[size_t(i)].keys.empty())
        tween.SetEase(animationCurve[size_t(i)]);
    tween
        .OnComplete([self, onShow] {
            auto* tablet = self.Get();
            auto game = Game::Instance();
            if (!tablet || !game) return;
            // The end of the turn drives the game on: shown, the tablet speaks its number; turned
            // away, it asks for the next balloon.
            if (onShow) tablet->StartRoutine(tablet->DelayedAudioPlay(game->iteration));
            else game->SpawnBalloon();
        })
        .SetLink(GetSceneObject());
}

engine::Routine Tablet::DelayedAudioPlay(int i)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* source = _audioSource.Get(); source && i >= 0 && size_t(i) < _audioClips.size() && _audioClips[size_t(i)])
        source->PlayOneShot(_audioClips[size_t(i)]);
    co_await engine::WaitWhile{[this] { return _audioSource && _audioSource->IsPlaying(); }};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    HideTablet();
    // Raised right after the 2 s turn away has begun, so SpawnBalloon reads the new round when
    // that turn completes.
    if (auto game = Game::Instance()) ++game->iteration;
}

} // namespace GameContents::LantorixManagement_tap_e89b2014
