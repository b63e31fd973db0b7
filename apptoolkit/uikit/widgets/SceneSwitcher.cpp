/*
 * Runs the scene transition's load routine on this component; when there is no transition instance
 * the call does nothing.
 */
#include "apptoolkit/uikit/widgets/SceneSwitcher.h"

#include "apptoolkit/transition/SceneTransition.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void SceneSwitcher::GoToScene(const std::string& sceneName)
{
    if (auto* transition = PelloMi::SceneTransition::_instance())
        StartRoutine(transition->LoadSceneAsyncWithTransition(sceneName, 1.0f, std::nullopt));
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
