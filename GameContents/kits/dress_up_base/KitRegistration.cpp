/*
 * Fills a module with the dress-up components, picking by form either a different class for the
 * same scene name or the same class with different field values. The form is first reduced to a
 * few flags, then the components are registered, and last the methods that scenes call by name.
 * The two voiced forms share their mission, audio and flight classes and differ in the values that
 * small lambdas set on them.
 */
#include "GameContents/kits/dress_up_base/KitRegistration.h"

#include "GameContents/kits/dress_up_base/Controll.h"
#include "GameContents/kits/dress_up_base/CursorHit.h"
#include "GameContents/kits/dress_up_base/ItemForms.h"
#include "GameContents/kits/dress_up_base/Levels.h"
#include "GameContents/kits/dress_up_base/Mission.h"
#include "GameContents/kits/dress_up_base/NewInMo.h"
#include "GameContents/kits/dress_up_base/Persons.h"
#include "GameContents/kits/dress_up_base/VoicedMission.h"
#include "GameContents/kits/dress_up_base/Wearing.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "GameContents/kits/lesson_template/core/FormRegistration.h"

#include <functional>
#include <typeindex>

namespace GameContents::DressUpBase {

namespace {
// The check goes by type and name together, so two classes may each have a method of the same
// name, as "Play" or "Right" might be.
template <class T, class M>
void Method(engine::Registry::Module& module, const std::string& name, M method)
{
    // Every dress-up module carries the base: its methods are named once.
    if (!module.Parent().HasMethod(std::type_index(typeid(T)), name)) module.RegisterMethod<T>(name, method);
}

} // namespace

void RegisterKit(engine::Registry::Module& module, DressUpForm form)
{
    // Reference is the form for which all four flags are false, so it takes the last branch below.
    const bool levels = form == DressUpForm::Levels;
    const bool voiced = form == DressUpForm::TwoPerTurn || form == DressUpForm::Batches;
    const bool twoPerTurn = form == DressUpForm::TwoPerTurn;
    const bool batches = form == DressUpForm::Batches;
    if (levels) {
        // The three branches use the same scene names for different classes. Exactly one branch
        // runs, so each name stands for one class in a module.
        module.RegisterComponent<LevelsMission>("SorvikEndMission");
        module.RegisterComponent<LevelsGameAudio>("GameAudio");
        module.RegisterComponent<LevelsControll>("Controll");
    } else if (voiced) {
        // This and the other shaping lambdas capture by value, so they do not depend on this
        // function's locals once it has returned.
        LessonTemplate::RegisterShaped<VoicedMission>(module, "SorvikEndMission", [batches](VoicedMission& c) {
            c._turns = batches ? TurnRule::HalfWay : TurnRule::TwoPerTurn;
        });
        LessonTemplate::RegisterShaped<VoicedGameAudio>(module, "GameAudio", [batches](VoicedGameAudio& c) { c._chain = batches; });
        LessonTemplate::RegisterShaped<FadeInFlight>(module, "FlightAnimation", [batches](FadeInFlight& c) { c._armsHints = batches; });
        // Here the voiced forms part: batches items are judged by distance to a target, two-a-turn
        // items by contact with a collider.
        if (batches) module.RegisterComponent<ReachControll>("Controll");
        else module.RegisterComponent<TouchControll>("Controll");
    } else {
        VELMORA_REGISTER_COMPONENTS(module, SorvikEndMission, GameAudio, Controll);
    }
    // The voiced branch has already given this name to FadeInFlight, so the plain flight is left
    // to Reference and Levels.
    if (!voiced) module.RegisterComponent<FlightAnimation>("FlightAnimation");
    LessonTemplate::RegisterShaped<AnimationPersons>(module, "AnimationPersons",
                                                     [twoPerTurn](AnimationPersons& c) { c._sourcePerPerson = twoPerTurn; });
    // The flag is inverted: every form but TwoPerTurn logs the name.
    LessonTemplate::RegisterShaped<MissionAnim>(module, "MissionAnim", [twoPerTurn](MissionAnim& c) { c._logsName = !twoPerTurn; });
    VELMORA_REGISTER_COMPONENTS(module, HyAnimation, MissionSound);
    // Levels gets the sound channel without the log, Reference the log without the channel, and
    // the voiced forms neither.
    LessonTemplate::RegisterShaped<SoundControllerMission>(module, "SoundControllerMission", [levels, form](SoundControllerMission& c) {
        c._throughSoundChannel = levels;
        c._logsPlay = form == DressUpForm::Reference;
    });
    module.RegisterComponent<BubbleAnim>("BubbleAnim");
    LessonTemplate::RegisterShaped<AnimationItem>(module, "AnimationItem",
                                                  [form](AnimationItem& c) { c._releasesLockAndScale = form == DressUpForm::Reference; });
    LessonTemplate::RegisterShaped<DestroyItem>(module, "DestroyItem", [form](DestroyItem& c) {
        // Levels and TwoPerTurn both end at AtOnce; a form added to the enum would land there too
        // unless it gets its own case.
        c._putOn = form == DressUpForm::Reference ? PutOn::MoveAndShrink
                   : form == DressUpForm::Batches ? PutOn::MoveThenHide
                                                  : PutOn::AtOnce;
    });
    LessonTemplate::RegisterShaped<OnAnimationItem>(module, "OnAnimationItem", [form](OnAnimationItem& c) {
        // There is no default case, so a new form would leave the component with its own initial
        // naming. Only the two Looks cases need a table.
        switch (form) {
        case DressUpForm::Reference: c._naming = SlotNaming::Wear; break;
        case DressUpForm::Levels: c._naming = SlotNaming::Hat; break;
        case DressUpForm::TwoPerTurn:
            c._naming = SlotNaming::Looks;
            // The component gets the table's address, not a copy, so the table has to outlive
            // every component that points to it.
            c._looks = &TurnsOfTwoLooks();
            break;
        case DressUpForm::Batches:
            c._naming = SlotNaming::Looks;
            c._looks = &BatchesLooks();
            break;
        }
    });
    // True for all forms except Reference.
    LessonTemplate::RegisterShaped<CursorHit>(module, "CursorHit", [form](CursorHit& c) { c._chooseByStart = form != DressUpForm::Reference; });
    // One of the two getters takes the name; the pair version serves only TwoPerTurn.
    if (twoPerTurn) module.RegisterComponent<PairHintGetter>("HintGetter");
    else module.RegisterComponent<HintGetter>("HintGetter");
    // The oldest mission's idle hand is the counting kit's drag hand under its own names.
    if (batches) CountingKit::RegisterResettingDragHand(module);
    // From here on the components go in whatever the form, including the drag-and-snap classes.
    VELMORA_REGISTER_COMPONENTS(module, NewInMo, CheckerBase, CheckerToCollider, ShapeMoverBase, ShapeMoverUI);
    PuzzleKit::RegisterSafeAreaHelper(module, 0.4f);
    // The lesson template's voice helper, which leaves showing the repetition button to the
    // mission's own voice callbacks, and its hint hands, which name themselves when cut off.
    LessonTemplate::RegisterShaped<LessonTemplate::VoiceOver>(module, "VoiceOver",
                                      [](LessonTemplate::VoiceOver& c) { c._showHintButtonOnWake = false; });
    LessonTemplate::RegisterShaped<LessonTemplate::HintObject>(module, "HintObject", [](LessonTemplate::HintObject& c) { c._logInterrupt = true; });
    LessonTemplate::RegisterShaped<LessonTemplate::HintObjectTo>(module, "HintObjectTo",
                                         [](LessonTemplate::HintObjectTo& c) { c._logInterrupt = true; });

    // The methods are named on the base classes. Add, Fly, Right, Fall and PlayTask are virtual,
    // so a call through these pointers reaches the override of the class registered above: "Right"
    // on a TouchControll runs TouchControll::Right, for example. Derived classes need no entries
    // of their own for them.
    Method<SorvikEndMission>(module, "Add", &SorvikEndMission::Add);
    Method<SorvikEndMission>(module, "Fly", &SorvikEndMission::Fly);
    Method<Controll>(module, "Right", &Controll::Right);
    Method<Controll>(module, "Fall", &Controll::Fall);
    Method<GameAudio>(module, "PlayTask", &GameAudio::PlayTask);
    Method<DestroyItem>(module, "Destroy", &DestroyItem::Destroy);
    Method<OnAnimationItem>(module, "Enable", &OnAnimationItem::Enable);
    Method<OnAnimationItem>(module, "Disable", &OnAnimationItem::Disable);
    Method<AnimationItem>(module, "Wrong", &AnimationItem::Wrong);
    Method<AnimationItem>(module, "Back", &AnimationItem::Back);
    Method<MissionSound>(module, "StartAudio", &MissionSound::StartAudio);
    Method<MissionAnim>(module, "Play", &MissionAnim::Play);
    Method<BubbleAnim>(module, "DisImage", &BubbleAnim::DisImage);
    Method<BubbleAnim>(module, "FixScale", &BubbleAnim::FixScale);
    Method<CursorHit>(module, "ActiveFals", &CursorHit::ActiveFals);
    // These two belong to classes that only the voiced branch registers, so the other forms do not
    // name them.
    if (voiced) {
        // The voiced missions' own scene-reachable operations.
        Method<VoicedGameAudio>(module, "InterruptSound", &VoicedGameAudio::InterruptSound);
        Method<FadeInFlight>(module, "InitHint", &FadeInFlight::InitHint);
    }
}

} // namespace GameContents::DressUpBase
