#pragma once
#include <functional>
#include <string_view>

namespace engine {

// Easing curves. The order (and so the numbers) is the usual one of game tweening tools, so
// ease fields stored as numbers in scene documents read the same. Unset means "the default
// ease", which is out-quad unless changed through Tweens::SetDefaultEase.
enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Custom, // a curve or function given with SetEase; not selectable by itself
};

// A custom ease: maps the normalised time [0, 1] to the normalised progress.
using EaseFunction = std::function<float(float)>;

namespace Easing {

// Back overshoot used when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at normalised time t (0..1). `param` is the overshoot of the back eases,
// the amplitude of the elastic eases and the number of flashes of the flash eases; a value
// <= 0 picks the ease's own default. `period` is the period of the elastic eases (0: default).
// Unset and Custom evaluate as linear here; tweens resolve them before calling.
float Evaluate(Ease ease, float t, float param = 0, float period = 0);

// "OutBack" <-> Ease::OutBack (also accepts "Ease.OutBack" and lower case); false when unknown.
bool TryParse(std::string_view name, Ease& out);
const char* Name(Ease ease);

} // namespace Easing
} // namespace engine
