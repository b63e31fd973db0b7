#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Velmora {

// A button that opens a scene of the build through the toolkit's fade (the first half; the
// new scene fades itself in). It hides itself whenever its object is enabled.
class LoadSceneButton : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 1.0f;

    engine::Ref<engine::Button> _button;
    SceneReference _scene;

    void Load();

    template <class V>
    void Fields(V& v)
    {
        v("_button", _button)("_scene", _scene);
    }

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Velmora
