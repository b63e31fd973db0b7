/*
 * Holds tunable times, speeds, easings, zoom and alpha values in two components, one for dragging
 * and one for showing. Each value is a public field with a default, is passed by name to a visitor
 * through `Fields`, and is read back through a getter. Code elsewhere reaches the values through
 * the static accessor of the registered instance, so a component has to wake before its settings
 * can be found.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace GameContents::FlashCardsBase {

// The flash-card games' drag settings: select zoom, placing, return and snap.
class MIS : public engine::Behaviour {
public:
    // Null before the first instance wakes and again after the registered one is destroyed.
    static MIS* Inst() { return _inst.Get(); }

    // A multiplier of 1 leaves a size unchanged, and the times start at 0.
    float _selectZoomMult = 1, _selectZoomTime = 0;
    engine::Ease _selectZoomEase = engine::Ease::Unset;
    float _initalPositioningTime = 0, _returnSpeed = 0, _snapTime = 0;
    engine::Ease _snapEase = engine::Ease::Unset, _returnEase = engine::Ease::Unset;
    float _repositionTime = 0;

    // The visitor's call has to return something callable in the same way, since the calls are
    // chained. The quoted keys match the member names exactly, `_initalPositioningTime` included,
    // so renaming a member and renaming its key are separate decisions.
    template <class V>
    void Fields(V& v)
    {
        v("_selectZoomMult", _selectZoomMult)("_selectZoomTime", _selectZoomTime)("_selectZoomEase", _selectZoomEase)(
            "_initalPositioningTime", _initalPositioningTime)("_returnSpeed", _returnSpeed)("_snapTime", _snapTime)(
            "_snapEase", _snapEase)("_returnEase", _returnEase)("_repositionTime", _repositionTime);
    }

    float SelectZoomMult() const { return _selectZoomMult; }
    float SelectZoomTime() const { return _selectZoomTime; }
    engine::Ease SelectZoomEase() const { return _selectZoomEase; }
    float InitalPositioningTime() const { return _initalPositioningTime; }
    float ReturnSpeed() const { return _returnSpeed; }
    float SnapTime() const { return _snapTime; }
    engine::Ease SnapEase() const { return _snapEase; }
    engine::Ease ReturnEase() const { return _returnEase; }
    float RepositionTime() const { return _repositionTime; }
    // The planar distance between the two, at the return speed; 0 without a speed.
    float GetReturnTimeBySpeed(const engine::Transform* from, const engine::Transform* to) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // An inline static member needs no definition in a source file, and the whole program shares
    // this one slot.
    static inline engine::Ref<MIS> _inst;
};

// The flash-card games' show settings: appear, disappear and highlight.
class SIS : public engine::Behaviour {
public:
    static SIS* Instance() { return _inst.Get(); }

    float _appearTime = 0, _disappearTime = 0;
    engine::Ease _appearEase = engine::Ease::Unset, _disappearEase = engine::Ease::Unset;
    // Both alphas start equal, so highlighting makes no difference in alpha until one is changed.
    float _highlightTime = 0, _highlightedAlpha = 1, _unhighlightedAlpha = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_appearTime", _appearTime)("_disappearTime", _disappearTime)("_appearEase", _appearEase)(
            "_disappearEase", _disappearEase)("_highlightTime", _highlightTime)("_highlightedAlpha", _highlightedAlpha)(
            "_unhighlightedAlpha", _unhighlightedAlpha);
    }

    float AppearTime() const { return _appearTime; }
    float DisappearTime() const { return _disappearTime; }
    engine::Ease AppearEase() const { return _appearEase; }
    engine::Ease DisappearEase() const { return _disappearEase; }
    float HighlightTime() const { return _highlightTime; }
    float HighlightedAlpha() const { return _highlightedAlpha; }
    float UnhighlightedAlpha() const { return _unhighlightedAlpha; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<SIS> _inst;
};

} // namespace GameContents::FlashCardsBase
