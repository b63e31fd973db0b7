#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace GameContents::SizeSortKit {

// What a scene's drag items and slots call on its controller: the themed scenes' one and the
// modules' own (the toys shelf).
class SizeGame : public engine::Behaviour {
public:
    // A slot has accepted an item.
    virtual void Complete() = 0;
    // Waits the length of whatever clip the voice player holds, then arms the hint.
    virtual engine::Routine InitHint() = 0;
};

} // namespace GameContents::SizeSortKit
