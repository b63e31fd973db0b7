#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace GameContents::LantorixKit {

// Where a showing begins.
enum class HandStart {
    AtStartPoint, // jumps to `startPos` first
    WhereItStands // the scene placed it under its piece
};

// What the hand does once it has faded in.
enum class HandGesture {
    MoveAndRelease, // glides to `helperPos` in 1 s, then "release"
    TapAndRelease,  // "tap" and "release" in place, 0.3 s each
    GlideWhileTapping // glides to its target point while "tap" and then "release" play
};

// What `DontNeedShowHelp` stops.
enum class HandStop {
    Everything, // the gesture under way too: the hand is idle at once
    FlagsOnly,  // only the wish and the graphic; running fades and moves go on
    Routines    // the hand's routines too; a fade-in under way still ends, and its tap runs unseen
};

// What follows a showing while the hand is still wanted.
enum class HandAfterShowing {
    CountAgain, // the countdown starts again where it was set up
    AskForNext, // the owner is asked (`onShowingEnded`), which places it and counts again
    Nothing     // the owner's own countdown decides when it shows next
};

// How the idle time is counted.
enum class HandCount {
    PerFrame, // `timeLeft` falls by the frame time in every frame
    TimedWait // a routine waits the countdown; a new count stops the one before
};

// How a showing ends once its fade-out is over.
enum class HandShowEnd {
    AtLocalZero, // the hand stays enabled at alpha 0 and goes back to its resting place
    AtAlphaZero, // the hand stays enabled at alpha 0 where it stands
    Hidden,      // the hand is disabled and its tracks are cleared where it stands
    Left         // the hand stays enabled at alpha 0 with its last pose; nothing follows
};

// When the next count of a hand still wanted begins.
enum class HandNextCount {
    AtFadeOutEnd,  // once the hand has faded out
    AtFadeOutStart // together with the fade-out
};

// The settings that make one hand class serve every game of the studio: how long it waits,
// where it starts, its gesture, what stops it and what follows a showing.
struct PointingHandForm {
    float countdown = 8.0f;
    HandStart start = HandStart::AtStartPoint;
    HandGesture gesture = HandGesture::MoveAndRelease;
    // The scene's `leftRight` switch turns the move into a side-to-side gesture in place.
    bool sideToSideAllowed = true;
    // The target is the middle child of `parentTransform`, chosen when the count runs out, and
    // the hand follows it while shown.
    bool targetsMiddleChild = false;
    // A new touch while the graphic is enabled stops the hand.
    bool stopsOnTouch = false;
    HandStop stop = HandStop::Everything;
    // Stopping also clears the skeleton's tracks.
    bool stopClearsTracks = false;
    HandAfterShowing after = HandAfterShowing::CountAgain;
    HandCount count = HandCount::PerFrame;
    // How long "tap" holds before "release" in the tap gesture.
    float tapHold = 0.3f;
    float fadeDuration = 0.7f;
    HandShowEnd showEnd = HandShowEnd::AtLocalZero;
    HandNextCount nextCount = HandNextCount::AtFadeOutEnd;
    // StartCount stops the hand's routines first (a running tap and release too).
    bool startStopsRoutines = false;
    // StartCount counts only while the hand's object is active in the scene.
    bool startsOnlyWhenActive = false;
    // The hand is hidden (graphic off, tracks cleared) when it first starts.
    bool hiddenAtStart = false;
    // StartCount leaves the scene's `dontNeedShow` as it is (a hand so marked never shows).
    bool startKeepsDontNeedShow = false;
    // At its first start the canvas group is opaque and the graphic clear.
    bool startClearsGraphic = false;
    // StartCount does nothing at all while the hand's object is inactive.
    bool inactiveStartIgnored = false;
    // What Activate stops besides the count it remembers: the hint under way too.
    bool activateStopsHint = false;
    // The count that follows a showing is remembered, so Activate and a stop end it.
    bool remembersNextCount = true;
    // DontNeedShowHelp also ends the remembered count (and the hint, when Activate ends it).
    bool stopEndsCount = false;
    // A stop makes the hand's target the point where it stands.
    bool stopAimsWhereItStands = false;
    // Hiding also puts the hand back at `defPos`, so each showing starts from there.
    bool hideReturnsHome = false;
    // The faded-in hand points only while it is still wanted.
    bool gestureNeedsWish = false;
    // With `sideSweep` on, the tap in place also sweeps the graphic this far right, then as far
    // left of the hand, and back (0 = never).
    float sweep = 0;
    // A new tap stops a tap routine still running from an earlier showing.
    bool gestureStopsEarlier = false;
    // A timed count stops the wait and the showing under way; without it every count runs its
    // own wait beside the others.
    bool countStopsEarlier = true;
    // Enabling the hand begins a timed count by itself (its routine not held, so no stop ends it).
    bool startsOnEnable = false;
    // The count writes "Start helper" and the hiding "Stop helper" to the log; the hiding also
    // stops the count or tap under way.
    bool logsCount = false;
    // Activate ends the count it remembers; without, counts pile up and each shows the hand.
    bool activateStopsCount = true;
    // The hand is wanted from its first frame, before any StartCount (a timed hand stays hidden
    // until a count runs out).
    bool wantedAtStart = false;
    // Stopping deactivates the hand's own object (ending its routines) instead of hiding the graphic.
    bool stopDeactivates = false;
    // A timed hand is left as the scene made it at its first start (not hidden).
    bool startLeavesHand = false;
    // The timed count waits one second at a time until the countdown is through.
    bool countsWholeSeconds = false;
    // A timed count stops only the count StartCount began before it: a showing under way, and the
    // count that follows it, go on.
    bool countStopsOnlyItsWait = false;

