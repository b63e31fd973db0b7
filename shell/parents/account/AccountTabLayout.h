#pragma once

namespace engine {
class SceneObject;
}

namespace Velmora::Parents {

// Lays out the account tab the way the editor would: its nine screens on the tab's panel, the
// device list with its row template and loading cover.
struct AccountTabLayout {
    static void Build(engine::SceneObject* tab);
};

} // namespace Velmora::Parents
