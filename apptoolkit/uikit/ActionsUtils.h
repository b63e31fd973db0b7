#pragma once
#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class Image;
class Behaviour;
class SpriteRenderer;
class Texture2D;
} // namespace engine

namespace PelloMi {

// Frame-stepped changes of one property of an object over a time or at a speed, and one-shot
// screen-to-world geometry, child lists, a 2D hit test, PNG loading, scene loading and list
// shuffling. A routine does nothing until a component starts it; it reads its start value at
// its first step and ends without its final value when its object is destroyed.
class ActionsUtils {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static engine::Routine MoveOverSeconds(ObjectRef objectToMove, engine::Vector3 end, float seconds);
    static engine::Routine MoveOverSecondsByRectTransform(ObjectRef objectToMove, engine::Vector3 end, float seconds);
    static engine::Routine ScaleOverSeconds(ObjectRef objectToScale, engine::Vector3 scaleTo, float seconds);
    static engine::Routine RotateOverSeconds(ObjectRef objectToRotate, float z, float seconds);
    static engine::Routine RotateOverSeconds(ObjectRef objectToRotate, engine::Quaternion rotateTo, float seconds);
    static engine::Routine ChangeColorOverTime(engine::Ref<engine::Image> image, engine::Color end, float duration);
    static engine::Routine ChangeColorOverTime(ObjectRef sceneObject, engine::Color end, float duration);
    static engine::Routine FadeOverTime(ObjectRef image, float opacity, float duration);
    static engine::Routine FadeOverTime(engine::Ref<engine::Image> image, float opacity, float duration);
    static engine::Routine FadeOverTime(engine::Ref<engine::SpriteRenderer> sprite, float opacity, float duration);
    static engine::Routine MoveOverSpeed(ObjectRef objectToMove, engine::Vector3 end, float speed);
    static engine::Routine MoveByXOverSpeed(ObjectRef objectToMove, float x, float speed);
    // The wiggle of a wrong answer: +15, -15, +15, 0 degrees about z over 0.6 s.
    static engine::Routine ActionWrong(engine::Ref<engine::Behaviour> sceneComponent, ObjectRef obj);

    // The world point of the screen's top-right pixel (depth 0, main camera).
    static engine::Vector2 GetScreenSizeInWorld();
    static engine::Vector3 GetScreenSizeInWorldPoint(float x, float y);
    static engine::Vector2 GetScreenPosInWorldPoint(float x, float y);
    static engine::Vector2 getScreenSizeInPoints(float percentage);
    static engine::Vector2 ConvertV3ToV2(engine::Vector3 position) { return {position.x, position.y}; }
    static float GetAnimationBetweenObjects(engine::SceneObject* obj1, engine::SceneObject* obj2, float speed);
    static float GetAnimationBetweenObjects(engine::Vector3 pos1, engine::Vector3 pos2, float speed);
    static float AnimationTime(const engine::Animator* animator, const std::string& animationName);
    static std::vector<engine::SceneObject*> ChildrenOfSceneobject(engine::SceneObject* obj);
    static std::vector<engine::SceneObject*> GetChildrenOfSceneobject(engine::SceneObject* obj)
    {
        return ChildrenOfSceneobject(obj);
    }
    static bool IsObjectInCollider(engine::SceneObject* obj, engine::SceneObject* colliderObject);
    static void LoadScene(const std::string& nameOfScene);
    // The picture of a PNG (or JPEG) file, named after the file; null when the file is missing or
    // holds no picture.
    static std::shared_ptr<engine::Texture2D> LoadPNG(const std::string& filePath);

    template <class List>
    static List& ShuffleList(List& list)
    {
        const int count = int(list.size());
        for (int i = 0; i < count; ++i) {
            int j = engine::Random::Range(i, count);
            using std::swap;
            swap(list[size_t(i)], list[size_t(j)]);
        }
        return list;
    }
};

} // namespace PelloMi
