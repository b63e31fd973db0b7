#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

namespace GameContents::Toolkit {

// A tap-in-order game-play step: one item after the other comes in and must be tapped.
class SingleTapLogicElementBase : public GameLogicElement {
public:
    int current = 0;       // play position of the item to be tapped now
    int actionsLength = 0; // number of items

    // The next item comes in, or the level ends after the last.
    virtual void Next();
    virtual engine::Routine HideSingle() = 0;
    virtual engine::Routine LoadSingle() = 0;
    int GetCurrentId() const { return current; }
};

} // namespace GameContents::Toolkit
