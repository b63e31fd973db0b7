#pragma once
// What the studio's row-game controllers share: the view's world extents, timers on a still
// object, the travel time of a piece, the any-index shuffle, the wobble and the press pop, the
// two drawing orders of a piece, the input switch and the idle hand.
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class BoxCollider2D;
class Camera;
class SceneObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace GameContents::FillTheRowBase {

// World size of a 2D view centred on the origin, from the world point of its top right corner.
struct ViewExtents {
    float width = 0;
    float height = 0;
    engine::Camera* camera = nullptr; // the camera measured
};
// The camera given, else the first one of the scene; an empty extent (logged) without one.
ViewExtents GetScreenToWorldCoordinates(engine::Camera* cam);

// Distance in the view's plane; depth is left out.
float PlanarDistance(engine::Vector3 a, engine::Vector3 b);
// A piece travels 10 world units a second.
float GetAnimationTime(engine::Vector3 a, engine::Vector3 b);

// A delayed step: the still object's depth tweens to 0 over `delay` and the step is its end.
// Killing the object's tweens (CancelSteps) cancels every pending step at once, and a step
// dies with its object.
engine::Tween DelayedStep(engine::Transform* still, float delay, std::function<void()> step);
// The same wait as a move of the still object to the world origin (for objects standing there).
engine::Tween DelayedStepToOrigin(engine::Transform* still, float delay, std::function<void()> step);
void CancelSteps(engine::Transform* still);

// Each index from `from` on swaps with one drawn uniformly from [from, n): the whole rest,
// not only what follows it.
template <class T>
void ShuffleAnyIndex(std::vector<T>& list, size_t from = 0)
{
    const int n = int(list.size());
    for (int i = int(from); i < n; ++i) std::swap(list[size_t(i)], list[size_t(engine::Random::Range(int(from), n))]);
}

// The wrong-drop wobble: turns of -10, +20 and -10 degrees (0.15, 0.3, 0.15 s, linear,
// relative), then `then`.
engine::Sequence Wobble(engine::Transform* piece, std::function<void()> then);
// The odd-one-out games' wrong-tap shake: the piece goes out by `by`, back to twice that on the
// other side of its rest, and to its rest (0.15, 0.3, 0.15 s, out sine), linked to the piece. The turn
// form turns its local z to absolute angles about `rest`; the slide form moves it along x from
// where it stands (its depth to 0).
engine::Sequence ShakeTurn(engine::SceneObject* piece, float rest, float by);
engine::Sequence ShakeSlide(engine::SceneObject* piece, float by);
// The shake with the piece's box collider off while it runs and back on after.
void ShakeWithColliderOff(engine::SceneObject* piece, engine::Sequence shake);

// The press pop: every tween of the piece is killed; it turns to `rotation` and grows to
// `scale` + 0.05 in 0.1 s, then shrinks back to `scale` in 0.1 s.
void PressPop(engine::Transform* piece, float scale, float rotation);
// The same pop turning to a whole rotation (a mirror turn about y kept, tilts levelled).
void PressPop(engine::Transform* piece, float scale, engine::Vector3 rotation);

// The child at `path` below the object, its own sprite renderer and its world position; none
// (the origin) for no object or no such part.
engine::SceneObject* ChildAt(engine::SceneObject* object, const char* path);
engine::SpriteRenderer* OwnSpriteOf(engine::SceneObject* object);
engine::Vector3 WorldPositionOf(const engine::SceneObject* object);

// A piece draws with two sprites: its own (the first renderer of its tree) and the picture on
// a child (the second). Sets their orders as (second, first); a missing renderer is skipped.
void SetLayers(engine::SceneObject* piece, int second, int first);
// The first renderer's order, or `fallback` without one.
int FirstLayer(const engine::SceneObject* piece, int fallback = 0);
int SecondLayer(const engine::SceneObject* piece, int fallback = 0);
// The first sprite of the piece's tree shown or not.
void ShowOwnSprite(engine::SceneObject* piece, bool shown);

// The skeleton of the object plays `animation` on `track` now, or queued after what the track
// holds with `delay`; false without a skeleton or such an animation.
bool SetAnimation(engine::SceneObject* rig, int track, const std::string& animation, bool loop = false);
bool AddAnimation(engine::SceneObject* rig, int track, const std::string& animation, bool loop, float delay);

// A filled silhouette goes: its sprite fades out in 0.1 s and then it is inactive; without a
// sprite it is inactive at once.
void FadeAway(const engine::Ref<engine::SceneObject>& silhouette);

// The tap hint: the hand plays "tap" where it stands; a second later (a step on `still`, cancelled
// with its steps) "release", and 0.2 s after that (a step on the hand) it hides.
void TapAndRelease(engine::Transform* still, engine::SceneObject* hand);

// The world size of the object's own sprite: its bounds, or its drawn size where the sprite
// gives none; zero without a sprite renderer.
engine::Vector2 SpriteSize(const engine::SceneObject* object);

// A box collider added to the object, fitted to its own sprite (the drawn size where the sprite
// gives none).
engine::BoxCollider2D* AddFittedCollider(engine::SceneObject* object);

// The shelf games' opening: the megaphone shows and `intro` plays; 1.2 of its lengths later (a
// step on `still`, cancelled with its steps) `task` plays.
void PlayOpening(engine::Transform* still, const engine::AudioClipPtr& intro, const engine::AudioClipPtr& task);

// A piece placed on the shelf games: the megaphone hidden and the repeat button shown, every
// interface sound stopped and `put` played.
void PlacedSounds(const engine::AudioClipPtr& put);

// Input on or off: the scene object of the input event system made active or inactive.
void EnableTouch(engine::SceneObject* eventSystem, bool isActive);

// The skeletal hand of the idle hints, shown and hidden with its object, its animations
// played once on a track.
class IdleHand {
public:
    IdleHand() = default;
    explicit IdleHand(engine::SceneObject* cursor);
    void Set(engine::SceneObject* cursor);
    engine::SceneObject* Cursor() const { return _cursor.Get(); }
    bool Shown() const;
    void Show();
    void Hide();
    void ShowAt(engine::Vector3 at);
    // Starts the animation once on `track`; false without a skeleton or such an animation.
    bool Play(const std::string& animation, int track = 1);
    // The hint's way: shown at `from`, "tap" on track 0; a second later (a step on `still`,
    // cancelled with its steps) it travels to `to` at 10 units a second, plays "release",
    // sinks to depth 0 in 0.2 s and hides; then `atEnd`, when given.
    void Guide(engine::Transform* still, engine::Vector3 from, engine::Vector3 to, std::function<void()> atEnd = {});

private:
    engine::Ref<engine::SceneObject> _cursor;
};

} // namespace GameContents::FillTheRowBase
