#pragma once

namespace engine {
class SceneObject;
}

namespace Velmora::Parents {

// Lays out the profiles tab in its panel: the list screen with its item templates, the
// creation, editing and avatar screens, as the editor would.
struct ProfilesTabLayout {
    static void Build(engine::SceneObject* tab);
};

} // namespace Velmora::Parents
