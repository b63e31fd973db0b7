/*
 * Runs a colour game in rounds: a scene and a panel of balls slide in, the child touches a ball,
 * and the ball of the round's colour wins. ShowScene deals and enables the balls, OnItemTouchAsync
 * judges the touch, and either OnWrong gives control back or AsyncSuccess goes on to NextRound,
 * HideScene and WhatNext, which shows another scene or ends in WinGame. _round indexes _rounds,
 * the list CheckRounds builds. Voices go through PlaySound, which also takes the repeat button
 * away and returns it, while short effects go through PlaySoundEffect and leave the button alone.
 */
#include "GameContents/games/tap/DunnawayCompany_tap_c37a419a/GameController.h"

#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <set>

namespace GameContents::DunnawayCompany_tap_c37a419a {

// Null without settings, so callers test the result before using it.
const CommonSettings* GameController::Common() const { return _settings ? _settings->GetCommonSettings().get() : nullptr; }

void GameController::Awake()
{
    if (auto* button = _testButton.Get()) {
        button->GetSceneObject()->SetActive(false);
        button->OnClick().AddListener(this, &GameController::NextRound);
    }
}

void GameController::Start()
{
    _round = 0;
    // CheckRounds and the scene routines read _settings without a test of their own, so nothing
    // may start without it.
    if (!_settings) {
        engine::Log::Error("[GameController] no game settings; the game cannot start");
        return;
    }
    CheckRounds();
    ClearScene();
    if (auto* common = Common()) {
        auto* made = common->Cursor() ? common->Cursor()->Instantiate(_canvas.Get()) : nullptr;
        auto* graphic = made ? made->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
        if (graphic) {
            // The colour game's hand keeps its place among its siblings and ends on empty tracks.
            TapKit::Hint::Settings hand;
            hand.raiseOnShow = false;
            hand.emptyOnStop = true;
            _hint = std::make_unique<TapKit::Hint>(graphic, hand);
        }
        else
            engine::Log::Warning("[GameController] the common settings have no hint hand; no hint is shown");
        if (common->BgMusic()) engine::SoundManager::PlayMusic(common->BgMusic(), 1.0f, true, true);
    }
    if (_rounds.empty()) {
        engine::Log::Error("[GameController] no round can be dealt; the game ends");
        StartRoutine(WinGame());
        return;
    }
    StartRoutine(ShowScene());
}

// The kept rounds stay in the order of the settings, and a colour asked for twice is played twice.
// Colours are gathered in a set, so two ball sets of one colour count once: four places for three
// colours leave one place empty.
void GameController::CheckRounds()
{
    // A round whose colour has no ball is left out; places past the colours stay empty.
    std::set<int> colours;
    for (const auto& set : _settings->BallSets()) colours.insert(int(set.color));
    _rounds.clear();
    for (size_t i = 0; i < _settings->RoundColors().size(); ++i) {
        const TapColor colour = _settings->RoundColors()[i].roundColor;
        if (colours.count(int(colour)) == 0) {
            engine::Log::Error("[GameController] round " + std::to_string(i) + " asks for " + ColorName(colour) +
                               ", which has no ball; it is skipped");
            continue;
        }
        _rounds.push_back(colour);
    }
    if (_itemPositions.size() > colours.size())
        engine::Log::Error("[GameController] " + std::to_string(_itemPositions.size()) + " places for " +
                           std::to_string(colours.size()) + " colours; the places past them stay empty");
}

void GameController::OnDestroy()
{
    // The hint countdown's callback holds this controller, so it must not outlive it.
    if (_hintSequence.IsActive()) _hintSequence.Kill();
    Listen(false);
    if (auto* button = _testButton.Get()) button->OnClick().RemoveAllListeners();
}

void GameController::Listen(bool listen)
{
    // One subscription at most: the voice routine and the scene both hand it back and forth.
    _repeat.Listen(listen);
}

// Puts the scene back to its state before entry: no balls, with content and panel at their appear
// positions. The content is placed in local coordinates and the panel in world coordinates,
// matching the moves in ShowScene and HideScene.
void GameController::ClearScene()
{
    if (_sceneSequence.IsActive()) _sceneSequence.Kill();
    _panelItems.clear();
    // Walking backwards keeps the remaining indices right even if a destroyed child leaves the
    // list at once.
    if (auto* parent = _itemsParent.Get())
        for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->GetSceneObject());
    if (auto* content = _sceneContent.Get(); content && _appearScenePosition)
        content->SetLocalPosition(_appearScenePosition->LocalPosition());
    if (auto* panel = _panel.Get(); panel && _appearPanelPosition) panel->SetPosition(_appearPanelPosition->Position());
}

