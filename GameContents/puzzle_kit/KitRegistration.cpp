/*
 * Registers the puzzle kit's components with a module in the form it asks for. RegisterKit gives
 * the full set with the hint hand, while RegisterSoundsAndSafeArea gives the two sound components
 * and the safe area helper. Settings that differ between modules are applied by factory functions
 * when a component is added to an object.
 */
#include "GameContents/puzzle_kit/KitRegistration.h"

#include "GameContents/puzzle_kit/AudioPlayer.h"
#include "GameContents/puzzle_kit/RepetitionVoice.h"
#include "GameContents/puzzle_kit/SafeAreaCanvasHelper.h"
#include "GameContents/puzzle_kit/StatrPosition.h"

#include "GameContents/counting_kit/HintControllers.h"
#include "GameContents/counting_kit/HintHand.h"
#include "GameContents/counting_kit/KitRegistration.h"

#include "engine/core/SceneObject.h"

namespace GameContents::PuzzleKit {

void RegisterKit(engine::Registry::Module& module, PuzzleKitForm form, float k)
{
    CountingKit::RegisterInForm<AudioPlayer>(module, "AudioPlayer", form);
    CountingKit::RegisterInForm<RepetitionVoice>(module, "RepetitionVoice", form);
    module.RegisterComponent<StatrPosition>("StatrPosition");
    // The factory copies `k`, because it can run after this call has returned and its parameter is
    // gone.
    module.RegisterComponent<SafeAreaCanvasHelper>(
        "SafeAreaCanvasHelper", std::function<SafeAreaCanvasHelper*(engine::SceneObject&)>([k](engine::SceneObject& obj) {
            auto* helper = obj.AddComponent<SafeAreaCanvasHelper>();
            helper->K = k;
            return helper;
        }));
    // The gestures share the names "HintController" and "Hint", so the form alone decides whether
    // the hand behind them drags or taps.
    switch (RowOf(form).gesture) {
    case HintGesture::Move:
        module.RegisterComponent<CountingKit::HintDragController>("HintController");
        module.RegisterComponent<CountingKit::HintDrag>("Hint");
        break;
    case HintGesture::TapOnce:
    case HintGesture::TapTwice:
        // The hands of these forms come with their games.
        module.RegisterComponent<CountingKit::HintTapController>("HintController");
        module.RegisterComponent<CountingKit::HintTap>("Hint");
        break;
    }
}

void RegisterSoundsAndSafeArea(engine::Registry::Module& module, PuzzleKitForm form)
{
    CountingKit::RegisterInForm<AudioPlayer>(module, "AudioPlayer", form);
    CountingKit::RegisterInForm<RepetitionVoice>(module, "RepetitionVoice", form);
    module.RegisterComponent<SafeAreaCanvasHelper>(
        "SafeAreaCanvasHelper", std::function<SafeAreaCanvasHelper*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* helper = obj.AddComponent<SafeAreaCanvasHelper>();
            // With this off, Apply stops after the element's own anchor and does not read `K`.
            helper->anchorChildren = false;
            return helper;
        }));
}

} // namespace GameContents::PuzzleKit
