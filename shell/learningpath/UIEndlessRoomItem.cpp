/*
 * Links a room's button to a scene change: from Start until destruction, a click begins a
 * one-second transition to the scene its reference names, or logs an error when that name is
 * empty.
 */
#include "shell/learningpath/UIEndlessRoomItem.h"

#include "apptoolkit/transition/SceneTransition.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Velmora {

void UIEndlessRoomItem::Start()
{
    if (auto* button = _button.Get()) button->OnClick().AddListener(this, &UIEndlessRoomItem::OnClick);
}

void UIEndlessRoomItem::OnDestroy()
{
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(this, &UIEndlessRoomItem::OnClick);
}

void UIEndlessRoomItem::OnClick()
{
    const std::string scene = _sceneMainMenu.Name();
    if (scene.empty()) {
        engine::Log::Error("UIEndlessRoomItem: its scene link leads to no scene of the build");
        return;
    }
    // Without a transition instance the click has no effect.
    if (auto* transition = PelloMi::SceneTransition::_instance())
        StartRoutine(transition->LoadSceneAsyncWithTransition(scene, TransitionSeconds));
}

} // namespace Velmora
