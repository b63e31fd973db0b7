/*
 * On waking, builds the metadata address from the settings in force and passes it to a
 * WebContentRequester.
 */
#include "apptoolkit/for_parents/ParentalMetaRequester.h"

#include "apptoolkit/platform/Context.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Resources.h"

namespace PelloMiUtils::VxToolkitUtilities::ForParents {

using VxToolkitAppIntegration::ForParents::ForParentsSettings;

std::shared_ptr<ForParentsSettings> ParentalMetaRequester::Settings() const
{
    // The packed asset wins even when the component has its own settings. The last fallback is a
    // new object on each call, so the result is never null.
    if (auto packed = engine::Resources::Load<ForParentsSettings>(ForParentsSettings::ResourceName)) return packed;
    if (_defaultSettings) return _defaultSettings;
    return std::make_shared<ForParentsSettings>();
}

std::string ParentalMetaRequester::MetadataUrl() const
{
    auto settings = Settings();
    // ForParentsUrl already ends with a slash, so the address is that, the platform, a slash and
    // the file name, "metadata.json" by default.
    return settings->ForParentsUrl() + PelloMi::Utils::Environment::Context::PlatformString() + "/" + settings->FileName;
}

void ParentalMetaRequester::Awake()
{
    // A requester on the same object goes before the wired one.
    auto* requester = GetComponent<AppUtils::Kern::WebContentRequester>();
    if (!requester) requester = _contentRequester.Get();
    if (!requester) {
        engine::Log::Error("ParentalMetaRequester: no WebContentRequester to ask for the metadata");
        return;
    }
    requester->SendRequest(MetadataUrl());
}

} // namespace PelloMiUtils::VxToolkitUtilities::ForParents
