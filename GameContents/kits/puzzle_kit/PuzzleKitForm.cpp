/*
 * Holds one row of settings per form and hands it out by reference, so that the kit's classes can
 * branch on a row's values as well as on the form itself.
 */
#include "GameContents/kits/puzzle_kit/PuzzleKitForm.h"

namespace GameContents::PuzzleKit {

const PuzzleKitRow& RowOf(PuzzleKitForm form)
{
    static const PuzzleKitRow rows[] = {
        {3, false, false, false, HintGesture::Move, HintOrigin::Point, 1.05f, 0.95f, 0.7f},
        {4, true, false, false, HintGesture::TapOnce, HintOrigin::Point, 1.05f, 0.95f, 0.7f},
        {4, true, false, false, HintGesture::TapOnce, HintOrigin::Object, 1.05f, 0.95f, 0.7f},
        {4, true, true, false, HintGesture::TapTwice, HintOrigin::Point, 1.05f, 0.95f, 0.7f},
        {4, true, false, true, HintGesture::Move, HintOrigin::Point, 1.0f, 0.9f, 1.4f},
        {4, true, false, true, HintGesture::TapTwice, HintOrigin::Point, 1.05f, 0.95f, 0.7f},
        // The card association carries only the voice, which listens again by itself.
        {4, false, true, false, HintGesture::Move, HintOrigin::Point, 1.05f, 0.95f, 0.7f},
    };
    // The enum value is the index, so rows must stand in the enum's order: BoardPuzzle is 4 and
    // gets the fifth row, with 1.4 as its move-back duration.
    return rows[int(form)];
}

} // namespace GameContents::PuzzleKit
