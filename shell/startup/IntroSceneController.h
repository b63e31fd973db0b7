#pragma once
#include "shell/startup/IntroSceneExit.h"

#include "apptoolkit/startup/InitialSettings.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <cstdint>
#include <memory>

namespace MMP::Analytics {
class AnalyticsSender;
class IAdAttributionTokenService;
class IAppsFlyerService;
} // namespace MMP::Analytics

namespace Velmora {
class IScreenBlocker;
class IScreenOrientation;
} // namespace Velmora

namespace PelloMi::UI::IntroScene {

// The app's start-up component. On top of the toolkit's start work it keeps the screen awake,
// sets the orientation and the language, reports a fresh install's first start and its
// ad-attribution token, plays its own intro one unit above the origin and,
// when the intro completes, holds the screen blocker while the intro's exit names the next
// scene; then the toolkit leaves for that scene (through the fade, or after the update check).
class IntroSceneController : public KernUtils::InitialSettings, public engine::di::IInjectable {
public:
    static constexpr const char* s_blockerTag = "IntroSceneController";
    static constexpr const char* s_introAnimation = "intro";

    void Inject(engine::di::Container& container) override;

    void StartGame() override;
    engine::Routine SetAnimation() override;

    // The completion handler of the intro; starts the end of the intro without waiting for it.
    void OnEndRigboneAnimation(engine::TrackEntry* trackEntry);
    engine::Task<> SetSceneToLoad();
    void SetAppOrientation();
    static float BToKb(int64_t bytes) { return float(bytes) / 1000.0f; }

    // The end of the intro started by OnEndRigboneAnimation (invalid before), for callers that wait.
    const engine::Task<>& EndOfIntroTask() const { return _endOfIntro; }

    engine::Ref<Velmora::Startup::IntroSceneExit> _sceneExit;
    std::shared_ptr<Velmora::IScreenBlocker> _screenBlocker;
    std::shared_ptr<Velmora::IScreenOrientation> _screenOrientation;
    std::shared_ptr<MMP::Analytics::AnalyticsSender> _analyticsSender;
    std::shared_ptr<MMP::Analytics::IAppsFlyerService> _appsFlyerService;
    std::shared_ptr<MMP::Analytics::IAdAttributionTokenService> _adAttribution;

    const char* TypeName() const override { return "IntroSceneController"; }
    template <class V>
    void Fields(V& v)
    {
        InitialSettings::Fields(v);
        v("_sceneExit", _sceneExit);
    }

private:
    engine::Task<> EndIntro(engine::TrackEntry* trackEntry);

    engine::Task<> _endOfIntro;
    bool _introEnded = false;
};

} // namespace PelloMi::UI::IntroScene
