/*
 * Holds the settings panel's scene references and describes them by name to a visitor, so a scene
 * can fill them in. The Brush enum ties the parts together: its order indexes the sliders array
 * and the generated field names, and its values choose the brush in the setters. The public
 * per-brush methods are thin entries to three private setters, which Start also binds directly to
 * the sliders.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintScreenHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace GameContents::PaintBook {

// The brush settings panel: sliders for the hit spacing and hit limit of the brushes' screen
// hits, and for the radius, hardness and scale of six brushes, each with its label.
class SettingsController : public engine::Behaviour {
public:
    // One brush's three sliders and their labels.
    struct BrushSliders {
        // The order radius, hardness, scale, sliders before labels, is the order SliderNames
        // builds and Fields relies on.
        engine::Ref<engine::Slider> radiusSlider, hardnesSlider, scaleSlider;
        engine::Ref<engine::Text> radiusText, hardnesText, scaleText;
    };
    // kBrushes stays last, as it serves as the count and array size. A new brush goes before it
    // and needs a name at the same position in SliderNames, a case in BrushOf and a field of its
    // own.
    enum Brush { Pencil, Marker, PaintBrush, Spray, PatternBrush1, PatternBrush2, kBrushes };

    // Shown in turn: ShowSettings switches one on and the other off.
    engine::Ref<engine::SceneObject> gamePanel, settingsPanel;
    engine::Ref<engine::Button> settingsButton, closeButton;
    engine::Ref<engine::Slider> pixelInterval, hitLimitSlider;
    engine::Ref<engine::Text> pixelIntervalText, hitLimitText;
    // Entries may be null; the setters skip those.
    std::vector<engine::Ref<engine::PaintScreenHit>> hitScreenFills;
    // Spheres and decals have separate types here, and BrushOf hands out either as their common
    // PaintBrush base.
    engine::Ref<engine::PaintSphere> pencil, marker, patternBrush1, patternBrush2;
    engine::Ref<engine::PaintDecal> paintBrush, spray;
    std::array<BrushSliders, kBrushes> sliders;

    // The field names of each brush's sliders and labels: "<brush>RadiusSlider" and so on, in
    // the order of BrushSliders.
    static const std::array<std::array<std::string, 6>, kBrushes>& SliderNames()
    {
        // Built once, on first use, and kept until the program ends, so the c_str() pointers that
        // Fields passes on stay valid.
        static const auto names = [] {
            const char* brushes[kBrushes] = {"pencil", "marker", "paintBrush", "spray", "patternBrush1", "patternBrush2"};
            // The spelling is part of the field's key: changing "Hardnes" here would leave data
            // stored under the old name unmatched.
            const char* parts[6] = {"RadiusSlider", "HardnesSlider", "ScaleSlider", "RadiusText", "HardnesText", "ScaleText"};
            std::array<std::array<std::string, 6>, kBrushes> out;
            // Row is the brush, column the part: b = 1 and k = 4 give "marker" + "HardnesText", so
            // "markerHardnesText".
            for (size_t b = 0; b < kBrushes; ++b)
                for (size_t k = 0; k < 6; ++k) out[b][k] = std::string(brushes[b]) + parts[k];
            return out;
        }();
        return names;
    }

    // Each call on the visitor must return something that can be called again, as the pairs of
    // name and field are chained.
    template <class V>
    void Fields(V& v)
    {
        v("gamePanel", gamePanel)("settingsPanel", settingsPanel)("settingsButton", settingsButton)(
            "closeButton", closeButton)("pixelInterval", pixelInterval)("hitLimitSlider", hitLimitSlider)(
            "pixelIntervalText", pixelIntervalText)("hitLimitText", hitLimitText)("hitScreenFills", hitScreenFills)(
            "pencil", pencil)("marker", marker)("paintBrush", paintBrush)("spray", spray)(
            "patternBrush1", patternBrush1)("patternBrush2", patternBrush2);
        const auto& names = SliderNames();
        for (size_t b = 0; b < kBrushes; ++b) {
            auto& row = sliders[b];
            const auto& n = names[b];
            // The indexes follow SliderNames: 0 to 2 are the sliders, 3 to 5 the labels. A swap
            // here would put a control under another one's name.
            v(n[0].c_str(), row.radiusSlider)(n[1].c_str(), row.hardnesSlider)(n[2].c_str(), row.scaleSlider)(
                n[3].c_str(), row.radiusText)(n[4].c_str(), row.hardnesText)(n[5].c_str(), row.scaleText);
        }
    }

    // This and HitLimit are listeners of the two shared sliders and act on the whole
    // hitScreenFills list.
    void PixelInterval(float value);
    void HitLimit(float value);
    // These named forms take just a value, so a control can drive one brush without knowing the
    // enum; they change the same state as the listeners added in Start.
    void PencilRadius(float value) { SetRadius(Pencil, value); }
    void PencilHardnes(float value) { SetHardness(Pencil, value); }
    void PencilScale(float value) { SetScale(Pencil, value); }
    void MarkerRadius(float value) { SetRadius(Marker, value); }
    void MarkerHardnes(float value) { SetHardness(Marker, value); }
    void MarkerScale(float value) { SetScale(Marker, value); }
    void PaintBrushRadius(float value) { SetRadius(PaintBrush, value); }
    void PaintBrushHardnes(float value) { SetHardness(PaintBrush, value); }
    void PaintBrushScale(float value) { SetScale(PaintBrush, value); }
    void sprayRadius(float value) { SetRadius(Spray, value); }
    void sprayHardnes(float value) { SetHardness(Spray, value); }
    void sprayScale(float value) { SetScale(Spray, value); }
    void patternBrush1Radius(float value) { SetRadius(PatternBrush1, value); }
    void patternBrush1Hardnes(float value) { SetHardness(PatternBrush1, value); }
    void patternBrush1Scale(float value) { SetScale(PatternBrush1, value); }
    void patternBrush2Radius(float value) { SetRadius(PatternBrush2, value); }
    void patternBrush2Hardnes(float value) { SetHardness(PatternBrush2, value); }
    void patternBrush2Scale(float value) { SetScale(PatternBrush2, value); }

    // Null when the scene has not set that brush; the pointer is borrowed from the Ref and is not
    // the caller's to delete.
    engine::PaintBrush* BrushOf(Brush brush) const;

protected:
    void Start() override;

private:
    // The three setters change the brush if there is one, then show the value in that brush's
    // label.
    void SetRadius(Brush brush, float value);
    void SetHardness(Brush brush, float value);
    void SetScale(Brush brush, float value);
    void ShowSettings(bool on);
};

} // namespace GameContents::PaintBook
