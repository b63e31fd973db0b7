#pragma once
#include "engine/tween/Ease.h"

namespace GameContents::MathKit {

// Timings of the countable objects of the shelf lesson.
class SingleObjectSettings {
public:
    float _appearTime = 0;
    engine::Ease _appearEase = engine::Ease::Unset;
    float _dropTime = 0;
    engine::Ease _dropEase = engine::Ease::Unset;
    float _singleObjectFadeTime = 0;
    float _singleObjectMinFade = 0;
    float _repositionTime = 0;
    engine::Ease _repositionEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_appearTime", _appearTime)("_appearEase", _appearEase)("_dropTime", _dropTime)("_dropEase", _dropEase)(
            "_singleObjectFadeTime", _singleObjectFadeTime)("_singleObjectMinFade", _singleObjectMinFade)(
            "_repositionTime", _repositionTime)("_repositionEase", _repositionEase);
    }

    float AppearTime() const { return _appearTime; }
    engine::Ease AppearEase() const { return _appearEase; }
    float DropTime() const { return _dropTime; }
    engine::Ease DropEase() const { return _dropEase; }
    float SingleObjectFadeTime() const { return _singleObjectFadeTime; }
    float SingleObjectMinFade() const { return _singleObjectMinFade; }
    float RepositionTime() const { return _repositionTime; }
    engine::Ease RepositionEase() const { return _repositionEase; }
};

// The zoom of a picked-up group of objects: each axis grows by `_zoomPerc` and back.
class GroupSettings {
public:
    float _zoomHalfTime = 0;
    engine::Ease _zoomEease = engine::Ease::Unset;
    float _zoomPerc = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomHalfTime", _zoomHalfTime)("_zoomEease", _zoomEease)("_zoomPerc", _zoomPerc);
    }

    float ZoomHalfTime() const { return _zoomHalfTime; }
    engine::Ease ZoomEease() const { return _zoomEease; }
    float ZoomPerc() const { return _zoomPerc; }
};

// The fade of a countable object: the shelf lesson's object settings, else the lesson settings'.
struct ObjectFade {
    float time = 0;
    float minAlpha = 0;
    static ObjectFade Current();
};

} // namespace GameContents::MathKit
