#pragma once
#include <string>

namespace Velmora {

// An editor-set link to a scene of the build, by build index. Its name is the registered
// scene path of that index without folders and extension; empty when the link is unset or
// names no registered scene.
struct SceneReference {
    int buildIndex = -1;

    std::string Name() const;
    bool IsSet() const { return !Name().empty(); }
    // The file name of `path` without folders and extension.
    static std::string StemOf(const std::string& path);

    template <class V>
    void Fields(V& v)
    {
        v("buildIndex", buildIndex);
    }
};

} // namespace Velmora
