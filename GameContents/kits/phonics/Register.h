#pragma once
#include "GameContents/kits/phonics/PhonicsForm.h"

#include "engine/core/Registry.h"

#include <string>

namespace GameContents::Phonics {

// The family's pieces under "Phonics.", and a phonics module's game under its own name.
void Register(engine::Registry& registry);
void RegisterModule(engine::Registry& registry, const std::string& module, PhonicsForm form = PhonicsForm::HiddenLetter);

} // namespace GameContents::Phonics
