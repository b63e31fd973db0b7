/*
 * Registers the kit's sound, megaphone and hint hand classes with a module, under the names its
 * form uses. RegisterKit first makes sure the bindable operations are in the parent registry, then
 * registers the classes common to all forms, and last adds the extra names that differ by form.
 * The same extra name can stand for different classes: `HintController` is a tapping controller in
 * one module and a dragging one in another, so the form passed in decides what a scene gets.
 */
#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/SceneObject.h"

#include <typeindex>

namespace GameContents::CountingKit {

namespace {
// The operations a scene may bind to its controls, once per registry whichever module comes first.
void RegisterControls(engine::Registry& registry)
{
    // The strings are what a binding refers to, so they have to stay as they are even if a C++
    // method is renamed.
    registry.RegisterMethod<SoundController>("PlayVoice", &SoundController::PlayVoice);
    registry.RegisterMethod<SoundController>("PlayFirstTask", &SoundController::PlayFirstTask);
    registry.RegisterMethod<SoundController>("PlayLastTask", &SoundController::PlayLastTask);
    registry.RegisterMethod<SoundController>("PlayNumber", &SoundController::PlayNumber);
    // The cast fixes the signature to the one that takes an int, so no overload with other
    // parameters can be picked.
    registry.RegisterMethod<SoundController>("PlaySound",
                                             static_cast<void (SoundController::*)(int)>(&SoundController::PlaySound));
    registry.RegisterMethod<SoundController>("PlayFarmVoice", &SoundController::PlayFarmVoice);
    registry.RegisterMethod<SoundController>("PlayTaskWithoutMegaphoneInvolvement",
                                             &SoundController::PlayTaskWithoutMegaphoneInvolvement);
    registry.RegisterMethod<SoundController>("PlayEquipment", &SoundController::PlayEquipment);
    registry.RegisterMethod<SoundController>("PlayCompliment", &SoundController::PlayCompliment);
    registry.RegisterMethod<SoundController>("PlayWrongSound", &SoundController::PlayWrongSound);
    registry.RegisterMethod<SoundController>("PlayCorrectSound", &SoundController::PlayCorrectSound);
    registry.RegisterMethod<SoundController>("PlayAppearance", &SoundController::PlayAppearance);
    registry.RegisterMethod<SoundController>("PlayGetSound", &SoundController::PlayGetSound);
    registry.RegisterMethod<SoundController>("AudioSourceChecker", &SoundController::AudioSourceChecker);
    registry.RegisterMethod<SoundController>("SetOldClip", &SoundController::SetOldClip);
    registry.RegisterMethod<SoundController>("PlayWithoutMegaphone", &SoundController::PlayWithoutMegaphone);
    registry.RegisterMethod<SoundController>("IsPlaying", &SoundController::IsPlaying);
    registry.RegisterMethod<MegaPhoneController>("RepeatTask", &MegaPhoneController::RepeatTask);
    registry.RegisterMethod<MegaPhoneController>("RemoveListener", &MegaPhoneController::RemoveListener);
    registry.RegisterMethod<MegaPhoneController>("ShowMegaphoneIconFirstTime",
                                                 &MegaPhoneController::ShowMegaphoneIconFirstTime);
    registry.RegisterMethod<MegaPhoneController>("ShowMegaphone", &MegaPhoneController::ShowMegaphone);
    registry.RegisterMethod<MegaPhoneController>("ShowReplayTask", &MegaPhoneController::ShowReplayTask);
    registry.RegisterMethod<MegaPhoneController>("HideRepetition", &MegaPhoneController::HideRepetition);
    registry.RegisterMethod<MegaPhoneController>("OnlyHideReplayTask", &MegaPhoneController::OnlyHideReplayTask);
    registry.RegisterMethod<MegaPhoneController>("HideMegaPhone", &MegaPhoneController::HideMegaPhone);
    registry.RegisterMethod<MegaPhoneController>("ShowMegaphoneOnly", &MegaPhoneController::ShowMegaphoneOnly);
}
} // namespace

void RegisterRepeatingTapHand(engine::Registry::Module& module)
{
    module.RegisterComponent<HintTapController>(
        "HintController", std::function<HintTapController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // The factory turns `repeat` on as it adds the component, so the controllers made
            // under this name start out repeating without a scene having to say so.
            auto* controller = obj.AddComponent<HintTapController>();
            controller->repeat = true;
            return controller;
        }));
    // `Hint` has to name the hand class its controller looks for: HintTapController asks the hand
    // for a HintTap and destroys a hand that has none.
    module.RegisterComponent<HintTap>("Hint");
}

void RegisterResettingDragHand(engine::Registry::Module& module)
{
    module.RegisterComponent<HintDragController>(
        "HintController", std::function<HintDragController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<HintDragController>();
            // `resetRestarts` is not among the controller's Fields, so it is set here. With it
            // off, ResetHint puts the countdown back to 8 s but does not start a stopped one.
            controller->resetRestarts = false;
            return controller;
        }));
    module.RegisterComponent<HintDrag>("Hint");
}

void RegisterKit(engine::Registry::Module& module, KitForm form)
{
    // Must stay ahead of the SoundController registration below: a registry with no name for that
    // type yet is taken as one that still lacks the controls, and registering the class first
    // would make the test fail.
    if (module.Parent().ComponentTypeNames(std::type_index(typeid(SoundController))).empty())
        RegisterControls(module.Parent());
    RegisterInForm<SoundController>(module, "SoundController", form);
    RegisterInForm<MegaPhoneController>(module, "MegaPhoneController", form);
    VELMORA_REGISTER_COMPONENTS(module, HintTapController, HintDragController, HintTap, HintDrag);
    // Cases that return skip the `MegaphoneController` name after the switch; those that break go
    // on to it. The drag-number form therefore adds no names at all, and the doctor form adds
    // `Megaphone` alone.
    switch (form) {
    case KitForm::DragNumber:
        return;
    case KitForm::Doctor:
        RegisterInForm<MegaPhoneController>(module, "Megaphone", form);
        return;
    case KitForm::Picture:
    case KitForm::SizeSort:
    case KitForm::SizeShapes:
    case KitForm::Letters:
        // These forms pair the dragging controller with the dragging hand; mixing in HintTap would
        // leave HintDragController without the script it asks for.
        module.RegisterComponent<HintDragController>("HintController");
        module.RegisterComponent<HintDrag>("Hint");
        break;
    case KitForm::SizeToys:
        RegisterResettingDragHand(module);
        break;
    // Taken by TapToCount, Jungle, Ocean and Farm. A form newly added to KitForm also lands here
    // and gets the tapping hand unless it is given a case of its own.
    default:
        module.RegisterComponent<HintTapController>("HintController");
        module.RegisterComponent<HintTap>("Hint");
        break;
    }
    // This name differs from the one registered for every form only in its lower-case p. With the
    // early returns above and the three forms excluded here, it goes to Jungle, Picture, Ocean,
    // Farm, SizeShapes and Letters.
    if (form != KitForm::TapToCount && form != KitForm::SizeSort && form != KitForm::SizeToys) RegisterInForm<MegaPhoneController>(module, "MegaphoneController", form);
}

} // namespace GameContents::CountingKit
