#pragma once
#include "GameContents/kits/connect_the_dots/FadingMark.h"

namespace GameContents::ConnectTheDots {

// A point of a picture's outline: invisible until its clicker or star is tapped.
class Dot : public FadingMark {
public:
    void FadeToMin(bool instant);
    // Shows the dot's object; at once with `instnat`, else over the coloured picture's time.
    void FadeToMax(bool instnat);
};

} // namespace GameContents::ConnectTheDots
