#pragma once
#include "GameContents/kits/toolkit/core/SoundBackend.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

namespace GameContents::Toolkit {

class GameLogic;

// How a runner hands over the end of its game once the last step is done. `finish` logs
// "GameComplete", runs the module's final hook and raises the hub's finish. The default
// finishes at once; modules that fade or keep the end to themselves supply their own.
class RunnerFinish {
public:
    virtual ~RunnerFinish() = default;
    virtual void End(GameLogic& runner, const std::function<void()>& finish) const;
};

// Fades the runner's `cloud` out over 1 s of game time, then finishes. A runner without a
// cloud finishes at once; a runner gone before the fade ends (its game left) never finishes.
class CloudFadeFinish : public RunnerFinish {
public:
    void End(GameLogic& runner, const std::function<void()>& finish) const override;
};

// The voice queue's behaviour where the kit's carriers differ.
struct VoicePolicy {
    // A `wait` entry holds the queue until its clip ends; when false it only holds the blocker.
    bool waitHoldsQueue = true;
    // Clearing the queue stops the voice that is sounding.
    bool clearStopsVoice = true;
    // Game seconds after the last voice until the repeat button shows.
    float repeatButtonDelay = 3.0f;
    // The queue takes silent entries that only change the clip the repeat button replays; when
    // false the repeat clip changes only when a help message plays.
    bool silentSet = true;
    // Every entry holds the queue until its clip ends; `wait` only decides whether the blocker
    // shows while it plays.
    bool everyVoiceWaitsForItsEnd = false;
    // Entries without a clip take their turn in the queue (no sound starts, so a waiting one
    // ends at once); when false they are dropped with a warning.
    bool queueClipless = false;
    // The queue listens to ActionBlock, which shows or hides its blocker.
    bool blockHook = false;
    // A replay of the repeat clip drives the shell's overlay like a voice: the megaphone shows and
    // the button hides while it plays, then the megaphone hides and the button shows at once; the
    // queue stops hearing the button from the press until the replay ends.
    bool replayDrivesOverlay = false;
    // The queue raises and lowers the module's registered blocker (BlockerTag::Instance) instead
    // of the one it found when it was enabled.
    bool blockerFromInstance = false;
    // An entry dropped for want of a clip still calls its caller back at once, so that nobody
    // waits on it for good.
    bool droppedEntryCallsBack = false;
};

// The drag pieces' behaviour where the kit's carriers differ.
struct DragSettings {
    // The snapping tolerance as a share of the screen height (the release tolerance is twice it).
    float tolerance = 0.08f;
    // When the handler hears OnLateEndDrag, per outcome: at the release, or once the piece has
    // finished its move (onto the slot, or back after a wrong drop).
    bool rightLateEndAtRelease = false;
    bool wrongLateEndAtRelease = false;
    bool silentLateEndAtRelease = true;
    // Whether the handler hears OnLateEndDrag at all after a right drop or a wrong-slot return.
    bool rightLateEnd = true;
    bool wrongLateEnd = true;
    // A disabled drag component ignores press, drag and release.
    bool disabledIgnoresInput = false;
    // A press on a piece that was never set up sets it up first.
    bool initOnPress = true;
    // The drag layer puts a released piece back under its holder at once, so it flies back below
    // the pieces drawn after it; when false it stays lifted until its flight is over.
    bool endDragReturnsToHolder = false;
    // After the silent return's movement, OnLateEndDrag comes before the release animation's end.
    bool silentLateEndFirst = false;
    // Each new start position is written to the log.
    bool logStartPosition = true;
    // A piece that reaches its target writes "!!!!!".
    bool logReachedTarget = true;
    // The touch point is converted with the camera the dragger's Init stored, never looked up
    // later: a dragger moved before its Init has no camera and does not move.
    bool cameraFromInitOnly = false;
    // Where a target piece's pointer input comes from: the engine's callbacks on its collider
    // (the first touch on the screen), or the interface event system's pointer events (the
    // finger that pressed it), for the physics-body dragger as for the others.
    enum class Input { Collider, UiPointer };
    Input input = Input::Collider;
    // The scene's blocker covers the screen from a release until `blockerHideDelay` game seconds
    // after the drop's outcome has played.
    bool blockAfterRelease = false;
    float blockerHideDelay = 0;
    // The release blocker is the module's registered one (BlockerTag::Instance, the tag that
    // started last) instead of the first tag found in the scene.
    bool blockerFromInstance = false;
    // Under interface pointer input the touch point is still the first touch on the screen (the
    // screen origin without one), not the pointer that pressed the piece.
    bool touchPointFromFirstTouch = false;
    // With snapToTargetOnDrag, a piece that comes over its target during a drag stops there and
    // the release plays the drop; when false the drop plays at once, from the drag.
    bool snapWaitsForRelease = false;
};

// The pair driver's optional behaviour.
struct PairSettings {
    // Each pair's pieces slide in from above; when false they are placed at their holders at once.
    bool slideIn = true;
    // The holders swap pass exchanges the holders by one shuffled permutation instead of a
    // random partner for each.
    bool permutationSwap = false;
    // A stage end may clear the drag layer (ClearZOrder): every drag layer fades and removes what
    // it holds.
    bool clearZOrder = false;
    // The drag layer re-initialises a piece that ends a drag without a remembered parent
    // ("caller - Init()").
    bool moveBackRecovers = false;
};

// The hint registry's behaviour.
struct HintSettings {
    // A (from, to) pair is registered only when its ends lie closer than this in x and y;
    // 0 registers every pair.
    float pairDistanceGate = 0;
    // The gate measures the straight-line distance, depth included.
    bool gateMeasuresDepth = false;
    // The hand's delay before it moves is one wait that a cancellation does not cut short.
    bool uncancellableDelay = false;
    // Single targets' registrations and every removal write "AddSingleTarget" / "RemoveTupleTarget".
    bool logTargetCalls = false;
};

// The kit's helpers.
struct HelperSettings {
    // A wait of 0 ms in the runner and its steps still lasts to the next frame, as every other
    // wait does; when false such a wait is skipped and the step goes on in the same frame.
    bool zeroWaitTakesAFrame = false;
    // Skeleton tracks may start part-way in (a start time); when false every track starts at its
    // beginning and is applied at once.
    bool animationStartTime = true;
    // FadeElement fades the scene's renderers instead of interface graphics.
    bool fadeRenderers = false;
    // StopAudioClip2D stops the sound with the id whatever its state (paused ones too).
    bool stopInAnyState = false;
    // Attachment hiders keep the attachment when they hide it (only its alpha goes to 0).
    bool hidersNeverClear = false;
    // How IntroElement plays its voice: through the voice queue, completing as its flags say;
    // through the queue, completing after its two delays whatever the voice does; or by itself
    // with the megaphone shown around it, completing at once or (`waitWhilePlaying`) at its end.
    enum class Intro { Queue, QueueThenGoOn, PlaysItself };
    Intro intro = Intro::Queue;
    // DynamicAnimationController::AddAnimation plays the entry's clip when the queued animation
    // starts (unless SetAnimation came in between) instead of at once.
    bool queuedClipAtStart = false;
    // BackgroundMusic plays a looping sound that its disable stops, instead of the sound
    // manager's music, which outlives the object.
    bool musicAsLoopingSound = false;
    // The skeleton steps loop their clip with a looping animation (stopped when its track entry
    // ends), end at once for a looping one, and write no line: the interface-layer step and the
    // world-layer step each on its own.
    bool loopingSkeletonGraphicStep = false;
    bool loopingSkeletonAnimationStep = false;
    // BaseAttachmentController writes the name of its skeleton when it is enabled.
    bool attachmentLogLine = true;
    // An enabled BaseAttachmentController first shows its first pair, whatever hasEnable says
    // (a controller without pairs shows nothing).
    bool attachmentShowsFirstOnEnable = false;
    // AttachmentHiderWithNull sets its slot to opaque white whenever it shows or hides, undoing
    // an alpha another hider or a fade left.
    bool nullHiderResetsColour = false;
    // SoundHandlerForAnimations::Sound does not start a clip again while the sound it started
    // last for that index still plays.
    bool animationSoundsDoNotOverlap = false;
    // BaseAttachmentController looks for its object's skeleton when it needs a slot and has none.
    bool attachmentFindsSkeleton = false;
    // BaseAttachmentController also acts when it is created, not only when it is enabled.
    bool attachmentActsAtCreation = false;
    // At scene load an attachment controller with a slot list gives it to every attachment
    // controller of its object.
    bool attachmentsShareSlotList = false;
    // SkeletonAttachmentHider works on a world-space skeleton of its own object, added when missing.
    bool hiderOnWorldSkeleton = false;
    // CharacterAnimationControllerParent's tap animation starts through a routine on it.
    bool tapAnimationRoutine = false;
    // ScaleCloudController shows with its picture fading in over 1.5 x its time, the cloud
    // scaling and sliding (anchored) to the middle and its bubble sound; it hides scaling down
    // over 1.5 x its time while it slides to (-400, -400), the picture turning clear once the
    // shrink has ended.
    bool cloudSlidesAndFades = false;
    // The blinks after an appearance or a slide run on their owner (the object that made the
    // animation helper), so they end with it, instead of on the module's shared holder.
    bool blinksOnOwner = false;
    // RandomSoundElement's waitUntilEndOfPlay waits until the sound has started (it does not
    // wait for its end); when false it waits until the sound has ended.
    bool randomSoundWaitsUntilPlaying = false;
    // DynamicAnimationHelper sets its animations once, when its object first becomes active,
    // instead of at every activation.
    bool animationHelperOnce = false;
};

// Tap items where the kit's carriers differ.
struct TapSettings {
    // The item's own button sends its taps; when false the scene sends them (TapComponent::Click).
    bool itemButtonInput = true;
    // The standard handler holds the hints while it handles a tap.
    bool pauseHintsOnTap = true;
    // A wrong tap on a standard item frees the lock at once instead of after its shake.
    bool wrongTapFreesLock = false;
    // What a wrong tap on a standard item does with its wrong clip while the one it started last
    // still sounds: start another over it, stop that one and start again, or start none until
    // that one has ended (an item that never started one starts it).
    enum class WrongClip { Overlap, Restart, NoneWhileSounding };
    WrongClip wrongClip = WrongClip::Overlap;
    // The standard handler writes "!!!!!!!!!!!!Interaction" as it takes a tap.
    bool handlerLogLine = false;
    // The debug lines of a tap item around the tap lock: none; "!!!!!!NotBlocked" when a wrong
    // tap frees it and "Normal NotBlocked" when a release action does; or "!!!!!!Click" at every
    // click, before the lock is looked at, and "!!!!!!NotBlocked" when the click takes it.
    enum class ClickLines { None, AtRelease, AtClick };
    ClickLines clickLines = ClickLines::None;
    // How a tap item hands its right tap on: three callbacks (unblocking, end of the step's
    // turn, hiding on the module's shared runner) or two (unblocking, and one that hides the item
    // on its own object and moves the step on at once).
    enum class HandOver { ThreeCallbacks, TwoCallbacks };
    HandOver handOver = HandOver::ThreeCallbacks;
    // CheckTap restarts the idle hint's wait.
    bool checkTapResetsHints = true;
    // CheckTap writes the item's id ("<id> id").
    bool checkTapLogsId = false;
    // Where a centred tap item comes to rest.
    float centredRestY = 0;
    // A centred item's reaction clip clears the voice queue and goes through it as a special
    // compliment instead of playing over the voice.
    bool reactionClipThroughQueue = false;
    // A tap step clears the voice queue before it queues its task voice.
    bool stepClearsQueueFirst = false;
    // A tap step's opening restarts the hint's wait first, and again this many ms later on the
    // module's runner (0: neither).
    int stepOpeningHintResetMs = 0;
    // An item bound to its step fades its picture (its second child's image) in over 0.3 s.
    bool fadeInAtBinding = true;
};

// The settings of the game families a module carries, one value per settings type: a family
// reads its own and gets the type's defaults when the module set none.
class FamilySettings {
public:
    template <class T>
    void Set(T value)
    {
        _values[std::type_index(typeid(T))] = std::make_shared<const T>(std::move(value));
    }
    template <class T>
    const T& Get() const
    {
        auto it = _values.find(std::type_index(typeid(T)));
        if (it == _values.end()) {
            static const T defaults{};
            return defaults;
        }
        return *static_cast<const T*>(it->second.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<const void>> _values;
};

// Everything in which one module's copy of the kit differs from another's. A module makes one
// when it registers; the defaults are the kit's reference behaviour.
struct ToolkitProfile {
    std::string name = "default";
        // The log line the runner writes when it starts and again before its first step; none when empty.
    std::string runnerStartLogLine = "!!!!!!!!!";
    // After the last step the runner raises the hub's finish; when false the game ends it itself.
    bool runnerRaisesFinish = true;
    std::shared_ptr<const RunnerFinish> runnerFinish = std::make_shared<RunnerFinish>();
    VoicePolicy voice;
    DragSettings drag;
    TapSettings tap;
    PairSettings pairs;
    HintSettings hints;
    HelperSettings helpers;
    FamilySettings families;
    std::shared_ptr<SoundBackend> sound = std::make_shared<SoundManagerBackend>();
    // Kit component names (without the module's prefix) the module does not carry, so that it
    // may register classes of its own under them.
    std::set<std::string> notCarried;
};

} // namespace GameContents::Toolkit
