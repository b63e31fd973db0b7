#pragma once
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Behaviour;
class Camera;
class Image;
class SceneObject;
class SpriteRenderer;
class Texture2D;
class Transform;
} // namespace engine

namespace GameContents::ColorSortKit {

// Step-by-step animations as frame-stepped routines (the caller starts them on one of its
// components), the wrong wobble, the move-duration rule of the drag kit, screen-size
// conversions and small list, scene and file helpers. Nothing here keeps state.
class Actions {
public:
    static engine::Routine MoveOverSeconds(engine::Transform* objectToMove, engine::Vector3 end, float seconds);
    static engine::Routine MoveOverSecondsByRectTransform(engine::Transform* objectToMove, engine::Vector3 end,
                                                          float seconds);
    static engine::Routine ScaleOverSeconds(engine::Transform* objectToScale, engine::Vector3 scaleTo, float seconds);
    static engine::Routine RotateOverSeconds(engine::Transform* objectToRotate, float z, float seconds);
    static engine::Routine RotateOverSeconds(engine::Transform* objectToRotate, engine::Quaternion rotateTo,
                                             float seconds);
    static engine::Routine ChangeColorOverTime(engine::Image* image, engine::Color end, float duration);
    static engine::Routine ChangeColorOverTime(engine::SceneObject* object, engine::Color end, float duration);
    static engine::Routine FadeOverTime(engine::SceneObject* image, float opacity, float duration);
    static engine::Routine FadeOverTime(engine::Image* image, float opacity, float duration);
    static engine::Routine FadeOverTime(engine::SpriteRenderer* sprite, float opacity, float duration);
    static engine::Routine MoveOverSpeed(engine::Transform* objectToMove, engine::Vector3 end, float speed = 20.0f);
    static engine::Routine MoveByXOverSpeed(engine::Transform* objectToMove, float x, float speed = 20.0f);
    // Four rotations about z (15, -15, 15, 0 degrees; 0.6 s in all), each started on `runner`.
    static engine::Routine ActionWrong(engine::Behaviour* runner, engine::Transform* obj);

    // Planar distance ÷ the screen corner's world y ÷ speed.
    static float GetAnimationBetweenObjects(engine::Vector3 pos1, engine::Vector3 pos2, const engine::Camera* camera,
                                            float speed = 2.0f);
    static float GetAnimationBetweenObjects(const engine::Transform* obj1, const engine::Transform* obj2,
                                            const engine::Camera* camera, float speed = 2.0f);
    static engine::Vector2 GetScreenSizeInWorld(const engine::Camera* camera);
    static engine::Vector2 getScreenSizeInPoints(const engine::Camera* camera, float percentage = 1.0f);
    static engine::Vector3 GetScreenSizeInWorldPoint(float x, float y, const engine::Camera* camera);
    // The length of the controller's last clip of that name; 0 when none.
    static float AnimationTime(const engine::Animator* animator, const std::string& animationName);
    static std::vector<engine::SceneObject*> ChildrenOfSceneobject(engine::SceneObject* obj);
    static std::vector<engine::SceneObject*> GetChildrenOfSceneobject(engine::SceneObject* obj);
    static std::vector<engine::Transform*> GetChildrenOfSceneobject(engine::Transform* obj);
    static void LoadScene(const std::string& nameOfScene);
    static engine::Vector2 ConvertV3ToV2(engine::Vector3 position) { return {position.x, position.y}; }
    // Whether the 2D collider at the object's (x, y) is the collider of `colliderObject`.
    static bool IsObjectInCollider(const engine::SceneObject* obj, const engine::SceneObject* colliderObject);
    // The picture in the file, through the engine's capped decoder; none (said in the log) when
    // the file is missing, unreadable or not a picture.
    static std::shared_ptr<engine::Texture2D> LoadPNG(const std::filesystem::path& filePath);

    template <class T>
    static std::vector<T>& ShuffleList(std::vector<T>& list)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            const size_t j = size_t(engine::Random::Range(int(i), int(list.size())));
            std::swap(list[i], list[j]);
        }
        return list;
    }
};

} // namespace GameContents::ColorSortKit
