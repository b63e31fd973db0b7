/*
 * Gives an item its own handler copy and passes clicks to it under a lock that the whole module
 * shares. Click() takes the lock, lets the handler judge the item's action, and frees the lock at
 * once or leaves that to the callback it handed over.
 */
#include "GameContents/kits/toolkit/tap/TapComponent.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace GameContents::Toolkit {

void TapComponent::Awake()
{
    BaseTapHandler* blueprint = HandlerBlueprint.Get();
    if (!blueprint) {
        engine::Log::Warning("TapComponent \"" + Name() + "\": no handler template; the item does not react to taps");
        return;
    }
    // Each item needs its own copy, since a handler disables itself once its item is solved and
    // remembers its own wrong clip.
    engine::SceneObject* copy = Context().InstantiateOwned(blueprint->GetSceneObject(), GetTransform());
    if (copy)
        _handler = dynamic_cast<BaseTapHandler*>(
            engine::detail::CopiedCounterpart(blueprint->GetSceneObject(), blueprint, copy));
    if (Context().Profile().tap.itemButtonInput)
        if (auto* button = GetComponent<engine::Button>()) button->OnClick().AddListener(this, &TapComponent::Click);
}

// The lock belongs to the module, so enabling one item frees it even if another item took it.
void TapComponent::OnEnable() { Context().tap.blocked = false; }

void TapComponent::Click()
{
    TapHooks& tap = Context().tap;
    using Lines = TapSettings::ClickLines;
    const Lines lines = Context().Profile().tap.clickLines;
    if (lines == Lines::AtClick) engine::Log::Info("!!!!!!Click");
    if (tap.blocked) return;
    BaseTapHandler* handler = _handler.Get();
    if (!handler) return; // an item without a handler never reacts
    if (!_myAction) _myAction = GetComponent<BaseTapAction>();
    if (!_myAction) {
        engine::Log::Warning("TapComponent \"" + Name() + "\": no tap action on the item");
        return;
    }
    if (lines == Lines::AtClick) engine::Log::Info("!!!!!!NotBlocked");
    // Taken before the handler runs, because a reaction may call `unblocking` within
    // Interaction(); setting it afterwards would undo that release.
    tap.blocked = true;
    std::weak_ptr<ModuleContext> context = ContextPtr();
    Callback unblocking = [context, lines] {
        if (lines == Lines::AtRelease) engine::Log::Info("Normal NotBlocked");
        if (auto c = context.lock()) c->tap.blocked = false;
    };
    if (!handler->Interaction(_myAction.Get(), unblocking)) {
        if (lines == Lines::AtRelease) engine::Log::Info("!!!!!!NotBlocked");
        tap.blocked = false;
    }
}

} // namespace GameContents::Toolkit
