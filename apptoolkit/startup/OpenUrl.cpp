/*
 * Passes the given address unchanged to the OpenURL call of the native bindings.
 */
#include "apptoolkit/startup/OpenUrl.h"

#include "apptoolkit/native/MyNativeBindings.h"

namespace KernUtils {

void OpenUrl::OnUrlButtonPressed(const std::string& url) { PelloMi::MyNativeBindings::OpenURL(url); }

} // namespace KernUtils
