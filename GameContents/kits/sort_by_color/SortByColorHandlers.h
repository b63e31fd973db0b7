#pragma once
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

namespace GameContents::SortByColor {

// The drop handlers of the sort-by-colour and colour pieces: the kit's handler as it is.
class SortByColorHandler : public Toolkit::HandlerWithActivator {
public:
    template <class V>
    void Fields(V& v)
    {
        HandlerWithActivator::Fields(v);
    }
};

class Color6Handler : public Toolkit::HandlerWithActivator {
public:
    template <class V>
    void Fields(V& v)
    {
        HandlerWithActivator::Fields(v);
    }
};

} // namespace GameContents::SortByColor
