/*
 * Turns a copy of the tile template into one cell of the board by adding the painting components,
 * sizing its texture and placing its quad so that the 64 cells together fill an orthographic view
 * centred on the world origin.
 */
#include "GameContents/kits/paint_book/Paintable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"

namespace GameContents::PaintBook {

void Paintable::Initialize(int gx, int gy, const engine::Camera* cam)
{
    if (_texture) _texture->SetFilterMode(engine::FilterMode::Point);
    auto* object = GetSceneObject();
    // A tile is a flat quad unless its template names a mesh.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && !filter->SharedMesh())
        filter->SetSharedMesh(engine::Mesh::Quad());
    object->AddComponent<engine::Paintable>();
    object->AddComponent<engine::MaterialCloner>();
    auto* paintable = object->AddComponent<engine::PaintableTexture>();
    // Kept because clearing and restoring the board reach a tile's surface through this reference.
    _paintableTexture = paintable;
    paintable->SetUndoMode(engine::PaintableTexture::UndoMode::FullTextureCopy);
    paintable->SetStartTexture(_texture);
    // Without a starting texture the tile starts see-through, so the underlay shows.
    if (!_texture) paintable->SetStartColor(engine::Color(0, 0, 0, 0));
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // Whole-number division: 1920 x 1080 gives 240 x 135, and a width of 1366 gives 170 with the
    // remainder dropped.
    paintable->SetSize(w / kGrid, h / kGrid);
    paintable->SetStateLimit(kStateLimit);

    const float size = cam ? cam->OrthographicSize() : 5.0f;
    // The factor 0.125 is one over kGrid and must change with it. At 1920 x 1080 and size 5, sx is
    // about 2.22 and sy 1.25.
    const float sx = float(w) / float(h) * 2 * size * 0.125f;
    const float sy = 2 * size * 0.125f;
    auto* t = GetTransform();
    t->SetLocalScale({sx, sy, 1});
    // The 3.5 is half of kGrid - 1: column 0 is centred at -3.5 sx and column 7 at 3.5 sx.
    t->SetPosition({(float(gx) - 3.5f) * sx, (3.5f - float(gy)) * sy, 0});
}

} // namespace GameContents::PaintBook
