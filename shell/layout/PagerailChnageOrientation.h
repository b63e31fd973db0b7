#pragma once
#include "shell/layout/OrientationReaction.h"

#include "engine/core/Ref.h"

namespace engine {
class ScrollSnap;
}

namespace Velmora::UI {

// Lays its carousel out again after a change of orientation, at the end of that frame.
class PagerailChnageOrientation : public OrientationReaction {
public:
    engine::Ref<engine::ScrollSnap> _scrollSnap;

    void UpdateContent();

    template <class V>
    void Fields(V& v)
    {
        v("_scrollSnap", _scrollSnap);
    }

protected:
    void ApplyOrientation(bool isPortrait) override;
    void Update() override;

private:
    static engine::Routine LayOutAtEndOfFrame(engine::Ref<engine::ScrollSnap> carousel);
    void LayOutNow();
};

} // namespace Velmora::UI
