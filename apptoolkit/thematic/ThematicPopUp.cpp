#include "apptoolkit/thematic/ThematicPopUp.h"

namespace PelloMi {

engine::Event<>& ThematicPopUp::OnPopUpActivatedAction()
{
    static engine::Event<> event;
    return event;
}

engine::Event<>& ThematicPopUp::OnPopUpClosedAction()
{
    static engine::Event<> event;
    return event;
}

engine::Event<>& ThematicPopUp::OnAcceptButtonClicked()
{
    static engine::Event<> event;
    return event;
}

} // namespace PelloMi
