#pragma once
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"

#include <string>
#include <vector>

namespace GameContents::PresentedLessonKit {

// What the game a master scenario hands over to, once the introduction has fallen silent, offers
// it (the game is a scene component of its module that also takes this part).
class MasterGame {
public:
    virtual ~MasterGame() = default;
    virtual void StartGame() = 0;
};

// How the teacher introduces the lesson.
enum class ScenarioIntro {
    OneFlip,    // farm and transport: one flip, then the talk
    FourFlips,  // fruit: flips around the talk, face changes between them
    TwoTalks    // letter cards: two halves of talk, the second liking, a flip between
};

// What tells one lesson's master from another's: its introduction, whether the goodbye ends
// idling, and the names its scene gives the teacher and the game.
struct MasterScenarioForm {
    ScenarioIntro intro = ScenarioIntro::OneFlip;
    bool goodbyeEndsIdle = false;
    const char* teacherField = "_spaceTeacherElmnt";
    const char* gameField = "gameScenario";
};

// The master of a master-scenario introduction: the teacher enters and introduces the lesson
// while its lines run by their lengths, leaves, the game runs its rounds, and the goodbye's lines
// end the lesson with the finish, whichever step the teacher has reached.
class MasterScenario : public MasterRound {
public:
    const MasterScenarioForm scenarioForm;
    engine::Ref<TeacherElement> teacher;
    // A component that is a MasterGame.
    engine::Ref<engine::Behaviour> game;
    std::string toMiddleAnimationName, likeSlotName, heartSlotName;
    float waitIntroDelay = 0;

    template <class V>
    void Fields(V& v)
    {
        v(scenarioForm.teacherField, teacher)("_audioSource", _audioSource)("introAudioClips", introAudioClips)(
            "outroAudioClips", outroAudioClips)(scenarioForm.gameField, game)("tasksAnimationName", tasksAnimationName)(
            "outroAnimationsName", outroAnimationsName)("appearAnimationName", appearAnimationName)(
            "disAppearAnimationName", disAppearAnimationName)("toDisAppearAnimationName", toDisAppearAnimationName)(
            "flipAnimationName", flipAnimationName)("toMiddleAnimationName", toMiddleAnimationName)("slotName", slotName)(
            "emphaseSlotName", emphaseSlotName)("likeSlotName", likeSlotName)("heartSlotName", heartSlotName)(
            "delay", delay)("waitIntroDelay", waitIntroDelay);
    }

    // Each clip begun as a voice of its own (megaphone shown while it sounds), the next after the
    // clip's length; then `callback`.
    engine::Routine PlayAudioArray(std::vector<engine::AudioClipPtr> arr, FollowUp callback);
    // Hands over to the game once the master's source is silent.
    engine::Routine StartGame();
    engine::Routine DelayedFinishGame();
    // The goodbye; the game starts it on the master when its last round is over.
    using MasterRound::FinishCotask;

protected:
    explicit MasterScenario(MasterScenarioForm form) : scenarioForm(form) {}
    TeacherElement* Teacher() const override { return teacher.Get(); }
    std::vector<TeacherStep> IntroSteps() override;
    std::vector<TeacherStep> OutroSteps() override;
};

// The four lessons' masters, by the names their scenes give them.
class FarmMasterScenario : public MasterScenario {
public:
    FarmMasterScenario() : MasterScenario({ScenarioIntro::OneFlip, false, "_spaceTeacherElmnt", "farmIntroductionGameScenario"}) {}
};
class FruitMasterScenario : public MasterScenario {
public:
    FruitMasterScenario() : MasterScenario({ScenarioIntro::FourFlips, false, "_spaceTeacherElmnt", "fruitIntroductionGameScenario"}) {}
};
class TransportMasterScenario : public MasterScenario {
public:
    TransportMasterScenario()
        : MasterScenario({ScenarioIntro::OneFlip, true, "spaceTransportElmnt", "transportIntroductionGameScenario"})
    {
    }
};
class LettersMasterScenario : public MasterScenario {
public:
    LettersMasterScenario() : MasterScenario({ScenarioIntro::TwoTalks, false, "_spaceTeacherElmnt", "lettersIntroductionGameScenario"}) {}
};

} // namespace GameContents::PresentedLessonKit
