#pragma once
#include "GameContents/kits/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::PaintBook {

class Load;
class Paintable;
class SaveLoadManager;

// Builds the board: 64 tiles from the template, column by column, sized and placed to cover the
// drawing camera's view.
class PaintablesController : public engine::Behaviour {
public:
    const PaintBookProfile* profile = &OnePictureBook();

    engine::Ref<Paintable> _paintableBlueprint;
    std::vector<engine::Ref<Paintable>> paintables;
    engine::Ref<SaveLoadManager> loadManager;
    engine::Ref<Load> load;                      // the colouring page's, in place of the save manager
    engine::Ref<engine::SceneObject> blockInput; // the panel over the tiles until input is let in

    template <class V>
    void Fields(V& v)
    {
        v("_paintableBlueprint", _paintableBlueprint)("loadManager", loadManager)("saveLoad", loadManager)("load", load)(
            "blockInput", blockInput);
    }

    // Lifts the panel that keeps touches off the tiles.
    void WaitInput();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameContents::PaintBook
