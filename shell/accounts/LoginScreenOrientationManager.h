#pragma once
#include "engine/core/Behaviour.h"
#include "engine/input/Screen.h"

namespace Velmora {

// The login scene's layout orientation, read at any time through the live instance. The
// manager's own switching of the screen comes with the login scene.
class LoginScreenOrientationManager : public engine::Behaviour {
public:
    enum class Orientation { Landscape = 0, Portrait = 1 };

    // The live instance, or none.
    static LoginScreenOrientationManager* Instance() { return s_instance; }
    Orientation CurrentOrientation() const { return _currentOrientation; }
    void SetCurrentOrientation(Orientation orientation) { _currentOrientation = orientation; }
    // The main menu is landscape.
    void SetOrientationMainMenu()
    {
        _currentOrientation = Orientation::Landscape;
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    }

protected:
    void Awake() override
    {
        if (!s_instance) s_instance = this;
    }
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline LoginScreenOrientationManager* s_instance = nullptr;
    Orientation _currentOrientation = Orientation::Landscape;
};

} // namespace Velmora