engine::Routine GameController::ShowScene()
{
    if (_sceneSequence.IsActive()) _sceneSequence.Kill();
    GameEventManager::TriggerShowButtonRepetition();
    Listen(true);
    co_await PopulateScene();
    _sceneSequence = CreateSequence(engine::Ease::OutBack);
    if (auto* content = _sceneContent.Get(); content && _showScenePosition)
        _sceneSequence.Append(engine::DOLocalMove(content, _showScenePosition->LocalPosition(), AppearDuration));
    // Join runs the panel's move alongside the content's, so both arrive together.
    if (auto* panel = _panel.Get(); panel && _showPanelPosition)
        _sceneSequence.Join(engine::DOMove(panel, _showPanelPosition->Position(), AppearDuration));
    if (auto* common = Common()) PlaySoundEffect(common->AppearPanel());
    // The intro belongs to the first round. PlaySound does not wait for the clip, so the routine
    // waits out its length here; otherwise the task voice would cut it off.
    if (_round == 0) {
        PlaySound(_settings->IntroSound(), true, 1);
        co_await engine::WaitForSeconds{engine::ClipSeconds(_settings->IntroSound())};
    }
    EnableControl(true);
    ResetHint();
    const auto task = _settings->TaskSounds().empty() ? nullptr : _settings->TaskSounds()[0];
    PlaySound(task, true, 1);
    co_await engine::WaitForSeconds{engine::ClipSeconds(task)};
    // Starts the countdown again from the end of the voice, so a long task voice does not use up
    // the hint delay.
    ResetHint();
}

// Deals one ball of the round's colour at a random place and fills the other places with differing
// colours. Expects _round to be a valid index into _rounds.
engine::Routine GameController::PopulateScene()
{
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    const TapColor colour = _rounds[size_t(_round)];
    if (auto* animator = _sceneAnimator.Get()) {
        animator->SetScene(colour);
        animator->PlayAnimation(_settings->AppearAnimation());
    }
    const int places = int(_itemPositions.size());
    const int c = places > 0 ? engine::Random::Range(0, places) : 0;
    const BallSet* right = nullptr;
    std::vector<const BallSet*> others;
    for (const auto& set : _settings->BallSets()) {
        if (set.color == colour) {
            // The first set of the round's colour is used; further ones go into neither list, so a
            // second right ball cannot appear.
            if (!right) right = &set;
        } else {
            others.push_back(&set);
        }
    }
    for (int i = 0; i < places; ++i) {
        const BallSet* set = nullptr;
        if (i == c) {
            set = right;
        } else if (!others.empty()) {
            set = others[size_t(engine::Random::Range(0, int(others.size())))];
            const TapColor taken = set->color;
            // Drops every set of the drawn colour, not just the drawn one. If the others hold two
            // sets of one colour and one of a second, drawing from the first colour leaves just
            // the second. Touches are matched to balls by colour alone, so a repeated colour would
            // make the wrong ball react.
            std::erase_if(others, [taken](const BallSet* s) { return s->color == taken; });
        }
        // The checks at the start of the round leave out what cannot be dealt.
        if (!set || !_settings->PanelItemBlueprint() || !_itemPositions[size_t(i)]) continue;
        auto* made = _settings->PanelItemBlueprint()->Instantiate(_itemsParent.Get());
        auto* ball = made ? made->GetComponent<Clickable>() : nullptr;
        if (!ball) continue;
        made->GetTransform()->SetPosition(_itemPositions[size_t(i)]->Position());
        made->GetTransform()->SetLocalScale({1, 1, 1});
        ball->Init(set->sprite, set->color, _settings, [this](TapColor touched) { OnItemTouch(touched); });
        _panelItems.emplace_back(ball);
    }
}

void GameController::OnItemTouch(TapColor color) { StartRoutine(OnItemTouchAsync(color)); }

