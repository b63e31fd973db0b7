#pragma once
#include "GameContents/kits/quests/HoleChannels.h"

namespace GameContents::MirrawenCompany_quest_8c068137 {

using Quests::Registration;

// The module's channels, made once and kept for the app's life, across scenes; the two hole
// channels carry the hole that took the drop.
struct Events : Quests::HoleChannels<Events> {};

} // namespace GameContents::MirrawenCompany_quest_8c068137
