#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>

namespace GameContents::LessonTemplate {

// The hint hand: taps the piece to take, glides to where it belongs, taps there and fades.
// The kinds below replace parts of the show; the manager only activates and interrupts.
class HintObject : public engine::Behaviour {
public:
    float _moveSpeed = 0;
    float _fadeTime = 0;          // the tap-glide-release form's last fade; the others take 0.2 s
    float _interruptFadeTime = 0; // kept for the editor: the interrupt fade takes 0.2 s
    // Animations of the hand's skeleton, by name.
    std::string _tapAnimRigbone, _releasAnimRigbone, _resetAnimRigbone;
    engine::Ref<engine::SkeletonGraphic> _skeletonG;
    // Copies that stop only the hint's own two routines (`cotask`, `cotask2`) on an interrupt
    // rather than every routine on the hand.
    bool _interruptStopsOwnRoutinesOnly = false;
    // Copies that name the interrupted hand in the log.
    bool _logInterrupt = false;
    // Copies whose hand taps once and fades, without a glide or a second tap, when the end is
    // the start.
    bool _singleTapInPlace = false;
    // The shape game's hand: a tap at the start, the glide, a release at the end, then a fade
    // over `_fadeTime`.
    bool _tapGlideRelease = false;
    // The tap-in-place hand writes "override" after its tap; the connect-the-dots copies and the
    // cooking modules other than the reference do not.
    bool _logsOverride = true;
    // The points of the hint under way.
    engine::Vector2 _startPos, _endPos;

    template <class V>
    void Fields(V& v)
    {
        v("_moveSpeed", _moveSpeed)("_fadeTime", _fadeTime)("_interruptFadeTime", _interruptFadeTime)(
            "_tapAnimRigbone", _tapAnimRigbone)("_releasAnimRigbone", _releasAnimRigbone)(
            "_resetAnimRigbone", _resetAnimRigbone)("_skeletonG", _skeletonG)(
            "_interruptStopsOwnRoutinesOnly", _interruptStopsOwnRoutinesOnly)("_logInterrupt", _logInterrupt)(
            "_singleTapInPlace", _singleTapInPlace)("_tapGlideRelease", _tapGlideRelease)("_logsOverride", _logsOverride);
        // The shape game's scenes name the animations so.
        v("_tapAN", _tapAnimRigbone)("_releasAN", _releasAnimRigbone)("_resetAN", _resetAnimRigbone);
    }

    virtual void ActivateMe(engine::Vector2 startPos, engine::Vector2 endPos);
    // Stops the hand early with a short fade; the manager's flags are the caller's.
    virtual void Interrupt();

    static constexpr float kFadeTime = 0.2f;

protected:
    void Awake() override;

    virtual engine::Routine ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 endWorld);
    virtual engine::Routine TapAndReleasCotask();

    void FetchSkeleton();
    void SetAlpha(float alpha);
    void PlaceAt(engine::Vector2 world);
    // Plays `animation` once on track 0 and waits for its length.
    engine::Routine PlayOnceCrtn(std::string animation);
    // Runs the tap and release as the hint's second routine and waits for it.
    engine::Routine TapAndReleaseTracked();
    // The final fade: the manager's hint is over and the hand goes when it completes.
    void FadeOutAndEndHint(float fadeTime = kFadeTime);
    // The tap-glide-release form's show.
    engine::Routine TapGlideReleaseCrt(engine::Vector2 startWorld, engine::Vector2 endWorld);
    // Clears the tracks, stops the hint's routines and tweens on the hand.
    void StopEverything();
    // The interrupt's stop and fade, naming the hand in the log when asked.
    void InterruptFading(bool writeLog);

    std::optional<engine::RoutineHandle> cotask, cotask2;
};

// Taps once at the start and fades, without gliding.
class HintObjectTo : public HintObject {
protected:
    engine::Routine ShowHintCrt(engine::Vector2 startWorld, engine::Vector2 endWorld) override;
};

// A scene component with no effect, carried by every lesson scene.
class HintMover : public engine::Behaviour {};

} // namespace GameContents::LessonTemplate
