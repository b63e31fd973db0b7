#pragma once
#include "engine/render/LocalToPixel.h"

namespace engine {

class DrawContext;
class Rasterizer;
class SkeletonComponent;
class SkeletonDriver;
struct RasterState;

// Draws a skeleton's image attachments in slot draw order: each region of the skeleton's
// atlas stretched over its attachment (its own size when the attachment gives none), placed
// by its bone, coloured skeleton x slot x attachment x the owner's tint, blended by its slot (additive
// and multiply; screen draws as normal). Mesh attachments draw as their region's rectangle.
// Regions missing from the atlas (or a missing atlas) are reported once and left out.
void DrawSkeleton(Rasterizer& raster, const SkeletonDriver& skeleton, const RasterState& base,
                  const LocalToPixel& toPixel);

// A world skeleton in one camera's pass (skeleton units are its object's local units).
void DrawWorldSkeleton(DrawContext& context, const SkeletonComponent& skeleton);

} // namespace engine
