/*
 * Plays the lesson as a chain of coroutines: the intro leads to a task, a tap on the box ends it,
 * and the finish step starts the next task or the closing. A task clones a box, speaks its
 * question and only then lets the clone be tapped. The tap reaches BoxClicked through
 * GameMain::Inst(), which sets the object's rise and the box's fade going side by side; the end of
 * the object's fade-in calls OpeningBoxFinished. _currentObjectIndex links these steps and moves
 * on only after the object has faded out.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/GameMain.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::QuillonCompany_introduction_d90d920c {

using IntroductionKit::Emotion;
using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;
using namespace IntroductionKit::Steps;

namespace {
// A missing marker falls back to the given transform, so a box without markers places its object
// at the box itself. The fallback is dereferenced untested and must not be null.
engine::Vector2 XY(const engine::Ref<engine::Transform>& t, const engine::Transform* fallback)
{
    const auto p = t ? t->Position() : fallback->Position();
    return {p.x, p.y};
}
} // namespace

// ---- box

engine::Vector2 Box::ObjectAppearPlace() const { return XY(_appearObjectTrans, GetTransform()); }
engine::Vector2 Box::ObjectHighPlace() const { return XY(_highPlaceTrans, GetTransform()); }

// Null without a skeleton component, so callers test the result at each use.
engine::Skeleton* Box::Skel() const { return _skeletonA ? _skeletonA->GetSkeleton() : nullptr; }

// Gives 0 without skeleton data, which makes Appear run its callback at once.
float Box::AnimationDuration(const std::string& name) const
{
    auto* data = _skeletonA ? _skeletonA->GetSkeletonData() : nullptr;
    return data ? data->AnimationDuration(name) : 0.0f;
}

engine::Routine Box::RestoreTintNextFrame()
{
    co_await engine::NextFrame{};
    if (auto* skeleton = Skel()) skeleton->SetColor(_baseColor);
}

// The callback is timed from the animation's length, not from its completion event, so it still
// comes when there is no skeleton. TaskCrtn loops until this callback clears its flag; if it never
// ran, the lesson would stall there.
void Box::Appear(Callback finishCallback)
{
    GetSceneObject()->SetActive(true);
    // Hidden for one frame, so the first pose drawn is the appear animation's.
    if (auto* skeleton = Skel()) {
        // Saved before the alpha is zeroed: read afterwards, the base colour itself would be
        // invisible. Open later scales its fade from this value.
        _baseColor = skeleton->Color();
        auto hidden = _baseColor;
        hidden.a = 0;
        skeleton->SetColor(hidden);
        StartRoutine(RestoreTintNextFrame());
    }
    auto* state = _skeletonA ? _skeletonA->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, _appearAN, false) : nullptr;
    if (entry) {
        // The animation may complete after the clone is gone, so the handler keeps a Ref and tests
        // it before starting the looping idle animation on the same track.
        engine::Ref<Box> self = this;
        entry->OnComplete().Add([self](engine::TrackEntry*) {
            if (!self) return;
            if (auto* s = self->_skeletonA ? self->_skeletonA->GetAnimationState() : nullptr)
                s->SetAnimation(0, self->_idlAN, true);
        });
    } else {
        engine::Log::Error("Box " + Name() + ": no appear animation '" + _appearAN + "'");
    }
    const float d = AnimationDuration(_appearAN);
    if (!finishCallback) return;
    // With a 2 s animation and a share of 0.5 the callback comes after 1 s, while the box is still
    // appearing; a share of 1 waits for the whole animation.
    if (d * _talkRelativeToBoxAppearPerc <= 0) finishCallback();
    else engine::Tweens::DelayedCall(d * _talkRelativeToBoxAppearPerc, std::move(finishCallback), false);
}

// The box stays fully visible for the first part of the opening and fades during the rest. With
// _openAnimTime 2 and _fadeDelayPerc 0.25 the fade waits 0.5 s and lasts 1.5 s, so both end at 2
// s. The clone is destroyed when the fade completes.
void Box::Open()
{
    const float o = _openAnimTime, p = _fadeDelayPerc;
    if (auto* state = _skeletonA ? _skeletonA->GetAnimationState() : nullptr) state->SetAnimation(0, _openAN, false);
    engine::Ref<Box> self = this;
    const engine::Color from = _baseColor;
    auto fade = engine::Tweens::Float(1.0f, 0.0f, o - o * p, [self, from](float a) {
        if (auto* skeleton = self ? self->Skel() : nullptr) {
            auto c = from;
            // The tween runs from 1 to 0 as a factor on the base alpha, so a box with alpha 0.8
            // starts its fade at 0.8 and stands at 0.4 halfway, without a jump.
            c.a = from.a * a;
            skeleton->SetColor(c);
        }
    });
    fade.SetDelay(o * p);
    fade.OnComplete([self] {
        if (!self) return;
        if (auto* skeleton = self->Skel()) skeleton->SetColor(self->_baseColor);
        if (auto* state = self->_skeletonA ? self->_skeletonA->GetAnimationState() : nullptr) {
            state->SetEmptyAnimation(0, 0);
            state->ClearTracks();
            state->SetAnimation(0, self->_appearAN, false);
        }
        engine::Object::Destroy(self->GetSceneObject());
        self->GetSceneObject()->SetActive(false);
    });
}

void Box::OnPointerClick(engine::PointerEventData&) { Clicked(); }

// The flag drops before the lesson is told, so a second tap during the opening does nothing.
// TaskCrtn raises it on each new clone once the question has been spoken.
void Box::Clicked()
{
    if (!_allowToOpen) return;
    _allowToOpen = false;
    if (auto* game = GameMain::Inst()) game->BoxClicked(*this);
}

// ---- hidden object

engine::SpriteRenderer* SingleObject::Renderer() const { return GetSceneObject()->GetComponent<engine::SpriteRenderer>(); }

void SingleObject::SetAlpha(float a)
{
    if (auto* r = Renderer()) {
        auto c = r->GetColor();
        c.a = a;
        r->SetColor(c);
    }
}

void SingleObject::SetMeEd(std::shared_ptr<engine::Sprite> s, engine::AudioClipPtr finish, engine::AudioClipPtr tas)
{
    if (auto* r = Renderer()) r->SetSprite(std::move(s));
    _finishSound = std::move(finish);
    _taskSound = std::move(tas);
}

// Movement, scale and fade share one start delay. With delay 0.5, _goToTopTime 1 and
// _goToBottomTime 0.5 the object rises until 1.5 s and sinks back until 2 s; the fade lasts top +
// bottom, so it also ends at 2 s and can stand for the end of the whole motion.
void SingleObject::Appear(Box& box)
{
    auto* t = GetTransform();
    const auto s = t->LocalScale();
    // The original scale is kept in s as the tween's target. A scale of 2 with _minimalScale 0.1
    // starts at 0.2 and grows back to 2.
    t->SetLocalScale(s * _minimalScale);
    SetAlpha(0);
    GetSceneObject()->SetActive(true);
    // Both places are copied as plain values now, because the box is destroyed while these tweens
    // may still be running.
    const auto at = box.ObjectAppearPlace();
    const auto high = box.ObjectHighPlace();
    t->SetPosition({at.x, at.y, 0});
    // OpenAnimTime() minus FadeTime() is the time before the box begins to fade. With 2 s of
    // opening and 1.5 s of fading that leaves 0.5 s, and a factor of 0.5 starts the object after
    // 0.25 s.
    const float delay = _delayBeforeBoxDrops * (box.OpenAnimTime() - box.FadeTime());
    engine::Ref<SingleObject> self = this;
    const float top = _goToTopTime, bottom = _goToBottomTime;
    auto rise = engine::DOMoveY(t, high.y, top);
    rise.SetDelay(delay);
    rise.OnComplete([self, at, bottom] {
        if (self) engine::DOMoveY(self->GetTransform(), at.y, bottom);
    });
    engine::DOScale(t, s, bottom).SetDelay(delay);
    auto* r = Renderer();
    if (!r) {
        engine::Log::Error("SingleObject " + Name() + ": no sprite to fade in; the naming starts when it has risen");
        // Without a renderer there is no fade to end the motion, so a timer of the same total
        // length moves the lesson on instead.
        engine::Tweens::DelayedCall(delay + top + bottom, [] {
            if (auto* game = GameMain::Inst()) game->OpeningBoxFinished();
        }, false);
        return;
    }
    auto fade = engine::DOFade(r, 1.0f, top + bottom);
    fade.SetDelay(delay);
    fade.SetEase(Settings::ObjectOf().FadeEase());
    fade.OnComplete([] {
        if (auto* game = GameMain::Inst()) game->OpeningBoxFinished();
    });
}

// Without a renderer the object is hidden and the callback runs before this method returns.
// FinishTaskCrnt waits for that callback, so both paths have to reach it.
void SingleObject::FadOut(Callback finishCallback)
{
    const auto& se = Settings::ObjectOf();
    engine::Ref<SingleObject> self = this;
    // The callback runs even when the object is gone by then; only the hiding depends on it.
    auto done = [self, finishCallback = std::move(finishCallback)] {
        if (self) self->GetSceneObject()->SetActive(false);
        if (finishCallback) finishCallback();
    };
    auto* r = Renderer();
    if (!r) {
        done();
        return;
    }
    auto fade = engine::DOFade(r, 0.0f, se.FadeOutTime());
    fade.SetEase(se.FadoutEase());
    fade.OnComplete(std::move(done));
}

// ---- lesson

void GameMain::Start()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    // The start index comes from _testObjectIndex, which overwrites whatever _currentObjectIndex
    // held before.
    _currentObjectIndex = _testObjectIndex;
    auto* sounds = LessonTemplate::Sounds::Inst();
    _sounds = sounds ? sounds->S : nullptr;
    // Empty entries go first, since the sort below and the later steps dereference the entries
    // without a test.
    std::erase_if(_objectsList, [](const engine::Ref<SingleObject>& o) {
        if (!o) engine::Log::Error("GameMain: an object of the list is missing; it is left out");
        return !o;
    });
    std::erase_if(_boxList, [](const engine::Ref<Box>& b) {
        if (!b) engine::Log::Error("GameMain: a box of the list is missing; it is left out");
        return !b;
    });
    // Tasks follow the order of the objects among their siblings in the scene, not the order of
    // the list.
    std::stable_sort(_objectsList.begin(), _objectsList.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    StartRoutine(StartGameCrnt());
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(false);
    _repeat.Subscribe();
}

engine::Routine GameMain::StartGameCrnt()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    co_await FirstFlip(character);
    SetShowHintButtonAfterMegaphone(false);
    const auto intro1 = _sounds ? _sounds->intro1 : nullptr;
    const auto intro2 = _sounds ? _sounds->intro2 : nullptr;
    if (intro1) co_await Talk(character, intro1, intro2 != nullptr);
    if (intro2) {
        if (character) character->Talk(0);
        SetShowHintButtonAfterMegaphone(false);
        co_await Talk(character, intro2);
    }
    // The flag is shared with the callback, which clears it once the move is done. Without a
    // character nothing would clear it, so the else branch does.
    auto busy = NewFlag(true);
    if (character) character->MoveToCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (character) character->SetIdle();
    // TaskCrtn indexes both lists unchecked and relies on this test for the first task;
    // FinishTaskCrnt tests the index for the later ones. With 3 objects a first index of 3 goes
    // straight to the closing.
    if (_currentObjectIndex < 0 || _currentObjectIndex >= int(_objectsList.size()) || _boxList.empty()) {
        engine::Log::Error("GameMain: no task to give (" + std::to_string(_objectsList.size()) + " objects, " +
                           std::to_string(_boxList.size()) + " boxes, first task " +
                           std::to_string(_currentObjectIndex) + "); the lesson goes to its closing");
        StartRoutine(Closing(_character, _sounds));
        co_return;
    }
    StartRoutine(TaskCrtn());
}

engine::Routine GameMain::TaskCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    engine::Ref<SingleObject> item = _objectsList[std::size_t(_currentObjectIndex)];
    _currentObject = item;
    // Drawn every task, whether the object brings its own box or not.
    Box* pick = _boxList[std::size_t(engine::Random::Range(0, int(_boxList.size())))].Get();
    // An object's own box takes precedence over the drawn one.
    if (item && item->MyBox()) pick = item->MyBox();
    // The original in the list serves only as a template. Open destroys the box it runs on, so
    // opening the original would leave nothing to clone for a later task.
    auto* copy = engine::Instantiate(pick->GetSceneObject());
    Box* box = copy ? copy->GetComponent<Box>() : nullptr;
    if (!box) {
        engine::Log::Error("GameMain: the box could not be copied; the lesson goes to its closing");
        StartRoutine(Closing(_character, _sounds));
        co_return;
    }
    _currentBox = box;
    // The template may carry a raised flag; the clone must stay shut until the question has been
    // spoken.
    box->_allowToOpen = false;
    box->GetTransform()->SetPosition(pick->GetTransform()->Position());
    auto appearing = NewFlag(true);
    box->Appear(Set(appearing, false));
    while (*appearing) co_await engine::NextFrame{};
    if (character) character->MakeQuestion();
    SetShowHintButtonAfterMegaphone(true);
    // Made before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    {
        auto awaitedCall = Talk(character, item ? item->TaskSound() : nullptr);
        co_await std::move(awaitedCall);
    }
    RepetitionButtonLocked = false;
    // The Ref is used here instead of the raw pointer because the clone may have gone during the
    // waits above.
    if (_currentBox) _currentBox->SetAllowToOpen(true);
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    if (character) character->SetIdle();
    if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(true);
}

// Silences the question and the hints before anything moves, so neither runs into the opening. The
// object is placed and started before the box opens, as it takes its positions and delay from the
// box.
void GameMain::BoxClicked(Box& box)
{
    RepetitionButtonLocked = true;
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
        hints->_hintShowingAllowed = false;
    }
    if (_currentObjectIndex < 0 || _currentObjectIndex >= int(_objectsList.size())) return;
    auto& item = _objectsList[std::size_t(_currentObjectIndex)];
    const auto at = box.ObjectAppearPlace();
    item->GetTransform()->SetPosition({at.x, at.y, 0});
    auto* sounds = LessonTemplate::Sounds::Inst();
    LessonTemplate::SoundManager::Play(sounds && sounds->G ? sounds->G->FinishTaskMagic() : nullptr);
    item->Appear(box);
    box.Open();
}

void GameMain::OpeningBoxFinished() { StartRoutine(FinishTaskCrnt()); }

void GameMain::RepetitionButtonHandler()
{
    auto* voice = VoiceOver::Inst();
    // Setting RepetitionButtonDoesNothing before the sound starts makes further presses return
    // here for as long as the flag stays up.
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing || !_currentObject) return;
    voice->RepetitionButtonDoesNothing = true;
    voice->PlayInterruptableSound(_currentObject->TaskSound(), true, false, false, {});
}

// Start and end are the same point, the current box's position. Without a box the outputs are
// still written, as zero and null, and the result is false.
bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    if (!_currentBox) {
        startPos = endPos = {0, 0};
        objectOnHint = nullptr;
        return false;
    }
    const auto p = _currentBox->GetTransform()->Position();
    startPos = endPos = {p.x, p.y};
    objectOnHint = _currentBox->GetSceneObject();
    return true;
}

// Names the object, waits for the voice, fades the object out and waits again before choosing the
// next step. The waits keep the next box from appearing while the old object is still named or
// visible.
engine::Routine GameMain::FinishTaskCrnt()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    engine::Ref<SingleObject> item = _objectsList[std::size_t(_currentObjectIndex)];
    SetShowHintButtonAfterMegaphone(false);
    auto playing = NewFlag(true);
    PlayVoice(item ? item->FinishSound() : nullptr, true, Set(playing, false));
    if (character) {
        character->Talk(0);
        character->MakeJoy();
    }
    while (*playing) co_await engine::NextFrame{};
    if (character) {
        character->SetIdle();
        character->MakeIdle();
    }
    auto faded = NewFlag();
    if (item) item->FadOut(Set(faded));
    else *faded = true;
    while (!*faded) co_await engine::NextFrame{};
    // Raised only after the fade, because BoxClicked and this coroutine both find the object
    // through the index. With 3 objects, index 2 becomes 3 and the closing starts.
    ++_currentObjectIndex;
    if (_currentObjectIndex < int(_objectsList.size())) StartRoutine(TaskCrtn());
    else StartRoutine(Closing(_character, _sounds));
}

} // namespace GameContents::QuillonCompany_introduction_d90d920c
