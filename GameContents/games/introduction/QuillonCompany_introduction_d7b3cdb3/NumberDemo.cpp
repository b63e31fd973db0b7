/*
 * Runs the number lesson as two chained coroutines: StartGameCrtn names the number and shows its
 * big numeral, then starts ShowCountedObjectCrtn, in which the object counts itself out. The count
 * is driven by events inside the skeleton's animations: CountedObject hears an event, plays a
 * click and moves MediumNumbersDemo up by one, which keeps picture, sound and numeral together.
 * The coroutines wait for callback-style steps through flags polled once a frame. Where the
 * character or the object is missing, its flag is released at once, so the lesson still reaches
 * its finish event. InitializeStuff has to run first, since it fetches the sounds and links the
 * object to its display.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d7b3cdb3/NumberDemo.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_introduction_d7b3cdb3 {

using IntroductionKit::Emotion;
using IntroductionKit::MediumNumber;
using LessonTemplate::Layout;
using LessonTemplate::SoundManager;
using LessonTemplate::Sounds;
using LessonTemplate::VoiceOver;

using namespace IntroductionKit::Steps;

namespace {
// Null when the scene has no Sounds or when that holds no G, so callers test the result before
// using it.
LessonTemplate::SoundsGen* Gen()
{
    auto* sounds = Sounds::Inst();
    return sounds ? sounds->G.get() : nullptr;
}
// Declared early because DoCountStep2 needs it before its definition. Unnamed namespace blocks in
// one source are the same namespace, so the two match.
std::shared_ptr<IntroductionKit::NumberPrefsSO> Prefs();
} // namespace

// ---- running number

MediumNumber* MediumNumbersDemo::CreateNumber(int number)
{
    // The result is null if any link is missing: the lesson, its NumberPrefs, a blueprint for this
    // number, or a MediumNumber on the copy. Without a layout container the copy is made with no
    // parent.
    auto* game = GameMain::Inst();
    auto blueprint = game && game->NumberPrefs ? game->NumberPrefs->GetMediumNumber(number) : nullptr;
    auto* layout = Layout::Inst();
    auto* obj = blueprint ? blueprint->Instantiate(layout && layout->MediumNumberCont ? layout->MediumNumberCont.Get() : nullptr)
                          : nullptr;
    auto* shown = obj ? obj->GetComponent<MediumNumber>() : nullptr;
    if (!shown) return nullptr;
    // Each numeral sits at the container's origin, so that the next one appears exactly over the
    // last.
    obj->GetTransform()->SetLocalPosition({0, 0, 0});
    shown->SetColor(_colorForNumber);
    return shown;
}

void MediumNumbersDemo::InitializeZero(int maxNumber)
{
    _maxNumber = maxNumber;
    _mediumNumberZero = CreateNumber(0);
    if (_mediumNumberZero) _mediumNumberZero->Appear({});
    // May be null when there is no numeral for 0. Shown() then gives 0 as well, so the first count
    // still asks for 1.
    _lastMediumNumber = _mediumNumberZero;
}

void MediumNumbersDemo::IncrementNumber()
{
    // The count is read off the current numeral instead of being kept in a counter of its own:
    // with 10 current, the next one made is 11.
    const int n = Shown();
    // The old numeral is faded, not destroyed, so a count from 0 to 13 leaves 14 children in the
    // container.
    if (_lastMediumNumber) _lastMediumNumber->Disappear({});
    auto* next = CreateNumber(n + 1);
    if (!next) {
        engine::Log::Error("MediumNumbersDemo: no medium numeral for " + std::to_string(n + 1) + "; the count stays");
        return;
    }
    next->Appear({});
    _lastMediumNumber = next;
}

void MediumNumbersDemo::HideLastNumber()
{
    // The reference is kept on purpose of the count: Shown() still gives the last number after the
    // numeral has faded.
    if (_lastMediumNumber) _lastMediumNumber->Disappear({});
}

void MediumNumbersDemo::ShowFinalNumber()
{
    if (_lastMediumNumber) _lastMediumNumber->Disappear({});
    if (auto* last = CreateNumber(_maxNumber)) {
        _lastMediumNumber = last;
        last->Appear({});
    }
}

engine::Routine MediumNumbersDemo::DemoCrtn(std::vector<engine::Ref<MediumNumber>> list)
{
    // Shared with the callbacks below. A numeral fades once it has fully appeared, unless the last
    // one has started by then; the last one therefore stays.
    auto lastStarted = NewFlag();
    const auto* se = Settings::Get() ? Settings::Get()->MediumNumbersDemo.get() : nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        if (i + 1 == list.size()) *lastStarted = true;
        engine::Ref<MediumNumber> number = list[i];
        number->GetSceneObject()->SetActive(true);
        number->Appear([number, lastStarted] {
            if (number && !*lastStarted) number->Disappear({});
        });
        // Without settings the delay is 0 and the numerals follow one another with no added pause.
        co_await engine::WaitForSeconds{se ? se->DelayBeforeNextNumber() : 0.0f};
    }
}

// ---- counted object

void CountedObject::Play(const std::string& animation, std::function<void(const std::string&)> onEvent, Callback finished)
{
    auto* state = _skeletonAnim ? _skeletonAnim->GetAnimationState() : nullptr;
    // Not looped, so the animation completes once, and that completion is what releases a waiting
    // coroutine.
    auto entry = state ? state->SetAnimation(0, animation, false) : nullptr;
    if (!entry) {
        engine::Log::Error("CountedObject " + Name() + ": no skeleton to play " + animation);
        // Called even though nothing was played; otherwise a coroutine waiting for this step would
        // stand still for good.
        if (finished) finished();
        return;
    }
    // The handlers go on the entry of this one playing, not on the animation state, so one step
    // does not react to the events of another.
    if (onEvent)
        entry->OnEvent().Add([onEvent](engine::TrackEntry*, const engine::SkeletonEvent& e) { onEvent(e.Name()); });
    if (finished) entry->OnComplete().Add([finished](engine::TrackEntry*) { finished(); });
}

void CountedObject::CheckPlaySpecialSoundEvent(const std::string& eventName)
{
    for (const auto& pair : _soundToEventNameList)
        if (pair.eventName == eventName) {
            SoundManager::Play(pair.sound);
            // The first match wins. With "pop" listed twice, the second sound is not played.
            return;
        }
}

bool CountedObject::CheckCountEvent(const std::string& eventName)
{
    if (eventName != _countEN) return false;
    SoundManager::Play(Gen() ? Gen()->OneCount() : nullptr);
    // The display moves before this returns true, so a caller that gets true can read the new
    // number from Shown().
    if (_mediumNumbersDemo) _mediumNumbersDemo->IncrementNumber();
    return true;
}

void CountedObject::Appear(Callback finished)
{
    // The animation may still raise events after the object is gone, so the handler holds a Ref
    // and tests it instead of capturing this.
    engine::Ref<CountedObject> self = this;
    Play(_appearAN, [self](const std::string& e) { if (self) self->CheckPlaySpecialSoundEvent(e); }, std::move(finished));
}

void CountedObject::Disappear(Callback finished)
{
    engine::Ref<CountedObject> self = this;
    Play(_disappearAN, [self](const std::string& e) { if (self) self->CheckPlaySpecialSoundEvent(e); }, std::move(finished));
}

void CountedObject::DoCountStep1(Callback finished)
{
    engine::Ref<CountedObject> self = this;
    Play(
        _countFirstStepAN,
        [self](const std::string& e) {
            if (!self) return;
            // The first step clicks and moves the numeral but speaks no number; speaking belongs
            // to the second step.
            self->CheckCountEvent(e);
            self->CheckPlaySpecialSoundEvent(e);
        },
        std::move(finished));
}

void CountedObject::DoCountStep2(Callback finished, Callback countFinished)
{
    engine::Ref<CountedObject> self = this;
    Play(
        _countSecondStepAN,
        [self, countFinished](const std::string& e) {
            if (!self) return;
            self->CheckPlaySpecialSoundEvent(e);
            if (self->CheckCountEvent(e)) {
                // CheckCountEvent has already moved the display, so n is the number just reached.
                // With _myNumber 13 and 10 left by the first step, the three events give 11, 12
                // and 13: the first two take a number sound, and 13 goes to the voice.
                const int n = self->_mediumNumbersDemo ? self->_mediumNumbersDemo->Shown() : 0;
                if (n < self->_myNumber) {
                    SoundManager::Play(Gen() ? Gen()->GetNumberSound(n) : nullptr);
                } else {
                    auto prefs = Prefs();
                    if (auto* voice = VoiceOver::Inst())
                        voice->PlayInterruptableSound(prefs ? prefs->GetNumberName(self->_myNumber) : nullptr, true, false,
                                                      false, {});
                }
            }
            // The end event may come before the animation is over, so the end of counting and the
            // end of the animation have separate callbacks.
            if (e == self->_endAN && countFinished) countFinished();
        },
        std::move(finished));
}

namespace {
std::shared_ptr<IntroductionKit::NumberPrefsSO> Prefs()
{
    auto* game = GameMain::Inst();
    return game ? game->NumberPrefs : nullptr;
}
} // namespace

// ---- lesson

void GameMain::Start()
{
    InitializeStuff();
    StartRoutine(StartGameCrtn());
}

void GameMain::InitializeStuff()
{
    auto* sounds = Sounds::Inst();
    _sounds = sounds ? sounds->S : nullptr;
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    // The display is not among the object's visited fields, so without this link count events
    // would click but move no numeral.
    if (_countedObject) _countedObject->SetMediumNumbersDemo(_mediumNumbersDemo.Get());
    engine::Canvas::ForceUpdateCanvases();
}

engine::Routine GameMain::StartGameCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    auto talk = [character] {
        if (character) character->Talk(0);
    };
    auto busy = NewFlag();
    auto waitFor = [&busy](auto start) -> engine::Routine {
        *busy = true;
        // The flag is raised before start runs because start may call back at once, as it does
        // without a character. Raised afterwards, it would wipe out that answer and the loop would
        // not end.
        start(Set(busy, false));
        while (*busy) co_await engine::NextFrame{};
    };
    // The flip is not awaited: the intro voice starts meanwhile, and the flip's callback sets the
    // presenter talking.
    if (character) character->Flip(talk, Emotion::Stars, true);
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    {
        auto awaitedCall = Say(_sounds ? _sounds->intro1 : nullptr);
        co_await std::move(awaitedCall);
    }
    if (character) character->SetIdle();
    if (_sounds && _sounds->intro2) {
        if (character) character->Flip(talk, Emotion::Stars, false);
        co_await Say(_sounds->intro2);
    }
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    auto awaited = waitFor([character](Callback done) {
        if (character) character->MoveToCorner(done);
        else done();
    });
    co_await std::move(awaited);
    if (character) character->SetIdle();
    // The big numeral takes its number from the counted object, so the number announced and the
    // number counted have one source.
    const int n = _countedObject ? _countedObject->MyNumber() : 0;
    auto* layout = Layout::Inst();
    IntroductionKit::BigNumber* big = nullptr;
    if (NumberPrefs)
        if (auto blueprint = NumberPrefs->GetBigNumber(n))
            if (auto* obj = blueprint->Instantiate(layout && layout->BigNumberCont ? layout->BigNumberCont.Get() : nullptr))
                big = obj->GetComponent<IntroductionKit::BigNumber>();
    engine::Ref<IntroductionKit::BigNumber> bigRef = big;
    auto awaited2 = waitFor([bigRef](Callback done) {
        if (bigRef) bigRef->Appear(done);
        else done();
    });
    co_await std::move(awaited2);
    talk();
    {
        auto awaitedCall = Say(_sounds ? _sounds->_voiceIntroduceNumber : nullptr);
        co_await std::move(awaitedCall);
    }
    if (character) character->SetIdle();
    // The numeral and the presenter leave at the same time, each with its own flag, and the count
    // starts after both are gone.
    auto numberGone = NewFlag(), presenterGone = NewFlag();
    if (bigRef) bigRef->Disappear(Set(numberGone));
    else *numberGone = true;
    if (character) character->HideFromCorner(Set(presenterGone));
    else *presenterGone = true;
    while (!*numberGone || !*presenterGone) co_await engine::NextFrame{};
    StartRoutine(ShowCountedObjectCrtn());
}

engine::Routine GameMain::ShowCountedObjectCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    engine::Ref<CountedObject> object = _countedObject;
    // Stands in when there is no settings asset, giving delays of 0. se is a reference, so this
    // object has to live as long as se is used.
    const GameSettings none;
    const auto& se = Settings::Get() && Settings::Get()->Game ? *Settings::Get()->Game : none;
    auto busy = NewFlag(true);
    // Has to come before the object appears: the count events step up from the numeral made here.
    if (_mediumNumbersDemo) _mediumNumbersDemo->InitializeZero(object ? object->MyNumber() : 0);
    // Step one starts from the appear callback, so a single flag covers both animations and is
    // cleared when the second of them ends.
    if (object)
        object->Appear([object, busy] {
            if (object) object->DoCountStep1(Set(busy, false));
            else *busy = false;
        });
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    auto explain = _sounds ? _sounds->_voiceExplainNumber : nullptr;
    if (!explain) engine::Log::Error("GameMain: no explanation voice; the second step follows at once");
    PlayVoice(explain, true);
    // The wait is timed by the clip's length and not by a callback from the voice.
    co_await engine::WaitForSeconds{engine::ClipSeconds(explain)};
    co_await engine::WaitForSeconds{se.CountSecondStepDelay()};
    *busy = true;
    if (object) object->DoCountStep2(Set(busy, false), {});
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (_mediumNumbersDemo) _mediumNumbersDemo->HideLastNumber();
    *busy = true;
    if (character) character->UnhideFromCorner(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{se.ObjectDisappearDelay()};
    *busy = true;
    // The presenter walks to the centre while the object disappears; the loop below waits for
    // whichever takes longer.
    auto objectGone = NewFlag();
    if (character) character->MoveToCenter(Set(busy, false));
    else *busy = false;
    if (object) object->Disappear(Set(objectGone));
    else *objectGone = true;
    while (*busy || !*objectGone) co_await engine::NextFrame{};
    if (character) character->SetIdle();
    *busy = true;
    if (character) character->Flip(Set(busy, false), Emotion::Like, false);
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    if (character) character->Talk(0);
    {
        auto awaitedCall = Say(_sounds ? _sounds->_voiceCountConclusion : nullptr);
        co_await std::move(awaitedCall);
    }
    auto talkAfter = [character](Callback then) {
        return [character, then] {
            // The waiting coroutine is released first and the talking starts after it. The
            // callback is empty where nobody waits for the flip.
            if (then) then();
            if (character) character->Talk(0);
        };
    };
    // With one closing clip, or none, the greeting flip is awaited before the clip is said. With
    // two, the first is said without a new flip, and the flip accompanies the second.
    const bool second = _sounds && _sounds->finishClip2;
    if (!second) {
        *busy = true;
        if (character) character->Flip(talkAfter(Set(busy, false)), Emotion::Greetings, false);
        else *busy = false;
        while (*busy) co_await engine::NextFrame{};
    }
    if (_sounds && _sounds->finishClip1) co_await Say(_sounds->finishClip1);
    if (second) {
        if (character) character->Flip(talkAfter({}), Emotion::Greetings, false);
        co_await Say(_sounds->finishClip2);
    }
    if (character) character->SetIdle();
    // Sent after the last clip has ended, as the final act of the lesson.
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_introduction_d7b3cdb3
