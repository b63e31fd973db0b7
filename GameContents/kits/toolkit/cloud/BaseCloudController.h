#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

namespace GameContents::Toolkit {

// Shows and hides a stage's cloud, by the stage's index.
class BaseCloudController : public ToolkitBehaviour {
public:
    virtual void Show(int index) = 0;
    virtual void Hide(int index) = 0;
};

} // namespace GameContents::Toolkit
