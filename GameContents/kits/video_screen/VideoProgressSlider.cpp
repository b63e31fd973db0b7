/*
 * Turns a pointer hold into seek reports: pressing starts a routine that raises the value at each
 * tick, and releasing stops it and raises the value a last time.
 */
#include "GameContents/kits/video_screen/VideoProgressSlider.h"

namespace GameContents::VideoScreen {

void VideoProgressSlider::Awake()
{
    engine::Slider::Awake();
    _waitForSeconds = engine::WaitForSeconds{kTick};
}

void VideoProgressSlider::SetValue(float value)
{
    // Playback updates would otherwise pull the handle away from the pointer.
    if (_isDrag) return;
    engine::Slider::SetValue(value);
}

void VideoProgressSlider::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::Slider::OnPointerDown(eventData);
    _routine = StartRoutine(Wait());
    _isDrag = true;
}

void VideoProgressSlider::OnPointerUp(engine::PointerEventData& eventData)
{
    engine::Slider::OnPointerUp(eventData);
    _isDrag = false;
    // Stopped before the last report, so no tick follows the release.
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
    }
    if (!_onChangeValue.IsEmpty()) _onChangeValue.Raise(Value(), false);
}

engine::Routine VideoProgressSlider::Wait()
{
    while (true) {
        co_await _waitForSeconds;
        _onChangeValue.Raise(Value(), _isDrag);
    }
}

} // namespace GameContents::VideoScreen
