/*
 * Makes the shapes lesson's types known by name within one module. Three names are bound to
 * classes from shared kits, so a change to those classes reaches this lesson as well; the other
 * components are its own.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_794187b2/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_794187b2/ShapesLesson.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_794187b2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_794187b2");
    // The master is the lessons' teacher element; the idle hint is the counting kit's drag hand.
    module.RegisterComponent<PresentedLessonKit::TeacherElement>("MasterElmnt");
    module.RegisterComponent<CountingKit::HintDragController>("HintController");
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    VELMORA_REGISTER_COMPONENTS(module, IntroductionGameScenario, IntroductionGameIterationMaster,
        IntroductionGameRound, HatElmnt, ShapeElmnt);
    // Gives a by-name way into the hat's round ending, beside the drop of the right shape, which
    // calls the round directly.
    module.RegisterMethod<HatElmnt>("OnCorrent", &HatElmnt::OnCorrent);
    module.RegisterMethod<IntroductionGameScenario>("OnFinishRound", &IntroductionGameScenario::OnFinishRound);
}

} // namespace GameContents::LantorixManagement_introduction_794187b2
