#pragma once
#include "engine/core/Behaviour.h"

namespace GameContents::PuzzleKit {

// A start place of the drag puzzle: `Id` picks the side its piece flies in from.
class StatrPosition : public engine::Behaviour {
public:
    int Id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("Id", Id);
    }
};

} // namespace GameContents::PuzzleKit