    // --- the food game's hand ---
    // Activate is a fresh count (both routines and a fade-in stopped) at local scale 1: the owner
    // moves the hand under each piece it points at, and the hand keeps its own size there.
    bool activateCountsAtScaleOne = false;
    // Every frame the hand's world rotation is none, however its parent turns.
    bool keepsUpright = false;
    // A showing needs the target of StartCount(target): without one nothing shows; a target gone
    // from the scene is swapped for the owner's (`onTargetGone`), or nothing shows. The hand's own
    // object is not asked whether it is active before the fade-in.
    bool showsOnTarget = false;

    static PointingHandForm IdleHint();       // the cup shuffle: placed by the game, taps in place
    static PointingHandForm EndlessHint();    // the endless cup shuffle: frame-counted, stays where placed
    static PointingHandForm DragHint();       // the fire-rescue helicopter and pieces
    static PointingHandForm PieceHint();      // the picture-puzzle pieces
    static PointingHandForm TapHint();        // the bee and chameleon scenes
    static PointingHandForm TouchStopHint();  // the note scene
    static PointingHandForm PipeHint();       // the pipes puzzle
    static PointingHandForm PipeGameHint();   // the pipes game: PipeHint whose stop lets a fade-in end
    static PointingHandForm PlanetHint();     // the space lesson's planets: a tap every 12 s
    static PointingHandForm NumberHint();     // the numbers lesson: the planets' hand, if active
    static PointingHandForm SortHint();       // the sorting elements: PieceHint at 5 s
    static PointingHandForm FarmHint();       // the farm lesson's items: a tap in place every 10 s
    static PointingHandForm FruitHint();      // the fruit lesson: the planets' hand, still while inactive
    static PointingHandForm PictureHint();    // the picture rounds: placed by the owner, 8 s, 0.5 s fades
    static PointingHandForm GlideHint();      // the drag tasks: from a point to a target, 8 s, 0.5 s fades
    static PointingHandForm CountdownHint();  // the rain and star games: EndlessHint that sweeps when asked
    static PointingHandForm SortFallHint();   // the falling-sort game: rides a falling picture
    static PointingHandForm RainHint();       // the rain scene's spare hand: IdleHint at 11 s, fades by field
    static PointingHandForm FactoryHint();    // the cake factory: by itself on enable, a tap every 12 s
    static PointingHandForm LetterHint();     // the letters: the picture hand whose Activate ends its hint too
    static PointingHandForm ClockHint();      // the clock: the planets' hand at 8 s, counts piling up
    static PointingHandForm LeafHint();       // the falling leaves: shown only when the spawner says
    static PointingHandForm BalloonHint();    // the coin balloons: 9 s of count, a 1 s tap, off by deactivating
    static PointingHandForm BeeHint();        // the bee toys: EndlessHint whose owner re-arms it after a showing
    static PointingHandForm FoodHint();       // the food game: IdleHint with 0.5 s fades, armed by Activate, upright
    static PointingHandForm FindLetterHint(); // the find-the-letter game: IdleHint at 10 s, counts piling up
    static PointingHandForm BirdHint();       // the bird tree: EndlessHint whose tap holds 1 s
    static PointingHandForm PresentHint();    // the present balloons: on its target, a 1 s tap, owner re-aims it
};

