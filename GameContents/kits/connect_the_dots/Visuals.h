#pragma once
#include "engine/assets/Prefab.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {
class Image;
}

namespace GameContents::ConnectTheDots::Visuals {

// The image's alpha at once; a fade running on it stops.
void SetAlpha(engine::Image* image, float alpha);
// Fades the image's alpha over `seconds` (at once for 0 or less), replacing a running fade.
void Fade(engine::Image* image, float alpha, float seconds);
float Alpha(const engine::Image* image);

// The main duration of a particle effect template (0 without one).
float EffectDuration(const std::shared_ptr<engine::Prefab>& effect);
// A copy of the effect at `at` under the scene's root, gone after its main duration.
void SpawnEffect(const std::shared_ptr<engine::Prefab>& effect, engine::Vector3 at);

} // namespace GameContents::ConnectTheDots::Visuals
