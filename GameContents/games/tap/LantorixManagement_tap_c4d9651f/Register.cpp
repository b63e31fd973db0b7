/*
 * Makes the module's components known to the engine under its type prefix, and binds by name the
 * methods that a scene can call. The sun's methods share one table because their signatures match.
 */
#include "GameContents/games/tap/LantorixManagement_tap_c4d9651f/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_c4d9651f/SunGame.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_c4d9651f {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, SunGameScenario, Cloud, SunState, FlowerState, SunGameParticles, CloudHelper);
    // What the scene may bind to animation events and buttons.
    const std::pair<const char*, void (SunState::*)()> sun[] = {{"Rotate", &SunState::Rotate},
        {"GoodIdle", &SunState::GoodIdle}, {"WrongIdle", &SunState::WrongIdle}, {"FirstWave", &SunState::FirstWave},
        {"SecondWave", &SunState::SecondWave}};
    // A name already registered for the type is left alone, so running this again does not bind a
    // method twice.
    for (const auto& [name, method] : sun)
        if (!registry.HasMethod(typeid(SunState), name)) registry.RegisterMethod<SunState>(name, method);
    if (!registry.HasMethod(typeid(SunGameParticles), "PlayParticles"))
        registry.RegisterMethod<SunGameParticles>("PlayParticles", &SunGameParticles::PlayParticles);
}

} // namespace GameContents::LantorixManagement_tap_c4d9651f
