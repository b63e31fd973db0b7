#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_d24ab74e {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_d24ab74e";

// The dancing piano: its controllers and the kits' pieces in its forms.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_d24ab74e
