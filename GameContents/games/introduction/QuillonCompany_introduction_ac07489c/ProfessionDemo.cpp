/*
 * Takes figures with an optional background image through appearance, demonstration and
 * disappearance, driven by a ProfessionForm that names the voice lines, the effect clips for
 * animation events, the pause and the kinds of fade. The appearance raises _appearAnimFinished and
 * _presentSoundPlayed, and each ShowDemoCrtn waits for both, so AppearObject has to run before
 * ShowDemo. The constructors at the end fill in the form; a few figures also replace an appearance
 * or demonstration whose steps run in another order.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/ProfessionDemo.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameMain.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

using IntroductionKit::NameOf;

namespace {

void CallDisablePrevious()
{
    if (auto* game = GameMain::Inst()) game->DisablePreviousDemoObject();
}

// `then` after `seconds`, held by a sequence of only that interval.
void AfterInterval(float seconds, std::function<void()> then)
{
    // The sequence is not tied to the object that asked for it, so `then` has to test its own
    // reference.
    engine::Tweens::Sequence().AppendInterval(seconds).OnComplete(std::move(then));
}

} // namespace

// Gives the clip name for a count that starts at 0 and must not be negative. With box, close, joy,
// index 1 gives close and index 5 still gives joy, as the last name repeats. With endsSilent, an
// index past the end gives an empty name, which Effects takes as silence.
std::string EffectSequence::At(int index) const
{
    if (clips.empty()) return {};
    if (index < int(clips.size())) return clips[std::size_t(index)];
    return endsSilent ? std::string() : clips.back();
}

// The first clip of that name wins, empty entries are passed over, and no match gives null.
engine::AudioClipPtr ProfessionDemo::ClipByName(const std::vector<engine::AudioClipPtr>& list, const std::string& name)
{
    for (const auto& clip : list)
        if (clip && clip->Name() == name) return clip;
    return nullptr;
}

void ProfessionDemo::Effect(const std::string& name) const { PlayEffect(ClipByName(_rigboneSoundList, name)); }

void ProfessionDemo::Say(const std::string& line, Callback onEnd) const
{
    // The megaphone setting comes from the form, so it applies alike to greeting, demonstration
    // and closing.
    PlayVoice(Voice(line), _form.showMegaphone, std::move(onEnd));
}

std::function<void(const engine::SkeletonEvent&)> ProfessionDemo::Effects(const EffectSequence& sequence)
{
    engine::Ref<ProfessionDemo> self = this;
    // Held by shared pointer because a std::function can be copied, and the copies must go on with
    // one count. Each call of Effects starts a new count, so the action and mix animations do not
    // disturb each other.
    auto eventIndex = std::make_shared<int>(0);
    return [self, sequence, eventIndex](const engine::SkeletonEvent& e) {
        const bool sound = e.Name() == "sound";
        // Decides whether other events use up a place in the list. For one other event followed by
        // two sound events, and the clips box, close, joy, counting every event plays close and
        // joy; counting sound events alone plays box and close.
        if (!sequence.countsEveryEvent && !sound) return;
        if (sound && self) {
            auto name = sequence.At(*eventIndex);
            if (!name.empty()) self->Effect(name);
        }
        ++*eventIndex;
    };
}

void ProfessionDemo::ActivateBackground()
{
    if (_additionalBackground) _additionalBackground->GetSceneObject()->SetActive(true);
}

// Plays the greeting on track 0 and marks the appearance animation as finished, which
// WaitForGreeting needs. helloOnEveryEvent changes two things: the hello clip sounds at each event
// whatever its name, and no idle follows the greeting.
void ProfessionDemo::Greet(Callback finishCallback, bool helloOnEveryEvent)
{
    engine::Ref<ProfessionDemo> self = this;
    PlayOnce(
        0, "greeting",
        [self, finishCallback = std::move(finishCallback), helloOnEveryEvent] {
            if (self) {
                self->_appearAnimFinished = true;
                if (!helloOnEveryEvent) self->SetTrack(0, "idle", true);
            }
            if (finishCallback) finishCallback();
        },
        [self, helloOnEveryEvent](const engine::SkeletonEvent& e) {
            if (self && (helloOnEveryEvent || e.Name() == "sound")) self->Effect("hello");
        });
}

// ---- appearance

void ProfessionDemo::AppearObject(Callback finishCallback) { FadeInAfterBackground(std::move(finishCallback)); }

void ProfessionDemo::FadeInAfterBackground(Callback finishCallback)
{
    ActivateBackground();
    // Fades run from the current alpha, so figure and background are both made clear before the
    // first one starts.
    SetFigureAlpha(0);
    SetImageAlpha(_additionalBackground, 0);
    engine::Ref<ProfessionDemo> self = this;
    FadeImage(_additionalBackground, 1, Se().FadeInTime(), [self, finishCallback = std::move(finishCallback)] {
        if (!self) return;
        // The previous object is removed only once this background has reached full alpha, so
        // there is no bare moment between the two.
        if (self->_form.appear != AppearKind::FadeKeepingPrevious) CallDisablePrevious();
        if (self->_form.appear == AppearKind::FadeWithPause) {
            AfterInterval(Se().DelayAfterBackgroundAppear(), [self, finishCallback] {
                if (self) self->AppearFigure(finishCallback);
            });
            return;
        }
        self->AppearFigure(finishCallback);
    });
}

// Starts the greeting voice together with the figure. The end of the voice only raises a flag, so
// the appearance can report itself finished while the line is still being spoken. A caller that
// needs to know when the fade ends passes false and starts the fade itself.
void ProfessionDemo::GreetAndShowFigure(bool fadeIn)
{
    engine::Ref<ProfessionDemo> self = this;
    Say(_form.greeting, [self] {
        if (self) self->_presentSoundPlayed = true;
    });
    SetActive(true);
    if (fadeIn) FadeFigure(1, Se().FadeInTime(), {});
}

// The callback is tied to the end of the greeting animation, not to the voice or the fade.
void ProfessionDemo::AppearFigure(Callback finishCallback)
{
    GreetAndShowFigure(true);
    if (_form.trackOneIdle) SetTrack(1, "idle_mix", true);
    Greet(std::move(finishCallback));
}

void DemoObjectPoliceman::AppearObject(Callback finishCallback)
{
    // The background is switched on at once without a fade, and the previous object is not told to
    // vanish. The greeting voice already starts with appear_mix, ahead of the greeting animation.
    ActivateBackground();
    SetFigureAlpha(0);
    GreetAndShowFigure(true);
    engine::Ref<ProfessionDemo> self = this;
    PlayOnce(0, "appear_mix", [self, finishCallback = std::move(finishCallback)] {
        // The greeting's last pose stays: no idle after it.
        if (self) static_cast<DemoObjectPoliceman*>(self.Get())->Greet(finishCallback, true);
    });
}

void DemoObjectBuilder::AppearObject(Callback finishCallback)
{
    // No background fade comes first here: the voice, the figure's fade, the track 1 idle and the
    // greeting all start in this one call.
    ActivateBackground();
    SetFigureAlpha(0);
    GreetAndShowFigure(true);
    SetTrack(1, "idle_mix", true);
    Greet(std::move(finishCallback));
}

void DemoObjectFarmer::AppearObject(Callback finishCallback)
{
    ActivateBackground();
    SetFigureAlpha(0);
    // The fade is left out here because the one below carries the continuation: only when the
    // figure is fully visible does the previous object vanish and the greeting begin. The voice is
    // already running by then.
    GreetAndShowFigure(false);
    engine::Ref<ProfessionDemo> self = this;
    SetTrack(1, "idle_mix", true);
    SetTrack(2, "bg", true);
    FadeFigure(1, Se().FadeInTime(), [self, finishCallback = std::move(finishCallback)] {
        if (!self) return;
        CallDisablePrevious();
        static_cast<DemoObjectFarmer*>(self.Get())->Greet(finishCallback);
    });
}

void DemoObjectDoctor::AppearFigure(Callback finishCallback)
{
    GreetAndShowFigure(true);
    engine::Ref<ProfessionDemo> self = this;
    SetTrack(1, "idle_0", true);
    // The greeting follows bubble_in on the same track, so the finish callback comes only after
    // both animations.
    PlayOnce(
        0, "bubble_in",
        [self, finishCallback = std::move(finishCallback)] {
            if (self) static_cast<DemoObjectDoctor*>(self.Get())->Greet(finishCallback);
        },
        [self](const engine::SkeletonEvent& e) {
            if (self && e.Name() == "sound") static_cast<DemoObjectDoctor*>(self.Get())->Effect("hello");
        });
}

void DemoObjectArtis::AppearFigure(Callback finishCallback)
{
    engine::Ref<DemoObjectArtis> self = this;
    // This figure takes its own clips and animations and goes round Say and Greet, so it has to
    // raise both greeting flags itself; without either one, WaitForGreeting would not return.
    PlayVoice(_presentSound, true, [self] {
        if (self) self->_presentSoundPlayed = true;
    });
    SetActive(true);
    FadeFigure(1, Se().FadeInTime(), {});
    PlayOnce(
        0, NameOf(_appearAra),
        [self, finishCallback = std::move(finishCallback)] {
            if (self) {
                self->_appearAnimFinished = true;
                self->SetTrack(0, NameOf(self->_idle1Ara), true);
            }
            if (finishCallback) finishCallback();
        },
        [self](const engine::SkeletonEvent& e) {
            if (self && e.Name() == "sound") PlayEffect(self->_greetingSound);
        });
}

// ---- demonstration

void ProfessionDemo::ShowDemo(Callback finishCallback) { StartRoutine(ShowDemoCrtn(std::move(finishCallback))); }

// Returns without waiting a frame when both flags are already up.
engine::Routine ProfessionDemo::WaitForGreeting()
{
    while (!_appearAnimFinished || !_presentSoundPlayed) co_await engine::NextFrame{};
}

engine::Routine ProfessionDemo::Pause()
{
    // A negative pause means no wait at all, as the teacher's form has it.
    if (_form.pauseBeforeFinishing >= 0) co_await engine::WaitForSeconds{_form.pauseBeforeFinishing};
}

engine::Routine ProfessionDemo::CountWhenSpecialSoundFinished(engine::AudioClipPtr clip)
{
    // PlayEffect offers no end callback, so the end of the song is timed by the clip's length from
    // the moment it starts.
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    _specialRigboneSound1Played = true;
}

// Plays the action on track 0, the mix animation on track 1 and the demonstration voice side by
// side, then the closing line, the pause and the callback. Only the action and the voice are
// waited for, not the mix animation.
engine::Routine ProfessionDemo::ShowDemoCrtn(Callback finishCallback)
{
    co_await WaitForGreeting();
    auto soundPlayed = Flag();
    Say(_form.demonstration, Raise(soundPlayed));
    auto actionCompleted = Flag();
    engine::Ref<ProfessionDemo> self = this;
    PlayOnce(
        0, "action",
        [self, actionCompleted] {
            if (self) {
                self->SetTrack(0, "idle2", true);
                // This replaces whatever track 1 is playing, so a mix animation longer than the
                // action is cut here.
                self->SetTrack(1, "idle2_mix", true);
            }
            *actionCompleted = true;
        },
        Effects(_form.actionEffects));
    if (!_form.mixAnimation.empty()) PlayOnce(1, _form.mixAnimation, {}, Effects(_form.mixEffects));
    while (!*actionCompleted || !*soundPlayed) co_await engine::NextFrame{};
    if (!_form.closing.empty()) {
        // The first flag is already true, so the closing line needs a new one to be waited for.
        soundPlayed = Flag();
        Say(_form.closing, Raise(soundPlayed));
        while (!*soundPlayed) co_await engine::NextFrame{};
    }
    co_await Pause();
    if (finishCallback) finishCallback();
}

engine::Routine DemoObjectDoctor::ShowDemoCrtn(Callback finishCallback)
{
    co_await WaitForGreeting();
    auto soundPlayed = Flag();
    Say(_form.demonstration, Raise(soundPlayed));
    auto bindingCompleted = Flag();
    // The action gets no event handler here; this figure's effects come from the mix animation
    // alone.
    PlayOnce(0, "action", Raise(bindingCompleted));
    PlayOnce(1, _form.mixAnimation, {}, Effects(_form.mixEffects));
    while (!*bindingCompleted) co_await engine::NextFrame{};
    SetTrack(0, "idle2", true);
    SetTrack(1, "idle2_mix", true);
    // The closing line starts when the action ends, whether or not the demonstration line has
    // finished. With a new flag, a late end of that earlier line cannot pass for the end of this
    // one.
    soundPlayed = Flag();
    Say(_form.closing, Raise(soundPlayed));
    while (!*soundPlayed) co_await engine::NextFrame{};
    co_await Pause();
    if (finishCallback) finishCallback();
}

// Works in two stages: appear and appear_mix with the demonstration line, then action and
// action_mix with the closing line. The second stage starts only when both the first animation and
// its voice are over.
engine::Routine DemoObjectFireman::ShowDemoCrtn(Callback finishCallback)
{
    co_await WaitForGreeting();
    auto soundPlayed = Flag();
    Say(_form.demonstration, Raise(soundPlayed));
    auto actionCompleted = Flag();
    engine::Ref<DemoObjectFireman> self = this;
    PlayOnce(
        0, "appear",
        [self, actionCompleted] {
            if (self) {
                self->SetTrack(0, "idle2", true);
                self->SetTrack(1, "idle2_mix", true);
            }
            *actionCompleted = true;
        },
        Effects(_form.actionEffects));
    PlayOnce(1, "appear_mix", {});
    while (!*actionCompleted || !*soundPlayed) co_await engine::NextFrame{};
    auto fireCompleted = Flag();
    // Set without callbacks: the end of this stage is taken from action_mix on track 1, which also
    // brings track 0 back to its idle.
    SetTrack(0, "action", false);
    PlayOnce(1, "action_mix", [self, fireCompleted] {
        *fireCompleted = true;
        if (self) self->SetTrack(0, "idle2", true);
    });
    // Played directly at the start of the stage, not by an animation event.
    Effect("firehose");
    soundPlayed = Flag();
    Say(_form.closing, Raise(soundPlayed));
    while (!*soundPlayed || !*fireCompleted) co_await engine::NextFrame{};
    co_await Pause();
    if (finishCallback) finishCallback();
}

engine::Routine DemoObjectSinger::ShowDemoCrtn(Callback finishCallback)
{
    co_await WaitForGreeting();
    auto actionCompleted = Flag();
    // Shared by both handlers below: the event handler raises it and the end handler reads it to
    // learn whether a song was started.
    auto sang = std::make_shared<bool>(false);
    engine::Ref<DemoObjectSinger> self = this;
    SetTrack(1, "idle2_mix", true);
    PlayOnce(
        0, "action",
        [self, actionCompleted, sang] {
            if (!self) return;
            self->SetTrack(0, "idle2", true);
            *actionCompleted = true;
            // Without a sound event there is no song to wait for.
            if (!*sang) {
                engine::Log::Error("DemoObjectSinger " + self->Name() + ": no sound event sang; the song counts as played");
                self->_specialRigboneSound1Played = true;
            }
        },
        [self, sang](const engine::SkeletonEvent& e) {
            if (!self || e.Name() != "sound") return;
            *sang = true;
            auto clip = ClipByName(self->_rigboneSoundList, "sing");
            PlayEffect(clip);
            // The timer starts together with the clip, because it measures the song from this
            // moment.
            self->StartRoutine(self->CountWhenSpecialSoundFinished(clip));
        });
    auto soundPlayed = Flag();
    Say(_form.demonstration, Raise(soundPlayed));
    while (!*actionCompleted || !*soundPlayed || !_specialRigboneSound1Played) co_await engine::NextFrame{};
    if (finishCallback) finishCallback();
}

engine::Routine DemoObjectArtis::ShowDemoCrtn(Callback finishCallback)
{
    co_await WaitForGreeting();
    auto soundPlayed = Flag();
    PlayVoice(_explanationSound1, true, Raise(soundPlayed));
    // The voice gets a short lead over the animations.
    co_await engine::WaitForSeconds{0.2f};
    engine::Ref<DemoObjectArtis> self = this;
    const auto* data = _skeletonG ? _skeletonG->GetSkeletonData() : nullptr;
    const auto* present = data ? data->FindAnimation(NameOf(_presentAra)) : nullptr;
    // Only the event handler below uses the length. Without the animation it is 0, and PlayOnce
    // then completes at once with no events to compare.
    const float presentDuration = present ? present->Duration() : 0.0f;
    PlayOnce(
        0, NameOf(_presentAra),
        [self] {
            if (self) self->SetTrack(0, "idle2", true);
        },
        [self, presentDuration](const engine::SkeletonEvent& e) {
            if (!self || e.Name() != "sound") return;
            // The event's position picks the sound: in an animation of 2 seconds the border is at
            // 1.4, so an event at 0.5 plays the appear sound and one at 1.6 the joy sound.
            PlayEffect(e.time < 0.7f * presentDuration ? self->_appearSound : self->_joySound);
        });
    auto workFinished = Flag();
    // The wait below depends on this animation and the voice; the one on track 0 may still be
    // running when it ends.
    PlayOnce(1, NameOf(_makeWorkAra), Raise(workFinished), [self](const engine::SkeletonEvent& e) {
        if (self && e.Name() == "sound") PlayEffect(self->_makeWorkSound);
    });
    while (!*workFinished || !*soundPlayed) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.5f};
    engine::Log::Info("Demo fiished");
    if (finishCallback) finishCallback();
}

// ---- disappearance

void ProfessionDemo::Disappear(Callback finishCallback)
{
    engine::Ref<ProfessionDemo> self = this;
    // Shared last step for the kinds that end with everything off. The background is a scene
    // object of its own and has to be switched off separately, and the callback comes last.
    auto bothOff = [self, finishCallback] {
        if (self) {
            if (self->_additionalBackground) self->_additionalBackground->GetSceneObject()->SetActive(false);
            self->SetActive(false);
        }
        if (finishCallback) finishCallback();
    };
    // Without a background image FadeImage runs `then` at once, so the two-stage kinds still
    // finish.
    auto fadeBackground = [self](Callback then) {
        if (self) FadeImage(self->_additionalBackground, 0, Se().FadeOutTime(), std::move(then));
    };
    // With a fade-out of 1 second and a pause of 0.5, TwoStage calls back after 2 seconds, the two
    // kinds with a pause after 2.5 and the two figure-only kinds after 1.
    switch (_form.disappear) {
    case DisappearKind::TwoStage:
        FadeFigure(0, Se().FadeOutTime(), [fadeBackground, bothOff] { fadeBackground(bothOff); });
        break;
    case DisappearKind::TwoStagePauseAtEnd:
        FadeFigure(0, Se().FadeOutTime(), [fadeBackground, bothOff] {
            fadeBackground([bothOff] { AfterInterval(Se().DelayAfterObjectDisappear(), bothOff); });
        });
        break;
    case DisappearKind::TwoStagePauseBetween:
        FadeFigure(0, Se().FadeOutTime(), [fadeBackground, bothOff] {
            // Here the background stands alone for the pause before it fades; TwoStagePauseAtEnd
            // waits after that fade instead.
            AfterInterval(Se().DelayAfterObjectDisappear(), [fadeBackground, bothOff] { fadeBackground(bothOff); });
        });
        break;
    // The background keeps its full alpha until the figure has faded and is then switched off with
    // it.
    case DisappearKind::FigureOnlyBackgroundCut: FadeFigure(0, Se().FadeOutTime(), bothOff); break;
    case DisappearKind::FigureOnlyBackgroundStays:
        FadeFigure(0, Se().FadeOutTime(), [self, finishCallback] {
            // The background stays on for the next object to fade in over. It goes when that
            // object has GameMain call DisappearInstant on this one.
            if (self) self->SetActive(false);
            if (finishCallback) finishCallback();
        });
        break;
    }
}

// May reach a figure that Disappear has already switched off, since GameMain calls it for the
// previous object whatever its state. Alphas are left alone, as the next appearance sets the
// figure's anew.
void ProfessionDemo::DisappearInstant()
{
    if (_form.logsDisappearInstant) engine::Log::Info("di: " + GetSceneObject()->Name());
    if (_additionalBackground) _additionalBackground->GetSceneObject()->SetActive(false);
    SetActive(false);
}

// ---- the members

namespace {
EffectSequence Seq(std::vector<std::string> clips, bool endsSilent = false)
{
    // Filled by position, so changing the member order of EffectSequence would change what the two
    // flags mean here.
    return {std::move(clips), endsSilent, false};
}
// Sets the parts given for each figure. The mix animation's name, the track 1 idle, the megaphone
// and the logging switch keep the defaults of ProfessionForm unless a constructor changes them
// afterwards.
ProfessionForm MakeForm(std::string greeting, std::string demonstration, std::string closing, AppearKind appear,
                    EffectSequence action, EffectSequence mix, float pause, DisappearKind disappear)
{
    ProfessionForm f;
    f.greeting = std::move(greeting);
    f.demonstration = std::move(demonstration);
    f.closing = std::move(closing);
    f.appear = appear;
    f.actionEffects = std::move(action);
    f.mixEffects = std::move(mix);
    f.pauseBeforeFinishing = pause;
    f.disappear = disappear;
    return f;
}
constexpr auto Fade = AppearKind::Fade;
constexpr auto FadePause = AppearKind::FadeWithPause;
constexpr auto TwoStage = DisappearKind::TwoStage;
constexpr auto PauseBetween = DisappearKind::TwoStagePauseBetween;
constexpr auto BackgroundStays = DisappearKind::FigureOnlyBackgroundStays;
} // namespace

// The base class takes a finished form, so the lambda adjusts it before the base constructor runs.
DemoObjectPostman::DemoObjectPostman()
    : ProfessionDemo([] {
          auto f = MakeForm("talk1", "talk2", "talk3", Fade, Seq({"box", "close", "joy"}), Seq({"action"}), 0.21f,
                        DisappearKind::TwoStagePauseAtEnd);
          // Clip places now follow the events of the action by position, so an event not named
          // sound passes over one clip.
          f.actionEffects.countsEveryEvent = true;
          return f;
      }())
{
}
DemoObjectDoctor::DemoObjectDoctor()
    : ProfessionDemo(MakeForm("talk_1", "talk_2", "talk_3", Fade, Seq({}), Seq({"bind", "joy"}), 0.21f, TwoStage))
{
}
DemoObjectFireman::DemoObjectFireman()
    : ProfessionDemo([] {
          auto f = MakeForm("talk_1", "talk_2", "talk_3", Fade, Seq({"talk"}), Seq({}), 0.21f,
                        DisappearKind::FigureOnlyBackgroundCut);
          // AppearFigure then leaves track 1 empty during the greeting.
          f.trackOneIdle = false;
          return f;
      }())
{
}
// A list of one name repeats, so talk sounds at each sound event of the action and bags at each
// one of the mix animation.
DemoObjectPoliceman::DemoObjectPoliceman()
    : ProfessionDemo(MakeForm("talk_1", "talk_2", "talk_3", Fade, Seq({"talk"}), Seq({"bags"}), 0.21f, BackgroundStays))
{
}
DemoObjectBuilder::DemoObjectBuilder()
    : ProfessionDemo(MakeForm("talk1", "talk2", "", Fade, Seq({"joy"}), Seq({"house"}), 1.0f, BackgroundStays))
{
}
DemoObjectBusinessLady::DemoObjectBusinessLady()
    : ProfessionDemo(MakeForm("talk1", "talk2", "", Fade, Seq({"joy"}), Seq({"graph"}), 0.5f, TwoStage))
{
}
DemoObjectScientist::DemoObjectScientist()
    : ProfessionDemo([] {
          auto f = MakeForm("talk1", "talk2", "", Fade, Seq({"joy"}), Seq({"table"}), 0.5f, TwoStage);
          // The name has to match the skeleton's animation exactly; otherwise PlayOnce gets no
          // entry and the mix effects stay silent.
          f.mixAnimation = "actioon_mix";
          return f;
      }())
{
}
DemoObjectCook::DemoObjectCook()
    : ProfessionDemo([] {
          auto f = MakeForm("talk1", "talk2", "", Fade, Seq({"joy"}), Seq({"action"}), 1.0f, TwoStage);
          // Applies to all lines this figure says through Say.
          f.showMegaphone = false;
          return f;
      }())
{
}
DemoObjectFarmer::DemoObjectFarmer()
    : ProfessionDemo(MakeForm("talk1", "talk2", "", Fade, Seq({"joy"}), Seq({"action"}), 0.5f, BackgroundStays))
{
}
DemoObjectAstronaut::DemoObjectAstronaut()
    : ProfessionDemo([] {
          // The first sound event of the mix animation plays panel, the second windos, and later
          // ones are silent because the list ends silent. The joy clip of the action repeats
          // instead.
          auto f = MakeForm("talk_1", "talk_2", "", FadePause, Seq({"joy"}), Seq({"panel", "windos"}, true), 0.21f, TwoStage);
          f.logsDisappearInstant = true;
          return f;
      }())
{
}
DemoObjectDetective::DemoObjectDetective()
    : ProfessionDemo(MakeForm("talk_1", "talk_2", "", FadePause, Seq({"joy"}), Seq({"paper"}), 0.21f, PauseBetween))
{
}
DemoObjectVeterenarian::DemoObjectVeterenarian()
    : ProfessionDemo(MakeForm("talk_1", "talk_2", "", FadePause, Seq({"joy"}), Seq({"cat"}), 0.21f, BackgroundStays))
{
}
// The first sound event of the action plays bubble and each later one joy.
DemoObjectArcheologist::DemoObjectArcheologist()
    : ProfessionDemo(MakeForm("talk_1", "talk_2", "", Fade, Seq({"bubble", "joy"}), Seq({"hammer"}), 0.4f, TwoStage))
{
}
DemoObjectPilot::DemoObjectPilot()
    : ProfessionDemo(
          MakeForm("talk_1", "talk_2", "", Fade, Seq({"bubble", "hello"}), Seq({"plane"}, true), 0.45f, PauseBetween))
{
}
// Both lists end silent: the action sounds bubble and hello once each, and the mix animation
// sounds laptop once.
DemoObjectWriter::DemoObjectWriter()
    : ProfessionDemo(
          MakeForm("talk_1", "talk_2", "", Fade, Seq({"bubble", "hello"}, true), Seq({"laptop"}, true), 0.4f, TwoStage))
{
}
// This figure has its own AppearFigure and ShowDemoCrtn, which read nothing from the form. What
// still takes effect are the kinds of appearance and disappearance and the logging switch.
DemoObjectArtis::DemoObjectArtis() : ProfessionDemo(MakeForm("", "", "", Fade, Seq({}), Seq({}), 0.5f, TwoStage))
{
    _form.trackOneIdle = false;
}
DemoObjectSinger::DemoObjectSinger()
    : ProfessionDemo([] {
          // The effect lists stay empty because the singer's ShowDemoCrtn finds its song by name,
          // and the pause is not read there.
          auto f = MakeForm("talk1", "talk2", "", Fade, Seq({}), Seq({}), -1, TwoStage);
          f.mixAnimation.clear();
          return f;
      }())
{
}
// The previous object is not told to vanish when this background has faded in, and the negative
// pause lets the finish callback follow the last voice line directly.
DemoObjectTeacher::DemoObjectTeacher()
    : ProfessionDemo(MakeForm("talk1", "talk2", "talk3", AppearKind::FadeKeepingPrevious, Seq({}), Seq({"action"}), -1,
                          TwoStage))
{
}

} // namespace GameContents::QuillonCompany_introduction_ac07489c
