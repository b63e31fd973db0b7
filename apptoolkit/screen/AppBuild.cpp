#include "apptoolkit/screen/AppBuild.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace PelloMi {

void AppBuild::Start()
{
    if (auto* label = GetGameObject()->GetComponent<engine::Text>())
        label->SetText("ver " + engine::Application::Version() + " (" + MyNativeBindings::GetBuildCode() + ")");
}

} // namespace PelloMi
