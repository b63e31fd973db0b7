#pragma once
#include "GameContents/kits/video_screen/TimeUntil.h"

#include "GameContents/kits/video_screen/VideoProgressSlider.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

#include <optional>
#include <string>

namespace GameContents::VideoScreen {

// The controller of the video screen: plays the scene's clip under a play and a pause button,
// a seek bar with the position and the length, a button that hides the controls and a close
// button. The controls start hidden, show while the screen is touched or a key is held and
// fade out `uiAliveTime` seconds after the last input. The end of the video and the close
// button both leave the game as the shell's back button does; nothing finishes it.
class VideoController : public engine::Behaviour {
public:
    const char* TypeName() const override { return "VideoController"; }
    template <class V>
    void Fields(V& v)
    {
        v("uiAliveTime", uiAliveTime)("buttonClose", buttonClose)("buttonPlay", buttonPlay)("buttonPause", buttonPause)(
            "buttonHideAll", buttonHideAll)("currentTime", currentTime)("endTime", endTime)("canvasGroup", canvasGroup)(
            "videoTimeSlider", videoTimeSlider)("videoPlayer", videoPlayer);
    }

    static constexpr float kFade = 0.4f;

    float uiAliveTime = 4.0f;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonPause;
    engine::Ref<engine::Button> buttonHideAll;
    engine::Ref<engine::Text> currentTime;
    engine::Ref<engine::Text> endTime;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<VideoProgressSlider> videoTimeSlider;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    void HideUI();
    void ShowUI();
    // paused: show the play button and pause the video; otherwise the reverse.
    void VisibleButtonPlayPause(bool paused);
    void OnPlayPause();
    void OnEndVideo(engine::VideoPlayer* player);
    void VideoPlayer_frameReady(engine::VideoPlayer* player, long frame);
    void OnChangeValue(float value, bool isDrag);
    void ShowVideoTime();

    // "mm:ss" of whole seconds (the hours are not shown).
    static std::string MinutesAndSeconds(double seconds);

    bool IsUIHidden() const { return _isUIHidden; }
    bool IsReady() const { return _isReady; }
    bool IsDrag() const { return _isDrag; }
    bool IsPlay() const { return _isPlay; }
    float SecondsUntilHide() const { return _timeUntilHideUI.Remaining(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::CanvasGroup* GroupOf(const engine::Ref<engine::Button>& button);
    static void Fade(engine::CanvasGroup* group, float alpha);

    TimeUntil _timeUntilHideUI;
    bool _isReady = false;
    bool _isDrag = false;
    bool _isPlay = false;
    bool _isUIHidden = false;
    int _currentHour = 0, _currentMinute = 0, _currentSecond = 0;
    int _clipHour = 0, _clipMinute = 0, _clipSecond = 0;
};

} // namespace GameContents::VideoScreen
