#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_tracing_6bb50eb2";

// The tap kit's pieces, the stroke engine's configurations and the stroke-tracing controller.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