// Stops the hint and locks the balls before anything else, so a second touch cannot start another
// verdict while this one plays out. The lock is lifted by OnWrong or by the next scene.
engine::Routine GameController::OnItemTouchAsync(TapColor color)
{
    if (_hintSequence.IsActive()) _hintSequence.Kill();
    EnableControl(false);
    Clickable* ball = nullptr;
    for (auto& item : _panelItems)
        if (item && item->Color() == color) {
            ball = item.Get();
            break;
        }
    if (!ball) co_return;
    const TapColor roundColour = _rounds[size_t(_round)];
    const bool right = color == roundColour;
    if (auto* common = Common()) PlaySoundEffect(common->Take());
    const auto& extra = _settings->ExtraSounds();
    // Entry 1 is the sound for a right touch and entry 0 for a wrong one; a shorter list plays
    // nothing.
    if (size_t(right ? 1 : 0) < extra.size()) PlaySoundEffect(extra[right ? 1 : 0]);
    auto scale = engine::Sequence::Create();
    // The ball swells slightly and then shrinks to nothing, right or wrong. OnWrong brings it back
    // to full size.
    scale.Append(engine::DOScale(ball->GetTransform(), 1.05f, ItemScaleDuration))
        .Append(engine::DOScale(ball->GetTransform(), 0.0f, ItemScaleDuration))
        .AppendCallback([this] {
            if (auto* common = Common()) PlaySoundEffect(common->DisappearItem());
        })
        .SetLink(ball->GetSceneObject());
    co_await engine::WaitForSeconds{0.4f};
    co_await engine::WaitForSeconds{0.2f};
    // The touched colour goes to the animator even when it is wrong, so the child sees the choice
    // before the verdict.
    if (auto* animator = _sceneAnimator.Get()) {
        animator->SetPart(color);
        animator->PlayAnimation(_settings->AppearAnimation());
    }
    co_await engine::WaitForSeconds{1.0f};
    if (right) StartRoutine(AsyncSuccess());
    else StartRoutine(OnWrong(ball));
}

engine::Routine GameController::AsyncSuccess()
{
    if (auto* animator = _sceneAnimator.Get()) animator->PlayAnimation(_settings->CorrectAnimation());
    co_await engine::WaitForSeconds{1.0f};
    const auto clip = Common() ? Common()->GetRandomCompliment() : nullptr;
    // Passing false keeps the repeat button away after the compliment; the next ShowScene brings
    // it back.
    PlaySound(clip, false, _complimentVolume);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    NextRound();
}

// Plays the wrong reaction, returns the ball to its place and reopens the round, with _round
// unchanged.
engine::Routine GameController::OnWrong(Clickable* ball)
{
    // The ball is held by reference and tested again after each wait, because the scene may be
    // cleared in between and a plain pointer would then dangle.
    engine::Ref<Clickable> held(ball);
    if (auto* animator = _sceneAnimator.Get()) animator->PlayAnimation(_settings->WrongAnimation());
    co_await engine::WaitForSeconds{1.5f};
    if (auto* b = held.Get()) engine::DOScale(b->GetTransform(), 1.0f, ItemScaleDuration).SetLink(b->GetSceneObject());
    if (auto* common = Common()) PlaySoundEffect(common->AppearItem());
    co_await engine::WaitForSeconds{0.2f};
    // The studio's wobble, taken from the rotation the ball has.
    if (auto* b = held.Get())
        DragPlaceKit::DriftExtension::DOAnimateWrongPlace(b->GetTransform(), 0.5f, 20, DragPlaceKit::DriftExtension::Turn::Relative)
            .SetLink(b->GetSceneObject());
    if (auto* common = Common()) PlaySoundEffect(common->WrongSfx());
    EnableControl(true);
    ResetHint();
}

// The counter moves before the scene leaves, so WhatNext already reads the new round. With three
// rounds, winning the last makes it 3, which is no longer below the size, and the game ends.
void GameController::NextRound()
{
    ++_round;
    HideScene([this] { WhatNext(); });
}

