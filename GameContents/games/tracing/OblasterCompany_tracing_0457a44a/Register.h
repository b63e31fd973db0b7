#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_tracing_0457a44a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_tracing_0457a44a";

// The tap kit's pieces and the arrow-line controller with its configuration.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_tracing_0457a44a
