/*
 * Registers the game with the shared phonics kit under its module name, naming no form.
 */
#include "GameContents/kits/phonics/Register.h"

namespace GameContents::QuillonCompany_phonics_80db81ae {

void Register(engine::Registry& registry)
{
    Phonics::RegisterModule(registry, "QuillonCompany_phonics_80db81ae");
}

} // namespace GameContents::QuillonCompany_phonics_80db81ae
