#pragma once
#include "engine/core/Event.h"

namespace PelloMi {

// The thematic-choice pop-up's announcements, heard by the themes service. The pop-up itself
// lives in the parents' area.
class ThematicPopUp {
public:
    static engine::Event<>& OnPopUpActivatedAction();
    static engine::Event<>& OnPopUpClosedAction();
    static engine::Event<>& OnAcceptButtonClicked();
};

} // namespace PelloMi
