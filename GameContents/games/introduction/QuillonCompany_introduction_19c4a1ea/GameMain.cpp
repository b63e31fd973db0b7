/*
 * Runs the counting lesson as a chain of coroutines. Start launches StartGameCrtn, which speaks
 * the introduction, shows and removes the big numeral, brings the objects in and at last makes
 * them tappable. From then on taps drive the lesson: CountTap raises the shared count and puts a
 * numeral on the object, the numeral's callback runs CheckCount, and the tap that brings the count
 * to N() leads to AllCountedCrtn, which closes. Animated steps wait on a shared flag that the
 * animation's callback lowers; where the animated thing is missing, the flag is lowered directly
 * so that the chain goes on.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_19c4a1ea/GameMain.h"

#include "GameContents/kits/introduction_kit/core/CountTracker.h"
#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_introduction_19c4a1ea {

using IntroductionKit::Callback;
using IntroductionKit::CountTracker;
using IntroductionKit::Emotion;
using LessonTemplate::HintsManager;
using LessonTemplate::Layout;
using LessonTemplate::Sounds;
using LessonTemplate::VoiceOver;

using namespace IntroductionKit::Steps;

namespace {
void SetHintShowing(bool afterMegaphone) { SetShowHintButtonAfterMegaphone(afterMegaphone); }

// Empty references are skipped, so the result can be shorter than the list and its indexes can
// shift: {a, null, c} gives {a, c}.
std::vector<engine::Transform*> TransformsOf(const auto& list)
{
    std::vector<engine::Transform*> out;
    for (const auto& item : list)
        if (item) out.push_back(item->GetTransform());
    return out;
}
} // namespace

void GameMain::Start()
{
    CountedObject::Lesson = this;
    InitializeStuff();
    StartRoutine(StartGameCrtn());
}

void GameMain::CleanUp()
{
    // The pointer is cleared only while it still names this lesson, so another lesson that has
    // taken it over in the meantime stays registered.
    if (CountedObject::Lesson == this) CountedObject::Lesson = nullptr;
    RepeatingLesson::CleanUp();
}

void GameMain::InitializeStuff()
{
    // Missing objects go first, because the loops below use the entries unchecked and N() is the
    // size of this list: four entries with one missing make a lesson for the number 3.
    std::erase_if(_objectsList, [](const engine::Ref<CountedObject>& o) {
        if (!o) engine::Log::Error("GameMain: a counted object of the list is missing; it is left out");
        return !o;
    });
    // The hint timer rests until StartGameCrtn has made the objects tappable, so no hint comes up
    // during the introduction.
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
    _repeat.Subscribe();
    auto* sounds = Sounds::Inst();
    // This may be null when there is no Sounds instance, which is why later uses test _sounds
    // before reading a clip.
    _sounds = sounds ? sounds->S : nullptr;
    SetHintShowing(false);
    if (auto* layout = Layout::Inst()) {
        if (layout->SmallNumbersCont && layout->CountedObjectCont)
            layout->SmallNumbersCont->SetLocalScale(layout->CountedObjectCont->LocalScale());
        layout->PutObjectsOnTheirPositions(TransformsOf(_objectsList));
    }
    // Objects stay hidden until CountablesAppearCrtn brings them in, and interactable stays false
    // longer still, until the call to count is over.
    for (auto& o : _objectsList) {
        o->GetSceneObject()->SetActive(false);
        if (o->SmallNumber()) o->SmallNumber()->GetSceneObject()->SetActive(false);
        o->interactable = false;
    }
    engine::Canvas::ForceUpdateCanvases();
}

// The steps run strictly one after another, except for the objects' entrance, which is a routine
// of its own and overlaps the call to count.
engine::Routine GameMain::StartGameCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    // The lambda keeps its own Ref and tests it when called, because it is handed to Flip as a
    // callback and the presenter may be gone by then.
    auto talk = [character] {
        if (character) character->Talk(0);
    };
    if (character) character->Flip(talk, Emotion::Idle, true);
    SetHintShowing(false);
    // Made before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    {
        auto awaitedCall = Say(_sounds ? _sounds->intro1 : nullptr);
        co_await std::move(awaitedCall);
    }
    if (character) character->SetIdle();
    // The second introduction line is optional; without its clip the flip with hearts is left out
    // as well.
    if (_sounds && _sounds->intro2) {
        if (character) character->Flip(talk, Emotion::Hearts, false);
        co_await Say(_sounds->intro2);
    }
    // One flag serves all the waits of this routine. It has to be raised before the call that
    // receives the callback: raised afterwards, it would overwrite a callback that had already
    // run, and the loop would never end.
    auto busy = NewFlag(true);
    if (character) character->MoveToCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};

    if (character) character->SetIdle();
    auto* layout = Layout::Inst();
    // Stays null if the preferences, the blueprint, the instance or its component is missing; the
    // waits for appearing and disappearing then end at once.
    IntroductionKit::BigNumber* big = nullptr;
    if (NumberPrefs)
        if (auto blueprint = NumberPrefs->GetBigNumber(N()))
            if (auto* obj = blueprint->Instantiate(layout && layout->BigNumberCont ? layout->BigNumberCont.Get() : nullptr))
                big = obj->GetComponent<IntroductionKit::BigNumber>();
    // The numeral is needed again after several frames of waiting, so it is held as a Ref that can
    // be tested, not as the raw pointer.
    engine::Ref<IntroductionKit::BigNumber> bigRef = big;
    *busy = true;
    if (big) big->Appear(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};

    talk();
    {
        auto awaitedCall = Say(_sounds ? _sounds->_voiceIntroduceNumber : nullptr);
        co_await std::move(awaitedCall);
    }
    if (character) character->SetIdle();
    *busy = true;
    if (bigRef) bigRef->Disappear(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};

    // Not awaited, so the presenter speaks the call while the objects are coming in.
    StartRoutine(CountablesAppearCrtn());
    talk();
    // The repeat button is asked for only when there is a call clip, since that clip is what
    // RepetitionButtonHandler replays.
    if (_sounds && _sounds->_voiceCallToCount) SetHintShowing(true);
    {
        auto awaitedCall = Say(_sounds ? _sounds->_voiceCallToCount : nullptr);
        co_await std::move(awaitedCall);
    }

    RepetitionButtonLocked = false;
    *busy = true;
    if (character) character->HideFromCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    // Taps open only after the presenter has left the corner, and the hint timer starts at the
    // same point, when there is something to tap.
    for (auto& o : _objectsList)
        if (o) o->interactable = true;
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();

    // Fetched again because many frames have passed since the pointer was last read.
    layout = Layout::Inst();
    if (NumberPrefs)
        if (auto blueprint = NumberPrefs->GetMediumNumber(N()))
            if (auto* obj = blueprint->Instantiate(layout && layout->MediumNumberCont ? layout->MediumNumberCont.Get() : nullptr)) {
                // Centres the numeral on its container, whatever position the blueprint was saved
                // with.
                obj->GetTransform()->SetLocalPosition({0, 0, 0});
                _mediumNumber = obj->GetComponent<IntroductionKit::MediumNumber>();
                // Nothing waits for this appearance, hence the empty callback; AllCountedCrtn
                // removes the numeral later.
                if (_mediumNumber) _mediumNumber->Appear({});
            }
}

// Each object's Appear callback adds one to a shared counter, and the routine ends when it reaches
// n. The counter is a shared_ptr because the callbacks hold it independently of this coroutine's
// frame.
engine::Routine GameMain::CountablesAppearCrtn()
{
    auto appeared = std::make_shared<int>(0);
    const int n = N();
    if (!_lsApearDemoObjects) {
        engine::Log::Error("GameMain: no line demo for the objects; they come in together");
        for (auto& o : _objectsList) o->Appear([appeared] { ++*appeared; });
    } else {
        auto list = TransformsOf(_objectsList);
        _lsApearDemoObjects->Initialize(list, list, false);
        _lsApearDemoObjects->CheckSetSettings();
        // The row is made as wide as the number taught, so three objects get a horizontalCount of
        // 3.
        if (_lsApearDemoObjects->Se) _lsApearDemoObjects->Se->horizontalCount = n;
        for (auto& o : _objectsList) {
            engine::Ref<CountedObject> object = o;
            _lsApearDemoObjects->AddElementCallback(
                o->GetSceneObject(), [object, appeared](engine::SceneObject*) {
                    if (object) object->Appear([appeared] { ++*appeared; });
                },
                1, false, false);
        }
        _lsApearDemoObjects->ShowDemo();
    }
    while (*appeared < n) co_await engine::NextFrame{};
}

// Handles one accepted tap. The count is raised before the numeral is looked up, so the first tap
// asks for small number 1. isClicked goes up here and comes down only in WaitSound, which keeps a
// second object from being counted in between.
void GameMain::CountTap(CountedObject& o)
{
    isClicked = true;
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimer();
    }
    o.AnimateCounted();
    auto* tracker = CountTracker::Inst();
    if (!tracker) engine::Log::Error("GameMain: no count tracker; the count stays at 0");
    else tracker->IncrementCount();
    const int k = tracker ? tracker->CurrentNumber() : 0;
    (void)k;
    // Checked at the tap itself, not in CheckCount, so the call cannot be replayed while the last
    // numeral is still coming in.
    AskLockRepetitionButton();
    engine::Ref<CountedObject> counted = &o;
    // The callback may run after the lesson or the object is gone; both Refs are tested and
    // CheckCount is then skipped.
    engine::Ref<GameMain> self = this;
    o.ReplaceSmallNumber(NumberPrefs ? NumberPrefs->GetSmallNumber(tracker ? tracker->CurrentNumber() : 0) : nullptr,
                         [self, counted] {
                             if (self && counted) self->CheckCount(*counted);
                         });
}

// With three objects this returns at counts 1 and 2 and locks at 3. Without a tracker it never
// locks.
void GameMain::AskLockRepetitionButton()
{
    auto* tracker = CountTracker::Inst();
    if (!tracker || tracker->CurrentNumber() < N()) return;
    RepetitionButtonLocked = true;
    GameEventManager::TriggerHideButtonRepetition();
}

// Keeps taps closed for the given time; CheckCount passes the length of the number's name, so the
// next tap opens once the name has been spoken.
engine::Routine GameMain::WaitSound(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    isClicked = false;
}

void GameMain::CheckCount(CountedObject& co)
{
    auto* tracker = CountTracker::Inst();
    // The count is read again, not passed along; it still belongs to this object because isClicked
    // has been up since its tap.
    const int k = tracker ? tracker->CurrentNumber() : 0;
    auto clip = NumberPrefs ? NumberPrefs->GetNumberName(k) : nullptr;
    StartRoutine(WaitSound(engine::ClipSeconds(clip)));
    LessonTemplate::SoundManager::Play(clip);
    // By now the object carries its new numeral, so the list collects the replaced ones in tap
    // order for DisappearObjectsCrtn.
    _smallNumbersList.emplace_back(co.SmallNumber());
    if (k >= N()) {
        if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
        StartRoutine(AllCountedCrtn());
    }
}

// Clears the scene before the farewell: the medium numeral leaves, the presenter returns and
// concludes, the objects and small numerals go, and only then does the presenter move to the
// centre.
engine::Routine GameMain::AllCountedCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    SetHintShowing(false);
    auto busy = NewFlag(true);
    if (_mediumNumber) _mediumNumber->Disappear(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    *busy = true;
    if (character) character->UnhideFromCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (_sounds && _sounds->_voiceCountConclusion) {
        if (character) character->Talk(0);
        co_await Say(_sounds->_voiceCountConclusion);
        if (character) character->SetIdle();
    }
    co_await DisappearObjectsCrtn();
    *busy = true;
    if (character) character->MoveToCenter(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    auto talk = [character] {
        if (character) character->Talk(0);
    };
    // This flip is not waited for; its callback starts the talking animation while the closing
    // line begins. The last flip below is waited for, so the finish event comes after it.
    if (character) character->Flip(talk, IntroductionKit::Character::RandomPreFinishEmotion(), false);
    {
        auto awaitedCall = Say(_sounds ? _sounds->finishClip1 : nullptr);
        co_await std::move(awaitedCall);
    }
    if (_sounds && _sounds->finishClip2) co_await Say(_sounds->finishClip2);
    if (_sounds && _sounds->finishClip3) co_await Say(_sounds->finishClip3);
    *busy = true;
    if (character) {
        character->SetIdle();
        character->Flip(Set(busy, false), IntroductionKit::Character::RandomFinishEmotion(), false);
    } else {
        *busy = false;
    }
    while (*busy) co_await engine::NextFrame{};
    if (character) character->SetIdle();
    GameEventManager::TriggerFinish();
    co_await engine::WaitForSeconds{2.0f};
}

// Objects and small numerals leave at the same time. The routine ends when both counters reach the
// sizes read here, for example 3 and 3 after three counted objects.
engine::Routine GameMain::DisappearObjectsCrtn()
{
    auto objectsGone = std::make_shared<int>(0);
    auto numbersGone = std::make_shared<int>(0);
    const int objects = N();
    const int numbers = int(_smallNumbersList.size());
    auto run = [](LessonTemplate::LineAppearDemo* demo, std::vector<engine::Transform*> list,
                  std::function<void(engine::SceneObject*)> each, bool setCount) {
        demo->Initialize(list, list, false);
        demo->CheckSetSettings();
        // Only the numerals' row is sized here; the objects' row got its count in
        // CountablesAppearCrtn.
        if (setCount && demo->Se) demo->Se->horizontalCount = int(list.size());
        for (auto* t : list) demo->AddElementCallback(t->GetSceneObject(), each, 1, false, false);
        demo->ShowDemo();
    };
    auto objectGoes = [objectsGone](engine::SceneObject* go) {
        if (auto* o = go->GetComponent<CountedObject>()) o->Disappear([objectsGone] { ++*objectsGone; });
        else ++*objectsGone;
    };
    auto numberGoes = [numbersGone](engine::SceneObject* go) {
        if (auto* s = go->GetComponent<IntroductionKit::SmallNumber>()) s->Disappear([numbersGone] { ++*numbersGone; });
        else ++*numbersGone;
    };
    if (_lsApearDemoObjects) run(_lsApearDemoObjects.Get(), TransformsOf(_objectsList), objectGoes, false);
    else for (auto& o : _objectsList) objectGoes(o->GetSceneObject());
    if (_lsAppearDemoSmallNumbers) run(_lsAppearDemoSmallNumbers.Get(), TransformsOf(_smallNumbersList), numberGoes, true);
    else for (auto& s : _smallNumbersList) if (s) numberGoes(s->GetSceneObject());
    while (*objectsGone < objects || *numbersGone < numbers) co_await engine::NextFrame{};
}

// Points at the first object in list order that can still be tapped, whatever the order of taps so
// far. Start and end are equal because the gesture is a tap, not a drag. With none left it gives
// (0, 0) and a null object, and still returns true.
bool GameMain::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    startPos = endPos = {0, 0};
    objectOnHint = nullptr;
    for (auto& o : _objectsList) {
        if (!o || !o->interactable) continue;
        startPos = endPos = engine::Vector2(o->GetTransform()->Position());
        objectOnHint = o->GetSceneObject();
        break;
    }
    return true;
}

void GameMain::RepetitionButtonHandler()
{
    auto* voice = VoiceOver::Inst();
    if (RepetitionButtonLocked || !voice || voice->RepetitionButtonDoesNothing) return;
    // Raised before the replay starts, so a second press during it stops at the check above.
    voice->RepetitionButtonDoesNothing = true;
    if (_sounds && _sounds->_voiceCallToCount)
        voice->PlayInterruptableSound(_sounds->_voiceCallToCount, true, false, false, {});
}

} // namespace GameContents::QuillonCompany_introduction_19c4a1ea
