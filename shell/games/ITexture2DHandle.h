#pragma once
#include <memory>

namespace engine {
class Texture2D;
}

namespace Velmora {

// One caller's share of an icon texture. The texture may be destroyed once the share is
// released, so it must not be used after Dispose().
class ITexture2DHandle {
public:
    virtual ~ITexture2DHandle() = default;
    virtual const std::shared_ptr<engine::Texture2D>& Texture2D() const = 0;
    virtual bool IsValid() const = 0;
    // Releases the share; a second call does nothing.
    virtual void Dispose() = 0;
};

} // namespace Velmora
