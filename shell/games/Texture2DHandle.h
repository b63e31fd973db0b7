#pragma once
#include "shell/games/ITexture2DHandle.h"

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Velmora::Core {

// One share of a counted icon texture; its release tells the owner of the count.
class Texture2DHandle final : public ITexture2DHandle {
public:
    Texture2DHandle(std::shared_ptr<engine::Texture2D> texture, std::string id,
                    std::function<void(const std::string&)> onDisposed);
    ~Texture2DHandle() override = default;

    engine::Event<std::string> OnDisposed;

    const std::shared_ptr<engine::Texture2D>& Texture2D() const override { return _texture; }
    bool IsValid() const override { return _isValid; }
    void Dispose() override;

private:
    std::shared_ptr<engine::Texture2D> _texture;
    bool _isValid = true;
    std::string _id;
};

} // namespace Velmora::Core
