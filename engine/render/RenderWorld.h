#pragma once
#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class SpriteMask;

// What exists to be drawn in the current engine: every camera, renderer and sprite mask, in
// creation order (inactive ones included; users check IsActiveAndEnabled).
class RenderWorld {
public:
    RenderWorld();
    static RenderWorld& Get();

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<SpriteMask*> masks;
    // Bumped when a renderer is added or removed.
    unsigned long long revision = 0;

    template <class T>
    static void Add(std::vector<T*>& list, T* item)
    {
        list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item)
    {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

} // namespace engine