// Leaves in a third of the time the scene took to enter. The callback is appended whether or not
// the content and panel are set, so the game goes on without either move.
void GameController::HideScene(std::function<void()> callback)
{
    if (_sceneSequence.IsActive()) _sceneSequence.Kill();
    _sceneSequence = CreateSequence(engine::Ease::InQuad);
    if (auto* content = _sceneContent.Get(); content && _hideScenePosition)
        _sceneSequence.Append(engine::DOLocalMove(content, _hideScenePosition->LocalPosition(), AppearDuration / 3));
    if (auto* panel = _panel.Get(); panel && _hidePanelPosition)
        _sceneSequence.Join(engine::DOMove(panel, _hidePanelPosition->Position(), AppearDuration / 3));
    _sceneSequence.AppendCallback(std::move(callback));
    if (auto* common = Common()) PlaySoundEffect(common->DisappearPanel());
}

void GameController::WhatNext()
{
    if (_round < int(_rounds.size())) {
        ClearScene();
        StartRoutine(ShowScene());
        return;
    }
    StartRoutine(WinGame());
}

// Also reached from Start when no round can be dealt, so it must not read _rounds. The finish is
// raised 0.4 seconds after the closing voice starts, not at its end.
engine::Routine GameController::WinGame()
{
    PlaySound(_settings->OutroSound(), false, 1);
    co_await engine::WaitForSeconds{0.4f};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    Listen(false);
    GameEventManager::TriggerFinish();
    if (auto* common = Common()) PlaySoundEffect(common->Applause());
}

// Without settings or a task voice a null clip is passed on, which plays nothing but still takes
// PlaySoundRoutine through its button and megaphone steps.
void GameController::OnTaskClick()
{
    const auto task = _settings && !_settings->TaskSounds().empty() ? _settings->TaskSounds()[0] : nullptr;
    PlaySound(task, true, 1);
}

// Stopping the earlier routine matters as much as stopping its sound: left running, it would hide
// the megaphone and bring back the repeat button in the middle of the new voice.
void GameController::PlaySound(const engine::AudioClipPtr& clip, bool showTaskBtnAfter, float volume)
{
    if (_playSoundRoutine.IsRunning()) StopRoutine(_playSoundRoutine);
    _playSoundRoutine = StartRoutine(PlaySoundRoutine(clip, showTaskBtnAfter, volume));
}

// The clip is taken by value because the routine goes on after its caller has returned; a
// reference to a caller's local, such as the one in OnTaskClick, would be dead after the wait.
engine::Routine GameController::PlaySoundRoutine(engine::AudioClipPtr clip, bool showTaskBtnAfter, float volume)
{
    engine::SoundManager::StopAllSounds();
    GameEventManager::TriggerHideButtonRepetition();
    Listen(false);
    GameEventManager::TriggerShowIconMegafone();
    if (clip) engine::SoundManager::PlaySound(clip, volume);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    if (showTaskBtnAfter) {
        GameEventManager::TriggerShowButtonRepetition();
        Listen(true);
    }
}

void GameController::PlaySoundEffect(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

void GameController::KillSequence()
{
    if (_sceneSequence.IsActive()) _sceneSequence.Kill();
}

// The link ties the sequence to this controller's object, so its callbacks do not run after that
// object is destroyed.
engine::Sequence GameController::CreateSequence(engine::Ease ease)
{
    auto sequence = engine::Sequence::Create();
    sequence.SetEase(ease).SetLink(GetSceneObject());
    return sequence;
}

// Points at the ball of the round's colour, then starts the countdown again, so the hint repeats
// until a touch stops it. The countdown goes on even when there is no hand or no matching ball.
void GameController::ShowHint()
{
    const TapColor colour = _rounds[size_t(_round)];
    for (auto& ball : _panelItems)
        if (ball && ball->Color() == colour) {
            const auto at = ball->GetTransform()->Position();
            if (_hint) _hint->Show(at, at);
            break;
        }
    ResetHint();
}

// Killing the old countdown first leaves a single one running; without that, each call would add
// another repeating hint.
void GameController::ResetHint()
{
    if (_hintSequence.IsActive()) _hintSequence.Kill();
    _hintSequence = engine::Sequence::Create();
    _hintSequence.AppendInterval(_settings->HintRepeatTime()).AppendCallback([this] { ShowHint(); }).SetLink(GetSceneObject());
}

void GameController::EnableControl(bool enabled)
{
    for (auto& ball : _panelItems)
        if (ball) ball->IsInteractable = enabled;
}

} // namespace GameContents::DunnawayCompany_tap_c37a419a
