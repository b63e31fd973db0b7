#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace GameContents::SortByTypeKit {

// A full-screen image that keeps touches off the game while the stage blocks input: it hears
// the module's EventBlock while it is enabled.
class Blocker : public Toolkit::ToolkitBehaviour {
public:
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
    }

    // Shows (true) or hides the image's object; the value goes to the log as "True" or "False".
    void Block(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace GameContents::SortByTypeKit
