#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/ChooseItemGame.h"
#include "GameContents/kits/presented_lesson_kit/ItemCard.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <set>
#include <vector>

namespace GameContents::LantorixManagement_introduction_4b6b0dc7 {

class FruitIntroductionGameScenario;

// A fruit to choose: tinted (or, without a picture, grown) when it appears, tinted again (or
// shrunk away) once presented; its pointing hand over it.
class SelectableFruitElmnt : public engine::Behaviour {
public:
    engine::Ref<FruitIntroductionGameScenario> _fruitIntroductionGameScenario;
    int id = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SkeletonGraphic> RigVisual;
    engine::Ref<LantorixKit::HelperPointer> HelperPointer;
    engine::Ref<engine::Button> _button;
    bool isDone = false;

    template <class V>
    void Fields(V& v)
    {
        v("_fruitIntroductionGameScenario", _fruitIntroductionGameScenario)("id", id)("canvasGroup", canvasGroup)(
            "RigVisual", RigVisual)("HelperPointer", HelperPointer)("_button", _button)("isDone", isDone);
    }

    // The item's button: chosen once.
    void Play();
    // As it appears: fully opaque, its button its own.
    void Init();
    // The hand away for good.
    void StopHelper();
};

// The card that shows the chosen fruit.
class FruitCardElmnt : public PresentedLessonKit::ItemCardElmnt {};

// The fruit game: the fruits appear, a task line asks for one, the teacher names the chosen fruit
// on its card; after one round per fruit the master says goodbye.
class FruitIntroductionGameScenario : public PresentedLessonKit::ChooseItemGame {
public:
    FruitIntroductionGameScenario() : ChooseItemGame("FruitIntroductionGameScenario") {}

    std::vector<engine::Ref<SelectableFruitElmnt>> _selectableFruitElmnt;
    engine::Ref<PresentedLessonKit::FrouitTeacherElmnt> _frouitTeacherElmnt;
    engine::Ref<PresentedLessonKit::FruitMasterScenario> _fruitMasterScenario;
    engine::Ref<FruitCardElmnt> _fruitCardElmnt;
    engine::Ref<engine::Transform> upPos, downPos;
    // 0: the colour of a fruit that has appeared; 1: of one presented.
    std::vector<engine::Color> colors;
    std::set<int> history;

    template <class V>
    void Fields(V& v)
    {
        v("_selectableFruitElmnt", _selectableFruitElmnt)("_frouitTeacherElmnt", _frouitTeacherElmnt)(
            "_fruitMasterScenario", _fruitMasterScenario)("fruitsAudio", fruitsAudio)("tasksAudio", tasksAudio)(
            "teacherTalkAnimationName", teacherTalkAnimationName)("_fruitCardElmnt", _fruitCardElmnt)("upPos", upPos)(
            "downPos", downPos)("_graphicRaycaster", _graphicRaycaster)("colors", colors)("_audioSource", _audioSource)(
            "iteration", iteration)("isBusy", isBusy);
    }

    void StartGame() override;
    void PlayCard(int id);
    // Stops the hand of every fruit but `id`; with `play`, then starts the next one's count.
    void ResetHelpers(int id, bool play);
    // The hand of the first fruit not yet presented starts counting.
    void StartRandomHelper();
    void Check();

    engine::Routine SpawnFruits();
    engine::Routine PlayWithAwaiter(int id);

protected:
    PresentedLessonKit::TeacherElement* Teacher() const override { return _frouitTeacherElmnt.Get(); }
    PresentedLessonKit::MasterScenario* Master() const override { return _fruitMasterScenario.Get(); }

private:
    // Entry `i` of `colors`; past its end logged, and the fruit's colour kept.
    bool ColorAt(size_t i, engine::Color& out) const;
    SelectableFruitElmnt* Item(int id) const;
    PresentedLessonKit::FollowUp Play() { return [this] { return CanPlay(true); }; }
};

} // namespace GameContents::LantorixManagement_introduction_4b6b0dc7
