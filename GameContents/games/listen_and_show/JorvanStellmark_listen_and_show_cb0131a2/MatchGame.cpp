/*
 * Runs three rounds in which the child taps every correct object among three or four buttons.
 * Iteration speaks the task and has StartIteration fill the buttons from the round's entries;
 * Touch marks correct taps and calls TryNextIteration, which moves on once no correct button is
 * left unclicked. Between rounds a praise clip, a fade through black and a background change run
 * as delayed calls, the last of which starts the next Iteration. After the third round
 * LevelComplete plays the closing clip and reports the finish. The per-button isRight and
 * isClicked flags are the state that filling, tapping and completion share.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cb0131a2/MatchGame.h"

#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2 {

namespace R = ListenAndShow::Recipes;

namespace {
BtnScript* ScriptOf(const engine::Ref<engine::Button>& b) { return b ? b->GetSceneObject()->GetComponent<BtnScript>() : nullptr; }
// Looks at direct children only and returns the first whose name matches, or null, so callers test
// the result.
engine::Image* ChildImage(engine::SceneObject* button, const char* name)
{
    for (auto* child : button->GetTransform()->Children())
        if (child->GetSceneObject()->Name() == name) return child->GetSceneObject()->GetComponent<engine::Image>();
    return nullptr;
}
} // namespace

void Colors::SetColor()
{
    // The first three numbers of a row become the pair's first colour and the last three its
    // second, both with alpha 1. StartIteration puts the first on the letter and the second on its
    // outline.
    const float table[10][6] = {{0.08f, 0.78f, 0.62f, 0.06f, 0.55f, 0.44f}, {0.99f, 0.36f, 0.28f, 0.73f, 0.27f, 0.21f},
                                {0.32f, 0.81f, 0.007f, 0.22f, 0.54f, 0.01f}, {0.22f, 0.70f, 0.79f, 0.15f, 0.50f, 0.56f},
                                {0.92f, 0.74f, 0.01f, 0.70f, 0.56f, 0.01f}, {0.98f, 0.50f, 0.23f, 0.76f, 0.39f, 0.18f},
                                {0.93f, 0.39f, 0.65f, 0.71f, 0.30f, 0.50f}, {0.67f, 0.37f, 0.83f, 0.50f, 0.28f, 0.62f},
                                {0.32f, 0.55f, 0.82f, 0.25f, 0.43f, 0.62f}, {0.70f, 0.78f, 0.08f, 0.50f, 0.55f, 0.06f}};
    // Emptied first so that calling this again restores the full ten pairs instead of adding
    // duplicates.
    _colors.clear();
    for (auto& row : table) _colors.push_back({{row[0], row[1], row[2], 1}, {row[3], row[4], row[5], 1}});
}

// Draws pairs at random without putting them back, except that the last one stays. From ten pairs
// the first ten draws all differ, and each later draw repeats the tenth. An empty list gives white
// twice, so callers can index 0 and 1 in either case.
std::vector<engine::Color> Colors::GetColor()
{
    if (_colors.empty()) return {engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)};
    const size_t at = size_t(engine::Random::Range(0, int(_colors.size())));
    // Copied, not referenced, because the erase below would invalidate a reference into the
    // vector.
    auto pair = _colors[at];
    if (_colors.size() > 1) _colors.erase(_colors.begin() + long(at));
    return pair;
}

ButtonController::ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr appear, engine::AudioClipPtr disappear)
    : _audioSource(audioSource), _appear(std::move(appear)), _disappear(std::move(disappear))
{
}

// The delay stretches the animation and does not postpone it: with 0.1 the fade and the scaling
// both start now and take 0.3 s. The appear sound plays when the scaling ends.
void ButtonController::AppearObject(engine::SceneObject* object, float delay)
{
    if (!object) return;
    R::Fade(object, 1.0f, delay + 0.2f);
    // The callback holds its own reference and clip instead of this controller, so it does not
    // depend on the controller still existing.
    engine::Ref<engine::AudioSource> source(_audioSource);
    auto clip = _appear;
    engine::DOScale(object->GetTransform(), 1.0f, delay + 0.2f).OnComplete([source, clip] { R::PlayOnce(source.Get(), clip); });
}

// Swells for 0.1 s, then fades and shrinks for 0.2 s, so the object is switched off after about
// 0.3 s. It is left at scale 0 and alpha 0, which AppearObject brings back to 1 when the button is
// used again.
void ButtonController::DisappearObject(engine::SceneObject* object)
{
    if (!object) return;
    R::PlayOnce(_audioSource.Get(), _disappear);
    engine::Ref<engine::SceneObject> self(object);
    engine::DOScale(object->GetTransform(), 1.05f, 0.1f).OnComplete([self] {
        // The object may have been destroyed while the tween ran, so each stage checks the
        // reference again.
        if (!self) return;
        R::Fade(self.Get(), 0.0f, 0.2f);
        engine::DOScale(self->GetTransform(), 0.0f, 0.2f).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    });
}

// Dips 20 units and then flies up, 0.3 s each: from a height of 100 it goes to 80, then to 1100.
void ButtonController::DisappearWithMoveObject(engine::SceneObject* object)
{
    if (!object) return;
    const auto home = object->GetTransform()->LocalPosition();
    engine::Ref<engine::SceneObject> self(object);
    R::MoveToHeight(object, home.y - 20.0f, 0.3f, [self, home] {
        R::MoveToHeight(self.Get(), home.y + 1000.0f, 0.3f, [self, home] {
            self->SetActive(false);
            // Put back only after the object is hidden, so the jump is not seen and the next round
            // finds the button in its place.
            self->GetTransform()->SetLocalPosition(home);
        });
    });
}

void Root::CreateHelpers()
{
    _buttonController = std::make_unique<ButtonController>(_audioSourceSceneObjects.Get(), _appear, _disappear);
    ShowBackground(0);
}

void Root::ShowBackground(int index)
{
    // At most one background stays on, and an index outside 0 to 2 turns all of them off.
    for (int k = 0; k < 3; ++k)
        if (_background[size_t(k)]) _background[size_t(k)]->SetActive(k == index);
}

void Root::StartGame()
{
    PlayMusic();
    const float I = PlayIntroPaused();
    // The first duration includes the intro because Iteration holds the first task back by the
    // intro's length.
    Iteration(1, _task[0], LengthOf(_task[0]) + I);
    _cursorController->StartHint();
}

void Root::ActivateSet(const ButtonList& set)
{
    // The lists are told apart by address, so the argument must be one of the two members
    // themselves. A copy of the three-button list would count as the other set, and its buttons
    // would be switched off again below.
    const ButtonList& other = &set == &_buttons_For_3_Btns ? _buttons_For_4_Btns : _buttons_For_3_Btns;
    for (size_t i = 0; i < set.size(); ++i) {
        auto* button = set[i].Get();
        if (!button) continue;
        button->GetSceneObject()->SetActive(true);
        R::WhiteTints(button);
        // Buttons finish one after another: the first after 0.3 s, the fourth after 0.6 s.
        _buttonController->AppearObject(button->GetSceneObject(), 0.1f * float(i + 1));
    }
    for (auto& b : other)
        if (b) b->GetSceneObject()->SetActive(false);
}

bool Root::StartIteration(int numberIteration)
{
    if (numberIteration < 1 || numberIteration > 3) return false;
    _currentIteration = numberIteration;
    const int n = _objectCountsIteration[size_t(numberIteration - 1)];
    if (n != 3 && n != 4) {
        engine::Log::Warning("There must be 3 or 4 items!");
        return false;
    }
    _isActive_4_ButtonsOnScreen = n == 4;
    ActivateSet(_isActive_4_ButtonsOnScreen ? _buttons_For_4_Btns : _buttons_For_3_Btns);
    const auto& set = InUse();
    const auto& list = _objectsIteration[size_t(numberIteration - 1)];
    if (list.size() < set.size())
        engine::Log::Warning("[StartSettingsIteration] " + std::to_string(list.size()) + " entries for " +
                             std::to_string(set.size()) + " buttons: the buttons without one are no answer");
    for (size_t i = 0; i < set.size(); ++i) {
        auto* button = set[i].Get();
        auto* script = ScriptOf(set[i]);
        if (!button || !script) continue;
        // Both flags are reset before the entry is looked up. A button without an entry is then no
        // answer and cannot hold up the round, and a click from an earlier round does not count in
        // this one.
        script->isClicked = false;
        script->isRight = false;
        if (i >= list.size() || !list[i]) continue;
        const auto& e = list[i]->ObjectGame();
        auto* own = button->GetSceneObject()->GetComponent<engine::Image>();
        auto* letter = ChildImage(button->GetSceneObject(), "LetterOrNumber");
        auto* outline = ChildImage(button->GetSceneObject(), "Outline");
        // Buttons are reused between rounds, so each branch also undoes what the other may have
        // left: a letter hides the button's own image and shows the two children, a picture does
        // the reverse.
        if (e.IsNumberOrLetter) {
            if (own) own->SetEnabled(false);
            if (letter) letter->GetSceneObject()->SetActive(true);
            if (outline) outline->GetSceneObject()->SetActive(true);
            // One draw serves both images, so a letter and its outline get matching colours.
            const auto pair = _colors.GetColor();
            if (letter) {
                letter->SetSprite(e.SpriteLetterOrNumber);
                letter->SetColor(pair[0]);
            }
            if (outline) {
                outline->SetSprite(e.SpriteOutline);
                outline->SetColor(pair[1]);
            }
        } else {
            if (own) {
                own->SetEnabled(true);
                own->SetSprite(e.SpriteObject);
            }
            if (letter) letter->GetSceneObject()->SetActive(false);
            if (outline) outline->GetSceneObject()->SetActive(false);
        }
        script->isRight = e.IsCorrectObject;
    }
    return true;
}

// The duration is the time from now until the task has been spoken. It extends the hint wait, and
// the megaphone gives way to the repetition button 0.5 s after it, so 2 s means a change at 2.5 s.
void Root::Iteration(int numberIteration, const engine::AudioClipPtr& taskIteration, float duration)
{
    if (_audioSourceDictor) {
        if (numberIteration == 1) {
            _audioSourceDictor->SetClip(taskIteration);
            _audioSourceDictor->PlayDelayed(LengthOf(_intro));
        } else {
            PlayVoice(taskIteration);
        }
    }
    StartIteration(numberIteration);
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->RefreshTimer(duration);
    StartWithDelay([] { GameEventManager::TriggerHideIconMegafone(); }, duration + 0.5f);
    StartWithDelay([] { GameEventManager::TriggerShowButtonRepetition(); }, duration + 0.5f);
    WrongNotPlaying();
}

void Root::Touch(Buttons name, ListenAndShow::BtnScript* button)
{
    if (_isPause) return;
    if (name == Buttons::BtnOnSceneObject) {
        auto* script = dynamic_cast<BtnScript*>(button);
        if (!script) return;
        if (script->isRight) {
            if (!script->isClicked) {
                // Set at the tap and not when the button has vanished, so a second tap during the
                // animation does not start it again, and TryNextIteration below already counts
                // this one.
                script->isClicked = true;
                _buttonController->DisappearObject(script->GetSceneObject());
                _cursorController->RefreshTimer();
            }
        } else {
            if (_isWrongPlay) return;
            R::Wobble(script->GetSceneObject(), 0.1f);
            WrongTouch();
        }
    }
    TryNextIteration();
}

void Root::WrongTouch() { WrongSound(_wrong, 0.6f); }

// Correct buttons are left out because each has already gone through DisappearObject when it was
// tapped.
void Root::DisappearWrongObject()
{
    for (auto& b : InUse())
        if (auto* script = ScriptOf(b); script && !script->isRight && b->GetSceneObject()->ActiveSelf())
            _buttonController->DisappearWithMoveObject(b->GetSceneObject());
}

void Root::ChangeScreen()
{
    auto* cover = changeSceneImage.Get();
    if (!cover) return;
    auto* image = cover->GetComponent<engine::Image>();
    cover->SetActive(true);
    if (!image) return;
    engine::Ref<engine::Image> target(image);
    engine::Ref<engine::SceneObject> self(cover);
    // Half the time goes to black and half back to clear, and TryNextIteration swaps the
    // background at the midpoint, when the cover is opaque.
    const float half = _changeScreenDelay / 2.0f;
    engine::DOColor(target, engine::Color(0, 0, 0, 1), half).OnComplete([target, self, half] {
        if (!target) return;
        engine::DOColor(target, engine::Color(0, 0, 0, 0), half).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    });
}

void Root::TryNextIteration()
{
    // One correct button still unclicked keeps the round open. If none is marked correct, the
    // first tap that gets this far ends the round.
    for (auto& b : InUse())
        if (auto* script = ScriptOf(b); script && script->isRight && !script->isClicked) return;
    DisappearWrongObject();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    // Drops what is pending from the current task and has to precede the calls scheduled below and
    // in LevelComplete, which would otherwise be lost.
    CancelDelayedCalls();
    if (_audioSourceDictor) _audioSourceDictor->Stop();
    PauseFor(0.5f);
    if (_currentIteration == 3) {
        LevelComplete();
        return;
    }
    // Only rounds 1 and 2 have a successor; the check keeps the indices below within the praise
    // and task lists.
    if (_currentIteration != 1 && _currentIteration != 2) return;
    const int k = _currentIteration;
    const auto& praise = _emotion[size_t(k - 1)];
    const float E = LengthOf(praise), D = _changeScreenDelay;
    if (_audioSourceDictor) {
        _audioSourceDictor->SetClip(praise);
        _audioSourceDictor->Play();
    }
    // With k the finished round, k - 1 is its own praise and k indexes the next round's background
    // and task. For a praise of 1.5 s and a D of 1 s, the fade starts at 1.5 s, the background
    // changes at 2 s and the next round begins at 2.5 s.
    StartWithDelay([this] { ChangeScreen(); }, E);
    StartWithDelay([this, k] { ShowBackground(k); }, E + D * 0.5f);
    StartWithDelay([this, k] { Iteration(k + 1, _task[size_t(k)], LengthOf(_task[size_t(k)])); }, E + D);
}

void Root::PlayBtnRepetition()
{
    // Before the first round there is no task to replay, and the check also guards the index.
    if (_currentIteration >= 1 && _currentIteration <= 3) ReplayTask(_task[size_t(_currentIteration - 1)]);
}

bool Root::GetActualTargetPosition(engine::Vector3& position)
{
    return ListenAndShow::FindableBtnScript::RightActivePosition(InUse(), position);
}

void Root::LevelComplete()
{
    GameEventManager::TriggerHideButtonRepetition();
    _cursorController->StopHint();
    ActivatePauseInGame();
    if (_audioSourceDictor) {
        _audioSourceDictor->SetClip(_end);
        _audioSourceDictor->Play();
    }
    if (_controllerUI) _controllerUI->DisposeAll();
    // The finish is reported after the closing clip plus the exit time: a 2 s clip and 1 s of exit
    // time give 3 s.
    StartWithDelay([] { GameEventManager::TriggerFinish(); }, LengthOf(_end) + _timeToLevelExit);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2
