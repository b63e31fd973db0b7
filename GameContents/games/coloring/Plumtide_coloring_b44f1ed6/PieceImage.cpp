/*
 * Prepares a picture piece for drawing, passes clicks to its listeners and colours it. Fill marks
 * the piece as filled at once, while the hint's fade and the colour change run on after it
 * returns.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/PieceImage.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::Plumtide_coloring_b44f1ed6 {

void PieceImage::Awake()
{
    // A mesh that is already set is kept; the quad is only a fallback.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && !filter->SharedMesh())
        filter->SetSharedMesh(engine::Mesh::Quad());
    if (auto* renderer = GetComponent<engine::MeshRenderer>(); renderer && shape)
        renderer->GetMaterial()->SetMainTexture(shape);
}

void PieceImage::Start()
{
    if (!onClick) onClick = std::make_shared<PieceImageEvent>();
}

void PieceImage::OnClick()
{
    // A click may come before Start, so the event is created here too; an existing one keeps its
    // listeners.
    if (!onClick) onClick = std::make_shared<PieceImageEvent>();
    onClick->Invoke(this);
}

void PieceImage::Fill(engine::Color color)
{
    isFill = true;
    if (auto* mark = hint.Get()) {
        engine::Ref<engine::SpriteRenderer> fading = mark;
        engine::DOFade(mark, 0.0f, kHintFade).OnComplete([fading] {
            if (fading) fading->GetSceneObject()->SetActive(false);
        });
    }
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    engine::Material* material = renderer->GetMaterial();
    const engine::Color from = material->GetColor();
    // The tween holds a bare material pointer, so it is linked to the scene object to end with it.
    engine::Tweens::Float(0, 1, kFill, [material, from, color](float t) {
        material->SetColor(engine::Color::Lerp(from, color, t));
    }).SetLink(GetSceneObject());
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
