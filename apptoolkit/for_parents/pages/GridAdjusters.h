#pragma once
#include "apptoolkit/ui_kit/Adjuster.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// A grid of one to three columns by the screen's aspect ratio (landscape always three).
class FlexibleGrid3in1Adjuster : public PelloMi::UIKit::Adjuster {
public:
    float _paddings = 0; // the parent group's left and right padding, read at start

    static int Columns();
    void UpdateLayout() override;

    const char* TypeName() const override { return "FlexibleGrid3in1Adjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_paddings", _paddings);
    }

protected:
    void Start() override;
};

// A grid of two columns when its parent has room for two ideal cells, else one.
class Grid2in1Adjuster : public PelloMi::UIKit::Adjuster {
public:
    float _idealCellSize = 600;
    float _paddings = 0;

    void UpdateLayout() override;

    const char* TypeName() const override { return "Grid2in1Adjuster"; }
    template <class V>
    void Fields(V& v)
    {
        Adjuster::Fields(v);
        v("_idealCellSize", _idealCellSize)("_paddings", _paddings);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
