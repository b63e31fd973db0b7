#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Telmar_Company_songs_ccc92a60 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Telmar-Company_songs_ccc92a60";

// The karaoke song: its controller, the page of words, the character and the song text.
void Register(engine::Registry& registry);

} // namespace GameContents::Telmar_Company_songs_ccc92a60
