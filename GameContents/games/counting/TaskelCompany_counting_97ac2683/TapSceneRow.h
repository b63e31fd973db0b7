#pragma once
#include <string>
#include <vector>

namespace GameContents::TaskelCompany_counting_97ac2683 {

// What a counted object does when it is counted.
enum class CountEffect { Apple, Button, Egg, Rasberry, Safety, Leaf, Feather, Sock, Shell, Nail, Baloon };

// One tap-to-count scene against the family's design: its class names, the names of its
// object list and of the tap's controller field, its target, its closing voice and its effect.
struct TapSceneRow {
    std::string scene;
    std::string controller;      // "AppleController"
    std::string tap;             // "AppleTap"
    std::string objectList;      // "appleObjects"
    std::string controllerField; // "appleController"
    int target = 0;
    CountEffect effect = CountEffect::Apple;
    // The task voice is one clip (apples): played as a task voice, and the closing voice is 1.
    bool oneTaskVoice() const { return effect == CountEffect::Apple; }
    int ClosingVoice() const { return oneTaskVoice() ? 1 : 2; }
};

const std::vector<TapSceneRow>& TapScenes();

} // namespace GameContents::TaskelCompany_counting_97ac2683
