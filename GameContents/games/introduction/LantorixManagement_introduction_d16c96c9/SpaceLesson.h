#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"
#include "GameContents/kits/presented_lesson_kit/TaskVoice.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_d16c96c9 {

class GlobalSpaceElmnt;

// The space lesson's master: the teacher introduces space, the space picture takes over, and
// the teacher closes the lesson; the finish comes on the teacher's last step.
class SpaceMasterRound : public PresentedLessonKit::MasterRound {
public:
    engine::Ref<PresentedLessonKit::SpaceTeacherElmnt> _spaceTeacherElmnt;
    engine::Ref<GlobalSpaceElmnt> _globalSpaceElmnt;
    float finishDelay = 3;

    template <class V>
    void Fields(V& v)
    {
        MasterRound::Fields(v);
        v("_spaceTeacherElmnt", _spaceTeacherElmnt)("_globalSpaceElmnt", _globalSpaceElmnt)("finishDelay", finishDelay);
    }

    engine::Routine StartGame();

protected:
    PresentedLessonKit::TeacherElement* Teacher() const override { return _spaceTeacherElmnt.Get(); }
    std::vector<PresentedLessonKit::TeacherStep> IntroSteps() override;
    std::vector<PresentedLessonKit::TeacherStep> OutroSteps() override;
};

// A planet: whether it has been explored, and its pointing hand.
class SpaceElmnts : public engine::Behaviour {
public:
    bool isDone = false;
    engine::Ref<LantorixKit::HelperPlanets> HelperPlanets;

    template <class V>
    void Fields(V& v)
    {
        v("isDone", isDone)("HelperPlanets", HelperPlanets);
    }
};

// The space picture: its opening, then a task voice asks for a planet; a tapped planet plays its
// start, loops while its own voice tells about it, leaves and keeps its explored look on a track
// of its own from track 3 up. After one exploration per task voice the master closes.
class GlobalSpaceElmnt : public PresentedLessonKit::TaskVoiceElement {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    engine::AudioClipPtr zoomAudio;
    std::string globalidleAnimation, allOutAnimation;
    std::vector<std::string> idleAnimtions, startAnimations, unactiveAnimations, outAnimations;
    std::vector<engine::AudioClipPtr> individualAudios, tasksAudio;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<SpaceMasterRound> _spaceMasterRound;
    std::vector<engine::Ref<SpaceElmnts>> _spaceElmnts;
    int iteration = 0;
    int currentLayer = 2;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_audioSource", _audioSource)("zoomAudio", zoomAudio)(
            "globalidleAnimation", globalidleAnimation)("allOutAnimation", allOutAnimation)("idleAnimtions", idleAnimtions)(
            "startAnimations", startAnimations)("unactiveAnimations", unactiveAnimations)("outAnimations", outAnimations)(
            "individualAudios", individualAudios)("tasksAudio", tasksAudio)("lastAudio", lastAudio)(
            "_graphicRaycaster", _graphicRaycaster)("_spaceMasterRound", _spaceMasterRound)("_spaceElmnts", _spaceElmnts)(
            "iteration", iteration)("currentLayer", currentLayer);
    }

    void StartGame();
    // A planet's button: explores planet `id` (a planet already explored, or none of that number,
    // is ignored).
    void Pick(int id);
    engine::Routine CanPress(bool state);
    engine::Routine PlayAnimation(int layerId, std::string animationName, bool isLoop);
    void AddLayer(int id);
    void ResetHelpers();
    void PlayRandomHelper();

protected:
    void OnDisable() override;

private:
    engine::Routine OnStart();
    engine::Routine StartObject(int id);
    engine::Routine OutObject(int id);
    void FinishTask();
};

} // namespace GameContents::LantorixManagement_introduction_d16c96c9
