#pragma once

namespace GameContents::Samples {

// Lets the sample games' bundles hand out their tone sounds, skeleton documents and sprites. Where the
// engine already decodes a type, its own decoder stays; calling this again is harmless.
void RegisterSampleAssetTypes();

} // namespace GameContents::Samples
