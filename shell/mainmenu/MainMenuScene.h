#pragma once

namespace engine {
class Scene;
class Registry;
class SceneObject;
class Transform;
} // namespace engine

namespace Velmora::Navigation::MainMenu {

// The main menu as the editor lays it out: camera, event system, the scene context with the
// menu's installer, the main screen with its header and vertical list of rows, and the row and
// tile templates (a tile template's object is named "GameView").
struct MainMenuScene {
    static constexpr const char* Name = "MainMenu";
    static constexpr float HeaderHeight = 120;
    static constexpr float PacksRowHeight = 340;
    static constexpr float GamesRowHeight = 320;
    static constexpr float TileSize = 240;
    // The header's pictures of whether a parent is signed in.
    static constexpr const char* SignedInPicture = "catalogue/menu/signed_in";
    static constexpr const char* SignedOutPicture = "catalogue/menu/signed_out";
    // The tick on a played game's tile and the word on a new one's label.
    static constexpr const char* PassedPicture = "catalogue/menu/passed";
    static constexpr const char* NewMarkText = "New";

    static void Build(engine::Scene& scene);
    static void Register(engine::Registry& registry);

    // Pieces shared with the category scene.
    static engine::SceneObject* AddCanvas(const char* name);
    static void AddEventSystem();
};

} // namespace Velmora::Navigation::MainMenu
