#pragma once
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/BodyPart.h"
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/Item.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"

#include <limits>
#include <string>
#include <vector>

namespace GameContents::VashmereCompany_dress_up_e196be0e {

class Doll;

// A timed sound of an animation: one of `clips`, `time` seconds after the schedule starts.
struct AnimationSound {
    float time = 0.0f;
    std::vector<engine::AudioClipPtr> clips;
    bool isPlayed = false;

    template <class V>
    void Fields(V& v)
    {
        v("time", time)("clips", clips)("isPlayed", isPlayed);
    }
};

// A doll with its three slots, the pieces offered for each part and its animations.
class Doll : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr int s_movementsTrack = 0;

    engine::Ref<engine::SceneObject> pantsSlot, shirtSlot, bootsSlot;
    std::vector<engine::Ref<Item>> pantsItems, shirtsItems, bootItems;
    engine::Event<Doll*> OnClick;
    engine::Ref<engine::Transform> _shownPosition, _hiddenPosition;
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphic;
    std::string _idleAnimationName, _correctAnimation, _funAnimation, _wrongAnimation, _tapAnimation;
    std::string _bootsAnimation, _pantsAnimation, _shirtAnimation;
    std::vector<engine::AudioClipPtr> _correctSoudns, _wrongSoudns;
    std::vector<AnimationSound> _completeAnimationSounds, _tapAnimationSounds;

    template <class V>
    void Fields(V& v)
    {
        v("pantsSlot", pantsSlot)("shirtSlot", shirtSlot)("bootsSlot", bootsSlot)("pantsItems", pantsItems)(
            "shirtsItems", shirtsItems)("bootItems", bootItems)("_shownPosition", _shownPosition)(
            "_hiddenPosition", _hiddenPosition)("_skeletonGraphic", _skeletonGraphic)(
            "_idleAnimationName", _idleAnimationName)("_correctAnimation", _correctAnimation)(
            "_funAnimation", _funAnimation)("_wrongAnimation", _wrongAnimation)("_tapAnimation", _tapAnimation)(
            "_bootsAnimation", _bootsAnimation)("_pantsAnimation", _pantsAnimation)("_shirtAnimation", _shirtAnimation)(
            "_correctSoudns", _correctSoudns)("_wrongSoudns", _wrongSoudns)(
            "_completeAnimationSounds", _completeAnimationSounds)("_tapAnimationSounds", _tapAnimationSounds);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Show(float time);
    void Hide(float time);
    engine::TweenHandle Move(engine::Transform* from, engine::Transform* to, float time);
    void StopMoving();
    // Null (said in the log) for a value outside pants, shirt and boots.
    engine::SceneObject* GetSlot(BodyPart bodyPart) const;
    const std::vector<engine::Ref<Item>>& GetItems(BodyPart bodyPart) const;
    void SetCloses(BodyPart bodyPart);
    float PlayCorrect();
    float PlayWrong();
    float PlayFun();
    float PlayTap();
    void PlayAudio(const engine::AudioClipPtr& clip);
    void PlaySounds(const std::vector<AnimationSound>& animationSounds);
    float PlayMovementAnimation(const std::string& animation);
    bool IsMoveAnimationIsPlaying() const;
    // The animation last set on `track`, for what the doll wears and does.
    std::string AnimationOn(int track) const;

protected:
    void Start() override;

private:
    // Stops a slide under way, then slides from `from` to `to` over `time` (at once for none).
    void Slide(engine::Transform* from, engine::Transform* to, float time);
    engine::Routine AnimationSounds(std::vector<AnimationSound> list);
    void StopPreviousAudio();

    double _moveAnimEndTime = -3.4028235e38;
    engine::TweenHandle _moveTween;
    engine::AudioPtr _previousAudio;
    engine::RoutineHandle _animationSoundsCotask;
};

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
