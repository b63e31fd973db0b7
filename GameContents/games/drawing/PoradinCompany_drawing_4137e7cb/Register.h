#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::PoradinCompany_drawing_4137e7cb {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "PoradinCompany_drawing_4137e7cb";

// The paint-book kit as the reference drawing book: one picture per game, saved and left through the shell's back action.
void Register(engine::Registry& registry);

} // namespace GameContents::PoradinCompany_drawing_4137e7cb
