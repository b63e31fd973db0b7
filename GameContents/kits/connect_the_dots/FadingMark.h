#pragma once
#include "GameContents/kits/connect_the_dots/FadeTimes.h"
#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace GameContents::ConnectTheDots {

// A mark of a picture's outline (a dot or a line): one image that fades in, its object shown
// first, and out, over the times its picture hands it.
class FadingMark : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImg;
    FadeTimes Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImg", _myImg);
    }

    float Alpha() const { return Visuals::Alpha(_myImg.Get()); }

protected:
    void FadeInOver(float seconds)
    {
        GetSceneObject()->SetActive(true);
        Visuals::Fade(_myImg.Get(), 1, seconds);
    }
    void FadeOutOver(float seconds) { Visuals::Fade(_myImg.Get(), 0, seconds); }
};

} // namespace GameContents::ConnectTheDots
