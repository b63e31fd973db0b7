#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Velmora::Debug {

// The developer boot screen: a start button that opens the intro scene, and the device id.
class BootSceneController : public engine::Behaviour {
public:
    std::string _sceneIntro; // scene name; loaded by its build index
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Text> _deviceUUID;

    template <class V> void Fields(V& v) { v("_sceneIntro", _sceneIntro)("_startButton", _startButton)("_deviceUUID", _deviceUUID); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStart();
};

} // namespace Velmora::Debug
