#pragma once
#include "shell/layout/OrientationReaction.h"

namespace Velmora::UI {

// Takes a different place among its siblings in portrait and in landscape.
class SetSiblingIndexOrientation : public OrientationReaction {
public:
    int portraitSiblingIndex = 0;
    int landscapeSiblingIndex = 0;

    template <class V>
    void Fields(V& v)
    {
        v("portraitSiblingIndex", portraitSiblingIndex)("landscapeSiblingIndex", landscapeSiblingIndex);
    }

protected:
    void ApplyOrientation(bool isPortrait) override;
};

} // namespace Velmora::UI
