#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tracing_d216cbd2";

// The rounds, their phases, the letters, strokes, dots, segments, holes and the help hand, and
// the input module that hands out a pointer's live data.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tracing_d216cbd2
