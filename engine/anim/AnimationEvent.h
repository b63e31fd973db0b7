#pragma once
#include <string>

namespace engine {

// A call placed on a clip's time line: the named operation (registered with
// Behaviour::RegisterMethod) is called on every behaviour of the animated object that has it.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    // The event being delivered, for the operation it calls (null outside a delivery).
    static const AnimationEvent* Current();
};

} // namespace engine