// The studio's pointing hand: counts down while wanted, then fades in, points (a glide to its
// target, a side-to-side wave, or a tap in place), fades out and counts again.
class PointingHand : public engine::Behaviour {
public:
    PointingHandForm form;

    bool needShowHelp = false;
    bool dontNeedShow = false;
    bool leftRight = false;
    engine::Ref<engine::SkeletonGraphic> _helpRigVisual;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector3 defPos;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> helperPos;
    bool playHelp = false;
    float timeLeft = 8.0f;
    engine::Ref<engine::Transform> parentTransform;
    engine::Ref<engine::Transform> currentTransform;
    engine::Sequence sequence;

    // Called at the end of a showing of the AskForNext form while the hand is still wanted.
    std::function<void()> onShowingEnded;
    // When set, a count that runs out asks the owner, which places the hand and shows it (or
    // counts again), instead of a showing where it stands.
    std::function<void()> onCountRunOut;
    // Called first whenever the hand is told it is not needed.
    std::function<void()> onStopping;
    // The object the hand was last put on (StartCount(target)).
    engine::Ref<engine::SceneObject> lastTarget;
    // Asked (forms that show on a target) when `lastTarget` has left the scene: where to point
    // instead, or none.
    std::function<engine::Transform*()> onTargetGone;
    // The showing's side sweep is wanted (forms with a `sweep`).
    bool sideSweep = false;
    // From the start of a showing until its fade-out has ended (or the hand is stopped).
    bool isShow = false;

    template <class V>
    void Fields(V& v)
    {
        v("needShowHelp", needShowHelp)("dontNeedShow", dontNeedShow)("leftRight", leftRight)(
            "_helpRigVisual", _helpRigVisual)("_canvasGroup", _canvasGroup)("defPos", defPos)("startPos", startPos)(
            "helperPos", helperPos)("timeLeft", timeLeft)("parentTransform", parentTransform)(
            "currentTransform", currentTransform);
    }

    // (Re)starts the countdown from its full length.
    void StartCount();
    // The drag form: the showing starts at `start` and glides to `target` (which may be empty).
    void StartCount(engine::Transform* start, engine::Transform* target);
    // The pipe form: the hand moves to `position` first.
    void StartCount(engine::Vector3 position);
    // The balloon form: the hand moves onto `target` (which may be none) and keeps it as `lastTarget`.
    void StartCount(engine::Transform* target);
    // The countdown back to its full length, nothing else.
    void Restart() { timeLeft = form.countdown; }
    void RestartTimer() { Restart(); }
    void DontNeedShowHelp();
    void StopHelpAnimation();
    void ShowHelpAnimation();
    void SetTransformPatent(engine::Transform* transform) { parentTransform = transform; }
    // A fresh count that ends only what the form says (the picture rounds' and drag tasks' hands).
    void Activate();
    // The drag tasks' hand: it stands at `pos` and points to `targetPos` once the count runs out.
    void Activate(engine::Vector3 pos, engine::Vector3 targetPos);
    // Where the glide goes.
    engine::Vector3 target;

