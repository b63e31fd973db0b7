#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class Button;
class GraphicRaycaster;
class Image;
class RectTransform;
} // namespace engine

namespace Pellomi::kern_utils::QuitGameScreen {

// The "leave the app?" confirmation: slides up from below over a dimmed background and closes
// on the back key while it is shown.
class QuitGamePopup : public engine::Behaviour {
public:
    static QuitGamePopup* Instance() { return s_instance.Get(); }
    // What "accept" does; quits the application unless replaced.
    static std::function<void()> OnAcceptClickHandler;

    void ShowPopup();
    void HidePopup();
    void OnAcceptClick();
    bool IsAnimating() const { return _tweenSequence.IsActive(); }

    bool IsPopupShowed = false;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> declineButton;
    engine::Ref<engine::Image> blackout;
    float _hidePosition = -2000;
    float _duration = 0.5f;
    float _blackOutFade = 0.5f;

    const char* TypeName() const override { return "QuitGamePopup"; }
    template <class V>
    void Fields(V& v)
    {
        v("acceptButton", acceptButton)("declineButton", declineButton)("blackout", blackout)(
            "_hidePosition", _hidePosition)("_duration", _duration)("_blackOutFade", _blackOutFade);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Quits the application.
    static void DefaultAccept();

private:
    void Toggle(bool state);

    static inline engine::Ref<QuitGamePopup> s_instance;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Sequence _tweenSequence;
};

inline std::function<void()> QuitGamePopup::OnAcceptClickHandler = &QuitGamePopup::DefaultAccept;

} // namespace Pellomi::kern_utils::QuitGameScreen
