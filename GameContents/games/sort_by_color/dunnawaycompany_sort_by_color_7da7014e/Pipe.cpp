/*
 * Turns a colour number into its name and plays the matching water animation on the pipe's
 * skeleton, once and on the caller's track, after checking that the skeleton has it.
 */
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/Pipe.h"

#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/GameSettings.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e {

const char* ColorName(int colorType)
{
    switch (ColorType(colorType)) {
    case ColorType::green: return "green";
    case ColorType::pink: return "pink";
    case ColorType::blue: return "blue";
    case ColorType::yellow: return "yellow";
    }
    // Numbers outside the enum land here, so 7 is treated as green.
    return "green";
}

bool Pipe::HasAnimation(const std::string& animationName) const
{
    // A missing skeleton or missing data counts as not having the animation.
    const auto* data = _rigVisual ? _rigVisual->GetSkeletonData() : nullptr;
    return data && data->FindAnimation(animationName);
}

void Pipe::PlayAnimation(int color, int layer)
{
    // Colour 2 gives "blue-water-action".
    const std::string name = std::string(ColorName(color)) + WAction;
    auto* state = _rigVisual ? _rigVisual->GetAnimationState() : nullptr;
    if (!state || !HasAnimation(name)) {
        engine::Log::Warning("Pipe: no water animation " + name);
        return;
    }
    state->SetAnimation(layer, name, false);
}

} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e
