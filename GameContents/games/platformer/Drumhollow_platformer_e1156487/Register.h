#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Drumhollow_platformer_e1156487 {

inline const std::string kTypePrefix = "Drumhollow_platformer_e1156487";

// The second catch game's stage: 200-pixel margins and no middle band, items every 0.75 to
// 2.25 s, a 200-pixel reach, an optional bar and a background that glides to a halt at the end.
CatchBase::StageForm StageForm();

void Register(engine::Registry& registry);

} // namespace GameContents::Drumhollow_platformer_e1156487
