/*
 * Fades an outline stroke with the times held in `Se`, and tints it by its order for authoring.
 */
#include "GameContents/kits/connect_the_dots/Line.h"

#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "engine/core/SceneObject.h"

namespace GameContents::ConnectTheDots {

void Line::FadeToMinInstant() { Visuals::SetAlpha(_myImg.Get(), 0); }

void Line::FadeToMax() { FadeInOver(Se.lineFadeMax); }

void Line::FadeToMin() { FadeOutOver(Se.commonFadeMin); }

void Line::SetMyImageEditor(std::shared_ptr<engine::Sprite> sprite, int indexOfLine, int lineCount)
{
    if (!_myImg) return;
    const float t = lineCount > 0 ? float(indexOfLine) / float(lineCount) : 0.0f;
    _myImg->SetColor(engine::Color(1 - t, 0, 0, 1));
    _myImg->SetSprite(std::move(sprite));
    _myImg->SetNativeSize();
}

} // namespace GameContents::ConnectTheDots
