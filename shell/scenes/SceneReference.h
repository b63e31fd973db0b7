#pragma once
#include <string>

namespace Velmora {

// An editor-set link to a scene of the build, by build index. Its name is the registered
// scene path of that index without folders and extension; empty when the link is unset or
// names no registered scene. Documents name the scene instead ("SceneMainMenu": "MainMenu"),
// so that registering scenes in another order never changes where a link leads; such a link
// takes the index of the registered scene of that name.
struct SceneReference {
    SceneReference() = default;
    explicit SceneReference(int index) : buildIndex(index) {}

    int buildIndex = -1;
    // The registered scene a document named; empty for a link made by index.
    std::string scene;

    std::string Name() const;
    bool IsSet() const { return !Name().empty(); }
    // The index the link leads to: the named scene's when one of that name is registered, else
    // buildIndex.
    int BuildIndex() const;
    // The file name of `path` without folders and extension.
    static std::string StemOf(const std::string& path);

    // Documents read and write the scene's name.
    std::string& FieldValue()
    {
        if (scene.empty()) scene = Name();
        return scene;
    }
};

} // namespace Velmora
