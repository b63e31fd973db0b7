/*
 * Builds the button-click event from a button key and a scene, then hands it to the analytics
 * service. One entry point derives the scene id from the active scene, the other takes it from the
 * caller, and both end in Send.
 */
#include "shell/services/analytics/EventsButton.h"

#include "shell/services/analytics/AnalyticConstants.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Velmora::Analytics {

namespace {

// Lower case the same way on every device, whatever its language.
std::string ToLowerInvariant(std::string text)
{
    // Changes just A to Z, leaving other bytes alone, so UTF-8 text stays intact.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

} // namespace

void EventsButton::LogEventButtonClicked(const std::string& buttonID)
{
    auto* scene = engine::SceneManager::GetActiveScene();
    std::string name = scene ? scene->Name() : std::string();
    // The table keys are matched by case, so "MainMenu" is lowered to "mainmenu" and then found as
    // "main_menu".
    Send(buttonID, AnalyticConstants::GetSceneId(ToLowerInvariant(name)));
}

void EventsButton::LogEventButtonClickedWithCustomScene(const std::string& buttonID, const std::string& customScene)
{
    // Sent as given, with no lowering or table lookup, so pass a finished id.
    Send(buttonID, customScene);
}

void EventsButton::Send(const std::string& buttonID, const std::string& sceneId)
{
    std::vector<ParameterEvent> parameters{
        {AnalyticConstants::Scene, sceneId},
        {AnalyticConstants::Button, AnalyticConstants::GetButtonId(buttonID)},
    };
    engine::Log::Info("[EventsButton] [Analytics] event buttonID: " + buttonID + ". scene: " + sceneId);
    _analytics->LogEvent(AnalyticConstants::ButtonClicked, parameters);
}

} // namespace Velmora::Analytics
