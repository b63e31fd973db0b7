/*
 * Declares the component behind the developer switches: its toggles are exposed through Fields,
 * its services arrive through Inject, and Awake and OnDestroy bracket the time in which the
 * toggles are listened to.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace engine {
class Toggle;
}

class AppSettings;

namespace Velmora {
class IGameLoader;
} // namespace Velmora

namespace Velmora::Parents {

// Two developer switches kept in the preferences: development mode ("DEV") and the
// placeholder game ("FAKE_GAME"); 1 is on.
class TabDeveloperMode : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* DevKey = "DEV";
    static constexpr const char* FakeGameKey = "FAKE_GAME";

    engine::Ref<engine::Toggle> _developerModeToggle;
    engine::Ref<engine::Toggle> _fakeGameToggle;
    std::shared_ptr<AppSettings> _appSettings;
    // Held as the interface, so OnDeveloperModeChanged has to cast it down before it can
    // initialise the database again. May be null.
    std::shared_ptr<IGameLoader> _loadConfigGameDatabase;

    void Inject(engine::di::Container& container) override;
    void OnDeveloperModeChanged(bool value);
    void OnFakeGameChanged(bool value);

    const char* TypeName() const override { return "TabDeveloperMode"; }
    template <class V>
    void Fields(V& v)
    {
        v("_developerModeToggle", _developerModeToggle)("_fakeGameToggle", _fakeGameToggle);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Velmora::Parents
