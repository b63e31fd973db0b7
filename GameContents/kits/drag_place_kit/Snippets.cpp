/*
 * Builds a test button in code and judges the screen's shape from its current size.
 */
#include "GameContents/kits/drag_place_kit/Snippets.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace GameContents::DragPlaceKit::Snippets {

engine::Button* CreateNextRoundTestButton(engine::Transform* canvas, std::function<void()> callback,
                                          TestButtonPlace place)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Test_next_rnd");
    auto* button = obj->AddComponent<engine::Button>();
    // An empty callback is not added, so a press then has nothing to call.
    if (callback) button->OnClick().AddListener(std::move(callback));
    obj->GetTransform()->SetParent(canvas, false);
    const int w = engine::Screen::Width(), h = engine::Screen::Height();
    // The position is set after the parent, because SetParent with false keeps the local placement
    // and would shift a position set before it.
    obj->GetTransform()->SetPosition(place == TestButtonPlace::Centre ? engine::Vector3{float(w / 2), float(h / 2), 0}
                                                                      : engine::Vector3{float(w) - 50, 0, 0});
    obj->AddComponent<engine::Image>();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(obj->GetTransform())) rect->SetSizeDelta({120, 40});
    return button;
}

// Signs are dropped before comparing: -1 and 1.05 differ by 0.05 here, not 2.05.
bool ApproximatelySimilar(float a, float b, float tolerance) { return std::fabs(std::fabs(a) - std::fabs(b)) <= tolerance; }

bool IsIpadScreenRatio()
{
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // Keeps the two divisions below away from a zero size.
    if (w <= 0 || h <= 0) return false;
    // 2048 x 1536 gives 0.75 and 1.333, and the second passes; 1920 x 1080 gives 0.56 and 1.78,
    // and neither does.
    return ApproximatelySimilar(h / w, 1.33f, 0.1f) || ApproximatelySimilar(w / h, 1.33f, 0.1f);
}

} // namespace GameContents::DragPlaceKit::Snippets
