/*
 * Writes the version and native build code into the object's text label once at start, for example
 * "ver 2.1 (57)"; without a label it does nothing.
 */
#include "apptoolkit/screen/AppBuild.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace PelloMi {

void AppBuild::Start()
{
    if (auto* label = GetSceneObject()->GetComponent<engine::Text>())
        label->SetText("ver " + engine::Application::Version() + " (" + MyNativeBindings::GetBuildCode() + ")");
}

} // namespace PelloMi
