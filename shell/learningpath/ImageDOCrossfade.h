#pragma once
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Velmora {

// Cross-fades an image to another sprite: an overlay child with the new sprite fades in while
// the image fades out, and the image takes the sprite at the end.
class ImageDOCrossfade {
public:
    static engine::Tween DOCrossfadeImage(engine::Image* image, std::shared_ptr<engine::Sprite> to, float duration,
                                          std::function<void()> OnComplete = nullptr);

    // The overlay of `image`: its child of the overlay name, made when missing.
    static engine::Image* CreateTempChildImage(engine::Image* image);
    static std::string GetTempChildName(const engine::Image* target);
    static float GetAlpha(const engine::Image* image);
    static void SetAlpha(engine::Image* image, float alpha);
    static void RemoveTempChildImage(engine::Image* childImage);
};

} // namespace Velmora
