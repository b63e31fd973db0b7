#pragma once

namespace engine {

// Registers the renderer's assets with AssetDecoders, so bundles, packed resources and asset
// delivery load them (catalog type, then the endings a resource path is tried with):
//   Texture2D      "Texture2D"     ".png", ".jpg"
//   Sprite         "Sprite"        ".sprite.json", ".png", ".jpg"
//       a picture is a sprite of the whole picture, pivot at the centre; a document is
//       {"texture": "ball.png", "rect": [x, y, width, height], "pivot": [x, y],
//        "border": [left, bottom, right, top], "pixelsPerUnit": 100}
//       (all but "texture" optional; the rect in texture pixels, whole texture by default)
//   Font           "Font"          ".ttf", ".otf"
//   SkeletonAtlas  "SkeletonAtlas" ".atlas.json"
//       {"texture": "hero.png", "regions": {"head": [x, y, width, height], ...}} or several
//       pictures as {"pages": [{"texture", "regions"}, ...]}
//   SpriteAtlas    "SpriteAtlas"   ".spriteatlas"
//       {"sprites": {"cover_1": "cover_1.png", ...}} (each picture one sprite named by its key)
//       and/or pages of regions as a skeleton atlas has them
// Pictures a document names are loaded from beside it (the same bundle, the same resource
// folder). Safe to call again.
void RegisterRenderAssets();

} // namespace engine
