#pragma once
#include "GameContents/kits/puzzle_kit/AudioPlayer.h"

#include <functional>

namespace GameContents::PuzzleKit {

// How every puzzle opens a round: the megaphone up, the intro and the task spoken one after the
// other, then the repetition button back and `armHint` run. Run it as a routine of the game's
// controller, so it ends with the controller's scene.
engine::Routine TaskAnnouncement(engine::Ref<AudioPlayer> player, ObjectVoice voice, std::function<void()> armHint);

} // namespace GameContents::PuzzleKit
