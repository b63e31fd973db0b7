#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Fenwarlo_find_a_match_6991a5a3 {

// Shrinks its object to 0.9 on screens no wider than 3:2 (1.0 above that), once, when the
// object first becomes active; later changes of the screen are not followed.
class ScaleHelper : public Toolkit::ToolkitBehaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }

    // The scale for a screen of `width` by `height` pixels.
    static float ScaleFor(float width, float height);

protected:
    void OnEnable() override;

private:
    bool _done = false;
};

} // namespace GameContents::Fenwarlo_find_a_match_6991a5a3
