#pragma once
#include <functional>

namespace engine {
class Component;
}

namespace GameContents::MathKit {

// Activates the piece's object and scales it up from nothing over the lesson's common appear
// time and ease; then `finishCallback`, when given.
void PopAppear(engine::Component* piece, std::function<void()> finishCallback = {});

} // namespace GameContents::MathKit
