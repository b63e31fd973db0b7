#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>

namespace GameContents::PuzzleKit {

// The studio's puzzle modules carry one kit with small differences; each module's Register
// names its form, and the kit's classes read what differs from the form's row.
enum class PuzzleKitForm {
    DragPuzzle,      // the reference: three channels, the replay withdrawn while it plays, a moving hand
    RotateUpright,   // four channels, a tapping hand at a point
    CatchItems,      // four channels, a tapping hand that follows a moving object
    MixCreature,     // four channels, the replay's subscription kept, a hand that taps twice
    BoardPuzzle,     // four channels, a guarded replay, a moving hand, slower tween values
    DrawingBook,     // four channels, a voice awaited until its channel falls silent, a guarded replay
    CardAssociation, // the card association's voice: an intro, the game's sound calls, a replay it allows
};

inline std::span<const engine::EnumName> EnumNames(PuzzleKitForm)
{
    static constexpr engine::EnumName names[] = {{PuzzleKitForm::DragPuzzle, "DragPuzzle"},
                                                 {PuzzleKitForm::RotateUpright, "RotateUpright"},
                                                 {PuzzleKitForm::CatchItems, "CatchItems"},
                                                 {PuzzleKitForm::MixCreature, "MixCreature"},
                                                 {PuzzleKitForm::BoardPuzzle, "BoardPuzzle"},
                                                 {PuzzleKitForm::DrawingBook, "DrawingBook"},
                                                 {PuzzleKitForm::CardAssociation, "CardAssociation"}};
    return names;
}

enum class HintGesture { Move, TapOnce, TapTwice };
enum class HintOrigin { Point, Object };

// What one form changes.
struct PuzzleKitRow {
    int channels;               // 3: music, sound, voice; 4: music, two sound channels, voice
    bool awaitableVoiceOnly;    // the only voice call waits its clip's length
    bool replayKeepsSubscription;
    bool replayGuarded;         // the replay also answers a guarded click and drops a subscription when destroyed
    HintGesture gesture;
    HintOrigin origin;
    // Tween recipe values.
    float tapDownScale;
    float tapUpMoveScale;
    float moveBackDuration;
};

const PuzzleKitRow& RowOf(PuzzleKitForm form);

} // namespace GameContents::PuzzleKit
