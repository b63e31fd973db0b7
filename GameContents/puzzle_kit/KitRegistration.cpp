#include "GameContents/puzzle_kit/KitRegistration.h"

#include "GameContents/puzzle_kit/AudioPlayer.h"
#include "GameContents/puzzle_kit/RepetitionVoice.h"
#include "GameContents/puzzle_kit/SafeAreaCanvasHelper.h"
#include "GameContents/puzzle_kit/StatrPosition.h"

#include "GameContents/counting_kit/HintControllers.h"
#include "GameContents/counting_kit/HintHand.h"

#include "engine/core/SceneObject.h"

namespace GameContents::PuzzleKit {

namespace {
template <class T>
void RegisterInForm(engine::Registry::Module& module, const std::string& name, PuzzleKitForm form)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->form = form;
                                    return component;
                                }));
}
} // namespace

void RegisterKit(engine::Registry::Module& module, PuzzleKitForm form, float k)
{
    RegisterInForm<AudioPlayer>(module, "AudioPlayer", form);
    RegisterInForm<RepetitionVoice>(module, "RepetitionVoice", form);
    module.RegisterComponent<StatrPosition>("StatrPosition");
    module.RegisterComponent<SafeAreaCanvasHelper>(
        "SafeAreaCanvasHelper", std::function<SafeAreaCanvasHelper*(engine::SceneObject&)>([k](engine::SceneObject& obj) {
            auto* helper = obj.AddComponent<SafeAreaCanvasHelper>();
            helper->K = k;
            return helper;
        }));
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

} // namespace GameContents::PuzzleKit
