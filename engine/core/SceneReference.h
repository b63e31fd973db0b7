#pragma once
#include <string>

namespace engine {

// A scene named in a document: by its name (a registered scene's name, or a scene key of the
// content), never by a build index, so adding or reordering scenes never changes where a
// reference leads. Documents write it as a text: "_next": "Menu".
struct SceneReference {
    std::string name;

    bool IsSet() const { return !name.empty(); }
    bool operator==(const SceneReference&) const = default;
    // Documents read and write the name.
    std::string& FieldValue() { return name; }
};

} // namespace engine
