#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/ui/Image.h"

namespace GameContents::Mazes {

// A floor tile, transparent until it is lit on the way to the exit.
class FloorCell : public Toolkit::ToolkitBehaviour {
public:
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
    }

    // Up to alpha 0.65 over 0.5 s and back to 0 over 0.5 s.
    void Show();
    int TimesShown() const { return _shown; }

private:
    int _shown = 0;
};

} // namespace GameContents::Mazes
