#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine

namespace Velmora::Parents {

// One entry of the parents' side menu: its button, its caption and the tab it shows.
class UISideMenuItem : public engine::Behaviour {
public:
    enum class State { Normal = 0, Select = 1 };
    static constexpr float FadeSeconds = 0.3f;

    int id = 0;
    engine::Ref<engine::SceneObject> tab; // carries a canvas group for its fade
    engine::Ref<engine::Button> _button;  // unset: the button on this object
    engine::Ref<engine::Text> _title;
    State state = State::Normal;

    void SetState(State newState);
    engine::Button* Button() const;

    const char* TypeName() const override { return "UISideMenuItem"; }
    template <class V>
    void Fields(V& v)
    {
        v("tab", tab)("_button", _button)("_title", _title)("state", state);
    }
};

} // namespace Velmora::Parents
