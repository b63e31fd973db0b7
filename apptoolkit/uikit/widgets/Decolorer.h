#pragma once
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {
class Material;
}

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Swaps the material of a picture (its image and sprite renderer) for a greyed-out one and back.
class Decolorer : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _decolorMaterial;
    std::shared_ptr<engine::Material> _decolorWithDurationMaterial;

    void Decolor(const std::shared_ptr<engine::Material>& material);
    void Decolor(bool hasDuration);
    void Color();
    const std::shared_ptr<engine::Material>& DefaultMaterial() const { return _defaultMaterial; }

    const char* TypeName() const override { return "Decolorer"; }
    template <class V>
    void Fields(V& v)
    {
        v("_decolorMaterial", _decolorMaterial)("_decolorWithDurationMaterial", _decolorWithDurationMaterial);
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<engine::Material> _defaultMaterial;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
