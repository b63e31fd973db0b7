#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_tracing_40aa751c {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_tracing_40aa751c";

// The tap kit's pieces, the stroke engine's, the word game's data and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_tracing_40aa751c
