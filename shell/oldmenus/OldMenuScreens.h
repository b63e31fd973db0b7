#pragma once

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora {

// The older menus' remaining screens, laid out as the editor would: the educators room with its
// tutorial, the kids zone with the train of new games, the gifts and the launcher toy.
struct OldMenuScreens {
    static constexpr const char* Educators = "Educators";
    static constexpr const char* KidsZone = "KidsZone";
    static constexpr const char* Gifts = "Gifts";
    static constexpr const char* Launcher = "LauncherToy";
    static constexpr const char* VoiceFolder = "educators/voice_";
    // The screens' pictures among the packed resources.
    static constexpr const char* PictureFolder = "catalogue/menu/screens/";

    static void Register(engine::Registry& registry);
    static void BuildEducators(engine::Scene& scene);
    static void BuildKidsZone(engine::Scene& scene);
    static void BuildGifts(engine::Scene& scene);
    static void BuildLauncher(engine::Scene& scene);
};

} // namespace Velmora
