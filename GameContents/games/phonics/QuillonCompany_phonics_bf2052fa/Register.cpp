/*
 * Registers the game with the shared phonics kit under its module name, choosing the whole-word
 * form.
 */
#include "GameContents/kits/phonics/Register.h"

namespace GameContents::QuillonCompany_phonics_bf2052fa {

void Register(engine::Registry& registry)
{
    Phonics::RegisterModule(registry, "QuillonCompany_phonics_bf2052fa", Phonics::PhonicsForm::WholeWord);
}

} // namespace GameContents::QuillonCompany_phonics_bf2052fa
