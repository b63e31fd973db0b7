#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObject.h"

#include "GameContents/kits/introduction_kit/core/AnimationReferenceAsset.h"

#include "engine/core/Routine.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

// Effects played on the counted events of one animation entry: event i plays clip i; past
// the list every later event plays the last clip, or nothing when the list ends silent.
struct EffectSequence {
    std::vector<std::string> clips;
    bool endsSilent = false;
    // Whether every event counts, not only those named "sound".
    bool countsEveryEvent = false;
    // The clip name for counted event `index` (empty: nothing).
    std::string At(int index) const;
};

enum class AppearKind { Fade, FadeWithPause, FadeKeepingPrevious };
enum class DisappearKind { TwoStage, TwoStagePauseAtEnd, TwoStagePauseBetween, FigureOnlyBackgroundCut, FigureOnlyBackgroundStays };

// What one profession does differently from the others.
struct ProfessionForm {
    std::string greeting, demonstration, closing; // voice lines; an empty closing is none
    AppearKind appear = AppearKind::Fade;
    bool trackOneIdle = true;
    EffectSequence actionEffects, mixEffects;
    std::string mixAnimation = "action_mix"; // empty: none
    float pauseBeforeFinishing = 0.21f;       // below 0: none
    DisappearKind disappear = DisappearKind::TwoStage;
    bool showMegaphone = true;
    bool logsDisappearInstant = false;
};

// A profession figure: its background fades in, the figure greets with a voice line, shows
// its work with an action animation and effect sounds keyed to its events, then fades out.
class ProfessionDemo : public DemoObject {
public:
    engine::Ref<engine::Image> _additionalBackground;
    std::vector<engine::AudioClipPtr> _voiceOverSoundList, _rigboneSoundList;
    bool _presentSoundPlayed = false, _appearAnimFinished = false, _specialRigboneSound1Played = false;

    template <class V>
    void Fields(V& v)
    {
        DemoObject::Fields(v);
        v("_additionalBackground", _additionalBackground)("_voiceOverSoundList", _voiceOverSoundList)(
            "_rigboneSoundList", _rigboneSoundList)("_presentSoundPlayed", _presentSoundPlayed)(
            "_appearAnimFinished", _appearAnimFinished)("_specialRigboneSound1Played", _specialRigboneSound1Played);
    }

    void AppearObject(Callback finishCallback) override;
    void ShowDemo(Callback finishCallback) override;
    void Disappear(Callback finishCallback) override;
    void DisappearInstant() override;
    bool SpeaksForItself() const override { return true; }

    const ProfessionForm& Form() const { return _form; }
    // The first clip of `list` named `name` exactly; none when no clip is.
    static engine::AudioClipPtr ClipByName(const std::vector<engine::AudioClipPtr>& list, const std::string& name);

protected:
    explicit ProfessionDemo(ProfessionForm form) : _form(std::move(form)) {}

    engine::AudioClipPtr Voice(const std::string& name) const { return ClipByName(_voiceOverSoundList, name); }
    void Effect(const std::string& name) const;
    void Say(const std::string& line, Callback onEnd) const;
    // Plays `sequence` on the counted events of an entry started now.
    std::function<void(const engine::SkeletonEvent&)> Effects(const EffectSequence& sequence);
    // Step 3.5 of every appearance: the greeting once, "hello" on its sound events, then idle.
    void Greet(Callback finishCallback, bool helloOnEveryEvent = false);
    // The background and the figure, one after the other, as the form says.
    void FadeInAfterBackground(Callback finishCallback);
    void ActivateBackground();
    // The greeting line (its end marks the greeting heard) and the figure shown, faded in when asked.
    void GreetAndShowFigure(bool fadeIn);
    engine::Routine WaitForGreeting();
    engine::Routine Pause();
    engine::Routine CountWhenSpecialSoundFinished(engine::AudioClipPtr clip);
    virtual engine::Routine ShowDemoCrtn(Callback finishCallback);
    // What follows the background's fade-in: voice, figure, track-1 idle, greeting.
    virtual void AppearFigure(Callback finishCallback);

