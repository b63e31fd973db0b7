/*
 * Switches between two alternative layouts once, when the scene starts: a device that is not a
 * tablet and is held in landscape gets one, every other combination gets its counterpart.
 */
#include "apptoolkit/more_apps/ShelfSceneController.h"

#include "apptoolkit/screen/kern/DeviceInfo.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace PelloMi::MoreApps {

void ShelfSceneController::Start()
{
    const bool tablet = KernUtils::DeviceInfo::IsIpad();
    const bool landscape = KernUtils::DeviceInfo::IsDeviceLandscape();
    engine::Log::Info(std::string("is ipad: ") + (tablet ? "True" : "False") + " is landscape " + (landscape ? "True" : "False"));
    const bool phoneLandscape = !tablet && landscape;
    if (phoneLandscape) engine::Log::Info("Iphone and landscape");
    // The design not wanted goes off before the other comes on; a reference that is unset is
    // passed over.
    if (auto* design = (phoneLandscape ? notIphoneLandscapeDesign : iphoneLandscapeDesign).Get()) design->SetActive(false);
    if (auto* design = (phoneLandscape ? iphoneLandscapeDesign : notIphoneLandscapeDesign).Get()) design->SetActive(true);
}

} // namespace PelloMi::MoreApps
