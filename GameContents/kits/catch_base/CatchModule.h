#pragma once
#include <string>

namespace GameContents::CatchBase {

// How one catch module's stage differs from the kit's own: margins, the steering band, the
// spawn rhythm, the catch radius, the end, and its voice.
struct StageForm {
    float offsetBoard = 250;
    // The tap's height is kept within the middle 40% of the screen as well as the margins.
    bool middleBand = true;
    int spawnMinMs = 1000;
    int spawnMaxMs = 2499;
    // Squared catch radius in reference pixels (22000: about 148.3 pixels).
    float catchRadiusSquared = 22000;
    // At the end the background glides to a halt in 0.5 s and the items stay until the praise
    // is over, in place of vanishing at once.
    bool glidingEnd = false;
    // A voice starts even while the last one still plays.
    bool unguardedPlayClip = false;
};

// What one catch module shares among its scenes: the audio id of the voice its PlayClip started
// last (-1111: none), and its stage form.
struct CatchModule {
    static constexpr int kNoVoice = -1111;
    std::string name;
    int id = kNoVoice;
    StageForm form;
};

} // namespace GameContents::CatchBase
