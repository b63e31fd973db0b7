#pragma once
#include <string>
#include <vector>

namespace engine {

// The project's sorting layers, in drawing order (later layers draw on top). "Default" (id 0)
// always exists. Shared by sprite renderers and canvases; process-wide like project settings.
class SortingLayer {
public:
    struct Info {
        int id;
        std::string name;
    };
    // Appends a layer on top of the others; returns its id (the existing id for a known name).
    static int Add(const std::string& name);
    // Id of a layer by name; 0 ("Default") for an unknown name.
    static int NameToID(const std::string& name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Position in drawing order; the default layer's value for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(const std::string& name);
    static std::vector<Info> Layers();
    // Back to "Default" alone (tests).
    static void Reset();
};

} // namespace engine
