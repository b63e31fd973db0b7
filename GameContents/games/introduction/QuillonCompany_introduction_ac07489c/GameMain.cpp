/*
 * Runs the lesson as a chain of coroutines: the intro, one cycle of appearing, demonstrating and
 * disappearing for each demo object, then the goodbye and the finish event. Start prepares the
 * object list, settings and sounds that the coroutines read. _currentDemoObjectIndex is the shared
 * cursor: MainCrtn advances it, ShowObjectsCrtn picks its object by it and
 * DisablePreviousDemoObject looks one place back. Demo objects report through flags, which the
 * coroutines poll once a frame.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameMain.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/Settings.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"

#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <string>

namespace GameContents::QuillonCompany_introduction_ac07489c {

using IntroductionKit::Emotion;
using LessonTemplate::Sounds;
using LessonTemplate::VoiceOver;

using namespace IntroductionKit::Steps;

void GameMain::Start()
{
    InitializeStuff();
    StartRoutine(MainCrtn());
}

void GameMain::InitializeStuff()
{
    // Empty references must go before the sort and the check below, which both dereference the
    // entries.
    std::erase_if(_demoObjectList, [](const engine::Ref<DemoObject>& d) {
        if (!d) engine::Log::Error("GameMain: a demo object of the list is missing; it is skipped");
        return !d;
    });
    // Equal sibling indexes, possible under different parents, keep their list order: 4, 1, 4
    // becomes 1, 4, 4 with the first 4 still ahead.
    std::stable_sort(_demoObjectList.begin(), _demoObjectList.end(),
                     [](const engine::Ref<DemoObject>& a, const engine::Ref<DemoObject>& b) {
                         return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
                     });
    // An object that speaks for itself loses its own lines to an explanation voice.
    for (const auto& d : _demoObjectList)
        if (d->SpeaksForItself() && d->ExplanationSound())
            engine::Log::Error("GameMain: " + d->Name() +
                               " plays its own voice lines; its explanation voice will cut them off");
    auto* settings = Settings::Inst();
    Se = settings ? settings->Game : nullptr;
    if (!Se) engine::Log::Error("GameMain: no game settings; the lesson runs without pauses");
    auto* sounds = Sounds::Inst();
    _sounds = sounds ? sounds->S : nullptr;
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
}

const GameSettings& GameMain::Timing() const
{
    static const GameSettings none;
    return Se ? *Se : none;
}

void GameMain::PlayVoice(const engine::AudioClipPtr& clip, std::function<void()> onEnd)
{
    IntroductionKit::Steps::PlayVoice(clip, true, std::move(onEnd));
}

void GameMain::DisablePreviousDemoObject()
{
    // While object 3 appears the index is still 3, so object 2 is told to vanish; for object 0 the
    // result is -1 and nothing happens.
    const int previous = _currentDemoObjectIndex - 1;
    engine::Log::Info("prev: " + std::to_string(previous));
    if (previous < 0 || previous >= int(_demoObjectList.size())) return;
    engine::Log::Info("dis: ");
    if (auto& d = _demoObjectList[std::size_t(previous)]) d->DisappearInstant();
}

engine::Routine GameMain::MainCrtn()
{
    co_await IntroCrtn();
    // The index is a scene field and is not reset here, so a scene value of 2 starts with the
    // third object.
    while (_currentDemoObjectIndex < int(_demoObjectList.size())) {
        co_await ShowObjectsCrtn();
        ++_currentDemoObjectIndex;
    }
    co_await FinishCrtn();
}

engine::Routine GameMain::IntroCrtn()
{
    auto intro = [this](int i) { return _sounds ? _sounds->GetIntroSound(i) : nullptr; };
    // Not a coroutine itself: the sounds are looked up now and the kit's routine is handed to
    // MainCrtn to await.
    return IntroToCorner(_character, intro(0), intro(1), intro(2), Emotion::Stars, Emotion::Question, CornerMove::HideFromCenter);
}

engine::Routine GameMain::ShowObjectsCrtn()
{
    engine::Ref<DemoObject> demo = _demoObjectList[std::size_t(_currentDemoObjectIndex)];
    if (!demo) co_return;
    // The flag is made before the call because the object may call back before AppearObject
    // returns.
    auto appeared = NewFlag();
    demo->AppearObject(Set(appeared));
    while (!*appeared) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{Timing().DelayAfterObjectAppear()};

    auto demoFinished = NewFlag();
    auto voiceEnded = NewFlag();
    if (!demo) co_return;
    demo->ShowDemo(Set(demoFinished));
    // Without an explanation voice the flag is raised by hand, or the wait below would never end.
    if (demo && demo->ExplanationSound()) PlayVoice(demo->ExplanationSound(), Set(voiceEnded));
    else *voiceEnded = true;
    while (!*demoFinished || !*voiceEnded) co_await engine::NextFrame{};

    if (_initalBackground) _initalBackground->GetSceneObject()->SetActive(false);
    co_await engine::WaitForSeconds{Timing().DelayAfterDemoSoundPlayed()};
    // The background goes off after each demonstration and returns only for the last object: with
    // three objects, at index 2. A single object sees it go off and come back after the pause.
    if (_currentDemoObjectIndex >= int(_demoObjectList.size()) - 1 && _initalBackground)
        _initalBackground->GetSceneObject()->SetActive(true);
    // An object that stays also skips the pause after disappearing, so the next one starts
    // directly.
    if (!demo || demo->DontDisappearAfterDemo()) co_return;

    auto gone = NewFlag();
    demo->Disappear(Set(gone));
    while (!*gone) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{Timing().DelayAfterObjectDisappear()};
}

engine::Routine GameMain::FinishCrtn()
{
    engine::Ref<IntroductionKit::Character> character = _character;
    co_await GoodbyeInCenter(character, _sounds, Emotion::Like, Emotion::Greetings, Emotion::Hearts);
    engine::Log::Info("before finish set idle");
    // The reference is tested again because the character may have gone during the goodbye.
    if (character) character->SetIdle();
    engine::Log::Info("after finish set idle");
    co_await engine::WaitForSeconds{0.5f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_introduction_ac07489c
