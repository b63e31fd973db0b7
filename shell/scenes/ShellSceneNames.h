#pragma once

namespace Velmora {

// The shell's own scenes that other parts of the app open or link to by name.
struct ShellSceneNames {
    static constexpr const char* Intro = "Intro";
    static constexpr const char* Login = "Login";
    // The light scene the scene loader passes through between two scenes.
    static constexpr const char* Transition = "Transition";
};

} // namespace Velmora
