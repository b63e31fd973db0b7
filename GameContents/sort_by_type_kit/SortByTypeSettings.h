#pragma once

namespace GameContents::SortByTypeKit {

// Where the family's modules differ; the defaults are the waste game's form. A module sets its
// own in its profile's family slot (ToolkitProfile::families).
struct SortByTypeSettings {
    // A held piece is taken by a container of its own id as soon as the pointer passes over it;
    // otherwise every piece is judged at its release.
    bool takenOnDragOver = true;
    // After a release the piece still counts as held this long (seconds), so that the drop on
    // the target under the pointer, which the engine delivers after the release, is taken.
    float heldWindow = 0.2f;
    // Kinds are texts (the card's and the slot's ids) rather than integers.
    bool textIds = false;
    // The piece's form: the reference piece, or the word card (its word spoken on a press on the
    // sound channel, the timed hint cancelled on a press and re-armed on a release, no held window).
    // The word card: its word spoken as an interface sound on a press, the stage's hint callbacks
    // on press and release, taken by a free slot of its id as it is dragged over it.
    enum class ItemForm { Piece, Card, WordCard };
    ItemForm item = ItemForm::Piece;
    // The container's form: a container of the reference game (judging held pieces), or the one
    // slot that shows the round's picture on its shelf, speaks its word when touched and seats a
    // right card on its own node.
    // The word slot: takes one right card (then it is full) and seats it on its own node.
    enum class SlotForm { Container, Single, Word };
    SlotForm slot = SlotForm::Container;
    // The wrong-drop wobble: to -15 degrees, to +15, back to 0, each leg this long (seconds).
    float wobbleFirst = 0.25f, wobbleMiddle = 0.5f, wobbleLast = 0.25f;
    // The word card's size at rest (it is drawn at 1 while held).
    float restScale = 1.25f;
};

} // namespace GameContents::SortByTypeKit
