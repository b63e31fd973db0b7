#pragma once
#include "apptoolkit/update_app/UpdateAppData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace PelloMi::UpdateApp::View {

// The update prompt as the prompt service drives it.
class BaseUpdateAppPopupView : public engine::Behaviour {
public:
    // The three buttons' click events.
    virtual engine::UIEvent<>& OnUpdatePressed() = 0;
    virtual engine::UIEvent<>& OnLaterPressed() = 0;
    virtual engine::UIEvent<>& OnClosePressed() = 0;
    virtual void SetType(Data::UpdateType updateType) = 0;
    virtual void SetLocalizationTerms(const Data::PopupLocalizationTerms& terms) = 0;
    virtual engine::Task<> ShowPopupAsync(engine::CancellationToken token) = 0;
    virtual engine::Task<> HidePopupAsync(engine::CancellationToken token) = 0;
};

} // namespace PelloMi::UpdateApp::View
