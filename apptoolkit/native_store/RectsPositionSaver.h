#pragma once
#include "apptoolkit/native_store/RectProperty.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace PelloMi::RectSaver {

// Keeps the layout of every active interface rectangle of the loaded scenes and puts it back
// later, for a screen that turns while the store's own view is over it. A new save replaces
// the last one; rectangles destroyed in between are skipped.
class RectsPositionSaver {
public:
    engine::Task<> SaveProperties();
    engine::Task<> RevertRects();

    const std::vector<RectProperty>& Properties() const { return _canvasProperties; }

private:
    std::vector<engine::Ref<engine::RectTransform>> _rectTransforms;
    std::vector<RectProperty> _canvasProperties;
};

} // namespace PelloMi::RectSaver
