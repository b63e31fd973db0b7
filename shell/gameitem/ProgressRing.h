#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ArcShape.h"

namespace Velmora {

// A download ring moved from where it stands to `length` with the default ease, redrawn on
// every step for as long as the ring exists.
inline engine::Tween TweenRingLength(engine::Ref<engine::ArcShape> ring, float length, float duration)
{
    return engine::Tweens::To([ring] { return ring ? ring->ArcLength() : 0.0f; },
                              [ring](float value) {
                                  if (auto* arc = ring.Get()) {
                                      arc->SetArcLength(value);
                                      arc->Redraw();
                                  }
                              },
                              length, duration);
}

} // namespace Velmora
