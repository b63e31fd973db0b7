/*
 * Ties the kit's component names to factories that also set what a form or module changes.
 * RegisterKit is the base, and RegisterDealingPanel adds its own pieces to it in the board form.
 * Both safe-area variants register under one name, so a module picks either the one with a
 * children's anchor or the plain one.
 */
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "GameContents/kits/puzzle_kit/AudioPlayer.h"
#include "GameContents/kits/puzzle_kit/RepetitionVoice.h"
#include "GameContents/kits/puzzle_kit/SafeAreaCanvasHelper.h"
#include "GameContents/kits/puzzle_kit/StatrPosition.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/DistributionPosition.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ImagesSetCurrent.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/SceneObject.h"

namespace GameContents::PuzzleKit {

void RegisterSafeAreaHelper(engine::Registry::Module& module, float k)
{
    // The factory captures k by value because it runs after this call has returned. Setting K
    // after AddComponent is early enough for Awake, which does not read it; Apply does.
    module.RegisterComponent<SafeAreaCanvasHelper>(
        "SafeAreaCanvasHelper", std::function<SafeAreaCanvasHelper*(engine::SceneObject&)>([k](engine::SceneObject& obj) {
            auto* helper = obj.AddComponent<SafeAreaCanvasHelper>();
            helper->K = k;
            return helper;
        }));
}

void RegisterKit(engine::Registry::Module& module, PuzzleKitForm form, float k)
{
    CountingKit::RegisterInForm<AudioPlayer>(module, "AudioPlayer", form);
    CountingKit::RegisterInForm<RepetitionVoice>(module, "RepetitionVoice", form);
    module.RegisterComponent<StatrPosition>("StatrPosition");
    RegisterSafeAreaHelper(module, k);
    // Either branch fills the same two names, so a scene can name its hint parts alike in every
    // form. BoardPuzzle, for example, has the Move gesture and gets the dragging hand.
    switch (RowOf(form).gesture) {
    case HintGesture::Move:
        module.RegisterComponent<CountingKit::HintDragController>("HintController");
        module.RegisterComponent<CountingKit::HintDrag>("Hint");
        break;
    case HintGesture::TapOnce:
    case HintGesture::TapTwice: {
        module.RegisterComponent<CountingKit::HintTapController>("HintController");
        // MixCreature's row says TapTwice and gives 2; RotateUpright's says TapOnce and gives 1.
        const int taps = RowOf(form).gesture == HintGesture::TapTwice ? 2 : 1;
        module.RegisterComponent<CountingKit::HintTap>(
            "Hint", std::function<CountingKit::HintTap*(engine::SceneObject&)>([taps](engine::SceneObject& obj) {
                auto* hand = obj.AddComponent<CountingKit::HintTap>();
                hand->taps = taps;
                return hand;
            }));
        break;
    }
    }
}

void RegisterPlainSafeAreaHelper(engine::Registry::Module& module)
{
    module.RegisterComponent<SafeAreaCanvasHelper>(
        "SafeAreaCanvasHelper", std::function<SafeAreaCanvasHelper*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* helper = obj.AddComponent<SafeAreaCanvasHelper>();
            // With this off, Apply stops after the element's own anchor and never reads K.
            helper->anchorChildren = false;
            return helper;
        }));
}

void RegisterSoundsAndSafeArea(engine::Registry::Module& module, PuzzleKitForm form)
{
    CountingKit::RegisterInForm<AudioPlayer>(module, "AudioPlayer", form);
    CountingKit::RegisterInForm<RepetitionVoice>(module, "RepetitionVoice", form);
    RegisterPlainSafeAreaHelper(module);
}

void RegisterDealingPanel(engine::Registry::Module& module, float k)
{
    RegisterKit(module, PuzzleKitForm::BoardPuzzle, k);
    VELMORA_REGISTER_COMPONENTS(module, ItemDrag, Slot, DistributionPosition, ImagesSetCurrent);
}

} // namespace GameContents::PuzzleKit
