/*
 * Fills a module with the dress-up components, in one of two forms, and then names the methods
 * that scene events can call. Three components are different classes in the two forms, while
 * others are one class whose flags are set through a small function given at registration.
 * Component names are the same in both forms, so a scene refers to them in the same way whichever
 * form its module has. Components are registered for each module, but methods go through a check
 * on the parent registry first.
 */
#include "GameContents/dress_up_base/KitRegistration.h"

#include "GameContents/dress_up_base/Controll.h"
#include "GameContents/dress_up_base/CursorHit.h"
#include "GameContents/dress_up_base/Levels.h"
#include "GameContents/dress_up_base/Mission.h"
#include "GameContents/dress_up_base/NewInMo.h"
#include "GameContents/dress_up_base/Persons.h"
#include "GameContents/dress_up_base/Wearing.h"

#include "GameContents/lesson_template/hint/HintObject.h"
#include "GameContents/lesson_template/voice/VoiceOver.h"
#include "GameContents/puzzle_kit/KitRegistration.h"

#include "GameContents/lesson_template/core/FormRegistration.h"

#include <functional>
#include <typeindex>

namespace GameContents::DressUpBase {

namespace {
// The check is by type and name together, so two types may both have a method of the same name.
// The second module to register the kit finds the entries already there and adds nothing.
template <class T, class M>
void Method(engine::Registry::Module& module, const std::string& name, M method)
{
    // Every dress-up module carries the base: its methods are named once.
    if (!module.Parent().HasMethod(std::type_index(typeid(T)), name)) module.RegisterMethod<T>(name, method);
}

} // namespace

void RegisterKit(engine::Registry::Module& module, DressUpForm form)
{
    // The flag is captured by value in the functions below, so they do not depend on this call's
    // locals.
    const bool levels = form == DressUpForm::Levels;
    if (levels) {
        // The levels classes take the names of the reference ones; changing a name in one branch
        // only would make the two forms differ for scenes.
        module.RegisterComponent<LevelsMission>("SorvikEndMission");
        module.RegisterComponent<LevelsGameAudio>("GameAudio");
        module.RegisterComponent<LevelsControll>("Controll");
    } else {
        module.RegisterComponent<SorvikEndMission>("SorvikEndMission");
        module.RegisterComponent<GameAudio>("GameAudio");
        module.RegisterComponent<Controll>("Controll");
    }
    module.RegisterComponent<FlightAnimation>("FlightAnimation");
    module.RegisterComponent<AnimationPersons>("AnimationPersons");
    module.RegisterComponent<MissionAnim>("MissionAnim");
    module.RegisterComponent<HyAnimation>("HyAnimation");
    module.RegisterComponent<MissionSound>("MissionSound");
    LessonTemplate::RegisterShaped<SoundControllerMission>(module, "SoundControllerMission",
                                   [levels](SoundControllerMission& c) { c._throughSoundChannel = levels; });
    module.RegisterComponent<BubbleAnim>("BubbleAnim");
    // This flag is the inverse of the others: it is on for the reference form and off for the
    // levels form.
    LessonTemplate::RegisterShaped<AnimationItem>(module, "AnimationItem", [levels](AnimationItem& c) { c._releasesLockAndScale = !levels; });
    // At once means that DestroyItem disables itself and destroys its object in the same call, so
    // its Update never gets to dress the person.
    LessonTemplate::RegisterShaped<DestroyItem>(module, "DestroyItem", [levels](DestroyItem& c) { c._dropsAtOnce = levels; });
    // The naming also decides which flag of the person counts: _postman for hat slots, _man1 for
    // wear slots. With hat slots just the "hear" key is put on.
    LessonTemplate::RegisterShaped<OnAnimationItem>(module, "OnAnimationItem",
                            [levels](OnAnimationItem& c) { c._naming = levels ? SlotNaming::Hat : SlotNaming::Wear; });
    LessonTemplate::RegisterShaped<CursorHit>(module, "CursorHit", [levels](CursorHit& c) { c._chooseByStart = levels; });
    module.RegisterComponent<HintGetter>("HintGetter");
    module.RegisterComponent<NewInMo>("NewInMo");
    module.RegisterComponent<CheckerBase>("CheckerBase");
    module.RegisterComponent<CheckerToCollider>("CheckerToCollider");
    module.RegisterComponent<ShapeMoverBase>("ShapeMoverBase");
    module.RegisterComponent<ShapeMoverUI>("ShapeMoverUI");
    PuzzleKit::RegisterSafeAreaHelper(module, 0.4f);
    // The lesson template's voice helper, which leaves showing the repetition button to the
    // mission's own voice callbacks, and its hint hands, which name themselves when cut off.
    LessonTemplate::RegisterShaped<LessonTemplate::VoiceOver>(module, "VoiceOver",
                                      [](LessonTemplate::VoiceOver& c) { c._showHintButtonOnWake = false; });
    LessonTemplate::RegisterShaped<LessonTemplate::HintObject>(module, "HintObject", [](LessonTemplate::HintObject& c) { c._logInterrupt = true; });
    LessonTemplate::RegisterShaped<LessonTemplate::HintObjectTo>(module, "HintObjectTo",
                                         [](LessonTemplate::HintObjectTo& c) { c._logInterrupt = true; });

    // The names below are strings that scene events are bound by, so renaming a C++ method leaves
    // the binding intact as long as its string stays. The mission, control and audio methods are
    // registered on the reference classes in both forms.
    Method<SorvikEndMission>(module, "Add", &SorvikEndMission::Add);
    Method<SorvikEndMission>(module, "Fly", &SorvikEndMission::Fly);
    Method<Controll>(module, "Right", &Controll::Right);
    Method<Controll>(module, "Fall", &Controll::Fall);
    Method<GameAudio>(module, "PlayTask", &GameAudio::PlayTask);
    // This is the entry point for dropping a piece; DestroyObj, the move it may start, is not
    // named here.
    Method<DestroyItem>(module, "Destroy", &DestroyItem::Destroy);
    // Enable takes the clothes key as a string, which must match a key in the table in Wearing.cpp
    // to change a slot.
    Method<OnAnimationItem>(module, "Enable", &OnAnimationItem::Enable);
    Method<OnAnimationItem>(module, "Disable", &OnAnimationItem::Disable);
    Method<AnimationItem>(module, "Wrong", &AnimationItem::Wrong);
    Method<AnimationItem>(module, "Back", &AnimationItem::Back);
    Method<MissionSound>(module, "StartAudio", &MissionSound::StartAudio);
    Method<MissionAnim>(module, "Play", &MissionAnim::Play);
    Method<BubbleAnim>(module, "DisImage", &BubbleAnim::DisImage);
    Method<BubbleAnim>(module, "FixScale", &BubbleAnim::FixScale);
    Method<CursorHit>(module, "ActiveFals", &CursorHit::ActiveFals);
}

} // namespace GameContents::DressUpBase
