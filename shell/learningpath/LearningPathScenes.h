#pragma once

namespace engine {
class Registry;
class Scene;
class SceneObject;
class TweenAnimation;
} // namespace engine

namespace Velmora {

class LearningPathController;

// The learning path's scenes, laid out the way the editor would, and its components' names.
struct LearningPathScenes {
    static constexpr const char* Map = "LearningPath";
    static constexpr const char* RoomHost = "LearningPathRoom";
    static constexpr const char* PlayButton = "PlayButton";
    static constexpr const char* ContinueButton = "ContinueButton";
    static constexpr const char* IconFlightSound = "sfx/icon_flight";
    // The word on a new room's mark on the map.
    static constexpr const char* NewMarkText = "New";

    static void Register(engine::Registry& registry);
    // The map: one tile per room of the rooms database, the side panel, the pin, play and back.
    static void BuildMap(engine::Scene& scene);
    // The room's host: the controller, back, map and next-game buttons; the room's own scene is
    // loaded beside it.
    static void BuildRoomHost(engine::Scene& scene);
    // The room's reward box and end pop-up, hidden until the room opens them.
    static void BuildRoomRewards(LearningPathController* controller);
    // The pop-up parts' animations: "IN" grows the object from nothing, "OUT" shrinks it away.
    static engine::TweenAnimation* AddOpenCloseScale(engine::SceneObject* target);
};

} // namespace Velmora
