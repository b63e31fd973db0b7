/*
 * Ties the settings panel's controls to the brushes and screen hits. Start copies the present
 * values into labels and brush sliders and adds the listeners; from then on a slider move runs a
 * setter, which changes its target and rewrites the label. One enum value picks both the brush,
 * through BrushOf, and its row in sliders.
 */
#include "GameContents/kits/paint_book/SettingsController.h"

#include "engine/core/Registry.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <sstream>
#include <string>

namespace GameContents::PaintBook {

namespace {
std::string Decimal(float value)
{
    // Default stream formatting drops trailing zeros: 0.5 shows as "0.5" and 2 as "2", where
    // std::to_string would give "0.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}

void Show(const engine::Ref<engine::Text>& label, float value)
{
    if (auto* text = label.Get()) text->SetText(Decimal(value));
}
} // namespace

engine::PaintBrush* SettingsController::BrushOf(Brush brush) const
{
    switch (brush) {
    case Pencil: return pencil.Get();
    case Marker: return marker.Get();
    case PaintBrush: return paintBrush.Get();
    case Spray: return spray.Get();
    case PatternBrush1: return patternBrush1.Get();
    case PatternBrush2: return patternBrush2.Get();
    // Covers kBrushes, which is a count and no brush; callers also get null for a brush the scene
    // has not set.
    default: return nullptr;
    }
}

void SettingsController::Start()
{
    // The closures keep this Ref and test it, so a button or slider that outlives the controller
    // calls nothing.
    engine::Ref<SettingsController> self = this;
    if (auto* open = settingsButton.Get())
        open->OnClick().AddListener([self] {
            if (self) self->ShowSettings(true);
        });
    if (auto* close = closeButton.Get())
        close->OnClick().AddListener([self] {
            if (self) self->ShowSettings(false);
        });
    // The first hit stands for the whole list in the labels, while the setters below write one
    // value to each entry.
    if (!hitScreenFills.empty() && hitScreenFills[0]) {
        Show(pixelIntervalText, hitScreenFills[0]->Interval());
        Show(hitLimitText, float(hitScreenFills[0]->HitLimit()));
    }
    if (auto* s = pixelInterval.Get()) s->OnValueChanged().AddListener(this, &SettingsController::PixelInterval);
    if (auto* s = hitLimitSlider.Get()) s->OnValueChanged().AddListener(this, &SettingsController::HitLimit);
    for (int b = 0; b < kBrushes; ++b) {
        auto* brush = BrushOf(Brush(b));
        if (!brush) continue;
        auto& row = sliders[size_t(b)];
        // Copied for the listeners, which run long after this loop; the loop's references would be
        // gone by then.
        const Brush which = Brush(b);
        // Each slider starts at its brush's value and drives it from then on.
        const auto bind = [&](engine::Ref<engine::Slider>& slider, engine::Ref<engine::Text>& label, float value,
                              void (SettingsController::*set)(Brush, float)) {
            if (auto* s = slider.Get()) {
                // Set without notifying, so filling in the slider does not count as a change.
                s->SetValueWithoutNotify(value);
                s->OnValueChanged().AddListener([self, which, set](float v) {
                    if (self) (self.Get()->*set)(which, v);
                });
            }
            Show(label, value);
        };
        bind(row.radiusSlider, row.radiusText, brush->Radius(), &SettingsController::SetRadius);
        bind(row.hardnesSlider, row.hardnesText, brush->Hardness(), &SettingsController::SetHardness);
        // Only x is shown, but SetScale writes one value to x, y and z, so an uneven brush becomes
        // even once its slider moves.
        bind(row.scaleSlider, row.scaleText, brush->Scale().x, &SettingsController::SetScale);
    }
}

void SettingsController::ShowSettings(bool on)
{
    if (auto* panel = settingsPanel.Get()) panel->SetActive(on);
    if (auto* panel = gamePanel.Get()) panel->SetActive(!on);
}

void SettingsController::PixelInterval(float value)
{
    for (auto& hits : hitScreenFills)
        if (hits) hits->SetInterval(value);
    Show(pixelIntervalText, value);
}

void SettingsController::HitLimit(float value)
{
    // The cast cuts off the fraction: 7.9 sets a limit of 7.
    for (auto& hits : hitScreenFills)
        if (hits) hits->SetHitLimit(int(value));
    Show(hitLimitText, value);
}

void SettingsController::SetRadius(Brush brush, float value)
{
    // A missing brush is skipped and its label still changes. The value must be one of the six
    // brushes, as kBrushes would index past the end of sliders.
    if (auto* b = BrushOf(brush)) b->SetRadius(value);
    Show(sliders[size_t(brush)].radiusText, value);
}

void SettingsController::SetHardness(Brush brush, float value)
{
    if (auto* b = BrushOf(brush)) b->SetHardness(value);
    Show(sliders[size_t(brush)].hardnesText, value);
}

void SettingsController::SetScale(Brush brush, float value)
{
    if (auto* b = BrushOf(brush)) b->SetScale({value, value, value});
    Show(sliders[size_t(brush)].scaleText, value);
}

} // namespace GameContents::PaintBook
