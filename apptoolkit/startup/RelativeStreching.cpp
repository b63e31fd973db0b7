#include "apptoolkit/startup/RelativeStreching.h"

#include "engine/ui/RectTransform.h"

namespace KernUtils {

void RelativeStreching::Start()
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        initWidth = rect->Size().x;
        initHeight = rect->Size().y;
    }
}

void RelativeStreching::Update()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    using Axis = engine::RectTransform::Axis;
    // A side that started at 0 has no aspect to keep: leave the rectangle rather than divide by 0.
    if (width != 0) {
        if (initWidth == 0) return;
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, width * initHeight / initWidth);
    } else if (height != 0) {
        if (initHeight == 0) return;
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, height * initWidth / initHeight);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    }
}

} // namespace KernUtils
