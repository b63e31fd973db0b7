#pragma once
#include "GameContents/kits/connect_the_dots/FadingMark.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

namespace GameContents::ConnectTheDots {

// An authored stroke between two dots: drawn only by fading its alpha in.
class Line : public FadingMark {
public:
    void FadeToMinInstant();
    void FadeToMax();
    void FadeToMin();

    // Authoring: the sprite at native size, coloured from red for the first line towards black,
    // so the order of the lines can be seen.
    void SetMyImageEditor(std::shared_ptr<engine::Sprite> sprite, int indexOfLine, int lineCount);
};

} // namespace GameContents::ConnectTheDots
