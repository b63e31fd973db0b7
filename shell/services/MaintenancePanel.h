#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
} // namespace engine

namespace Velmora {

// The full-screen panel shown while the server is down for maintenance; its one button quits
// the app.
class MaintenancePanel : public engine::Behaviour {
public:
    float _showDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Button> _closeAppButton;

    // Activates the panel and fades it in on real time, so it completes while the game clock
    // is stopped.
    void Show();
    void OnCloseAppBtnClick();

    // A fresh copy of the packed panel blueprint (an inactive overlay canvas whose group starts
    // clear); null, with a log line, when the resource is missing or cannot be made.
    static engine::SceneObject* InstantiateBlueprint(const std::string& resourcePath);

    template <class V> void Fields(V& v)
    {
        v("_showDuration", _showDuration)("_canvasGroup", _canvasGroup)("_closeAppButton", _closeAppButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _wired = false;
};

} // namespace Velmora
