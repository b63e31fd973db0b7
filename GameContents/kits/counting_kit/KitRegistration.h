#pragma once
#include "GameContents/kits/counting_kit/KitForm.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>

namespace GameContents::CountingKit {

// Registers the kit's components under the module's prefix in the module's form: the voice
// player, the megaphone handler, both hint timers and both hands; the tap-to-count, jungle and
// find-the-objects modules also name the tap timer and hand `HintController` and `Hint`, the
// picture puzzle so names the drag timer and hand; the handler is also `Megaphone` in the
// doctor game and `MegaphoneController` in the others but the drag-number and tap-to-count.
// The tap hand alone, as `HintController` and `Hint`, in its repeating form (the cards' and the
// spelling games').
void RegisterRepeatingTapHand(engine::Registry::Module& module);
// The drag hand alone, as `HintController` and `Hint`, in the form whose reset only sets the
// countdown back (the dress-up missions').
void RegisterResettingDragHand(engine::Registry::Module& module);

void RegisterKit(engine::Registry::Module& module, KitForm form);

// Registers T under `name`, made with its `form` set to `form`: the form a module's copy of a kit
// takes.
template <class T, class Form>
void RegisterInForm(engine::Registry::Module& module, const std::string& name, Form form)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->form = form;
                                    return component;
                                }));
}

// Registers T under `name`, made bound to a scene's row (its `row` set to `row`): one class per
// design serves every scene that names it.
template <class T, class Row>
void RegisterBoundToRow(engine::Registry::Module& module, const std::string& name, const Row& row)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([&row](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->row = &row;
                                    return component;
                                }));
}

} // namespace GameContents::CountingKit
