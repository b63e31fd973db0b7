#pragma once
#include "shell/accounts/Device.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Velmora::Login {

// One row of a device list: the device's name, its last activity and a delete button.
class UIViewDevice : public engine::Behaviour {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> lastActiveAt;
    engine::Ref<engine::Button> buttonDelete;
    Velmora::Device Device;

    const char* TypeName() const override { return "UIViewDevice"; }
    template <class V>
    void Fields(V& v)
    {
        v("name", name)("lastActiveAt", lastActiveAt)("buttonDelete", buttonDelete);
    }
};

} // namespace Velmora::Login
