#pragma once
#include "engine/tween/Tweens.h"

namespace GameContents::Toolkit {

// An empty delayed call of `duration` seconds of real time: the thing a caller of the tween
// states waits on to learn that a move is over.
inline engine::Tween RealtimeAwaiter(float duration) { return engine::Tweens::DelayedCall(duration, [] {}, true); }

} // namespace GameContents::Toolkit
