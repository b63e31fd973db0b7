#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace Velmora {

class IScreenOrientation;
class ITransition;

// The login scene's orientation and layout tag: portrait on phones, landscape on tablets,
// turned behind the white transition; the main menu is landscape again. Exactly one screen tag
// names the active layout variant.
class LoginScreenOrientationManager : public engine::Behaviour, public engine::di::IInjectable {
public:
    enum class Orientation { Landscape = 0, Portrait = 1 };

    static constexpr const char* s_landscape = "Landscape";
    static constexpr const char* s_landscapeStandart = "LandscapeStandart";
    static constexpr const char* s_landscapeTablet = "LandscapeTablet";
    static constexpr const char* s_landscapeTabletTight = "LandscapeTabletTight";
    static constexpr const char* s_portrait = "Portrait";
    static constexpr const char* s_portraitLong = "PortraitLong";
    static constexpr const char* s_portraitUltraLong = "PortraitUltraLong";

    Orientation orientationTablet = Orientation::Landscape;
    Orientation orientationPhone = Orientation::Portrait;

    // The live instance, or none.
    static LoginScreenOrientationManager* Instance() { return s_instance; }
    Orientation CurrentOrientation() const { return _currentOrientation; }
    void SetCurrentOrientation(Orientation orientation) { _currentOrientation = orientation; }
    bool IsLandscapePhoneTag() const { return _isLandscapePhoneTag; }
    Orientation DefaultOrientation() const { return _orientation; }

    void Inject(engine::di::Container& container) override;
    void SetDefaultOrientation() { SetOrientation(_orientation).Forget(); }
    // The login flow starts while its scene is being built, before the manager wakes: the
    // request waits for the live manager (a few frames at most) and then asks it.
    static engine::Task<> RequestDefaultOrientation();
    engine::Task<> SetOrientation(Orientation orientation);
    // The main menu is landscape.
    void SetOrientationMainMenu();
    void SetLandscapePhoneTag(bool flag);
    void SetLandscapePhoneTagAsync(bool flag, float delay, engine::CancellationToken token);
    void ForceUpdateResolutionMonitor();

    // The tags for a screen of that many pixels (and, for portrait, of that screen type).
    static std::string LandscapeTagFor(int width, int height);
    static std::string PortraitTagFor(int screenType, int width, int height);

    const char* TypeName() const override { return "LoginScreenOrientationManager"; }
    template <class V>
    void Fields(V& v)
    {
        v("orientationTablet", orientationTablet)("orientationPhone", orientationPhone);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyTag(const std::string& tag);
    void ComputeLandscapeTag();
    void ComputePortraitTag();
    engine::Task<> DelayedPhoneTag(bool flag, float delay, engine::CancellationToken token);

    static inline LoginScreenOrientationManager* s_instance = nullptr;
    Orientation _currentOrientation = Orientation::Landscape;
    bool _isLandscapePhoneTag = false;
    Orientation _orientation = Orientation::Landscape;
    std::shared_ptr<IScreenOrientation> _screenOrientation;
    std::shared_ptr<ITransition> _sceneTransitionView;
    engine::CancellationTokenSource _destroyed;
};

} // namespace Velmora
