#pragma once
#include "engine/async/Task.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Velmora::Parents {

// A game's icon into a picture of the parents' tabs: the picture turns transparent, the
// texture comes through the HTTP library's native cache and fades in over 1 s; a failed
// download leaves the picture transparent.
struct GameIconLoader {
    static constexpr float FadeSeconds = 1.0f;
    // False when nothing arrived (no icon, a failed request, or the picture went away).
    static engine::Task<bool> LoadInto(engine::Image* image, std::string cdnUrl, std::string icon);
    // The icon as a whole-texture sprite, by the same cache; null (with a log line) when none came.
    static engine::Task<std::shared_ptr<engine::Sprite>> Load(std::string cdnUrl, std::string icon);
    // Loads started and not yet ended; a request on its way holds its routine until it answers.
    static int InFlight();
};

} // namespace Velmora::Parents
