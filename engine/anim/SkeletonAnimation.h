#pragma once
#include "engine/anim/SkeletonComponent.h"

namespace engine {

// A skeleton in the world; its colour is the skeleton's colour.
class SkeletonAnimation : public SkeletonComponent {
public:
    const char* TypeName() const override { return "SkeletonAnimation"; }
};

} // namespace engine
