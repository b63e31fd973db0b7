#include "GameContents/kits/cooking_kit/KitRegistration.h"

#include "GameContents/kits/cooking_kit/FoodManager.h"
#include "GameContents/kits/cooking_kit/HintGetter.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/lesson_template/core/FormRegistration.h"
#include "GameContents/kits/lesson_template/hint/HintObject.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::CookingKit {

namespace {
void RegisterManager(engine::Registry::Module& module, const std::string& name, FoodForm form, KitForm kit)
{
    module.RegisterComponent<FoodManager>(name, std::function<FoodManager*(engine::SceneObject&)>([form, kit](engine::SceneObject& obj) {
                                              auto* manager = obj.AddComponent<FoodManager>();
                                              manager->form = form;
                                              manager->kitForm = kit;
                                              return manager;
                                          }));
}

template <class T>
void RegisterInForm(engine::Registry::Module& module, const std::string& name, KitForm kit)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([kit](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->form = kit;
                                    return component;
                                }));
}
// The lesson template's hint hands as the reference and the mixing box carry them: every
// interrupted hand names itself in the log; only the reference's tap-in-place hand also writes
// "override" as it fades.
void RegisterHintHands(engine::Registry::Module& module, KitForm form)
{
    LessonTemplate::RegisterShaped<LessonTemplate::HintObject>(module, "HintObject",
                                                                [](LessonTemplate::HintObject& c) { c._logInterrupt = true; });
    const bool logsOverride = form == KitForm::Reference;
    LessonTemplate::RegisterShaped<LessonTemplate::HintObjectTo>(module, "HintObjectTo",
                                                                  [logsOverride](LessonTemplate::HintObjectTo& c) {
                                                                      c._logInterrupt = true;
                                                                      c._logsOverride = logsOverride;
                                                                  });
}
} // namespace

void RegisterKit(engine::Registry::Module& module, KitForm form)
{
    RegisterInForm<AudioPlayer>(module, "AudioPlayer", form);
    RegisterInForm<DragAndDropItem>(module, "DragAndDropItem", form);
    if (form == KitForm::MixingBox) {
        // The mixing box: its pieces, the idle hand read when armed, and the pizza manager
        // bound to the mixer (the game's own classes are the module's).
        module.RegisterComponent<CountingKit::HintDragController>("HintController");
        module.RegisterComponent<CountingKit::HintDrag>("Hint");
        module.RegisterComponent<Tutorial>("Tutorial");
        RegisterManager(module, "PizzaManager", FoodForm::Pizza, form);
        RegisterHintHands(module, form);
        return;
    }
    RegisterInForm<DropSlot>(module, "DropSlot", form);
    module.RegisterComponent<Tutorial>("Tutorial");
    // The idle hand in its cooking form: from pointA to pointB, read when it is armed (the
    // reference), when it shows (snapped), or when it shows after a layout refresh (containers).
    const CountingKit::HintPointsRead points = form == KitForm::Snapped      ? CountingKit::HintPointsRead::AtShow
                                               : form == KitForm::Containers ? CountingKit::HintPointsRead::AfterLayoutRefresh
                                                                              : CountingKit::HintPointsRead::AtStart;
    module.RegisterComponent<CountingKit::HintDragController>(
        "HintController", std::function<CountingKit::HintDragController*(engine::SceneObject&)>([points](engine::SceneObject& obj) {
            auto* controller = obj.AddComponent<CountingKit::HintDragController>();
            controller->pointsRead = points;
            return controller;
        }));
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    RegisterManager(module, "BurgerManager", FoodForm::Burger, form);
    RegisterManager(module, "PizzaManager", FoodForm::Pizza, form);
    if (form == KitForm::Reference) {
        RegisterManager(module, "LemonadeManager", FoodForm::Lemonade, form);
        module.RegisterComponent<HintGetter>("HintGetter");
        RegisterHintHands(module, form);
    }
}

} // namespace GameContents::CookingKit
