#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Shadow.h"

#include <functional>
#include <vector>

namespace GameContents::Toolkit {

// Tweens the tweening library lacks: colours and fades of renderers, world skeletons, shadow
// effects and skeleton slots; arcs to a point; a staggered scale of many objects. Each starts at
// once from the target's value at that moment.
class GlideExtension {
public:
    static engine::Tween DOColor(engine::Renderer* target, engine::Color endValue, float duration);
    static engine::Tween DOFade(engine::Renderer* target, float endValue, float duration);
    static engine::Tween DOColor(engine::SkeletonAnimation* target, engine::Color endValue, float duration);
    static engine::Tween DOFade(engine::SkeletonAnimation* target, float endValue, float duration);
    static engine::Tween DOColor(engine::Shadow* target, engine::Color endValue, float duration);
    static engine::Tween DOFade(engine::Shadow* target, float endValue, float duration);
    // The slot's alpha only; its colour channels stay.
    static engine::Tween DOFade(engine::Slot* slot, float value, float duration);
    // Appends to the trigger's entries a new one of `eventType` that hands its event data to
    // `callback`.
    static void AddListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                            std::function<void(engine::BaseEventData&)> callback);

    // Along a Catmull-Rom path through a middle point `height` above the point `arcPosT` of the
    // way (clamped to 0..1) from the start to `endPoint`.
    static void DOArcMovement(engine::Transform* target, engine::Vector3 endPoint, float height = 10,
                              float duration = 0.3f, float arcPosT = 0.5f, int resolution = 10,
                              engine::Ease ease = engine::Ease::Linear, std::function<void()> callback = nullptr);
    static void DOArcMovement(engine::SceneObject* target, engine::Vector3 endPoint, float height = 10,
                              float duration = 0.3f, float arcPosT = 0.5f, int resolution = 10,
                              engine::Ease ease = engine::Ease::Linear, std::function<void()> callback = nullptr);
    static void DOLocalArcMovement(engine::Transform* target, engine::Vector3 endPoint, float height = 10,
                                   float duration = 0.3f, float arcPosT = 0.5f, int resolution = 10,
                                   engine::Ease ease = engine::Ease::Linear, std::function<void()> callback = nullptr);
    static void DOLocalArcMovement(engine::SceneObject* target, engine::Vector3 endPoint, float height = 10,
                                   float duration = 0.3f, float arcPosT = 0.5f, int resolution = 10,
                                   engine::Ease ease = engine::Ease::Linear, std::function<void()> callback = nullptr);
    // The middle point of such an arc.
    static engine::Vector3 ArcMiddle(engine::Vector3 start, engine::Vector3 endPoint, float height, float arcPosT);

    // Scales each element to `endValue` over `timeForElement`; with a pause it starts them
    // `millisecondsBetweenAnimation` apart (scaled time) and calls `action` after each start.
    static engine::Routine DOScaleForEach(std::vector<engine::Ref<engine::Transform>> array, float endValue,
                                          float timeForElement, int millisecondsBetweenAnimation,
                                          std::function<void(engine::Transform*)> action = nullptr,
                                          engine::Ease ease = engine::Ease::Linear);
};

} // namespace GameContents::Toolkit
