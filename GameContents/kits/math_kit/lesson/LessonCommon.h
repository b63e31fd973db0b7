#pragma once
#include "engine/audio/AudioClip.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::MathKit {

// A lesson voice through the voice helper, over the megaphone; with no helper in the scene the
// callback comes at once.
void PlayLessonVoice(const engine::AudioClipPtr& clip, bool dontHideMegaphoneOnce, std::function<void()> callback);

// The tasks below `count` the content can play (`whyUnplayable` empty), in order; each other one
// is left out with a log line naming it and why.
std::vector<int> PlayableTaskIndices(int count, const std::function<std::string(int)>& whyUnplayable);

} // namespace GameContents::MathKit
