#pragma once
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Vector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
class SkeletonDriver;
class Transform;
} // namespace engine

namespace GameContents::Toolkit {

class ModuleContext;

// The kit's 2D sound, skeleton-track, index-array and random helpers. Sound goes through the
// module's sound backend and remembers the module's last played clip.
class GameUtility {
public:
    // -1 and nothing played without a clip.
    static int PlayAudioClip2D(ModuleContext& context, const engine::AudioClipPtr& clip, bool looped = false);
    // -1 when no clip was played yet or it is no longer loaded.
    static int ReplayLastAudioClip2D(ModuleContext& context, bool looped = false);
    static void StopAudioClip2D(ModuleContext& context, int clipId);
    static bool IsAudioClipCodePlaying(ModuleContext& context, int id);
    // Plays `clip` unless it is unset or the sound `soundId` still plays: the new sound's id goes
    // into `soundId` and `callback` runs after the clip's length of game time, on the module's
    // shared routines. True when the clip started.
    static bool IfCanPlayAudioClip2D(ModuleContext& context, const engine::AudioClipPtr& clip, int& soundId,
                                     std::function<void()> callback);
    // Destroys each of the given objects that is still there.
    template <class... T>
    static void Destroy(T*... objects)
    {
        (DestroyOne(objects), ...);
    }

    // Sets the animation on the track; a non-zero `delta` starts it that far in. On track 0
    // without looping the state is advanced by `delta`, otherwise applied at once. Null when the
    // skeleton is missing or has no such animation.
    static engine::TrackEntryPtr SetAnimationWithTrack(engine::SkeletonDriver* skeleton, const std::string& animationName,
                                                       int trackIndex, bool looping, float delta = 0);
    // As above in the module's form: without start times the track starts at its beginning and
    // the state is applied at once.
    static engine::TrackEntryPtr SetAnimationWithTrack(const ModuleContext& context, engine::SkeletonDriver* skeleton,
                                                       const std::string& animationName, int trackIndex, bool looping,
                                                       float delta = 0);

    static void SwapPositions(engine::Transform* a, engine::Transform* b);
    static std::vector<int> CreatingArrayWithIndices(int length);
    // Each position exchanged with one drawn from the whole array.
    static std::vector<int> CreatingArrayWithShuffledIndices(int length);

    // Cancelled: runs `onCanceledToken` and gives no callback; else runs `onActiveToken` and
    // gives `callback`.
    static std::function<void()> CallbackWrapper(std::function<void()> callback, const engine::CancellationToken& token,
                                                 const std::function<void()>& onCanceledToken,
                                                 const std::function<void()>& onActiveToken);

    static engine::Vector3 RandomVector3(float min, float max);
    static engine::Vector3 RandomVector3(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
    static engine::Vector3 RandomVector3(engine::Vector3 min, engine::Vector3 max);
    static engine::Vector2 RandomVector2(float min, float max);
    static engine::Vector2 RandomVector2(float minX, float maxX, float minY, float maxY);
    static engine::Vector2 RandomVector2(engine::Vector2 min, engine::Vector2 max);

private:
    static void DestroyOne(engine::Object* object);
};

} // namespace GameContents::Toolkit
