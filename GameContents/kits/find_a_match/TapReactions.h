#pragma once
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace GameContents::FindAMatch {

// Plays entry `i` of `controller` and runs `then` when it completes. A reaction that cannot
// play (no controller, an entry outside its table, an animation its skeleton lacks) would hold
// the tap lock and the step for good, so it is logged and `then` runs at once.
void PlayThen(Toolkit::DynamicAnimationController* controller, int i, Toolkit::Callback then, float startAt = 0,
              const std::string& who = "");

// A target's reaction: entry `i` of `character`, then `then`, with entry `idle` queued after it.
void React(Toolkit::DynamicAnimationController* character, int i, int idle, Toolkit::Callback then,
           const std::string& who);

// Runs the three ends of a right tap in the order the step needs (hide before next).
Toolkit::Callback InTurn(Toolkit::Callback unblocking, Toolkit::Callback hideSingle, Toolkit::Callback end);

// Plays entry `i` when there is a controller.
void Play(Toolkit::DynamicAnimationController* controller, int i, float startAt = 0);
void Queue(Toolkit::DynamicAnimationController* controller, int i);

// The clip at `i`, or null outside the list.
engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& clips, int i);

} // namespace GameContents::FindAMatch