    // Touched in this frame: the primary button went down, or a touch began.
    static bool ScreenTouchedThisFrame();
    bool IsShowing() const;

protected:
    explicit PointingHand(PointingHandForm handForm);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Wait();
    void StopCounting();
    void AfterGesture();
    void Gesture(int showing);
    void Sweep();
    engine::Routine PlayhelpAnimation(int showing);
    void EndShowing(int showing);
    // Forms that show on a target: whether there is one to show on (the hand moved onto a live one).
    bool AimAtLiveTarget();
    void StopRemembered();
    // Grows with every whole stop: a fade or move of an earlier showing then does nothing.
    int _showing = 0;
    engine::RoutineHandle _wait, _play;
    engine::Tween _fadeIn;
    engine::Tween _glide;
};

// The drag hint of the fire-rescue mix: from its start point to the target, or side to side.
class MixType1Helper : public PointingHand {
public:
    MixType1Helper() : PointingHand(PointingHandForm::DragHint()) {}
};

// The picture-puzzle hand: from where it stands to the target; a stop leaves the gesture running.
class MixType2Helper : public PointingHand {
public:
    MixType2Helper() : PointingHand(PointingHandForm::PieceHint()) {}
};

// The tap hint of the bee and chameleon scenes, pointing at the middle one of a parent's children.
class Helper7 : public PointingHand {
public:
    Helper7() : PointingHand(PointingHandForm::TapHint()) {}
};

// Helper7 that a new touch stops (the note scene).
class Helper9 : public PointingHand {
public:
    Helper9() : PointingHand(PointingHandForm::TouchStopHint()) {}
};

// The space lesson's hand over a planet: 10 s of count, a 0.7 s fade-in, "tap" 1 s, "release"
// 0.3 s, and the next count begins as it fades out, so hints begin 12 s apart.
class HelperPlanets : public PointingHand {
public:
    HelperPlanets() : PointingHand(PointingHandForm::PlanetHint()) {}
};

// The farm lesson's hand over an item: 8 s of count, a 0.7 s fade-in, "tap" and "release" 0.3 s
// each, a 0.7 s fade-out back to its resting place, so hints begin 10 s apart; a hand the scene
// marks `dontNeedShow` never shows.
class HelperPointerq : public PointingHand {
public:
    HelperPointerq() : PointingHand(PointingHandForm::FarmHint()) {}
};

// The numbers lesson's hand: the planets' hand that counts only while its object is active.
class HelperPointerw : public PointingHand {
public:
    HelperPointerw() : PointingHand(PointingHandForm::NumberHint()) {}
};

// The cup shuffle's idle hand: the game puts it over the target; it taps in place 8 s after the
// last count began and every 10 s after that until stopped.
class Helper : public PointingHand {
public:
    Helper() : PointingHand(PointingHandForm::IdleHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }
};

// The endless cup shuffle's hand: a frame-counted countdown, a 0.3 s tap, and it stays where the
// game placed it, enabled at alpha 0 between showings. A stop ends its routines, not a fade-in.
class EndlessHelper : public PointingHand {
public:
    EndlessHelper() : PointingHand(PointingHandForm::EndlessHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }
};

// The cake factory's hand: hidden at creation, it starts counting as soon as it is enabled ("Start
// helper") and taps every 12 s (10 s count, 0.7 s in, "tap" 1 s, "release" 0.3 s, the next count
// beginning as it fades out) until told to stop ("Stop helper"); it stays at alpha 0 between taps.
class HelperController : public PointingHand {
public:
    HelperController() : PointingHand(PointingHandForm::FactoryHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }
};

// The coin balloons' hand: the scene places it over the balloon's resting point; 9 s after a count
// begins it fades in (0.7 s), taps (1 s), releases (0.3 s) and counts again while it fades out, so
// hints begin 11 s apart; it stays enabled at alpha 0 between showings and goes away by deactivating.
// Its count runs a second at a time, and a new count ends only the count before it.
class HelperPointers : public PointingHand {
public:
    HelperPointers() : PointingHand(PointingHandForm::BalloonHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }
};

