#pragma once
#include "engine/audio/AudioClip.h"

namespace GameContents::SortByTypeKit {

// Speaks a touched thing's word on the sound channel (so stopping the interface sounds does not
// cut it), unless its last word, by `audioId` (-1111: none yet), still plays.
void SpeakWord(const engine::AudioClipPtr& word, int& audioId);
// The same as an interface sound.
void SpeakInterfaceWord(const engine::AudioClipPtr& word, int& audioId);
// Whether the interface sound of `audioId` still plays (-1111: none).
bool InterfaceSoundPlaying(int audioId);

} // namespace GameContents::SortByTypeKit
