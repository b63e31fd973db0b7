#pragma once
#include "engine/core/Event.h"

namespace GameContents::SortByColor {

class PipeFishFeed;

// Where the family's carriers differ; the defaults are this family's own form.
struct SortByColorSettings {
    // Distance between neighbouring holes of a pair, in local units.
    float holeSpacing = 550;
    // A popped-in piece becomes draggable this many ms after its pop-in ends (0: at once).
    int armingDelayMs = 0;
    // The shapes-and-colours pair clears the drag layer (ClearZOrder) before its pieces fade.
    bool type7ClearsZOrder = false;
    // The sort-by-colour pair's stage end shows the module's registered blocker first
    // (BlockerTag::Instance; the drag pieces and the voice queue lower it again) and clears the
    // drag layer (ClearZOrder) after its wait, before the pieces fade.
    bool stageEndShowsBlocker = false;
    bool stageEndClearsZOrder = false;
    // A piece's activator takes the pictures handed to UpdateTargetGraphic; when false it
    // keeps its own.
    bool activatorTakesPictures = true;
    // How the colour pairs start and end. After the voice: the voice (input blocked) plays
    // first and the holes rise once it has ended, keeping their tint; at the end each piece
    // slot fades with one sound and one wait. Under the voice: the holes rise (tinted white)
    // while it plays; the pieces' images are listed as they pop in and at the end fade one by
    // one, a sound and a wait each, also for an image gone meanwhile.
    enum class Color6Form { RisesAfterVoice, RisesUnderVoice };
    Color6Form color6Form = Color6Form::RisesAfterVoice;
    // The gun's reload starts once, at its first ball, and then only after each shot: a ball
    // loaded meanwhile only recolours the one in the gun.
    bool gunReloadsOnce = false;
    // The shooter points the hint hand at the place of the target that the loaded ball matches.
    bool shooterFeedsHint = false;
    // Fish hear the pipes while they are enabled (Init only shows them), instead of from Init on.
    bool fishListenWhileEnabled = false;
    // No hint from the start of a turn's leaving fish until the next turn's last fish is called.
    bool fishTurnPausesHints = false;
};

// What the family keeps per module (ModuleContext::Family): its settings and the class-wide
// events of its games, never shared with another module.
struct SortByColorFamily {
    SortByColorSettings settings;
    engine::Event<PipeFishFeed*> OnRightPipeClick; // a right tap on a pipe
    engine::Event<> OnAllFishAtPipe;               // the third fish reached a pipe
    engine::Event<float> ProgressUpdated;          // the shooter's progress, 0 to 1
};

} // namespace GameContents::SortByColor
