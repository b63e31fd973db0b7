#include "GameContents/kits/connect_the_dots/Register.h"

namespace GameContents::QuillonCompany_connect_the_dots_ead248f1 {

void Register(engine::Registry& registry)
{
    ConnectTheDots::RegisterModule(registry, "QuillonCompany_connect_the_dots_ead248f1", ConnectTheDots::ShapesForm::AllShown);
}

} // namespace GameContents::QuillonCompany_connect_the_dots_ead248f1
