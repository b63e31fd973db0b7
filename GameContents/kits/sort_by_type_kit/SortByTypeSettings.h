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
    // The plate item: a picture on a plate that fades while it is held, its pivot on the pointer,
    // judged at its release over a container (a tap that moves it no more than 10 units is no
    // drop), its press, release and judgement unchanged by the held window.
    // The figure item: a child figure made from its kind's template, mirrored to face its place,
    // taken by the slot of its kind as soon as it is dragged over it.
    // The jumping item: a picture on a plate, taken as it is dragged over its slot, jumping into
    // the next free cell of the slot's grid while input is blocked.
    enum class ItemForm { Piece, Card, WordCard, Plate, Figure, Jump };
    ItemForm item = ItemForm::Piece;
    // The container's form: a container of the reference game (judging held pieces), or the one
    // slot that shows the round's picture on its shelf, speaks its word when touched and seats a
    // right card on its own node.
    // The word slot: takes one right card (then it is full) and seats it on its own node.
    // The grid container: takes a right plate item into the next cell of its grid (no container
    // takes a drop while one slides in); the figure slot: shows its kind's parent figure and, when
    // an item arrives, plays the item figure's action and the kind's voice; the cell slot: sends a
    // right item jumping into its grid's next free cell.
    enum class SlotForm { Container, Single, Word, Grid, Figure, Cell };
    SlotForm slot = SlotForm::Container;
    // The wrong-drop wobble: to -15 degrees, to +15, back to 0, each leg this long (seconds).
    float wobbleFirst = 0.25f, wobbleMiddle = 0.5f, wobbleLast = 0.25f;
    // Items and slots of text kinds in the given forms, taken as they are dragged over their slot
    // or judged at their release.
    static SortByTypeSettings OfTextKinds(ItemForm itemForm, SlotForm slotForm, bool takenOnDragOverSlot)
    {
        SortByTypeSettings settings;
        settings.textIds = true;
        settings.takenOnDragOver = takenOnDragOverSlot;
        settings.item = itemForm;
        settings.slot = slotForm;
        return settings;
    }
    // The quick wobble of the plate, jumping and figure games: 0.15 s, 0.3 s, 0.15 s.
    void UseQuickWobble()
    {
        wobbleFirst = 0.15f;
        wobbleMiddle = 0.3f;
        wobbleLast = 0.15f;
    }
    // The word card's size at rest (it is drawn at 1 while held).
    float restScale = 1.25f;
    // How long a released item flies back to its start (seconds).
    float returnFlight = 0.5f;
    // The pool's typed spawns name their objects "0", "1", "2" ... in spawning order.
    bool namedSpawns = false;
    // The moving hint hand releases once its move is over, not while it moves.
    bool handReleasesAfterMove = false;
    // The timed hint writes no target lines, and restarting its wait takes away a hand on the
    // screen (so a hand that came up while a piece was held goes when it is released).
    bool quietHintRestartRemovesHand = false;
    // The name under which scene documents set the piece's press sound.
    const char* pressClipField = "getItemClip";
};

} // namespace GameContents::SortByTypeKit
