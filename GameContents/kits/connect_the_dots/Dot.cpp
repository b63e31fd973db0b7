#include "GameContents/kits/connect_the_dots/Dot.h"

#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "engine/core/SceneObject.h"

namespace GameContents::ConnectTheDots {

void Dot::FadeToMin(bool instant) { Visuals::Fade(_myImg.Get(), 0, instant ? 0 : Se.commonFadeMin); }

void Dot::FadeToMax(bool instnat)
{
    GetSceneObject()->SetActive(true);
    Visuals::Fade(_myImg.Get(), 1, instnat ? 0 : Se.coloredFadeMax);
}

float Dot::Alpha() const { return Visuals::Alpha(_myImg.Get()); }

} // namespace GameContents::ConnectTheDots
