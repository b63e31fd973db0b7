/*
 * Plays a five-round letter game as a chain of delayed calls. StartGame shuffles the entries,
 * shows the presentation cards and schedules the first gift box; ShowGiftOnScreen waits for a tap,
 * and TapOnGiftBox raises the iteration number and starts StartIteration, which speaks the letter
 * and brings up the cards. Touch passes a right card to TryNextIteration, which schedules either
 * the next gift box or, after the fifth round, LevelComplete. _currentIteration, isGift,
 * _hintOnGift and the pause flag tie the steps together, and they decide which taps count, which
 * clip is repeated and where the hint points.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_32b45f58/Root.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58 {

void Root::CreateHelpers()
{
    // This controller comes first because the presentation card controller is handed its raw
    // pointer on the next step.
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _appearObject, _hideObject,
                                                           _right, _wrong, _hintStartPosition);
    _presentationCardController = std::make_unique<PresentationCardController>(_buttonController.get(), _presentationCardsList);
    _buttonActivator = std::make_unique<ButtonActivator>(_objectConfigList, _gameButtons, _taskObject);
    _giftBoxController = std::make_unique<GiftBoxController>(_giftBoxes, _giftBtn, _audioSourceSceneObjects.Get(),
                                                             _boxAppear, _boxShake, _boxTap, _cursorController.get());
}

ObjectFromGame* Root::Current()
{
    // Iterations count from 1 and entries from 0, so iteration 3 reads index 2. Before the first
    // gift tap the number is 0, the index is -1 and the result is null; a list that is too short
    // or holds an empty entry gives null as well.
    const int at = _currentIteration - 1;
    if (at < 0 || at >= int(_objectConfigList.size()) || !_objectConfigList[size_t(at)]) return nullptr;
    return &_objectConfigList[size_t(at)]->ObjectGame();
}

void Root::StartGame()
{
    const float S = _timeToStartGame;
    const float I = LengthOf(_intro);
    PlayMusic();
    if (_audioSourceDictor) {
        _audioSourceDictor->SetClip(_intro);
        _audioSourceDictor->PlayDelayed(S);
    }
    // The shuffled order is the order of play, and LastShowAllCards later shows the letters in the
    // same order.
    _mixList.MixObjectList(_objectConfigList);
    if (_objectConfigList.size() < 5 || _gameButtons.size() < 3 || _giftBoxes.size() < 5)
        engine::Log::Warning("[Root] the game wants five letters, three cards and five gift boxes; it has " +
                             std::to_string(_objectConfigList.size()) + ", " + std::to_string(_gameButtons.size()) +
                             " and " + std::to_string(_giftBoxes.size()) + ": what is missing is skipped");
    StartWithDelay([] { GameEventManager::TriggerShowIconMegafone(); }, S);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, I);
    StartWithDelay([this] { _presentationCardController->AppearCards(); }, S);
    StartWithDelay([this] { _presentationCardController->DissappearCards(); }, S + I);
    // The gift follows two seconds after the presentation cards are told to leave: with S 0.5 and
    // I 1 they go at 1.5 s and the box is due at 3.5 s.
    StartWithDelay([this] { ShowGiftOnScreen(); }, S + I + 2.0f);
    _cursorController->StartHint();
    _cursorController->StopHintAndReset();
}

void Root::ShowGiftOnScreen()
{
    const float P = LengthOf(_tapVoicePresent);
    // Has to be true before the box is requested, because the fallback below calls TapOnGiftBox
    // directly and that returns at once while the flag is false.
    isGift = true;
    GameEventManager::TriggerShowIconMegafone();
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, P);
    StartWithDelay([] { GameEventManager::TriggerShowButtonRepetition(); }, P);
    if (_audioSourceDictor) {
        _audioSourceDictor->SetClip(_tapVoicePresent);
        _audioSourceDictor->PlayDelayed(0.5f);
    }
    DeActivatePauseInGame();
    _hintOnGift = true;
    if (!_giftBoxController->AppearGiftBoxOnScreen()) {
        // No box to tap: the iteration opens by itself.
        TapOnGiftBox();
    }
}

void Root::TapOnGiftBox()
{
    // A tap while no box waits would open a second iteration on the box already leaving.
    if (!isGift) return;
    isGift = false;
    // Raised before the cards are filled and StartIteration runs, since both work from the new
    // number; the first tap turns 0 into 1.
    _currentIteration += 1;
    _giftBoxController->TapOnGiftBox();
    _buttonActivator->ActivateButtons(_currentIteration);
    ActivatePauseInGame();
    _hintOnGift = false;
    StartIteration();
}

void Root::StartIteration()
{
    auto* e = Current();
    const float L = e ? LengthOf(e->LetterSound) : 0.0f;
    const float T = e ? LengthOf(e->Task) : 0.0f;
    // The letter sound starts at 1.4 s, so d falls half a second after it ends and d2 half a
    // second later. With L 0.5 and T 1 the letter lifts at 2.4 s, the task runs from 2.9 to 3.9 s
    // and the repetition button returns at 3.95 s. Without an entry both lengths are 0 and the
    // cards still appear.
    const float d = L + 1.9f, d2 = L + 2.4f;
    _buttonController->AppearLetter(_taskObject.Get(), 0.4f);
    if (e) StartWithDelayAudio(e->LetterSound, 1.4f);
    StartWithDelay(
        [] {
            GameEventManager::TriggerHideButtonRepetition();
            GameEventManager::TriggerShowIconMegafone();
        },
        1.4f);
    _buttonController->LiftUpLetter(_taskObject.Get(), d);
    if (e) StartWithDelayAudio(e->Task, d2);
    StartWithDelay([] { GameEventManager::TriggerShowIconMegafone(); }, d2);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, d2 + T);
    StartWithDelay([] { GameEventManager::TriggerShowButtonRepetition(); }, d2 + T + 0.05f);
    StartWithDelay(
        [this, T] {
            for (size_t i = 0; i < _gameButtons.size(); ++i)
                if (auto* card = _gameButtons[i].Get())
                    _buttonController->AppearPlayCardObject(card->GetSceneObject(), 0.25f * float(i + 1));
            // Cards can be tapped from the start of the task, not its end; the hint is restored
            // only after T more seconds, when the task has been spoken.
            DeActivatePauseInGame();
            StartWithDelay([this] { _cursorController->RestoreHint(); }, T);
        },
        d2);
}

void Root::Touch(Buttons name, ListenAndShow::BtnScript* button)
{
    // Runs ahead of every check, so even a tap that is ignored during a pause restarts the hint
    // timer.
    _cursorController->RefreshTimer();
    if (name != Buttons::BtnOnSceneObject || _isPause || !button) return;
    auto* card = dynamic_cast<BtnScript*>(button);
    if (!card) return;
    if (card->IsRight)
        TryNextIteration(card);
    else if (!_isWrongPlay)
        WrongTouch(card);
}

void Root::Touch(Buttons name)
{
    _cursorController->RefreshTimer();
    if (name == Buttons::BtnRepetition && !_isPause) PlayBtnRepetition();
}

void Root::TryNextIteration(ListenAndShow::BtnScript* button)
{
    // Touch has already confirmed this type with a dynamic_cast, so a new caller must pass the
    // same kind of card.
    auto* card = static_cast<BtnScript*>(button);
    auto* e = Current();
    const float R = LengthOf(_right);
    const float O = e ? LengthOf(e->Outro) : 0.0f;
    const float D = O + R + 0.3f;
    GameEventManager::TriggerHideButtonRepetition();
    ActivatePauseInGame();
    _cursorController->StopHintAndReset();
    // Once cleared, GetActualTargetPosition finds no target until the next box or right card is
    // set.
    card->IsRight = false;
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    // Must come before the calls scheduled below, or they would be dropped too. It removes what is
    // left of the task's timeline, such as the megaphone and repetition changes.
    CancelDelayedCalls();
    if (card->FinalImage) card->FinalImage->GetSceneObject()->SetActive(true);
    _buttonController->RightObject();
    if (_audioSourceDictor && e) {
        _audioSourceDictor->SetClip(e->Outro);
        _audioSourceDictor->PlayDelayed(R);
    }
    // The outro waits for the length of _right, and D adds 0.3 s after it. With R 0.3 and O 0.5
    // everything leaves at 1.1 s; a 0.5 s linking voice then puts the next gift at 1.6 s.
    StartWithDelay(
        [this] {
            _buttonController->DisappearLetter(_taskObject.Get());
            for (size_t i = 0; i < _gameButtons.size(); ++i)
                if (auto* c = _gameButtons[i].Get())
                    _buttonController->DisappearPlayCardObject(c->GetSceneObject(), 0.25f * float(i + 1));
        },
        D);
    if (_currentIteration >= 5) {
        StartWithDelay([this] { LevelComplete(); }, D + 0.5f);
    } else {
        auto link = CurrentAudioClipIntro();
        StartWithDelayAudio(link, D);
        StartWithDelay([this] { ShowGiftOnScreen(); }, D + LengthOf(link));
    }
    WrongNotPlaying();
}

void Root::WrongTouch(BtnScript* card)
{
    _buttonController->WrongObject(card->GetSceneObject());
    LockAfterWrong(LengthOf(_wrong));
}

void Root::PlayBtnRepetition()
{
    // A voice that is still playing is left to finish instead of being restarted.
    if (_audioSourceDictor && _audioSourceDictor->IsPlaying()) return;
    _cursorController->RefreshTimer();
    auto* e = Current();
    engine::AudioClipPtr c = isGift ? _tapVoicePresent : (e ? e->Task : nullptr);
    // Before the first gift voice there is nothing to replay.
    if (!c) return;
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayVoice(c);
    // The clip's length is added to the hint wait, so a 1 s clip with the usual 8 s leaves about 9
    // s.
    _cursorController->RefreshTimer(LengthOf(c));
    StartWithDelay(
        [] {
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
        },
        LengthOf(c));
}

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    // While a box waits, the first active one is the target and the cards are not considered;
    // afterwards it is the card marked right. False means there is nothing to point at.
    if (_hintOnGift) {
        for (auto& box : _giftBoxes)
            if (box && box->ActiveSelf()) {
                position = box->GetTransform()->Position();
                return true;
            }
        return false;
    }
    for (auto& card : _gameButtons)
        if (card && card->IsRight) {
            position = card->GetTransform()->Position();
            return true;
        }
    return false;
}

// Called while _currentIteration still names the round just won, so _intro_1 links round 1 to
// round 2. The fifth round goes to LevelComplete and needs no link.
engine::AudioClipPtr Root::CurrentAudioClipIntro()
{
    switch (_currentIteration) {
    case 1: return _intro_1;
    case 2: return _intro_2;
    case 3: return _intro_3;
    case 4: return _intro_4;
    default: engine::Log::Error("Fail currentIteration"); return _intro_1;
    }
}

void Root::LevelComplete()
{
    EndVoiceAndFinish();
    _cursorController->RefreshTimer();
    StartWithDelay([this] { LastShowAllCards(); }, 0.5f);
}

void Root::LastShowAllCards()
{
    // Card i takes the full picture of iteration i + 1; a card without an entry keeps the sprite
    // it has.
    for (size_t i = 0; i < _presentationCardsList.size(); ++i) {
        auto* card = _presentationCardsList[i].Get();
        if (!card) continue;
        if (i < _objectConfigList.size() && _objectConfigList[i])
            card->SetSprite(_objectConfigList[i]->ObjectGame().LetterSpriteObjectFull);
    }
    StartWithDelay([this] { _presentationCardController->AppearCards(); }, _timeToStartGame);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58
