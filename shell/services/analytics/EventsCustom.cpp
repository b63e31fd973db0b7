/*
 * Sends events under a caller-chosen name, with one overload for each set of parameters. The
 * overloads map the scene key through the scene table and pass the other values on as they come.
 */
#include "shell/services/analytics/EventsCustom.h"

#include "shell/services/analytics/AnalyticConstants.h"

namespace Velmora::Analytics {

using C = AnalyticConstants;

// The text is used as the event name itself, with no parameters.
void EventsCustom::LogEvent(const std::string& message) { _analytics->LogEvent(message); }

void EventsCustom::LogEvent(const std::string& nameEvent, const std::string& sceneID)
{
    // The key is not lowered here: "mainmenu" gives "main_menu", but "MainMenu" gives "null".
    _analytics->LogEvent(nameEvent, {{C::Scene, C::GetSceneId(sceneID)}});
}

void EventsCustom::LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& buttonID)
{
    // The button must already be a report id: "back" is sent as "back", not as "btn_back".
    _analytics->LogEvent(nameEvent, {{C::Scene, C::GetSceneId(sceneID)}, {C::Button, buttonID}});
}

void EventsCustom::LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                            const std::string& subcategory)
{
    _analytics->LogEvent(nameEvent,
                         {{C::Scene, C::GetSceneId(sceneID)}, {C::Category, category}, {C::Subcategory, subcategory}});
}

void EventsCustom::LogEvent(const std::string& nameEvent, const std::string& sceneID, const std::string& category,
                            const std::string& subcategory, const std::string& gameID)
{
    // Adds the game to the parameters of the form above.
    _analytics->LogEvent(nameEvent, {{C::Scene, C::GetSceneId(sceneID)},
                                     {C::Category, category},
                                     {C::Subcategory, subcategory},
                                     {C::Game, gameID}});
}

} // namespace Velmora::Analytics
