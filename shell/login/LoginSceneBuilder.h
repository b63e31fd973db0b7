#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace Velmora::Login {

class DevicesPopUp;
class UIViewDevice;

// Lays out the login scene the way the editor would: the scene context with the login
// bootstrapper and the onboarding installer, the orientation manager, the sign-up controller
// (its own start routine off: the flow's states drive the screens), and the canvas with the
// screen stack, every screen and both pop-ups. Runs the scene context at the end.
struct LoginSceneBuilder {
    static constexpr const char* CanvasName = "LoginCanvas";
    static constexpr const char* ScreensName = "Screens";

    static void Build(engine::Scene& scene);
    // The devices pop-up under `screens` (a screen manager's object), hidden; other scenes that
    // sign in show the same one.
    static DevicesPopUp* BuildDevicesPopUp(engine::SceneObject* screens);
    // A device row: name, last activity and the button that signs that device out.
    static UIViewDevice* BuildDeviceRow(engine::SceneObject* parent);
};

} // namespace Velmora::Login
