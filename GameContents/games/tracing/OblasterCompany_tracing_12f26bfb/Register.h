#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_tracing_12f26bfb {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_tracing_12f26bfb";

// The tap kit's pieces, the road game's data, its tiles' press reader and its controller.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_tracing_12f26bfb
