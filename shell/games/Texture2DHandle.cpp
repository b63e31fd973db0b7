/*
 * Holds one share of a texture and, on the first Dispose, raises its id to the listeners and then
 * drops them.
 */
#include "shell/games/Texture2DHandle.h"

namespace Velmora::Core {

Texture2DHandle::Texture2DHandle(std::shared_ptr<engine::Texture2D> texture, std::string id,
                                 std::function<void(const std::string&)> onDisposed)
    : _texture(std::move(texture)), _id(std::move(id))
{
    if (onDisposed) OnDisposed.Add(std::move(onDisposed));
}

void Texture2DHandle::Dispose()
{
    if (!_isValid) return;
    // Cleared before the raise, so a listener that disposes again returns at once.
    _isValid = false;
    OnDisposed.Raise(_id);
    OnDisposed.Clear();
}

} // namespace Velmora::Core
