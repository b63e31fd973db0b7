#pragma once
// The row-game controllers' clip lookups.
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace GameContents::FillTheRowBase {

// The clip at `index`; none, logged as "no <what> clip <index>", outside the list.
engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& list, int index, const char* what);
// The same lookup for a round: logged as "no <what> clip for round <round>".
engine::AudioClipPtr RoundClipAt(const std::vector<engine::AudioClipPtr>& list, int round, const char* what);

} // namespace GameContents::FillTheRowBase
