/*
 * Tunes the spacing of paint hits to the frame time. Update acts only while the adjustment is on
 * and the pointer is held: it puts the spacing now in use through Step and writes the result back,
 * so changes build up from frame to frame. Tog passes one switch to its list, skipping empty
 * references.
 */
#include "GameContents/kits/paint_book/DinamicInterval.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/painting/PaintScreenHit.h"

namespace GameContents::PaintBook {

void DinamicInterval::Start() { _hitScreenFill = GetComponent<engine::PaintScreenHit>(); }

// The slower limits are tested first, because a 0.12 s frame would pass the later tests too. From
// 25, a 0.02 s frame gives 24 and a 0.06 s frame gives 29.
float DinamicInterval::Step(float S, float dt, int minInterval, int maxInterval)
{
    const float lo = float(minInterval), hi = float(maxInterval);
    if (dt < 0.04f && S > lo) return S - 1;
    if (dt > 0.1f && S < hi) return S + 10;
    if (dt > 0.05f && S < hi) return S + 4;
    if (dt > 0.04f && S < hi) return S + 2;
    return S;
}

void DinamicInterval::SetUpdate(bool on)
{
    updatedIterval = on;
    if (on) return;
    if (!_hitScreenFill) _hitScreenFill = GetComponent<engine::PaintScreenHit>();
    if (auto* hits = _hitScreenFill.Get()) hits->SetInterval(kFixedInterval);
}

void Tog::SetTogle(bool on)
{
    for (auto& interval : dinamicIntervals) {
        engine::Log::Info(on ? "True" : "False");
        if (interval) interval->SetUpdate(on);
    }
}

void DinamicInterval::Update()
{
    if (!updatedIterval) return;
    if (profile->edition == ColoringEdition::Second) engine::Log::Info("UPDATE");
    auto* hits = _hitScreenFill.Get();
    if (!hits || !(engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0)) return;
    hits->SetInterval(Step(hits->Interval(), engine::Time::DeltaTime(), _minInterval, _maxInterval));
}

} // namespace GameContents::PaintBook
