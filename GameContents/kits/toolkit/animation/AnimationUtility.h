#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace GameContents::Toolkit {

class DraggerWithTarget;
class ModuleContext;

// Small ready-made animations for pieces and items: appear, slide in, blink, the wrong-answer
// shake, arcs and a skeleton played backwards. Each owner has its own instance; its one
// cancellation source stops the blinks of its latest appear or slide and marks a shake as
// running, so an owner never plays two shakes at once.
class AnimationUtility {
public:
    struct Multiplier {
        float Max = 1.1f;
        float Min = 1.0f;
        Multiplier() = default;
        Multiplier(float max, float min) : Max(max), Min(min) {}
        static Multiplier Standard() { return {1.1f, 1.0f}; }
    };
    enum class TypeOfWrongAnswer { None = 0, Slide = 1, Rotate = 2 };

    // Blinks started by DoAppear and DoSlide run on `context`'s shared routine holder, or, where
    // the module's profile says so, on `owner` (and end with it).
    explicit AnimationUtility(std::weak_ptr<ModuleContext> context = {}, engine::Behaviour* owner = nullptr);

    void Cancel() { _source->Cancel(); }

    void DoAppear(engine::SceneObject* sceneObject, DraggerWithTarget* dadc, float appearingDuration,
                  float blinksDuration, int timeBetweenBlinks);
    void DoAppearScale(engine::SceneObject* sceneObject, float appearingDuration);
    void DoAppearColor(engine::SceneObject* sceneObject, float appearingDuration, bool backward,
                       std::function<void()> callback);
    // Slides in from `startPosition` (local) and comes to rest at `endPosition` (local).
    void DoSlide(engine::SceneObject* sceneObject, DraggerWithTarget* dadc, float appearingDuration,
                 float blinksDuration, int timeBetweenBlinks, engine::Vector3 endPosition,
                 engine::Vector3 startPosition = engine::Vector3::Zero());

    // With the dragger: a size blink by the factor `blinksDuration` while the piece may blink.
    static engine::Routine BlinkTask(engine::RectTransform* rect, DraggerWithTarget* dadc, float blinksDuration,
                              int timeBetweenBlinks, engine::CancellationToken token);
    static engine::Routine BlinkTask(engine::RectTransform* rect, float blinksDuration, int timeBetweenBlinks,
                              engine::CancellationToken token, float multiplier);
    static engine::Routine BlinkTask(engine::SceneObject* sceneObject, float blinksDuration, int timeBetweenBlinks,
                              engine::CancellationToken token, Multiplier multiplier = Multiplier::Standard());

    static void Blink(engine::SceneObject* sceneObject, float blinksDuration);
    static void Blink(engine::SceneObject* sceneObject, engine::Vector3 scaleMax, engine::Vector3 scaleMin,
                      float blinksDuration);
    static void Blink(engine::RectTransform* rect, engine::Vector2 scale, float multiplier, float blinksDuration);

    // At most one shake at a time per instance; a refused shake never calls back.
    std::optional<engine::Sequence> WrongAnswer(TypeOfWrongAnswer type, engine::SceneObject* target, float val,
                                                float duration, int times, std::function<void()> callback);
    engine::Sequence WrongAnswerRotation(engine::SceneObject* sceneObject, float angle, float duration, int times,
                                         std::function<void()> callback);
    engine::Sequence WrongAnswerSlide(engine::SceneObject* sceneObject, float x, float duration, int times,
                                      std::function<void()> callback);

    void ArcMovementLocal(engine::SceneObject* sceneObject, engine::Vector3 endPoint, float height, float duration,
                          float arcPosT, int resolution, engine::Ease ease, std::function<void()> callback);

    static engine::Routine BackwardRigboneAnimation(engine::TrackEntryPtr entry, engine::SkeletonGraphic* graphic,
                                                    float speed, std::function<void()> callback);

    bool IsShaking() const { return _source->IsCancellationRequested(); }

private:
    struct Runner {
        std::weak_ptr<ModuleContext> context;
        engine::Ref<engine::Behaviour> owner;
    };
    static void StartBlinks(const Runner& runner, engine::Routine routine);
    engine::Sequence ShakeSequence(engine::SceneObject* sceneObject, engine::Vector3 first, engine::Vector3 second,
                                   engine::Vector3 rest, bool rotation, float duration, int times,
                                   std::function<void()> callback);

    std::weak_ptr<ModuleContext> _context;
    engine::Ref<engine::Behaviour> _owner;
    // Shared with the callbacks of running tweens, which may outlive the owner.
    std::shared_ptr<engine::CancellationTokenSource> _source;
};

} // namespace GameContents::Toolkit
