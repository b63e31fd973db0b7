#pragma once
#include "apptoolkit/for_parents/ForParentsSettings.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>


namespace PelloMiUtils::VxToolkitUtilities::ForParents {

// Asks for the pages' metadata document as soon as its object wakes; the answer goes wherever
// the requester's success event was wired.
class ParentalMetaRequester : public engine::Behaviour {
public:
    std::shared_ptr<VxToolkitAppIntegration::ForParents::ForParentsSettings> _defaultSettings;
    engine::Ref<AppUtils::Kern::WebContentRequester> _contentRequester;

    // The packed settings, else the ones set on the component (else the defaults).
    std::shared_ptr<VxToolkitAppIntegration::ForParents::ForParentsSettings> Settings() const;
    std::string MetadataUrl() const;

    void Awake() override;

    const char* TypeName() const override { return "ParentalMetaRequester"; }
    template <class V>
    void Fields(V& v)
    {
        v("_contentRequester", _contentRequester);
    }
};

} // namespace PelloMiUtils::VxToolkitUtilities::ForParents
