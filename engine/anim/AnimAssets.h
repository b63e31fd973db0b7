#pragma once

namespace engine {

// Registers the animation assets with AssetDecoders, so bundles, packed resources and asset
// delivery load them (catalog type, then the endings a resource path is tried with):
//   SkeletonData               "SkeletonData"              ".skel.json", ".json" (SkeletonData::FromJson)
//   RuntimeAnimatorController  "RuntimeAnimatorController" ".controller.json", ".json"
//   AnimationClip              "AnimationClip"             ".anim.json", ".json"
// A skeleton's atlas (its pictures) is a renderer asset (RegisterRenderAssets). Safe to call again.
void RegisterAnimAssets();

} // namespace engine
