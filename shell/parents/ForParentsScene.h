#pragma once

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora::Parents {

// The parents' scene, built the way the editor lays it out: the side menu with its entries
// and exit button on the left, one tab per entry on the right (only the default one shown).
struct ForParentsScene {
    static constexpr const char* Name = "ForParents";
    static constexpr int DefaultTab = 0;

    static void Build(engine::Scene& scene);
    // The scene and the parents' component types.
    static void Register(engine::Registry& registry);
};

} // namespace Velmora::Parents
