/*
 * Runs a bingo round: cards are dealt at random onto a 3x3 or 4x4 table, a cell's name is spoken,
 * and the right tap marks that cell. CreateHelpers picks the table that the other methods reach
 * through _cells, so it has to run before them. StartGame then schedules the deal, the two intro
 * voices and the first NextIteration. From there NextIteration and TryNextIteration alternate
 * until CheckBingo reports a line or no cell is left to name, and both ends lead to LevelComplete.
 * Pacing rests on delayed calls computed from clip lengths, so the order of cancelling and
 * scheduling matters.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_185684a8/Root.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_185684a8 {

namespace R = ListenAndShow::Recipes;

namespace {
BtnScript* CellOf(const engine::Ref<engine::Button>& b)
{
    return b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr;
}
} // namespace

ButtonController::ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr flip_1,
                                   engine::AudioClipPtr flip_2, engine::AudioClipPtr wrong)
    : ListenAndShow::ButtonController(audioSource, std::move(flip_1), nullptr, std::move(wrong)), _flip_2(std::move(flip_2))
{
}

// Shrinks the object to nothing and then grows it back, each over `delay` seconds, so the
// parameter is a duration and the whole takes twice as long. The flip sound is handed to the
// picture's fade, or played at once when the cell has no picture.
void ButtonController::AppearObject(engine::SceneObject* object, float delay)
{
    if (!object) return;
    // The callback runs later, when the object may already be destroyed; the Ref lets it notice
    // and stop.
    engine::Ref<engine::SceneObject> self(object);
    engine::Ref<engine::AudioSource> source(Source());
    auto flip = _flip_2;
    engine::DOScale(object->GetTransform(), 0.0f, delay).OnComplete([self, source, flip, delay] {
        if (!self) return;
        engine::DOScale(self->GetTransform(), 1.0f, delay);
        R::Fade(self.Get(), 1.0f, delay);
        auto* cell = self->GetComponent<BtnScript>();
        auto* picture = cell && cell->ImageObject ? cell->ImageObject->GetSceneObject() : nullptr;
        auto sound = [source, flip] { R::PlayOnce(source.Get(), flip); };
        if (picture)
            R::Fade(picture, 1.0f, delay, sound);
        else
            sound();
    });
}


void Root::CreateHelpers()
{
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _flip_1, _flip_2, _objectWrong);
    const bool small = _tableSize == TableSize::_3x3;
    if (_panelTable_3x3) _panelTable_3x3->SetActive(small);
    if (_panelTable_4x4) _panelTable_4x4->SetActive(!small);
    // The cell list and the BingoCheck size come from the same flag and must agree, because a
    // cell's Number is used as a position in the check.
    _cells = small ? &_buttons_3x3_table : &_buttons_4x4_table;
    _bingoCheck = std::make_unique<BingoCheck>(small ? 9 : 16);
}

// Subscribe may have run several times, so this removes one handler per counted subscription; a
// handler left behind would call into a destroyed object.
void Root::OnDestroy()
{
    while (_subscriptions > 0) Unsubscribe();
}

void Root::Subscribe()
{
    GameEventManager::OnButtonRepetitionClick().Add(this, &Root::PlayBtnRepetition);
    ++_subscriptions;
}

void Root::Unsubscribe()
{
    GameEventManager::OnButtonRepetitionClick().Remove(this, &Root::PlayBtnRepetition);
    if (_subscriptions > 0) --_subscriptions;
}

// With A = 2, B = 3 and S = 1, the cards are dealt at 1 s, the intros start at 1 s and 3 s, the
// repetition shows at 6 s, and the first name and the hint start at 7 s.
void Root::StartGame()
{
    const float A = LengthOf(_intro), B = LengthOf(_intro2), S = _timeToStartGame;
    PlayMusic();
    StartWithDelay([this] { SetupAndActivationButtons(); }, S);
    GameEventManager::TriggerShowIconMegafone();
    StartWithDelayAudio(_intro, 1.0f);
    StartWithDelayAudio(_intro2, A + 1.0f);
    PauseFor(A + B + 1.0f);
    StartWithDelay([this] { ShowRepetition(); }, A + B + 1.0f);
    StartWithDelay([this] { NextIteration(); }, A + B + 1.0f + S);
    StartWithDelay([this] { _cursorController->StartHint(); }, A + B + 1.0f + S);
}

void Root::SetupAndActivationButtons()
{
    const auto& cells = *_cells;
    if (_cardList.size() < cells.size())
        engine::Log::Warning("[ButtonsActivator] " + std::to_string(_cardList.size()) + " cards for " +
                             std::to_string(cells.size()) + " cells: the cells without one stay empty and are never named");
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* cell = CellOf(cells[i]);
        if (!cell) continue;
        // Taken from the position in the table and not from the number of cards dealt, so a
        // skipped entry does not shift the numbers CheckBingo relies on.
        cell->Number = int(i) + 1;
        cell->GetSceneObject()->SetActive(true);
        if (_cardList.empty()) {
            // An empty cell is never asked: it counts as false.
            cell->IsFalse = true;
            continue;
        }
        const size_t at = size_t(engine::Random::Range(0, int(_cardList.size())));
        auto card = _cardList[at];
        if (card) {
            if (cell->ImageObject) cell->ImageObject->SetSprite(card->ObjectGame().SpriteObject);
            cell->AudioClipBtn = card->ObjectGame().AudioClip;
            cell->IsFalse = card->ObjectGame().IsFalseObject;
        }
        // Removing the drawn card keeps it from being dealt twice; 12 cards on 9 cells leave 3
        // unused. The list is used up by this, so a second deal would start from what remains.
        _cardList.erase(_cardList.begin() + long(at));
        // The duration grows with the position, which staggers the cells: the first shrinks in
        // 0.05 s, the ninth in 0.45 s.
        _buttonController->AppearObject(cell->GetSceneObject(), 0.05f * float(i + 1));
    }
}

bool Root::StartIteraton()
{
    // Drawn among the free: a redraw until one turns up never ends once none is left.
    std::vector<BtnScript*> free;
    for (auto& b : *_cells)
        if (auto* cell = CellOf(b); cell && !cell->IsFalse && !cell->IsUsed) free.push_back(cell);
    if (free.empty()) {
        engine::Log::Warning("[StartSettingsIteration] no cell is left to name");
        return false;
    }
    auto* cell = free[size_t(engine::Random::Range(0, int(free.size())))];
    cell->IsRight = true;
    // Set when the cell is named, not when it is tapped, so it cannot be drawn again. IsRight
    // stays set until TryNextIteration clears it.
    cell->IsUsed = true;
    _rightCurrentObjectSound = cell->AudioClipBtn;
    _rightCurrentTaskSound = cell->AudioClipBtn;
    return true;
}

void Root::SetIcon(const std::shared_ptr<engine::Sprite>& icon)
{
    if (!_buttonRepetition) return;
    if (auto* image = _buttonRepetition->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(icon);
}

void Root::ChangeBtnIcon()
{
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    SetIcon(_pressedButtonIcon);
}

void Root::ReturnBtnIcon()
{
    // The press handler is added here, once a name has been spoken, and not in ShowRepetition,
    // which only changes what is displayed.
    Subscribe();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    SetIcon(_buttonIcon);
}

void Root::ShowRepetition()
{
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

void Root::NextIteration()
{
    if (!StartIteraton()) {
        // Every line is blocked and nothing is left to name: the game ends here.
        LevelComplete();
        return;
    }
    const float N = LengthOf(_rightCurrentObjectSound);
    if (_audioSourceSceneObjects && _rightCurrentObjectSound) _audioSourceSceneObjects->PlayOneShot(_rightCurrentObjectSound);
    ChangeBtnIcon();
    StartWithDelay([this] { ReturnBtnIcon(); }, N);
    PauseFor(N);
    _cursorController->RefreshTimer();
    // The flag lets the repetition button's appearance run once, in the first iteration that finds
    // the button.
    if (!_isBtnRepetition && _buttonRepetition) {
        _buttonController->AppearMarkUsedObject(_buttonRepetition->GetSceneObject());
        _isBtnRepetition = true;
    }
    // Restarts the hint timer when the name ends, so the time spent speaking does not count
    // towards the hint.
    StartWithDelay([this] { _cursorController->RefreshTimer(); }, N);
    WrongNotPlaying();
}

void Root::PlayBtnRepetition()
{
    Unsubscribe();
    if (_audioSourceDictor && _audioSourceDictor->IsPlaying()) return;
    const float N = LengthOf(_rightCurrentObjectSound);
    ChangeBtnIcon();
    StartWithDelay([this] { ReturnBtnIcon(); }, N);
    PlayVoice(_rightCurrentObjectSound);
    _cursorController->RefreshTimer(N);
}

// Returns false and leaves `position` untouched when no cell is marked right, as between a right
// tap and the next name.
bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    for (auto& b : *_cells)
        if (auto* cell = CellOf(b); cell && cell->IsRight) {
            position = b->GetTransform()->Position();
            return true;
        }
    return false;
}

void Root::TryNextIteration(ListenAndShow::BtnScript* button)
{
    // The cast is unchecked, so the buttons passed here must carry this module's BtnScript.
    auto* cell = static_cast<BtnScript*>(button);
    _cursorController->RefreshTimer();
    cell->IsRight = false;
    _buttonController->AppearMarkUsedObject(cell, _usedRightObject);
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_audioSourceSceneObjects) _audioSourceSceneObjects->Stop();
    // Drops calls still waiting, such as a ReturnBtnIcon from a replay. It has to come before the
    // scheduling below, which it would otherwise cancel too.
    CancelDelayedCalls();
    if (_audioSourceSceneObjects && _objectRight) _audioSourceSceneObjects->PlayOneShot(_objectRight);
    const float wait = LengthOf(_objectRight) + _timeToStartGame;
    // CheckBingo also records the cell as found, so it must run for each right tap and is not a
    // plain query.
    if (_bingoCheck->CheckBingo(cell->Number)) {
        ActivatePauseInGame();
        StartWithDelay([this] { LevelComplete(); }, wait);
    } else {
        StartWithDelay([this] { NextIteration(); }, wait);
    }
}

void Root::LevelComplete()
{
    ActivatePauseInGame();
    if (_buttonRepetition) R::PopOut(_buttonRepetition->GetSceneObject());
    _cursorController->StopHint();
    // Must stay ahead of the finish call scheduled at the end, or the game would never report that
    // it is done. Likewise the sources are stopped before the end voice starts.
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    if (_audioSourceSceneObjects) _audioSourceSceneObjects->Stop();
    if (auto* bingo = _bingo.Get()) {
        bingo->GetTransform()->SetPosition(_hintStartPosition);
        bingo->GetTransform()->SetRotation(engine::Quaternion::Identity());
        bingo->GetSceneObject()->SetActive(true);
        bingo->AppearanceBingo();
    }
    PlayVoice(_end);
    // Waits out the end voice plus the exit time: a 3 s voice and 1 s give 4 s. The lambda
    // captures nothing, so it does not depend on this object.
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, LengthOf(_end) + _timeToLevelExit);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_185684a8
