#pragma once
#include <memory>

namespace engine { class SceneObject; }
namespace PelloMi { class GameEvent; }

namespace Velmora::Parents {

// The content-fed pages' templates, laid out as the editor would, each kept inactive under
// `holder` until the pages' controller copies it.
struct ParentsPageTemplates {
    static engine::SceneObject* Home(engine::SceneObject* holder);
    static engine::SceneObject* AboutUs(engine::SceneObject* holder);
    static engine::SceneObject* Questions(engine::SceneObject* holder);
    static engine::SceneObject* Downloads(engine::SceneObject* holder);
    static engine::SceneObject* Settings(engine::SceneObject* holder, std::shared_ptr<PelloMi::GameEvent> orientationEvent);
    // A menu entry: highlight, icon button, long and short caption.
    static engine::SceneObject* MenuItem(engine::SceneObject* parent, const char* name);
};

} // namespace Velmora::Parents
