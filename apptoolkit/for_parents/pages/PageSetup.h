#pragma once
#include "apptoolkit/for_parents/ForParentsSettings.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// The root of every page template: takes the pages' settings when the page is built.
class PageSetup : public engine::Behaviour {
public:
    std::shared_ptr<ForParentsSettings> _settings;

    virtual void SetUpPage(std::shared_ptr<ForParentsSettings> settings) { _settings = std::move(settings); }

    const char* TypeName() const override { return "PageSetup"; }
    template <class V>
    void Fields(V& v)
    {
        v("_settings", _settings);
    }
};

// The downloads page's root.
class DownloadsController : public PageSetup {
public:
    const char* TypeName() const override { return "DownloadsController"; }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
