#pragma once
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace GameContents::CountingKit {

using ClipList = std::vector<engine::AudioClipPtr>;

// The length of a clip in seconds; a missing clip lasts 0 s.
float LengthOf(const engine::AudioClipPtr& clip);
// The length of `list[index]`; 0 s when the entry is missing.
float LengthOf(const ClipList& list, int index);
// `list[index]`, or null with a log line naming `owner` and `listName` when the scene's list
// has no such entry (the operation that asked stops there).
const engine::AudioClipPtr* ClipAt(const ClipList& list, int index, const std::string& owner, const char* listName);

} // namespace GameContents::CountingKit
