#include "GameContents/kits/connect_the_dots/Register.h"

namespace GameContents::QuillonCompany_connect_the_dots_8a9f76b7 {

void Register(engine::Registry& registry)
{
    ConnectTheDots::RegisterModule(registry, "QuillonCompany_connect_the_dots_8a9f76b7", ConnectTheDots::ShapesForm::Revealing);
}

} // namespace GameContents::QuillonCompany_connect_the_dots_8a9f76b7
