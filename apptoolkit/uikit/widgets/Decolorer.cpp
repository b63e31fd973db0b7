/*
 * Swaps materials on whichever of Image and SpriteRenderer the object has. Awake records the
 * starting material, and Color puts that one back, so it must run after Awake.
 */
#include "apptoolkit/uikit/widgets/Decolorer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void Decolorer::Awake()
{
    if (auto* image = GetComponent<engine::Image>()) _defaultMaterial = image->GetMaterial();
    // If both components exist, the sprite renderer's material replaces the image's as the
    // remembered default.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) _defaultMaterial = sprite->SharedMaterial();
}

void Decolorer::Decolor(const std::shared_ptr<engine::Material>& material)
{
    if (auto* image = GetComponent<engine::Image>()) image->SetMaterial(material);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetSharedMaterial(material);
}

// The flag only picks which material is used; no timer starts here.
void Decolorer::Decolor(bool hasDuration) { Decolor(hasDuration ? _decolorWithDurationMaterial : _decolorMaterial); }

void Decolorer::Color() { Decolor(_defaultMaterial); }

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
