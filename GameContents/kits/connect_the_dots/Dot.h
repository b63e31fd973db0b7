#pragma once
#include "GameContents/kits/connect_the_dots/FadeTimes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace GameContents::ConnectTheDots {

// A point of a picture's outline: invisible until its clicker or star is tapped.
class Dot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImg;
    FadeTimes Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImg", _myImg);
    }

    void FadeToMin(bool instant);
    // Shows the dot's object; at once with `instnat`, else over the coloured picture's time.
    void FadeToMax(bool instnat);
    float Alpha() const;
};

} // namespace GameContents::ConnectTheDots
