#pragma once
#include "engine/core/Rect.h"

namespace PelloMi {

// The screen's rectangle, in pixels from the bottom-left corner, free of notches, rounded
// corners and system bars.
class ISafeAreaService {
public:
    virtual ~ISafeAreaService() = default;
    virtual engine::Rect SafeArea() const = 0;
    virtual void Initialize() = 0;
};

} // namespace PelloMi
