/*
 * Runs one level of the levels mission and the items in it. The intro voice plays first; its end
 * brings in the items and starts the task voice. Each call of Add counts one right item, and the
 * one that reaches _purpose starts the ending: the persons' exit, the end voice, then either the
 * finish event or the next level. The items slide to their spots by themselves and afterwards
 * react to the select, deselect and snap events of their drag-and-snap partner.
 */
#include "GameContents/kits/dress_up_base/Levels.h"

#include "GameContents/kits/dress_up_base/CursorHit.h"
#include "GameContents/kits/dress_up_base/NewInMo.h"
#include "GameContents/kits/dress_up_base/Persons.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::DressUpBase {

using LessonTemplate::VoiceOver;

namespace {
// With no voice object, done runs at once. The callers hang their next step on it, so the level
// goes on without sound instead of waiting forever.
void PlayVoice(const engine::AudioClipPtr& clip, std::function<void()> done)
{
    if (auto* voice = VoiceOver::Inst())
        voice->PlayInterruptableSound(clip, true, false, false, std::move(done));
    else if (done)
        done();
}
} // namespace

// --- LevelsMission ---

void LevelsMission::Start()
{
    _repeat.Subscribe();
    if (auto* persons = _animationPersons.Get()) persons->StartAnim();
    auto task = _gameAudio ? _gameAudio->taskSound : nullptr;
    auto intro = _gameAudio ? _gameAudio->inroSound : nullptr;
    engine::Ref<LevelsMission> self = this;
    // If the level is gone when the intro ends, the whole chain stops here, task voice included.
    // The task clip is captured beforehand, so the callback need not go back to _gameAudio.
    PlayVoice(intro, [self, task] {
        auto* level = self.Get();
        if (!level) return;
        if (auto* cursor = level->cursorHit.Get()) {
            cursor->RunTimer();
            cursor->_startAnim = false;
        }
        level->Fly();
        PlayVoice(task, [] { GameEventManager::TriggerShowButtonRepetition(); });
    });
}

void LevelsMission::OnDestroy()
{
    _repeat.Unsubscribe();
    SorvikEndMission::OnDestroy();
}

void LevelsMission::RepetitionButtonHandler()
{
    PlayVoice(_gameAudio ? _gameAudio->taskSound : nullptr, [] { GameEventManager::TriggerShowButtonRepetition(); });
}

void LevelsMission::Fly() { StartRoutine(ItemsCrtn()); }

