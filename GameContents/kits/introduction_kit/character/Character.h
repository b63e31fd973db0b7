#pragma once
#include "GameContents/kits/introduction_kit/character/Emotion.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AnimationState;
class Skeleton;
} // namespace engine

namespace GameContents::IntroductionKit {

// The presenter of the introduction lessons: a skeleton on the lesson canvas whose face is an
// attachment swapped for one of the emotions. Track 0 carries the body (idle, talk, flip),
// track 1 the moves between the centre and its corner. Every name comes from the scene.
class Character : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::SkeletonGraphic> _skeletonG;
    // The presenters that stand in the world rather than on the canvas.
    engine::Ref<engine::SkeletonAnimation> _skeletonA;
    std::string _appearAN, _flipAn, _idleAN;
    std::vector<std::string> _talkANList;
    std::string _inCornerAN, _outCornerAN, _toCornerAN, _toMiddleAN, _slotName;
    std::string _emphasisAtn, _greetingsAtn, _holupAtn, _heartsAtn, _idleAtn, _lineAtn, _questionAtn, _starsAtn,
        _bigJoyAtn;
    Emotion _firstFilpEmotion = Emotion::Idle;
    Emotion _startEmotion = Emotion::Idle;
    std::string _flipMidEvent;
    std::string _emotionsAttachment = "emotions";
    // The corner's height below (or above) the centre, in canvas units.
    float _goDownYAlignmentCanvas = 0;
    // Where lessons' presenters differ: the start emotion's face set when the presenter starts,
    // and a move to the centre that is only its animation, leaving the figure where it stands.
    bool _startEmotionOnStart = false;
    bool _moveToCenterMoves = true;
    // With a move that is only its animation: a flip on the body track turning the face to
    // `Like` at its mid event, while the move plays on track 1.
    bool _moveToCenterFlipsToLike = false;
    // The boxes lessons' presenter flips in silence.
    bool _flipPlaysSound = true;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonG", _skeletonG)("_appearAN", _appearAN)("_flipAn", _flipAn)("_idleAN", _idleAN)(
            "_talkANList", _talkANList)("_inCornerAN", _inCornerAN)("_outCornerAN", _outCornerAN)(
            "_toCornerAN", _toCornerAN)("_toMiddleAN", _toMiddleAN)("_slotName", _slotName);
        v("_emphasisAtn", _emphasisAtn)("_greetingsAtn", _greetingsAtn)("_holupAtn", _holupAtn)(
            "_heartsAtn", _heartsAtn)("_idleAtn", _idleAtn)("_lineAtn", _lineAtn)("_questionAtn", _questionAtn)(
            "_starsAtn", _starsAtn)("_bigJoyAtn", _bigJoyAtn);
        v("_firstFilpEmotion", _firstFilpEmotion)("_startEmotion", _startEmotion)("_flipMidEvent", _flipMidEvent)(
            "_emotionsAttachment", _emotionsAttachment)("_goDownYAlignmentCanvas", _goDownYAlignmentCanvas);
        v("_startEmotionOnStart", _startEmotionOnStart)("_moveToCenterMoves", _moveToCenterMoves)("_skeletonA", _skeletonA);
        v("_moveToCenterFlipsToLike", _moveToCenterFlipsToLike)("_flipPlaysSound", _flipPlaysSound);
    }

    void SetIdle();
    // Always the first talk animation; the index does not choose.
    void Talk(int index = 0);
    void Flip(Callback finishCallback, Emotion emo, bool firstFlip = false);
    void MoveToCenter(Callback finishCallback);
    void HideFromCenterToCorner(Callback finishCallback);
    void MoveToCorner(Callback finishCallback);
    void UnhideFromCorner(Callback finishCallback);
    void HideFromCorner(Callback finishCallback);
    void MakeQuestion();
    void MakeJoy();
    void MakeIdleEmotion();
    void MakeIdle() { MakeIdleEmotion(); }
    void MakeEmphasis();
    void MakeLike() {}
    void MakeHearts() {}
    static Emotion RandomPreFinishEmotion();
    static Emotion RandomFinishEmotion();
    std::string EmotionToString(Emotion e) const;

    // The world y of the corner, from the layout's canvas and camera.
    float CornerHeight() const;
    // The face now shown in the emotions slot (empty when none).
    std::string CurrentFace() const;

protected:
    void Start() override;

private:
    // The canvas skeleton, else the world one.
    engine::SkeletonDriver* Driver() const;
    engine::AnimationState* State() const;
    engine::Skeleton* Skel() const;
    void SetFace(const std::string& name);
    // Plays `name` once on `track`, calling `onComplete` at its end; a name the skeleton lacks
    // is logged and completes at once, so no caller waits for ever.
    void PlayOnce(int track, const std::string& name, Callback onComplete);
    // A flip once on track 0; with `faceAtMid`, the face changes at its mid event.
    void StartFlip(Callback onComplete, const std::string* faceAtMid);
    static void PlayFlipSound();
    float MoveDuration(const std::string& animation) const;
};

} // namespace GameContents::IntroductionKit
