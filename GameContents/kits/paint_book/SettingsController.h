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
#include <vector>

namespace GameContents::PaintBook {

// The brush settings panel: sliders for the hit spacing and hit limit of the brushes' screen
// hits, and for the radius, hardness and scale of six brushes, each with its label.
class SettingsController : public engine::Behaviour {
public:
    // One brush's three sliders and their labels.
    struct BrushSliders {
        engine::Ref<engine::Slider> radiusSlider, hardnesSlider, scaleSlider;
        engine::Ref<engine::Text> radiusText, hardnesText, scaleText;
    };
    enum Brush { Pencil, Marker, PaintBrush, Spray, PatternBrush1, PatternBrush2, kBrushes };

    engine::Ref<engine::SceneObject> gamePanel, settingsPanel;
    engine::Ref<engine::Button> settingsButton, closeButton;
    engine::Ref<engine::Slider> pixelInterval, hitLimitSlider;
    engine::Ref<engine::Text> pixelIntervalText, hitLimitText;
    std::vector<engine::Ref<engine::PaintScreenHit>> hitScreenFills;
    engine::Ref<engine::PaintSphere> pencil, marker, patternBrush1, patternBrush2;
    engine::Ref<engine::PaintDecal> paintBrush, spray;
    std::array<BrushSliders, kBrushes> sliders;

    template <class V>
    void Fields(V& v)
    {
        v("gamePanel", gamePanel)("settingsPanel", settingsPanel)("settingsButton", settingsButton)(
            "closeButton", closeButton)("pixelInterval", pixelInterval)("hitLimitSlider", hitLimitSlider)(
            "pixelIntervalText", pixelIntervalText)("hitLimitText", hitLimitText)("hitScreenFills", hitScreenFills)(
            "pencil", pencil)("marker", marker)("paintBrush", paintBrush)("spray", spray)(
            "patternBrush1", patternBrush1)("patternBrush2", patternBrush2);
        v("pencilRadiusSlider", sliders[Pencil].radiusSlider)("pencilHardnesSlider", sliders[Pencil].hardnesSlider)(
            "pencilScaleSlider", sliders[Pencil].scaleSlider)("pencilRadiusText", sliders[Pencil].radiusText)(
            "pencilHardnesText", sliders[Pencil].hardnesText)("pencilScaleText", sliders[Pencil].scaleText);
        v("markerRadiusSlider", sliders[Marker].radiusSlider)("markerHardnesSlider", sliders[Marker].hardnesSlider)(
            "markerScaleSlider", sliders[Marker].scaleSlider)("markerRadiusText", sliders[Marker].radiusText)(
            "markerHardnesText", sliders[Marker].hardnesText)("markerScaleText", sliders[Marker].scaleText);
        v("paintBrushRadiusSlider", sliders[PaintBrush].radiusSlider)("paintBrushHardnesSlider", sliders[PaintBrush].hardnesSlider)(
            "paintBrushScaleSlider", sliders[PaintBrush].scaleSlider)("paintBrushRadiusText", sliders[PaintBrush].radiusText)(
            "paintBrushHardnesText", sliders[PaintBrush].hardnesText)("paintBrushScaleText", sliders[PaintBrush].scaleText);
        v("sprayRadiusSlider", sliders[Spray].radiusSlider)("sprayHardnesSlider", sliders[Spray].hardnesSlider)(
            "sprayScaleSlider", sliders[Spray].scaleSlider)("sprayRadiusText", sliders[Spray].radiusText)(
            "sprayHardnesText", sliders[Spray].hardnesText)("sprayScaleText", sliders[Spray].scaleText);
        v("patternBrush1RadiusSlider", sliders[PatternBrush1].radiusSlider)("patternBrush1HardnesSlider", sliders[PatternBrush1].hardnesSlider)(
            "patternBrush1ScaleSlider", sliders[PatternBrush1].scaleSlider)("patternBrush1RadiusText", sliders[PatternBrush1].radiusText)(
            "patternBrush1HardnesText", sliders[PatternBrush1].hardnesText)("patternBrush1ScaleText", sliders[PatternBrush1].scaleText);
        v("patternBrush2RadiusSlider", sliders[PatternBrush2].radiusSlider)("patternBrush2HardnesSlider", sliders[PatternBrush2].hardnesSlider)(
            "patternBrush2ScaleSlider", sliders[PatternBrush2].scaleSlider)("patternBrush2RadiusText", sliders[PatternBrush2].radiusText)(
            "patternBrush2HardnesText", sliders[PatternBrush2].hardnesText)("patternBrush2ScaleText", sliders[PatternBrush2].scaleText);
    }

    void PixelInterval(float value);
    void HitLimit(float value);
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

    engine::PaintBrush* BrushOf(Brush brush) const;

protected:
    void Start() override;

private:
    void SetRadius(Brush brush, float value);
    void SetHardness(Brush brush, float value);
    void SetScale(Brush brush, float value);
    void ShowSettings(bool on);
};

} // namespace GameContents::PaintBook