engine::Routine LevelsMission::ItemsCrtn()
{
    // Empty references must go first, because the sort below dereferences both sides. Items with
    // equal sibling indices keep their list order.
    std::erase_if(_items, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
    std::stable_sort(_items.begin(), _items.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    // The routine sleeps between items, so it walks its own copy and a change to _items cannot
    // upset the index.
    auto items = _items;
    for (size_t i = 0; i < items.size(); ++i) {
        // The first item appears at once and the others 0.3 s apart: three items come at 0, 0.3
        // and 0.6 s. Each is looked up after the wait, as it may have gone meanwhile.
        if (i > 0) co_await engine::WaitForSeconds{0.3f};
        if (auto* item = items[i].Get()) item->SetActive(true);
    }
}

void LevelsMission::Add()
{
    // Uses the score before counting: with a _purpose of 6, the first four calls set 3 and the
    // last two leave the number alone.
    if (Score < _purpose - 2 && _gameAudio) _gameAudio->_numberSound = 3;
    ++Score;
    engine::Log::Info(std::to_string(Score));
    // Tests for equality, so the ending starts once and further calls only raise the score.
    if (Score != _purpose) return;
    // OnDeselectHandler leaves a disabled cursor's timer alone, so letting go of the last item
    // does not start it again.
    if (auto* cursor = cursorHit.Get()) cursor->SetEnabled(false);
    StartRoutine(LevelEndCrtn());
}

engine::Routine LevelsMission::LevelEndCrtn()
{
    // The persons' end animations come first; the end voice follows them.
    if (_animationPersons) {
        // _time is in milliseconds: 2500 waits 2.5 s.
        co_await engine::WaitForSeconds{float(_time) / 1000.0f};
        if (auto* persons = _animationPersons.Get()) persons->Out();
    }
    if (_gameAudio) _gameAudio->_numberSound = 2;
    // The flag is shared because the voice callback and this routine can each outlive the other.
    // The loop below checks it once a frame.
    auto ended = std::make_shared<bool>(false);
    PlayVoice(_gameAudio ? _gameAudio->endSound : nullptr, [ended] { *ended = true; });
    while (!*ended) co_await engine::NextFrame{};
    if (!_nextGame) {
        GameEventManager::TriggerFinish();
        co_return;
    }
    co_await FinishLevelCrtn();
}

engine::Routine LevelsMission::FinishLevelCrtn()
{
    if (auto* cursor = cursorHit.Get()) {
        cursor->_startAnim = false;
        cursor->Timer = 0;
    }
    co_await engine::WaitForSeconds{0.5f};
    // Copied to a local, so nothing is read from this level after its object has been switched
    // off.
    auto next = _nextGame;
    GetSceneObject()->SetActive(false);
    if (auto* level = next.Get()) level->SetActive(true);
}

// --- LevelsControll ---

void LevelsControll::Start()
{
    // Brings the layout up to date before the positions below are read.
    engine::Canvas::ForceUpdateCanvases();
    _baseScale = _scaleStart = GetTransform()->LocalScale();
    _standartHeight = _scaleStart.y;
    if (auto* image = GetComponent<engine::Image>()) _imageStart = image->GetSprite();
    SubscribeToInMoEvents();
    auto* spot = _transform.Get();
    if (!spot) return;
    // The item starts straight above or below its spot. With the spot at (300, 200) and a start
    // height of 900 it begins at (300, 900) and moves to (300, 200). Without a start height it
    // begins on the spot.
    const float fromY = _startingYTrans ? _startingYTrans->Position().y : spot->Position().y;
    const auto here = GetTransform()->Position();
    GetTransform()->SetPosition({spot->Position().x, fromY, here.z});
    engine::DOMove(GetTransform(), spot->Position(), 0.5f).SetEase(engine::Ease::OutBack);
}

void LevelsControll::SubscribeToInMoEvents()
{
    auto* inMo = InMo.Get();
    // Without the partner the item still slides in, but gets none of the three events.
    if (!inMo) {
        engine::Log::Error("Object: " + GetSceneObject()->Name() + " missing interactor movable");
        return;
    }
    inMo->OnBeginSnap.Add(this, &LevelsControll::OnBeginSnapHandler);
    inMo->OnSelect.Add(this, &LevelsControll::OnSelectHandler);
    inMo->OnDeselect.Add(this, &LevelsControll::OnDeselectHandler);
}

void LevelsControll::OnSelectHandler()
{
    GetTransform()->SetAsLastSibling();
    if (auto* cursor = _cursorHit.Get()) cursor->ResetTimer();
    if (auto* sound = GetComponent<SoundControllerMission>()) sound->Play(0);
    auto* t = GetTransform();
    auto sequence = engine::Tweens::Sequence();
    // Both steps start from the stored base scale, not the current one, so quick repeated selects
    // do not add up.
    sequence.Append(engine::DOScale(t, _baseScale * 1.05f, 0.1f).SetEase(engine::Ease::InSine));
    sequence.Append(engine::DOScale(t, _baseScale, 0.1f));
}

void LevelsControll::OnDeselectHandler()
{
    if (auto* cursor = _cursorHit.Get(); cursor && cursor->Enabled()) cursor->RunTimer();
}

void LevelsControll::OnBeginSnapHandler(bool isCorrect)
{
    auto* sound = GetComponent<SoundControllerMission>();
    if (!isCorrect) {
        if (sound) sound->Play(1);
        return;
    }
    engine::Log::Info("snapped as correct");
    if (sound) sound->Play(2);
    // Invokes the event directly instead of calling Right, so a snapped item stays enabled
    // whatever _onEnable says.
    OnRight.Invoke();
}

void LevelsControll::Right()
{
    OnRight.Invoke();
    if (!_onEnable) SetEnabled(false);
}

} // namespace GameContents::DressUpBase
