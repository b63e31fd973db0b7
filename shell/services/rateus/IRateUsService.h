#pragma once

namespace Velmora {

// The shell's policy over the rate prompt: when the score grows and when a prompt is tried.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    // One counted occasion (a game left or finished).
    virtual void IncrementScore() = 0;
    // Asks for a prompt whatever the score.
    virtual void ShowForcibly() = 0;
    // Offers the prompt if the rules allow it.
    virtual void TryShow() = 0;
};

} // namespace Velmora
