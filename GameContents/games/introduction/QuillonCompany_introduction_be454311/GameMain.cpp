/*
 * Runs a lesson in which a presenter introduces objects one after another and the child taps each
 * to reveal its hidden picture. The lesson is a chain of routines: the intro starts the task for
 * the current object, the tap starts the finish of that task, and this starts either the next task
 * or the closing, which reports the end of the game. The current object and its index are the
 * shared state, moved on only once the old object has fallen away. Taps and the repeat button are
 * locked except while an object waits for its tap. Waits for animations use shared flags that
 * their callbacks switch.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_be454311/GameMain.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/introduction_kit/number/Numbers.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::QuillonCompany_introduction_be454311 {

using IntroductionKit::Emotion;
using LessonTemplate::HintsManager;
using LessonTemplate::Layout;
using LessonTemplate::VoiceOver;

using namespace IntroductionKit::Steps;

namespace {
void SetHintShowing(bool afterMegaphone) { SetShowHintButtonAfterMegaphone(afterMegaphone); }
} // namespace

// ---- object

void SingleObject::Awake()
{
    if (auto* settings = IntroductionKit::NumberSettings::Inst(); settings && settings->Object) Se = settings->Object;
}

// Looks first at the object's own settings, then at the shared ones, and last at a static default,
// so callers get a valid reference even when Awake found no settings.
const ObjectSettings& SingleObject::S() const
{
    static const ObjectSettings none;
    if (Se) return *Se;
    auto* settings = IntroductionKit::NumberSettings::Inst();
    return settings && settings->Object ? *settings->Object : none;
}

void SingleObject::Deactivate()
{
    if (_itemImg) _itemImg->GetSceneObject()->SetActive(false);
    GetSceneObject()->SetActive(false);
    interactable = false;
}

// Scales the set time by the ratio of the two off-screen distances. With a time of 1 s and points
// at x 20 and x 10, the result is 1 / (10 / 20) = 2 s: twice the way takes twice as long. Both
// points must lie on the same side of 0 for a positive time. A missing point counts as x 0 and
// leads to the logged fallback, which avoids dividing by zero.
float SingleObject::RollInTime() const
{
    auto* layout = Layout::Inst();
    const float a = layout && layout->OutScreenTrans ? layout->OutScreenTrans->Position().x : 0.0f;
    const float b = layout && layout->ClosestOutScreenTrans ? layout->ClosestOutScreenTrans->Position().x : 0.0f;
    if (b == 0 || a == 0) {
        engine::Log::Error("SingleObject " + Name() + ": an off-screen point lies at x 0; the roll-in takes its set time");
        return S().RolloutTime();
    }
    return S().RolloutTime() / (b / a);
}

// Rolls the object in from the off-screen point to x 0. The turn and the move share one duration
// and one easing, so that they stay together; the callback hangs on the move alone. Only x is
// animated, so y remains that of the starting point.
void SingleObject::Appear(Callback finishCallback)
{
    GetSceneObject()->SetActive(true);
    auto* layout = Layout::Inst();
    if (layout && layout->OutScreenTrans) GetTransform()->SetPosition(layout->OutScreenTrans->Position());
    const float d = RollInTime();
    engine::DORotate(GetTransform(), {0, 0, 360}, d, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::OutBack);
    auto move = engine::DOMoveX(GetTransform(), 0.0f, d);
    move.SetEase(engine::Ease::OutBack);
    if (finishCallback) move.OnComplete(std::move(finishCallback));
}

// Fades the hidden picture in over the object's own while the object rises, then lets it come down
// to y 0, whatever height it started from. The callback comes after the descent, and not at all if
// the object has gone by the end of the rise.
void SingleObject::ShowHiddenImage(Callback finishCallback)
{
    const auto& se = S();
    if (_itemImg) {
        _itemImg->GetSceneObject()->SetActive(true);
        auto c = _itemImg->Color();
        // Starts the picture from invisible, as the fade runs from whatever alpha the image has at
        // that moment.
        c.a = 0;
        _itemImg->SetColor(c);
        engine::DOFade(_itemImg, 1.0f, se.UpTime());
    }
    if (_objectImg) engine::DOFade(_objectImg, 0.0f, se.UpTime());
    engine::Ref<SingleObject> self = this;
    const float up = GetTransform()->Position().y + se.UpDist();
    auto rise = engine::DOMoveY(GetTransform(), up, se.UpTime());
    rise.SetEase(engine::Ease::InSine);
    rise.OnComplete([self, finishCallback = std::move(finishCallback)] {
        if (!self) return;
        auto down = engine::DOMoveY(self->GetTransform(), 0.0f, self->S().DownTime());
        down.SetEase(engine::Ease::InSine);
        if (finishCallback) down.OnComplete(finishCallback);
    });
}

// Drops the object to the lower off-screen height, or to -20 when the layout gives none.
// FinishTaskCtn waits for the callback before it moves on to the next object.
void SingleObject::Hide(Callback finishCallback)
{
    const auto& se = S();
    auto* layout = Layout::Inst();
    const float down = layout && layout->OutScrrenDownTrans ? layout->OutScrrenDownTrans->Position().y : -20.0f;
    IntroductionKit::FallAway(GetTransform(), down, se, std::move(finishCallback));
}

void SingleObject::ClickMeBtn()
{
    if (!interactable) return;
    // Cleared before anything else, so a second tap returns above and the finish of this task is
    // started once only.
    interactable = false;
    ShowHiddenImage({});
    if (auto* game = GameMain::Inst()) {
        game->RepetitionButtonLocked = true;
        game->LaunchFinishTask();
    }
}

// ---- lesson

void GameMain::Start()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    auto* sounds = LessonTemplate::Sounds::Inst();
    _sounds = sounds ? sounds->S : nullptr;
    // Must come before the intro routine starts, because that routine's path depends on the
    // cleaned list and on the current object chosen here.
    InitializeObjects();
    SetHintShowing(false);
    StartRoutine(StartGameCrtn());
    _repeat.Subscribe();
}

// Empty entries go first, since the comparison and Deactivate use each entry without a check.
// Sorting by sibling index makes the scene order the lesson order: siblings 2, 0, 1 are shown as
// 0, 1, 2.
void GameMain::InitializeObjects()
{
    std::erase_if(_objectsList, [](const engine::Ref<SingleObject>& o) {
        if (!o) engine::Log::Error("GameMain: an object of the list is missing; it is left out");
        return !o;
    });
    std::stable_sort(_objectsList.begin(), _objectsList.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    for (auto& o : _objectsList) o->Deactivate();
    _currentObject = _objectsList.empty() ? nullptr : _objectsList.front();
}

void GameMain::LaunchFinishTask() { StartRoutine(FinishTaskCtn()); }

void GameMain::SingleObjectClicked(SingleObject&)
{
    RepetitionButtonLocked = true;
    LaunchFinishTask();
}

// Repeats the tap line of the current object. A press does nothing while the task is locked or
// while the flag set by an earlier press still stands; setting it before playing keeps quick
// presses from piling up.
void GameMain::RepetitionButtonHandler()
{
    auto* voice = VoiceOver::Inst();
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing) return;
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(_currentObject ? _currentObject->VoiceTap() : nullptr, true, false, false, {});
}

// One fixed point serves every object, because each of them rolls in to x 0.
bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    startPos = endPos = {0, 0};
    objectOnHint = nullptr;
    return true;
}

engine::Routine GameMain::StartGameCrtn()
{
    // Held as a Ref and tested again after each wait, because the character may be destroyed while
    // the routine is suspended.
    engine::Ref<IntroductionKit::Character> character = _character;
    auto talk = [character] {
        if (character) character->Talk(0);
    };
    if (character) character->Flip(talk, Emotion::Hearts, true);
    // Made before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    {
        auto awaitedCall = Say(_sounds ? _sounds->intro1 : nullptr);
        co_await std::move(awaitedCall);
    }
    if (_sounds && _sounds->intro2) co_await Say(_sounds->intro2);
    auto busy = NewFlag(true);
    if (character) {
        character->SetIdle();
        character->MoveToCorner(Set(busy, false));
    } else {
        *busy = false;
    }
    while (*busy) co_await engine::NextFrame{};
    if (character) character->SetIdle();
    if (_objectsList.empty()) {
        engine::Log::Error("GameMain: no objects to bring in; the lesson goes to its closing");
        StartRoutine(FinishGameCrtn());
        co_return;
    }
    StartRoutine(TaskCrtn());
}

engine::Routine GameMain::TaskCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    engine::Ref<SingleObject> obj = _currentObject;
    if (!obj) co_return;
    // Not waited for, so the introducing line starts while the object is still rolling in.
    obj->Appear({});
    if (character) character->Talk(0);
    co_await Say(obj->VoiceIntroduce());
    if (character)
        character->Flip(
            [character] {
                if (character) character->Talk(0);
            },
            Emotion::Question, false);
    SetHintShowing(true);
    {
        auto awaitedCall = Say(obj ? obj->VoiceTap() : nullptr);
        co_await std::move(awaitedCall);
    }
    // Unlocked only after the tap line has been said, so a tap during the explanation is ignored
    // by ClickMeBtn.
    RepetitionButtonLocked = false;
    if (obj) obj->interactable = true;
    if (auto* hints = HintsManager::Inst()) {
        hints->SetShowAllowedIfReady(true);
        hints->UnpauseHintTimer();
    }
    if (character) character->SetIdle();
}

engine::Routine GameMain::FinishTaskCtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    // Cuts off a line still being spoken, such as a repeat that the child had asked for, before
    // the next one begins.
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
    engine::Ref<SingleObject> item = _currentObjectIndex < int(_objectsList.size())
                                         ? _objectsList[std::size_t(_currentObjectIndex)]
                                         : engine::Ref<SingleObject>();
    if (character)
        character->Flip(
            [character] {
                if (character) character->Talk(0);
            },
            Emotion::Emphasis, false);
    SetHintShowing(false);
    {
        auto awaitedCall = Say(item ? item->VoiceChangeItem() : nullptr);
        co_await std::move(awaitedCall);
    }
    if (character) {
        character->SetIdle();
        // Only when another object follows: with three objects this holds for index 0 and 1. After
        // the last one the closing routine sets the character's pose itself.
        if (_currentObjectIndex < int(_objectsList.size()) - 1)
            character->Flip(
                [character] {
                    if (character) character->SetIdle();
                },
                Emotion::Idle, false);
    }
    auto fallen = NewFlag();
    if (_currentObject) _currentObject->Hide(Set(fallen));
    else *fallen = true;
    while (!*fallen) co_await engine::NextFrame{};
    // Moved on only after the fall, since the current object is still needed until then. With
    // three objects the index goes from 2 to 3 and the closing starts.
    ++_currentObjectIndex;
    if (_currentObjectIndex < int(_objectsList.size())) {
        _currentObject = _objectsList[std::size_t(_currentObjectIndex)];
        StartRoutine(TaskCrtn());
    } else {
        StartRoutine(FinishGameCrtn());
    }
}

// Brings the presenter back to the centre, says up to three closing lines and ends with one more
// flip. The second and third lines are skipped when their clips are missing.
engine::Routine GameMain::FinishGameCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    auto busy = NewFlag(true);
    if (character) character->MoveToCenter(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (character)
        character->Flip(
            [character] {
                if (character) character->Talk(0);
            },
            Emotion::BigJoy, false);
    {
        auto awaitedCall = Say(_sounds ? _sounds->finishClip1 : nullptr);
        co_await std::move(awaitedCall);
    }
    if (_sounds && _sounds->finishClip2) co_await Say(_sounds->finishClip2);
    if (_sounds && _sounds->finishClip3) co_await Say(_sounds->finishClip3);
    *busy = true;
    if (character) character->Flip(Set(busy, false), Emotion::Hearts, false);
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (character) character->SetIdle();
    // Comes last, after the lines and the final flip have been waited for, so the end of the game
    // is not reported while the presenter is still busy.
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_introduction_be454311
