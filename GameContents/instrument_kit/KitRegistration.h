#pragma once
#include "GameContents/instrument_kit/TuneKey.h"

#include "engine/core/Registry.h"

#include <string>

namespace GameContents::InstrumentKit {

// The form of a module's keys.
struct KeyForm {
    KeySounding sounding = KeySounding::Down;
    KeySource source = KeySource::Own;
};

// Registers the kit's key under the module's own name for it, made in the module's form.
void RegisterKey(engine::Registry::Module& module, const std::string& name, const KeyForm& form);

} // namespace GameContents::InstrumentKit
