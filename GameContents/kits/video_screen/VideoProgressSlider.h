#pragma once
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace GameContents::VideoScreen {

// The seek bar: a slider across the whole video (0 to 1) that, while a pointer holds it,
// reports its value every 0.2 s as held, and once more as released when the pointer comes up.
class VideoProgressSlider : public engine::Slider {
public:
    const char* TypeName() const override { return "VideoProgressSlider"; }
    template <class V>
    void Fields(V& v)
    {
        engine::Slider::Fields(v);
    }

    static constexpr float kTick = 0.2f;

    // (value, isDrag): the seek reports.
    engine::Event<float, bool>& OnChangeValue() { return _onChangeValue; }
    // Sets the value unless a pointer holds the slider.
    void SetValue(float value);
    bool IsDrag() const { return _isDrag; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Routine Wait();

    engine::Event<float, bool> _onChangeValue;
    bool _isDrag = false;
    engine::RoutineHandle _routine;
    engine::WaitForSeconds _waitForSeconds{0};
};

} // namespace GameContents::VideoScreen