    ProfessionForm _form;
};

class DemoObjectPostman : public ProfessionDemo {
public:
    DemoObjectPostman();
};
class DemoObjectBusinessLady : public ProfessionDemo {
public:
    DemoObjectBusinessLady();
};
class DemoObjectScientist : public ProfessionDemo {
public:
    DemoObjectScientist();
};
class DemoObjectCook : public ProfessionDemo {
public:
    DemoObjectCook();
};
class DemoObjectAstronaut : public ProfessionDemo {
public:
    DemoObjectAstronaut();
};
class DemoObjectDetective : public ProfessionDemo {
public:
    DemoObjectDetective();
};
class DemoObjectVeterenarian : public ProfessionDemo {
public:
    DemoObjectVeterenarian();
};
class DemoObjectArcheologist : public ProfessionDemo {
public:
    DemoObjectArcheologist();
};
class DemoObjectPilot : public ProfessionDemo {
public:
    DemoObjectPilot();
};
class DemoObjectWriter : public ProfessionDemo {
public:
    DemoObjectWriter();
};
class DemoObjectTeacher : public ProfessionDemo {
public:
    DemoObjectTeacher();
};

class DemoObjectDoctor : public ProfessionDemo {
public:
    DemoObjectDoctor();

protected:
    void AppearFigure(Callback finishCallback) override;
    engine::Routine ShowDemoCrtn(Callback finishCallback) override;
};

class DemoObjectFireman : public ProfessionDemo {
public:
    DemoObjectFireman();

protected:
    engine::Routine ShowDemoCrtn(Callback finishCallback) override;
};

// The policeman, the builder and the farmer come in at once with their background, without
// fading it, each with its own order of voice, figure and greeting.
class DemoObjectPoliceman : public ProfessionDemo {
public:
    DemoObjectPoliceman();
    void AppearObject(Callback finishCallback) override;
};
class DemoObjectBuilder : public ProfessionDemo {
public:
    DemoObjectBuilder();
    void AppearObject(Callback finishCallback) override;
};
class DemoObjectFarmer : public ProfessionDemo {
public:
    DemoObjectFarmer();
    void AppearObject(Callback finishCallback) override;
};

class DemoObjectSinger : public ProfessionDemo {
public:
    DemoObjectSinger();

protected:
    engine::Routine ShowDemoCrtn(Callback finishCallback) override;
};

// The artist keeps its animations and clips in fields of its own.
class DemoObjectArtis : public ProfessionDemo {
public:
    IntroductionKit::AnimationReference _appearAra, _idle1Ara;
    engine::AudioClipPtr _presentSound, _explanationSound1;
    IntroductionKit::AnimationReference _presentAra;
    engine::AudioClipPtr _greetingSound;
    IntroductionKit::AnimationReference _makeWorkAra, _afterMakeWorkAra;
    engine::AudioClipPtr _appearSound, _makeWorkSound, _joySound;

    template <class V>
    void Fields(V& v)
    {
        DemoObject::Fields(v);
        v("_additionalBackground", _additionalBackground)("_appearAra", _appearAra)("_idle1Ara", _idle1Ara)(
            "_presentSound", _presentSound)("_explanationSound1", _explanationSound1)("_presentAra", _presentAra)(
            "_greetingSound", _greetingSound)("_makeWorkAra", _makeWorkAra)("_afterMakeWorkAra", _afterMakeWorkAra)(
            "_appearSound", _appearSound)("_makeWorkSound", _makeWorkSound)("_joySound", _joySound)(
            "_presentSoundPlayed", _presentSoundPlayed)("_appearAnimFinished", _appearAnimFinished);
    }

    DemoObjectArtis();

protected:
    void AppearFigure(Callback finishCallback) override;
    engine::Routine ShowDemoCrtn(Callback finishCallback) override;
};

} // namespace GameContents::QuillonCompany_introduction_ac07489c
