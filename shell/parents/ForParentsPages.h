#pragma once

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora::Parents {

// The content-fed parents' pages, hosted the way the editor lays them out: the menu (a column
// in landscape, a slide-in panel under a top bar in portrait), the pages in a scroll view and
// the fetch of their documents from the maker's services.
struct ForParentsPages {
    static constexpr const char* Name = "ForParentsPages";
    // The pages in menu order; their menu items are named after them.
    static constexpr const char* Home = "Home";
    static constexpr const char* AboutUs = "About us";
    static constexpr const char* Questions = "Questions";
    static constexpr const char* Downloads = "Downloads";
    static constexpr const char* Settings = "Settings";

    static void Build(engine::Scene& scene);
    static void Register(engine::Registry& registry);
};

} // namespace Velmora::Parents