// The hand inside each falling leaf: wanted from its first frame, it never counts by itself; the
// leaves' spawner shows the newest leaf's hand. A showing taps and releases 0.3 s each in place,
// fades out and goes back to the leaf's middle.
class TapType2Helper : public PointingHand {
public:
    TapType2Helper() : PointingHand(PointingHandForm::LeafHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }
};

// The sorting game's hand of one element: the picture-puzzle hand after 5 s.
class HelperMarrowin : public PointingHand {
public:
    HelperMarrowin() : PointingHand(PointingHandForm::SortHint()) {}
};

// The transport lesson's hand: the planets' hand, unchanged.
class Intro9Helper : public PointingHand {
public:
    Intro9Helper() : PointingHand(PointingHandForm::PlanetHint()) {}
};

// The fruit lesson's hand: the planets' hand that starts opaque-grouped and clear, and whose
// count does nothing while its object is inactive.
class HelperPointer : public PointingHand {
public:
    HelperPointer() : PointingHand(PointingHandForm::FruitHint()) {}
};

// The picture rounds' hand: the owner places it and calls Activate; 8 s of count, a 0.5 s
// fade-in, "tap" 1 s, "release" 0.3 s, so hints begin 9.8 s apart. The count after a showing is
// not remembered: it shows the hand only if help is still wanted when it ends.
class LiftGameHelper : public PointingHand {
public:
    LiftGameHelper() : PointingHand(PointingHandForm::PictureHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("helpRigVisual", _helpRigVisual)("needShowHelp", needShowHelp)("fadeDuration", form.fadeDuration);
    }
};

// The drag tasks' hand: Activate(pos, target) puts it at `pos`; after 8 s it fades in over
// 0.5 s and glides to the target in 1.3 s while it taps and releases, fades out and starts again
// from `pos`: hints begin 9.8 s apart.
class DirectionsGameHelper : public PointingHand {
public:
    DirectionsGameHelper() : PointingHand(PointingHandForm::GlideHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("helpRigVisual", _helpRigVisual)("target", target)("defaultPos", defPos)("needShowHelp", needShowHelp)(
            "fadeDuration", form.fadeDuration);
    }
};

// The countdown hand of the rain, star and fishing games: the endless cup shuffle's hand whose
// stop leaves the tracks alone, and that can sweep sideways as it taps.
class CountdownHelper : public PointingHand {
public:
    CountdownHelper() : PointingHand(PointingHandForm::CountdownHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }

    using PointingHand::StartCount;
    // Arms the count; the showings sweep sideways while `isLeftRight` holds.
    void StartCount(bool isLeftRight)
    {
        sideSweep = isLeftRight;
        StartCount();
    }
    // The count back to its full length; arms nothing.
    void ResetTime() { Restart(); }
};

// The sun game's hand over a cloud: the countdown hand unchanged; its game arms it by writing
// the count's fields itself and moves it onto another cloud at every tap.
class CloudHelper : public CountdownHelper {};

// What hands a picture to a hand that rides the last one made.
class ILastSpawned {
public:
    virtual ~ILastSpawned() = default;
    // The picture made last, or null once it is gone.
    virtual engine::Transform* LastSpawned() const = 0;
};

// The falling-sort game's hand: when its count runs out it rides the last picture of one of two
// spawners (drawn at even chance) and taps there; without a picture it goes home and tries again
// half a second later. It goes home whenever it is stopped.
class HelperTap6 : public PointingHand {
public:
    engine::Ref<engine::Behaviour> _sortSpawner, _sortSpawner1; // each an ILastSpawned
    engine::Ref<engine::Transform> parent;                      // the hand's home

    HelperTap6();

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual)("_sortSpawner", _sortSpawner)("_sortSpawner1", _sortSpawner1)(
            "parent", parent);
    }

    void PlayHelper();
    // Home, and counting half a second.
    void PlayWithoutDelay();
    using PointingHand::ShowHelpAnimation;
    // Rides `pos` (keeping its own local place) and shows there while a hint is wanted.
    void ShowHelpAnimation(engine::Transform* pos);
    // Home, and counting from the start.
    void ChangeParent();
};

