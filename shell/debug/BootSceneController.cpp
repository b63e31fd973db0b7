/*
 * Runs the boot screen: Start hooks the button and shows the device id, and a click looks up the
 * intro scene and loads it.
 */
#include "shell/debug/BootSceneController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora::Debug {

void BootSceneController::Start()
{
    if (_startButton) _startButton->OnClick().AddListener(this, &BootSceneController::OnStart);
    if (_deviceUUID) _deviceUUID->SetText("device uid " + engine::SystemInfo::DeviceUniqueIdentifier());
}

void BootSceneController::OnDestroy()
{
    if (_startButton) _startButton->OnClick().RemoveListener(this, &BootSceneController::OnStart);
}

void BootSceneController::OnStart()
{
    // A negative index means the name is not in the build; the error is logged and the boot screen
    // stays open.
    int index = engine::Engine::Current().GetRegistry().SceneBuildIndex(_sceneIntro);
    if (index < 0) {
        engine::Log::Error("BootSceneController: no scene \"" + _sceneIntro + "\" in the build");
        return;
    }
    engine::SceneManager::LoadScene(index);
}

} // namespace Velmora::Debug
