#pragma once
#include "GameContents/paint_book/PaintBookProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::PaintBook {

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

    template <class V>
    void Fields(V& v)
    {
        v("_paintableBlueprint", _paintableBlueprint)("loadManager", loadManager)("saveLoad", loadManager);
    }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace GameContents::PaintBook