// The rain scene's spare hand: the cup shuffle's timed hand at 11 s, faded over `fadeDuration`;
// every Activate runs a wait of its own, and a stop only hides it.
class RainHelper : public PointingHand {
public:
    RainHelper() : PointingHand(PointingHandForm::RainHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("helpRigVisual", _helpRigVisual)("fadeDuration", form.fadeDuration);
    }

    void Activate() { StartCount(); }
};

// The letters lesson's hand: placed by the lesson before each Activate, which ends both its
// count and its hint under way; 8 s of count, 0.5 s fades, "tap" 1 s, "release" 0.3 s: hints
// begin 9.8 s apart.
class LetterGameHelper : public PointingHand {
public:
    LetterGameHelper() : PointingHand(PointingHandForm::LetterHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("helpRigVisual", _helpRigVisual)("needShowHelp", needShowHelp)("fadeDuration", form.fadeDuration);
    }
};

// The clock lesson's hand: wanted from the start, hidden until a count runs out; Activate starts
// another 8 s count and stops none, so counts started earlier still show it when they end;
// 0.7 s fades, "tap" 1 s, "release" 0.3 s: hints begin 10 s apart.
class ClockHelper : public PointingHand {
public:
    ClockHelper() : PointingHand(PointingHandForm::ClockHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("_helpRigVisual", _helpRigVisual)("needShowHelp", needShowHelp);
    }
};

// What a hand asks for the next target once a showing has ended while it is still wanted.
class IHintRetarget {
public:
    virtual ~IHintRetarget() = default;
    virtual void ResetHelper() = 0;
    virtual void PlayRandomHelper() = 0;
};

// The bee toys' hand: the endless cup shuffle's hand, except that a showing ends without a count
// of its own; while still wanted it asks `_flyDropIn` (when the scene sets one) to stop every hand
// and arm one afresh, and without one nothing re-arms it but its owner.
class BeeEndlessHelper : public PointingHand {
public:
    engine::Ref<engine::Behaviour> _flyDropIn; // an IHintRetarget, or none

    BeeEndlessHelper();

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual)("_flyDropIn", _flyDropIn);
    }
};

// The food game's hand: the dish puts it on a missing ingredient and calls Activate (a fresh 8 s
// count at local scale 1); it fades in over `fadeDuration` (0.5 s), taps 1 s, releases 0.3 s and
// fades out while the next count begins, so hints begin 9.8 s apart; it stays upright whatever
// its ingredient does, and is hidden with clear tracks between showings.
class FoodHelper : public PointingHand {
public:
    FoodHelper() : PointingHand(PointingHandForm::FoodHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("helpRigVisual", _helpRigVisual)("needShowHelp", needShowHelp)("fadeDuration", form.fadeDuration);
    }
};

// The find-the-letter game's hand over its letter: the cup shuffle's timed hand, except that it
// holds no routine: every StartCount runs a count of its own (ten waits of 1 s) and a stop only
// hides it, so a fade-in under way still ends and taps once unseen. Nothing happens at creation,
// and a count asked of an inactive hand is ignored. 10 s of count, a 0.7 s fade-in, "tap" 1 s,
// "release" 0.3 s, the next count beginning as it fades out: hints begin 12 s apart.
class FindLetterHelper : public PointingHand {
public:
    FindLetterHelper() : PointingHand(PointingHandForm::FindLetterHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("needShowHelp", needShowHelp)("_helpSkeletonGraphic", _helpRigVisual);
    }
};

// The bird tree's hands: the endless cup shuffle's hand whose "tap" holds 1 s, so a showing
// cycle is 8 + 0.7 + 1 + 0.3 + 0.7 = 10.7 s; the game never moves them and has no canvas group
// for them.
class BirdHelper : public PointingHand {
public:
    BirdHelper() : PointingHand(PointingHandForm::BirdHint()) {}

    template <class V>
    void Fields(V& v)
    {
        v("helpRigVisual", _helpRigVisual)("defPos", defPos)("needShowHelp", needShowHelp)("dontNeedShow", dontNeedShow)(
            "playHelp", playHelp)("timeLeft", timeLeft);
    }
};

} // namespace GameContents::LantorixKit
