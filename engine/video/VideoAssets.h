#pragma once

namespace engine {

// Content catalogs name video clips "VideoClip" (".mp4", ".mkv" entries).
void RegisterVideoAssets();

} // namespace engine
