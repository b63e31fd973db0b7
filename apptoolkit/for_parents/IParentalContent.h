#pragma once
#include "apptoolkit/for_parents/ForParentsData.h"
#include "engine/core/Event.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents {

// A content asset that takes its part of the data document; raises OnUpdate when it changed.
class IParentalContent {
public:
    virtual ~IParentalContent() = default;
    virtual void SetPageContent(const Pages::ForParentsData& data) = 0;

    engine::Event<> OnUpdate;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents
