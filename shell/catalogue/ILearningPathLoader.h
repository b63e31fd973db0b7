#pragma once

namespace Velmora {

// The learning path's downloadable content: complete on the device or not.
class ILearningPathLoader {
public:
    virtual ~ILearningPathLoader() = default;
    virtual bool IsLoadedSuccessfully() const = 0;
    // Loads what is missing again.
    virtual void Reload() = 0;
};

} // namespace Velmora
