/*
 * Places the children of two scene objects found by name, "Back" as a grid and "ProgressBar" as a
 * row. Spacing comes from sprite sizes, and a missing object ends the call with a warning. The two
 * layouts share no results and can run in either order.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType1/SceneSetter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"

#include <cstdio>
#include <string>

namespace GameContents::OblasterCompany_tap_TapType1 {

namespace {
engine::Vector2 SpriteSize(const engine::Image* image)
{
    const auto sprite = image ? image->GetSprite() : nullptr;
    if (!sprite) return {0, 0};
    return {sprite->GetRect().width, sprite->GetRect().height};
}

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}
} // namespace

SceneSetter::SceneSetter() : RATIO(float(engine::Screen::Height()) / 1080.0f) {}

void SceneSetter::FillField()
{
    auto* back = engine::SceneObject::Find("Back");
    if (!back || back->GetTransform()->ChildCount() == 0) {
        engine::Log::Warning("SceneSetter: no \"Back\" with cells");
        return;
    }
    engine::Transform* t = back->GetTransform();
    // The first cell's sprite sets the step for the whole grid: 190 x 180 gives steps of 196 and
    // 186, so index 7 lands at (416, 366).
    const engine::Vector2 size = SpriteSize(t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>());
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j) {
            const int index = i * 6 + j;
            if (index >= t->ChildCount()) return;
            t->GetChild(index)->SetPosition({(size.x + 6) * float(j) + 220, (size.y + 6) * float(i) + 180, 0});
        }
}

void SceneSetter::FillBar()
{
    engine::Log::Info("Scene has filled");
    auto* bar = engine::SceneObject::Find("ProgressBar");
    if (!bar) {
        engine::Log::Warning("SceneSetter: no \"ProgressBar\"");
        return;
    }
    const float W = SpriteSize(bar->GetComponent<engine::Image>()).x;
    const float w = _shadowBg ? _shadowBg->GetRect().width : 0.0f;
    // Nine gaps share what the margins and ten slots leave: W 1000 and w 80 give 80 / 9. A bar too
    // narrow makes the gap negative and the slots overlap.
    const float gap = (W - 120 - 10 * w) / 9;
    engine::Transform* t = bar->GetTransform();
    for (int index = 0; index < 10 && index < t->ChildCount(); ++index) {
        // Local x counts from the bar's centre, so half of W is taken off; slot 0 in that example
        // sits at -400.
        t->GetChild(index)->SetLocalPosition({(gap + w) * float(index) + 60 - W / 2 + w / 2, 0, 0});
        engine::Log::Info("gap " + Number(gap) + "   p " + Number(w) + "  w" + Number(W));
    }
}

} // namespace GameContents::OblasterCompany_tap_TapType1
