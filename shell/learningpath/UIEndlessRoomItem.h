#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Velmora {

// A button of a room that leaves it for the editor-set scene through the fade canvas.
class UIEndlessRoomItem : public engine::Behaviour {
public:
    static constexpr float TransitionSeconds = 1.0f;

    SceneReference _sceneMainMenu;
    engine::Ref<engine::Button> _button;

    void OnClick();

    template <class V>
    void Fields(V& v)
    {
        v("_sceneMainMenu", _sceneMainMenu)("_button", _button);
    }

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Velmora
