#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Pellomi::kern_utils::BackButton {

// The app-wide back key (Escape on Android): one handler kept across scene loads raises
// OnBackButtonClicked when the key goes down while an enabled interface event system exists,
// at most once per 0.6 s of game time.
class EscapeButtonClickHandler : public engine::Behaviour {
public:
    static constexpr float FrameDelta = 0.6f;

    static void Subscribe(engine::Delegate<> callback) { OnBackButtonClicked.Add(std::move(callback)); }
    static void Unsubscribe(const engine::Delegate<>& callback) { OnBackButtonClicked.Remove(callback); }
    static EscapeButtonClickHandler* Instance() { return _instance.Get(); }
    static float FrameCounter() { return _frameCounter; }

    static inline engine::Event<> OnBackButtonClicked;

    const char* TypeName() const override { return "EscapeButtonClickHandler"; }
    template <class V> void Fields(V&) {}

protected:
    void Awake() override;
    void Update() override;

private:
    static inline float _frameCounter = 0;
    static inline engine::Ref<EscapeButtonClickHandler> _instance;
};

} // namespace Pellomi::kern_utils::BackButton
