#pragma once

namespace GameContents::WashingKit {

// How long an area must be held, and into how many equal steps that time is split.
class LongAffectorSettings {
public:
    float _totalAffectTime = 2;
    int _totalAffectStepsCount = 2;

    template <class V>
    void Fields(V& v)
    {
        v("_totalAffectTime", _totalAffectTime)("_totalAffectStepsCount", _totalAffectStepsCount);
    }

    float TotalAffectTime() const { return _totalAffectTime; }
    void TotalAffectTime(float value) { _totalAffectTime = value; }
    int TotalAffectStepsCount() const { return _totalAffectStepsCount; }
    void TotalAffectStepsCount(int value) { _totalAffectStepsCount = value; }
};

} // namespace GameContents::WashingKit
