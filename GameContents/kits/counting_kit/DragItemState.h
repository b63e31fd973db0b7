#pragma once

namespace GameContents::CountingKit {

// What a drag scene's answer item shares with its slots and its controller: its id, whether it
// takes the finger now, whether a finger holds it, and whether its last drop was refused (the
// slot sets it, the item's end of drag reads it and clears it).
struct DragItemState {
    int id = 0;
    bool interactable = false;
    bool isTouched = false;
    bool isWrong = false;

    DragItemState() = default;
    explicit DragItemState(bool interactableAtStart) : interactable(interactableAtStart) {}

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsTouched() const { return isTouched; }
    void SetIsTouched(bool value) { isTouched = value; }
    bool IsWrong() const { return isWrong; }
    void SetIsWrong(bool value) { isWrong = value; }
    void SetIsWrongDefault() { isWrong = false; }
};

} // namespace GameContents::CountingKit
