#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneObject;

// Content that cannot be played as it stands: a game whose document leaves it nothing to play,
// a field it cannot use, a component that failed on what it was given. A report is one error
// line and a call to every listener of the running engine (the app leaves the game).
// Exceptions that escape a behaviour's callbacks are passed on the same way, under the line
// the engine logged for them.
class ContentFaults {
public:
    using Listener = std::function<void(const Scene* scene, const std::string& line)>;

    // Logs "Content fault: <file>: <where>: <field>: <what>" (no field part when `field` is empty;
    // no file when none is known) and
    // tells the listeners; `owner` is the object the content belongs to (its scene is passed on;
    // null: none known). `where` names the file or the object and component.
    static void Report(const SceneObject* owner, std::string_view where, std::string_view field, std::string_view what);
    // The same for content of a scene as a whole (a scene with nothing in it has no object to
    // name).
    static void Report(const Scene* scene, std::string_view where, std::string_view field, std::string_view what);
    // Tells the listeners of a fault whose line is logged already.
    static void Notify(const Scene* scene, const std::string& line);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // How a report names the file a scene was read from (the asset-delivery system knows): the
    // name goes before `where` in the line.
    static void SetSceneNamer(std::function<std::string(const Scene* scene)> namer);
};

} // namespace engine
