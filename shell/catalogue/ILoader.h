#pragma once
#include "engine/core/Event.h"

namespace Velmora {

// A background download as its progress views see it. Listeners run on the frame thread.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual engine::EventAccessor<> LoadingStarted() = 0;
    // The completed fraction, 0 to 1.
    virtual engine::EventAccessor<float> ProgressUpdated() = 0;
    // True for success.
    virtual engine::EventAccessor<bool> LoadingFinished() = 0;
    virtual bool IsLoading() const = 0;
    virtual float Progress() const = 0;
};

} // namespace Velmora
