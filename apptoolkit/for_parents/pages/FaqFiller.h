#pragma once
#include "engine/core/SceneObject.h"
#include "apptoolkit/for_parents/pages/FaqContent.h"
#include "apptoolkit/for_parents/pages/PageFiller.h"


namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

class FaqContent;

// The questions page: its rows from the built-in questions of the build's store until the data
// document's arrive (and whenever the server cannot be reached).
class FaqFiller : public PageFiller {
public:
    std::shared_ptr<FaqContent> _offlineAmazon;
    std::shared_ptr<FaqContent> _offlineAndroid;
    std::shared_ptr<FaqContent> _offlineIOS;
    engine::Ref<engine::SceneObject> _firstDropDown;

    void Init() override;

    const char* TypeName() const override { return "FaqFiller"; }
    template <class V>
    void Fields(V& v)
    {
        PageFiller::Fields(v);
        v("_offlineAmazon", _offlineAmazon)("_offlineAndroid", _offlineAndroid)("_offlineIOS", _offlineIOS)(
            "_firstDropDown", _firstDropDown);
    }

protected:
    void Subscribe() override;

private:
    std::shared_ptr<IParentalContent> BuiltInQuestions() const;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
