#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/ChooseItemGame.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_e3f3b385 {

class TransportIntroductionGameScenario;

// A vehicle to choose: it bounces when tapped, plays its own animation while presented and then
// fades away, staying in place, done.
class SelectableTransportElmnt : public engine::Behaviour {
public:
    engine::Ref<TransportIntroductionGameScenario> transportIntroductionGameScenario;
    int id = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::Ref<engine::Button> _button;
    engine::Ref<LantorixKit::Intro9Helper> Intro9Helper;
    bool isDone = false;

    template <class V>
    void Fields(V& v)
    {
        v("transportIntroductionGameScenario", transportIntroductionGameScenario)("id", id)("canvasGroup", canvasGroup)(
            "rigVisual", rigVisual)("_button", _button)("Intro9Helper", Intro9Helper)("isDone", isDone);
    }

    // The item's button; ignored while another vehicle's tap is being answered.
    void Play();
    // Fades the vehicle out `val` + 1.5 s from now.
    engine::Routine Hide(float val);
};

// The transport game: the vehicles appear, a task line asks for one, the chosen vehicle bounces,
// the teacher names it while it plays its animation; after one round per vehicle the master says
// goodbye.
class TransportIntroductionGameScenario : public PresentedLessonKit::ChooseItemGame {
public:
    TransportIntroductionGameScenario() : ChooseItemGame("TransportIntroductionGameScenario") {}

    std::vector<engine::Ref<SelectableTransportElmnt>> _selectableFruitElmnt;
    engine::Ref<PresentedLessonKit::FarmTransportElmnt> farmTransportElmnt;
    engine::Ref<PresentedLessonKit::TransportMasterScenario> transportMasterScenario;
    std::vector<engine::AudioClipPtr> itGoesAudio;
    std::vector<std::string> clickAnimationNames;
    bool isTapedCard = false;

    template <class V>
    void Fields(V& v)
    {
        v("_selectableFruitElmnt", _selectableFruitElmnt)("farmTransportElmnt", farmTransportElmnt)(
            "transportMasterScenario", transportMasterScenario)("fruitsAudio", fruitsAudio)("tasksAudio", tasksAudio)(
            "itGoesAudio", itGoesAudio)("clickAnimationNames", clickAnimationNames)(
            "teacherTalkAnimationName", teacherTalkAnimationName)("_graphicRaycaster", _graphicRaycaster)(
            "_audioSource", _audioSource)("isBusy", isBusy)("iteration", iteration)("isTapedCard", isTapedCard);
    }

    bool IsTapedCard() const { return isTapedCard; }
    void BlockedCards() { isTapedCard = true; }

    void StartGame() override;
    void PlayCard(int id);
    void ResetHelpers();
    // The hand of the first vehicle not yet presented starts counting.
    void PlayRandomHelper();
    void Check();

    engine::Routine SpawnFruits();
    engine::Routine PlayWithAwaiter(int id);

protected:
    PresentedLessonKit::TeacherElement* Teacher() const override { return farmTransportElmnt.Get(); }
    PresentedLessonKit::MasterScenario* Master() const override { return transportMasterScenario.Get(); }
    void AfterTaskLine() override { PlayRandomHelper(); }

private:
    SelectableTransportElmnt* Item(int id) const;
    PresentedLessonKit::FollowUp Play() { return [this] { return CanPlay(true); }; }
};

} // namespace GameContents::LantorixManagement_introduction_e3f3b385
