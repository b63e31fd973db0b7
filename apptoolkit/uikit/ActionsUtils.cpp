/*
 * Changes transforms and colours frame by frame in coroutines, and answers one-shot questions
 * about the screen, the scene and files. The timed routines read a start value and hand two
 * lambdas to Timed, or to TimedNextFrame for colours and fades: the first gets a growing fraction,
 * the second sets the exact end value. The speed-driven moves have no duration and step with
 * MoveTowards until they arrive. The routines hold no shared state or lock, so two that run on the
 * same property of one object overwrite each other's values.
 */
#include "apptoolkit/uikit/ActionsUtils.h"

#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenProjection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <filesystem>

namespace PelloMi {

using engine::Color;
using engine::Quaternion;
using engine::Routine;
using engine::Vector2;
using engine::Vector3;

namespace {

// The engine's vector equality: squared distance below 9.9999994e-11.
bool SamePosition(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 9.9999994e-11f; }

// Steps at most maxDistanceDelta along the straight line and never past the target: with 10 units
// to go and a step of 3, delta is scaled by 0.3. Within reach it returns the target itself, which
// MoveByXOverSpeed relies on for its exact comparison.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    if (distance <= maxDistanceDelta && maxDistanceDelta >= 0) return target;
    // Reached only with a negative step at the target itself; it keeps the division below from
    // dividing by zero.
    if (distance == 0) return current;
    return current + delta * (maxDistanceDelta / distance);
}

Vector3 LerpClamped(Vector3 a, Vector3 b, float t)
{
    t = engine::Maths::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 ScreenToWorld(float x, float y)
{
    Vector3 world;
    engine::ScreenProjection::ScreenToWorld(nullptr, {x, y, 0}, world);
    return world;
}

// One timed change: `apply(f)` with f from 0 towards 1 each frame, then `finish()` exactly.
template <class Alive, class Apply, class Finish>
Routine Timed(Alive alive, float seconds, Apply apply, Finish finish)
{
    // With seconds at 0.1 and frames of 0.04 s, apply sees 0, 0.4 and 0.8, and finish then sets
    // the end value. Zero or negative seconds skip the loop, so finish runs at once.
    float elapsed = 0;
    while (elapsed < seconds) {
        // Tested after each wait, because the object can be destroyed while the routine is
        // suspended and the lambdas dereference it unchecked.
        if (!alive()) co_return;
        apply(seconds > 0 ? elapsed / seconds : 1.0f);
        // Added before the wait, so the frame in which the routine starts already counts towards
        // the duration.
        elapsed += engine::Time::DeltaTime();
        co_await engine::WaitForEndOfFrame{};
    }
    if (!alive()) co_return;
    finish();
}

// The colour routines count the frame's time at the start of the next step.
template <class Alive, class Apply, class Finish>
Routine TimedNextFrame(Alive alive, float duration, Apply apply, Finish finish)
{
    float elapsed = 0;
    while (elapsed < duration) {
        if (!alive()) co_return;
        apply(duration > 0 ? elapsed / duration : 1.0f);
        co_await engine::NextFrame{};
        // Read after the resume, so the starting frame's own time is not counted; this is the one
        // difference in timing from Timed, apart from the kind of wait.
        elapsed += engine::Time::DeltaTime();
    }
    if (!alive()) co_return;
    finish();
}

} // namespace

Routine ActionsUtils::MoveOverSeconds(ObjectRef objectToMove, Vector3 end, float seconds)
{
    if (!objectToMove) co_return;
    const Vector3 start = objectToMove->GetTransform()->Position();
    Routine steps = Timed([=] { return bool(objectToMove); }, seconds,
                   [=](float f) { objectToMove->GetTransform()->SetPosition(LerpClamped(start, end, f)); },
                   [=] { objectToMove->GetTransform()->SetPosition(end); });
    co_await std::move(steps);
}

Routine ActionsUtils::MoveOverSecondsByRectTransform(ObjectRef objectToMove, Vector3 end, float seconds)
{
    if (!objectToMove) co_return;
    // Looks the transform up again at each use instead of keeping a raw pointer across waits. The
    // cast gives null for an object with a plain transform, and the routine then ends without a
    // change.
    auto rect = [objectToMove] { return dynamic_cast<engine::RectTransform*>(objectToMove->GetTransform()); };
    if (!rect()) co_return;
    const Vector2 start = rect()->AnchoredPosition();
    // Only x and y of the end point are used; its z is dropped.
    const Vector2 target{end.x, end.y};
    Routine steps = Timed([=] { return bool(objectToMove); }, seconds,
                   [=](float f) {
                       f = engine::Maths::Clamp01(f);
                       rect()->SetAnchoredPosition(start + (target - start) * f);
                   },
                   [=] { rect()->SetAnchoredPosition(target); });
    co_await std::move(steps);
}

Routine ActionsUtils::ScaleOverSeconds(ObjectRef objectToScale, Vector3 scaleTo, float seconds)
{
    if (!objectToScale) co_return;
    const Vector3 start = objectToScale->GetTransform()->LocalScale();
    Routine steps = Timed([=] { return bool(objectToScale); }, seconds,
                   [=](float f) { objectToScale->GetTransform()->SetLocalScale(LerpClamped(start, scaleTo, f)); },
                   [=] { objectToScale->GetTransform()->SetLocalScale(scaleTo); });
    co_await std::move(steps);
}

Routine ActionsUtils::RotateOverSeconds(ObjectRef objectToRotate, float z, float seconds)
{
    // The angle is in degrees about z, and the overload below interpolates local rotation, so a
    // rotated parent adds its own turn.
    return RotateOverSeconds(std::move(objectToRotate), Quaternion::Euler(0, 0, z), seconds);
}

Routine ActionsUtils::RotateOverSeconds(ObjectRef objectToRotate, Quaternion rotateTo, float seconds)
{
    if (!objectToRotate) co_return;
    const Quaternion start = objectToRotate->GetTransform()->LocalRotation();
    Routine steps = Timed([=] { return bool(objectToRotate); }, seconds,
                   [=](float f) { objectToRotate->GetTransform()->SetLocalRotation(Quaternion::Lerp(start, rotateTo, f)); },
                   [=] { objectToRotate->GetTransform()->SetLocalRotation(rotateTo); });
    co_await std::move(steps);
}

Routine ActionsUtils::ChangeColorOverTime(engine::Ref<engine::Image> image, Color end, float duration)
{
    if (!image) co_return;
    const Color start = image->Color();
    Routine steps = TimedNextFrame([=] { return bool(image); }, duration,
                            [=](float f) { image->SetColor(Color::Lerp(start, end, f)); },
                            [=] { image->SetColor(end); });
    co_await std::move(steps);
}

Routine ActionsUtils::ChangeColorOverTime(ObjectRef sceneObject, Color end, float duration)
{
    if (!sceneObject) co_return;
    // The reference is to the renderer, not to its object, so the routine also stops when just the
    // renderer is destroyed.
    engine::Ref<engine::SpriteRenderer> renderer(sceneObject->GetComponent<engine::SpriteRenderer>());
    if (!renderer) co_return;
    const Color start = renderer->GetColor();
    Routine steps = TimedNextFrame([=] { return bool(renderer); }, duration,
                            [=](float f) { renderer->SetColor(Color::Lerp(start, end, f)); },
                            [=] { renderer->SetColor(end); });
    co_await std::move(steps);
}

Routine ActionsUtils::FadeOverTime(ObjectRef image, float opacity, float duration)
{
    if (!image) co_return;
    // An object without a SpriteRenderer passes an empty reference, and the overload for renderers
    // then ends at its first check.
    co_await FadeOverTime(engine::Ref<engine::SpriteRenderer>(image->GetComponent<engine::SpriteRenderer>()), opacity,
                          duration);
}

Routine ActionsUtils::FadeOverTime(engine::Ref<engine::Image> image, float opacity, float duration)
{
    if (!image) co_return;
    const Color start = image->Color();
    // Start and end differ in alpha alone. The whole colour is written at each step, however, so a
    // colour set elsewhere during the fade is overwritten.
    const Color end = start.WithAlpha(opacity);
    Routine steps = TimedNextFrame([=] { return bool(image); }, duration,
                            [=](float f) { image->SetColor(Color::Lerp(start, end, f)); },
                            [=] { image->SetColor(end); });
    co_await std::move(steps);
}

Routine ActionsUtils::FadeOverTime(engine::Ref<engine::SpriteRenderer> sprite, float opacity, float duration)
{
    if (!sprite) co_return;
    const Color start = sprite->GetColor();
    const Color end = start.WithAlpha(opacity);
    Routine steps = TimedNextFrame([=] { return bool(sprite); }, duration,
                            [=](float f) { sprite->SetColor(Color::Lerp(start, end, f)); },
                            [=] { sprite->SetColor(end); });
    co_await std::move(steps);
}

Routine ActionsUtils::MoveOverSpeed(ObjectRef objectToMove, Vector3 end, float speed)
{
    // The speed is in world units per second: 5 units at speed 2 take about 2.5 s. It must be
    // positive, since at 0 the position never changes and the loop runs for as long as the object
    // lives.
    while (objectToMove && !SamePosition(objectToMove->GetTransform()->Position(), end)) {
        auto* transform = objectToMove->GetTransform();
        transform->SetPosition(MoveTowards(transform->Position(), end, speed * engine::Time::DeltaTime()));
        co_await engine::WaitForEndOfFrame{};
    }
}

Routine ActionsUtils::MoveByXOverSpeed(ObjectRef objectToMove, float x, float speed)
{
    while (objectToMove && objectToMove->GetTransform()->Position().x != x) {
        auto* transform = objectToMove->GetTransform();
        const Vector3 position = transform->Position();
        // The target keeps the current y but has z 0, so an object at another depth is drawn to z
        // 0 on the way and part of each step goes into depth.
        transform->SetPosition(MoveTowards(position, {x, position.y, 0}, speed * engine::Time::DeltaTime()));
        co_await engine::WaitForEndOfFrame{};
    }
}

Routine ActionsUtils::ActionWrong(engine::Ref<engine::Behaviour> sceneComponent, ObjectRef obj)
{
    if (!obj || !sceneComponent) {
        // Even with nothing to turn, the routine lasts one frame.
        co_await engine::NextFrame{};
        co_return;
    }
    const std::pair<float, float> steps[] = {{15, 0.1f}, {-15, 0.2f}, {15, 0.2f}, {0, 0.1f}};
    for (auto [angle, seconds] : steps) {
        if (!sceneComponent) co_return;
        // Each turn runs as its own routine on the component while this one waits for the same
        // time. A turn reads its start rotation when it begins, so the second one swings from
        // about 15 to -15 degrees. If obj is destroyed midway, the remaining turns end at their
        // own null check.
        sceneComponent->StartRoutine(RotateOverSeconds(obj, angle, seconds));
        co_await engine::WaitForSeconds{seconds};
    }
}

Vector2 ActionsUtils::GetScreenSizeInWorld()
{
    Vector3 corner = ScreenToWorld(float(engine::Screen::Width()), float(engine::Screen::Height()));
    return {corner.x, corner.y};
}

Vector3 ActionsUtils::GetScreenSizeInWorldPoint(float x, float y)
{
    Vector2 corner = GetScreenSizeInWorld();
    // Only x is doubled: with the top-right corner at (9, 5), the arguments (0.5, 0.5) give (9,
    // 2.5, 0).
    return {2 * corner.x * x, corner.y * y, 0};
}

Vector2 ActionsUtils::GetScreenPosInWorldPoint(float x, float y)
{
    // The arguments are fractions of the screen: (0.5, 0.5) is the world point under its centre
    // and (1, 1) equals GetScreenSizeInWorld.
    Vector3 world = ScreenToWorld(float(engine::Screen::Width()) * x, float(engine::Screen::Height()) * y);
    return {world.x, world.y};
}

Vector2 ActionsUtils::getScreenSizeInPoints(float percentage) { return GetScreenPosInWorldPoint(percentage, percentage); }

float ActionsUtils::GetAnimationBetweenObjects(engine::SceneObject* obj1, engine::SceneObject* obj2, float speed)
{
    if (!obj1 || !obj2) return 0;
    return GetAnimationBetweenObjects(obj1->GetTransform()->Position(), obj2->GetTransform()->Position(), speed);
}

float ActionsUtils::GetAnimationBetweenObjects(Vector3 pos1, Vector3 pos2, float speed)
{
    // Depth is left out, so two objects that differ only in z are at distance 0.
    const float distance = Vector2::Distance({pos1.x, pos1.y}, {pos2.x, pos2.y});
    // The distance is measured in units of the top edge's world y, so the time adapts to the
    // camera's view: 10 units with the edge at 5 and speed 2 give 1 s. Neither the edge nor the
    // speed may be 0.
    return distance / GetScreenSizeInWorld().y / speed;
}

float ActionsUtils::AnimationTime(const engine::Animator* animator, const std::string& animationName)
{
    float time = 0;
    if (!animator || !animator->GetRuntimeAnimatorController()) return time;
    // The loop does not stop at a match, so the last clip of that name decides; without a match
    // the result stays 0.
    for (const auto& clip : animator->GetRuntimeAnimatorController()->AnimationClips())
        if (clip && clip->Name() == animationName) time = clip->Length();
    return time;
}

std::vector<engine::SceneObject*> ActionsUtils::ChildrenOfSceneobject(engine::SceneObject* obj)
{
    std::vector<engine::SceneObject*> children;
    if (!obj) return children;
    // Takes the transform's own child list and does not descend into it.
    for (engine::Transform* child : obj->GetTransform()->Children()) children.push_back(child->GetSceneObject());
    return children;
}

bool ActionsUtils::IsObjectInCollider(engine::SceneObject* obj, engine::SceneObject* colliderObject)
{
    if (!obj || !colliderObject) return false;
    auto* collider = colliderObject->GetComponent<engine::Collider2D>();
    if (!collider) return false;
    Vector3 position = obj->GetTransform()->Position();
    // The query yields one collider, which must be the very one found above; where several overlap
    // at the point, another may be returned and the answer is false.
    return engine::Physics2D::OverlapPoint({position.x, position.y}) == collider;
}

void ActionsUtils::LoadScene(const std::string& nameOfScene) { engine::SceneManager::LoadScene(nameOfScene); }

std::shared_ptr<engine::Texture2D> ActionsUtils::LoadPNG(const std::string& filePath)
{
    if (!engine::Files::Look(filePath).IsFile()) return nullptr;
    // As every stored picture is read: never past a picture's cap, without waiting on a pipe.
    const auto stored = engine::Files::ReadStored(filePath, engine::Files::StoredPictureCap, "ActionsUtils.LoadPNG");
    if (!stored.IsRead()) return nullptr;
    const std::string* bytes = &stored.text;
    // For "icons/cat.big.png" the name becomes "cat": the text after the last slash, up to the
    // first dot. Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // path is used.
    std::string name = filePath.substr(filePath.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->SetName(name);
    // Bytes that are no picture give no texture (a 2 x 2 placeholder would pass for an icon).
    if (!texture->LoadImage(bytes->data(), bytes->size())) {
        engine::Log::Warning("ActionsUtils.LoadPNG: " + filePath + " holds no picture");
        return nullptr;
    }
    return texture;
}

} // namespace PelloMi
