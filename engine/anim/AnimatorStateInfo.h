#pragma once
#include <string>

namespace engine {

// What an animator layer plays: a snapshot taken when asked.
struct AnimatorStateInfo {
    std::string name;     // the state's name
    std::string fullPath; // "<layer name>.<state name>"
    std::string tag;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    // Loops played in the integer part, progress of the current one in the fraction; keeps
    // growing past 1 for a state that does not loop.
    float normalizedTime = 0;
    float length = 0; // seconds of one pass
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;
    bool valid = false;

    // True for the state's name or its full path.
    bool IsName(const std::string& n) const { return valid && (n == name || n == fullPath); }
    bool IsTag(const std::string& t) const { return valid && t == tag; }
};

} // namespace engine
