/*
 * Turns the instant flag into a zero fade time, otherwise taking it from Se.
 */
#include "GameContents/kits/connect_the_dots/Dot.h"

namespace GameContents::ConnectTheDots {

void Dot::FadeToMin(bool instant) { FadeOutOver(instant ? 0 : Se.commonFadeMin); }

void Dot::FadeToMax(bool instnat) { FadeInOver(instnat ? 0 : Se.coloredFadeMax); }

} // namespace GameContents::ConnectTheDots
