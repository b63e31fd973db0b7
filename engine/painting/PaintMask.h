#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;
struct Vector3;

// Limits where paint lands: one channel of its texture, laid over the unit square of its
// object's XY plane (centred on the object, stretched by its scale), scales the strength of
// paint under it; outside the square nothing is painted. With several active masks the
// strongest counts.
class PaintMask : public Behaviour {
public:
    enum class Channel { Red, Green, Blue, Alpha };

    PaintMask();
    ~PaintMask() override;
    // Every mask that exists, active or not.
    static const std::vector<PaintMask*>& Instances();
    static bool AnyActive();
    // 1 without any active mask.
    static float StrengthAt(Vector3 world);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> t) { _texture = std::move(t); }
    Channel GetChannel() const { return _channel; }
    void SetChannel(Channel c) { _channel = c; }
    // The strength of this mask at a world point (0 outside).
    float Sample(Vector3 world) const;

    template <class V>
    void Fields(V& v)
    {
        v("_texture", _texture)("_channel", _channel);
    }
    const char* TypeName() const override { return "PaintMask"; }

private:
    std::shared_ptr<Texture> _texture;
    Channel _channel = Channel::Alpha;
};

} // namespace engine
