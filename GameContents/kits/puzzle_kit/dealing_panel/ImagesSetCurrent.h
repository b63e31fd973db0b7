#pragma once
#include "GameContents/kits/puzzle_kit/dealing_panel/ObjectPuzzle.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

namespace GameContents::PuzzleKit {

// Shows the puzzle's finished picture on its own image.
class ImagesSetCurrent : public engine::Behaviour {
public:
    ObjectPuzzle objectPuzzle;
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v)
    {
        v("objectPuzzle", objectPuzzle);
    }

protected:
    void Start() override;
};

} // namespace GameContents::PuzzleKit
