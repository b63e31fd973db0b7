#pragma once
#include "GameContents/kits/toolkit/cloud/BaseCloudController.h"

namespace GameContents::Toolkit {

// No cloud: a stage driver's default.
class EmptyCloudController final : public BaseCloudController {
public:
    template <class V>
    void Fields(V&)
    {
    }
    void Show(int) override {}
    void Hide(int) override {}
};

} // namespace GameContents::Toolkit
