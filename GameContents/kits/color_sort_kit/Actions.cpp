/*
 * Builds animation coroutines that write one property per frame, and answers small questions about
 * screen size, timing, child objects, colliders and picture files. The fixed-duration animations
 * share one template, Timed: each wrapper supplies a getter, a setter, an interpolation and the
 * end value, and returns the routine for the caller to start. The two speed-based moves run their
 * own loops, and ActionWrong chains rotations by starting them on a runner. Routines do not cancel
 * each other, so two that write the same property of one object compete, and the last write in a
 * frame wins.
 */
#include "GameContents/kits/color_sort_kit/Actions.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace GameContents::ColorSortKit {

namespace {

// The share of the time that has passed, for example 0.05 s of 0.2 s gives 0.25. A length of zero
// or less counts as finished, which also avoids the division by zero. The clamp keeps the
// unclamped interpolations from running past their end value.
float Progress(float elapsed, float seconds) { return seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f; }

// The frame of every timed member: read the start once, write the interpolation each step,
// land on `end` itself (the interpolation at 1 can miss it by a rounding step); quiet without
// the final set when the object goes.
template <class O, class Get, class Set, class Mix, class End>
engine::Routine Timed(O* object, float seconds, bool endOfFrame, Get get, Set set, Mix mix, End end)
{
    // The raw pointer is held through a Ref because the object can be destroyed while the routine
    // is suspended. A null object ends the routine before anything is read or written.
    engine::Ref<O> target(object);
    if (!target) co_return;
    const auto start = get(*target);
    float elapsed = 0.0f;
    // The first write is at progress 0, so it repeats the start value. With 0.1 s and frames of
    // 0.04 s the writes are at 0, 0.4 and 0.8; elapsed then reaches 0.12 and the loop ends. A
    // length of zero or less skips the loop, and the end value is set without waiting a frame.
    while (elapsed < seconds) {
        if (!target) co_return;
        set(*target, mix(start, Progress(elapsed, seconds)));
        // The two modes count time differently: the end-of-frame mode adds the delta of the frame
        // it has just written in, while the other resumes first and adds the delta of the new
        // frame.
        if (endOfFrame) {
            elapsed += engine::Time::DeltaTime();
            co_await engine::WaitForEndOfFrame{};
        } else {
            co_yield nullptr;
            elapsed += engine::Time::DeltaTime();
        }
    }
    // Checked again because the loop may have ended right after a suspension.
    if (target) set(*target, end);
}

// Linear in all four channels, alpha included, and without a clamp of its own: t has to be within
// 0 and 1, as Progress delivers it.
engine::Color Mix(engine::Color a, engine::Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// World position of the pixel (width, height). It equals half the visible size only when the
// camera looks at the world origin; otherwise the camera's offset is included. Without a camera
// the result is an empty vector, which the duration rule below checks for through its y.
engine::Vector3 Corner(const engine::Camera* camera)
{
    if (!camera) return {};
    return camera->ScreenToWorldPoint({float(engine::Screen::Width()), float(engine::Screen::Height()), 0.0f});
}

} // namespace

engine::Routine Actions::MoveOverSeconds(engine::Transform* objectToMove, engine::Vector3 end, float seconds)
{
    // The lambda captures `end` by value because the routine outlives this call; a reference would
    // dangle after the first suspension. The same holds for the wrappers below.
    return Timed(
        objectToMove, seconds, true, [](engine::Transform& t) { return t.Position(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetPosition(v); },
        [end](engine::Vector3 s, float k) { return engine::Vector3::LerpUnclamped(s, end, k); }, end);
}

engine::Routine Actions::MoveOverSecondsByRectTransform(engine::Transform* objectToMove, engine::Vector3 end,
                                                        float seconds)
{
    // A plain Transform fails the cast and becomes null, so the routine ends without moving
    // anything. The z of `end` is dropped, since the anchored position has two axes.
    auto* rt = dynamic_cast<engine::RectTransform*>(objectToMove);
    const engine::Vector2 to{end.x, end.y};
    return Timed(
        rt, seconds, true, [](engine::RectTransform& t) { return t.AnchoredPosition(); },
        [](engine::RectTransform& t, engine::Vector2 v) { t.SetAnchoredPosition(v); },
        [to](engine::Vector2 s, float k) { return engine::Vector2::LerpUnclamped(s, to, k); }, to);
}

engine::Routine Actions::ScaleOverSeconds(engine::Transform* objectToScale, engine::Vector3 scaleTo, float seconds)
{
    return Timed(
        objectToScale, seconds, true, [](engine::Transform& t) { return t.LocalScale(); },
        [](engine::Transform& t, engine::Vector3 v) { t.SetLocalScale(v); },
        [scaleTo](engine::Vector3 s, float k) { return engine::Vector3::LerpUnclamped(s, scaleTo, k); }, scaleTo);
}

engine::Routine Actions::RotateOverSeconds(engine::Transform* objectToRotate, float z, float seconds)
{
    // The angle is absolute, in local space, and the x and y rotation is driven to 0 along with
    // it.
    return RotateOverSeconds(objectToRotate, engine::Quaternion::Euler(0, 0, z), seconds);
}

engine::Routine Actions::RotateOverSeconds(engine::Transform* objectToRotate, engine::Quaternion rotateTo, float seconds)
{
    return Timed(
        objectToRotate, seconds, true, [](engine::Transform& t) { return t.LocalRotation(); },
        [](engine::Transform& t, engine::Quaternion q) { t.SetLocalRotation(q); },
        [rotateTo](engine::Quaternion s, float k) { return engine::Quaternion::Lerp(s, rotateTo, k); }, rotateTo);
}

engine::Routine Actions::ChangeColorOverTime(engine::Image* image, engine::Color end, float duration)
{
    return Timed(
        image, duration, false, [](engine::Image& i) { return i.Color(); },
        [](engine::Image& i, engine::Color c) { i.SetColor(c); },
        [end](engine::Color s, float k) { return Mix(s, end, k); }, end);
}

engine::Routine Actions::ChangeColorOverTime(engine::SceneObject* object, engine::Color end, float duration)
{
    // The component is looked up when this function is called, not when the routine runs. An
    // object without a SpriteRenderer gives a routine that does nothing.
    auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    return Timed(
        sprite, duration, false, [](engine::SpriteRenderer& r) { return r.GetColor(); },
        [](engine::SpriteRenderer& r, engine::Color c) { r.SetColor(c); },
        [end](engine::Color s, float k) { return Mix(s, end, k); }, end);
}

engine::Routine Actions::FadeOverTime(engine::SceneObject* image, float opacity, float duration)
{
    // Picks the sprite overload, so an object that carries only an Image is not faded.
    return FadeOverTime(image ? image->GetComponent<engine::SpriteRenderer>() : nullptr, opacity, duration);
}

engine::Routine Actions::FadeOverTime(engine::Image* image, float opacity, float duration)
{
    return Timed(
        image, duration, false, [](engine::Image& i) { return i.Color().a; },
        [](engine::Image& i, float a) {
            // The colour is read afresh at each write and only its alpha replaced, so red, green
            // and blue set elsewhere during the fade survive.
            auto c = i.Color();
            c.a = a;
            i.SetColor(c);
        },
        [opacity](float s, float k) { return s + (opacity - s) * k; }, opacity);
}

engine::Routine Actions::FadeOverTime(engine::SpriteRenderer* sprite, float opacity, float duration)
{
    return Timed(
        sprite, duration, false, [](engine::SpriteRenderer& r) { return r.GetColor().a; },
        [](engine::SpriteRenderer& r, float a) {
            auto c = r.GetColor();
            c.a = a;
            r.SetColor(c);
        },
        [opacity](float s, float k) { return s + (opacity - s) * k; }, opacity);
}

engine::Routine Actions::MoveOverSpeed(engine::Transform* objectToMove, engine::Vector3 end, float speed)
{
    engine::Ref<engine::Transform> target(objectToMove);
    end.z = 0.0f;
    // The threshold is a squared distance: 1e-10 means within 0.00001 units. At speed 20 and 0.02
    // s frames a step is 0.4 units, so a distance of 1 takes three steps. The speed must be above
    // zero, or the loop lasts as long as the object does.
    while (target && (target->Position() - end).SqrMagnitude() >= 1e-10f) {
        target->SetPosition(engine::Vector3::MoveTowards(target->Position(), end, speed * engine::Time::DeltaTime()));
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Routine Actions::MoveByXOverSpeed(engine::Transform* objectToMove, float x, float speed)
{
    engine::Ref<engine::Transform> target(objectToMove);
    // Ends on exact equality, which relies on MoveTowards returning the goal itself once the step
    // covers the rest. The goal takes the current y each frame, so another routine may move the
    // object vertically meanwhile; z is drawn towards 0 and shares the step length with x.
    while (target && target->Position().x != x) {
        const engine::Vector3 p = target->Position();
        target->SetPosition(engine::Vector3::MoveTowards(p, {x, p.y, 0.0f}, speed * engine::Time::DeltaTime()));
        co_await engine::WaitForEndOfFrame{};
    }
}

engine::Routine Actions::ActionWrong(engine::Behaviour* runner, engine::Transform* obj)
{
    engine::Ref<engine::Behaviour> on(runner);
    engine::Ref<engine::Transform> target(obj);
    // Without a target the routine still gives up one frame before the first check in the loop
    // ends it.
    if (!target) co_yield nullptr;
    // Absolute angles paired with durations. From 0 the swings cover 15, 30, 30 and 15 degrees, so
    // the longer ones get twice the time and the average pace stays at 150 degrees per second. The
    // object finishes at 0, whatever its rotation was before.
    static constexpr std::pair<float, float> steps[] = {{15.0f, 0.1f}, {-15.0f, 0.2f}, {15.0f, 0.2f}, {0.0f, 0.1f}};
    for (auto [z, seconds] : steps) {
        if (!on || !target) co_return;
        on->StartRoutine(RotateOverSeconds(target.Get(), z, seconds));
        // StartRoutine does not wait for the rotation, so this pause of equal length keeps the
        // four steps from starting together.
        co_await engine::WaitForSeconds{seconds};
    }
}

// Scales a duration to the screen, ignoring z. Points 3 apart in x and 4 in y are 5 apart; with a
// corner y of 5 and speed 2 that gives 0.5 s. A corner y or speed of 0 returns 0 instead of
// dividing, and the timed routines treat 0 as an immediate jump to the end.
float Actions::GetAnimationBetweenObjects(engine::Vector3 pos1, engine::Vector3 pos2, const engine::Camera* camera,
                                          float speed)
{
    const float dx = pos1.x - pos2.x, dy = pos1.y - pos2.y;
    const float cornerY = Corner(camera).y;
    if (cornerY == 0.0f || speed == 0.0f) return 0.0f;
    return std::sqrt(dx * dx + dy * dy) / cornerY / speed;
}

float Actions::GetAnimationBetweenObjects(const engine::Transform* obj1, const engine::Transform* obj2,
                                          const engine::Camera* camera, float speed)
{
    if (!obj1 || !obj2) return 0.0f;
    return GetAnimationBetweenObjects(obj1->Position(), obj2->Position(), camera, speed);
}

engine::Vector2 Actions::GetScreenSizeInWorld(const engine::Camera* camera)
{
    const auto c = Corner(camera);
    return {c.x, c.y};
}

engine::Vector2 Actions::getScreenSizeInPoints(const engine::Camera* camera, float percentage)
{
    if (!camera) return {};
    // The factor is a fraction, not a number out of 100, and it scales the pixel before
    // conversion. So 0.5 gives the world point at the middle of the screen, not half of the
    // corner's coordinates.
    const auto p = camera->ScreenToWorldPoint(
        {float(engine::Screen::Width()) * percentage, float(engine::Screen::Height()) * percentage, 0.0f});
    return {p.x, p.y};
}

engine::Vector3 Actions::GetScreenSizeInWorldPoint(float x, float y, const engine::Camera* camera)
{
    const auto c = Corner(camera);
    // x is scaled by twice the corner's x, y by the corner's y once: with a corner of (5, 10), the
    // input (0.5, 0.5) gives (5, 5).
    return {2.0f * c.x * x, c.y * y, 0.0f};
}

float Actions::AnimationTime(const engine::Animator* animator, const std::string& animationName)
{
    float length = 0.0f;
    if (!animator || !animator->GetRuntimeAnimatorController()) return length;
    for (auto& clip : animator->GetRuntimeAnimatorController()->AnimationClips())
        if (clip && clip->Name() == animationName) length = clip->Length();
    return length;
}

std::vector<engine::SceneObject*> Actions::ChildrenOfSceneobject(engine::SceneObject* obj)
{
    std::vector<engine::SceneObject*> out;
    if (!obj) return out;
    for (auto* child : obj->GetTransform()->Children()) out.push_back(child->GetSceneObject());
    return out;
}

std::vector<engine::SceneObject*> Actions::GetChildrenOfSceneobject(engine::SceneObject* obj)
{
    return ChildrenOfSceneobject(obj);
}

std::vector<engine::Transform*> Actions::GetChildrenOfSceneobject(engine::Transform* obj)
{
    if (!obj) return {};
    return obj->Children();
}

void Actions::LoadScene(const std::string& nameOfScene) { engine::SceneManager::LoadScene(nameOfScene); }

bool Actions::IsObjectInCollider(const engine::SceneObject* obj, const engine::SceneObject* colliderObject)
{
    if (!obj || !colliderObject) return false;
    const auto p = obj->GetTransform()->Position();
    auto* hit = engine::Physics2D::OverlapPoint({p.x, p.y});
    // OverlapPoint hands back a single collider, so where several cover the point only that one
    // counts. The test for null comes first because a `colliderObject` without a collider would
    // otherwise match an empty point.
    return hit && hit == const_cast<engine::SceneObject*>(colliderObject)->GetComponent<engine::Collider2D>();
}

std::shared_ptr<engine::Texture2D> Actions::LoadPNG(const std::filesystem::path& filePath)
{
    if (!engine::Files::Look(filePath).IsFile()) return nullptr;
    // As every stored picture is read: never past a picture's cap, without waiting on a pipe.
    const auto stored = engine::Files::ReadStored(filePath, engine::Files::StoredPictureCap, "[Actions] LoadPNG");
    // Tested before the general failure below, so that a refused file does not get a second
    // warning.
    if (stored.outcome == engine::Files::StoredText::Outcome::Refused) return nullptr; // kept aside, said
    if (!stored.IsRead()) {
        engine::Log::Warning("[Actions] LoadPNG: cannot read " + filePath.string());
        return nullptr;
    }
    const std::vector<uint8_t> bytes(stored.text.begin(), stored.text.end());
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) {
        engine::Log::Warning("[Actions] LoadPNG: " + filePath.string() + " is no picture");
        return nullptr;
    }
    return texture;
}

} // namespace GameContents::ColorSortKit
