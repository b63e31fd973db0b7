/*
 * Each activation is counted, recolours the sprite if the object has one, and gives the scale a
 * short punch; a repeated call does all of it again.
 */
#include "SamplePieceActivator.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::ToolkitDragPairs {

void SamplePieceActivator::EnableElement() { SetEnabled(true); }

void SamplePieceActivator::Activate()
{
    ++_activations;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetColor(activeColour);
    engine::DOPunchScale(GetTransform(), engine::Vector3(0.2f, 0.2f, 0), 0.3f);
}

} // namespace GameContents::ToolkitDragPairs
