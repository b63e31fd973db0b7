#pragma once
#include <string>

namespace PelloMi {

// Sections of the toolkit's settings; a member's name is part of every key and, lower-cased,
// the folder of a file section.
enum class AppSection { Core = 0, Gameplay = 1, Parental = 2 };

enum class AppStorageKey {
    Meta = 0,
    Data = 1,
    ImagesMd5 = 2,
    MusicVolume = 3,
    SfxVolume = 4,
    ThematicMode = 5,
    ParentalGate = 8,
    Orientation = 10,
};

const char* ToString(AppSection section);
const char* ToString(AppStorageKey key);

} // namespace PelloMi
