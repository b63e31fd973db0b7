/*
 * Holds tuning values for standing and draggable numbers as plain data with no checks of its own.
 * A visitor passed to Fields reaches the members by name, and the rest of the code reads them
 * through the getters. Whatever the visitor leaves alone keeps its default of zero or Ease::Unset.
 */
#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

namespace GameContents::MathKit {

// Look and timing of the fixed numbers. Factors multiply a scale directly (1.2 is 120 %).
class NumberStillSettings {
public:
    float _zoomMaxPerc = 0;
    float _zoomMaxTime = 0;
    float _punchTime = 0;
    engine::Vector3 _punchDir;
    int _punchVibrato = 0;

    // The calls are chained, so the visitor's call operator must return something that can be
    // called again with a name and a member. A new member has to be added here too, or visitors
    // won't see it.
    template <class V>
    void Fields(V& v)
    {
        v("_zoomMaxPerc", _zoomMaxPerc)("_zoomMaxTime", _zoomMaxTime)("_punchTime", _punchTime)(
            "_punchDir", _punchDir)("_punchVibrato", _punchVibrato);
    }

    float ZoomMaxPerc() const { return _zoomMaxPerc; }
    void SetZoomMaxPerc(float v) { _zoomMaxPerc = v; }
    float ZoomMaxTime() const { return _zoomMaxTime; }
    void SetZoomMaxTime(float v) { _zoomMaxTime = v; }
    float PunchTime() const { return _punchTime; }
    void SetPunchTime(float v) { _punchTime = v; }
    engine::Vector3 PunchDir() const { return _punchDir; }
    void SetPunchDir(engine::Vector3 v) { _punchDir = v; }
    int PunchVibrato() const { return _punchVibrato; }
    void SetPunchVibrato(int v) { _punchVibrato = v; }
};

// Look and timing of the draggable numbers; the shelf copy's own fields beside them.
class NumberMovableSettings {
public:
    // Multiplies the number's resting scale at the peak of the pulse; left at 0 it would shrink
    // the number to nothing.
    float _selectScalePerc = 0;
    // Seconds for the whole pulse, out and back; a shelf copy uses the full time for each single
    // change of size.
    float _selectScaleTime = 0;
    // Shapes only the outward half of the pulse.
    engine::Ease _selectEase = engine::Ease::Unset;
    float _appearTime = 0;
    engine::Ease _appearEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_selectScalePerc", _selectScalePerc)("_selectScaleTime", _selectScaleTime)("_selectEase", _selectEase)(
            "_appearTime", _appearTime)("_appearEase", _appearEase);
    }

    float SelectScalePerc() const { return _selectScalePerc; }
    float SelectScaleTime() const { return _selectScaleTime; }
    engine::Ease SelectEase() const { return _selectEase; }
    float AppearTime() const { return _appearTime; }
    engine::Ease AppearEase() const { return _appearEase; }
};

} // namespace GameContents::MathKit
