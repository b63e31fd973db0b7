#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Plumtide_videos_7b861f1d {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Plumtide_videos_7b861f1d";

// The video screen's controller and seek bar.
void Register(engine::Registry& registry);

} // namespace GameContents::Plumtide_videos_7b861f1d
