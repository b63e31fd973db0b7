#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace GameContents::PuzzleKit {

// A place on the board; the piece with the same id belongs there. A released piece looks for
// the slots under the finger itself, so the slot takes no events of its own.
class Slot : public engine::Behaviour {
public:
    int id = 0;

    template <class V>
    void Fields(V& v)
    {
        v("id", id);
    }

    int Id() const { return id; }
    engine::Vector3 GetPosition() const;
};

} // namespace GameContents::PuzzleKit
