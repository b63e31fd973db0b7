#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::QuillonCompany_math_676e9004 {

// Places the shelf and its slot group for narrow or wide screens.
class Shelf : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _myRt;
    float _xForThin = 0, _xForWide = 0;
    engine::Ref<engine::RectTransform> _vlgRt;
    float _vlgXFromThin = 0, _vlgXForWide = 0;
    engine::Ref<engine::Transform> _forHiddenTrans;

    template <class V>
    void Fields(V& v)
    {
        v("_myRt", _myRt)("_xForThin", _xForThin)("_xForWide", _xForWide)("_vlgRt", _vlgRt)("_vlgXFromThin",
                                                                                             _vlgXFromThin)(
            "_vlgXForWide", _vlgXForWide)("_forHiddenTrans", _forHiddenTrans);
    }

    // By the main camera's aspect at the call: wider than 11:6 takes the wide places.
    void Adjust();

protected:
    void Start() override { Adjust(); }
};

} // namespace GameContents::QuillonCompany_math_676e9004
