/*
 * Declares the screen-covering component together with its static state: the live instance, the
 * auto mode flag and the covered event. Being static, the flag and the event can be set up before
 * an instance exists and carry over if the instance is replaced.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <optional>

namespace engine {
class Image;
}

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Selects the overlay's colour at Start; ShowBlinds later overrides it with its own.
enum class OriginColorToFade { Black = 0, White = 1, Custom = 2 };

// The toolkit's full-screen blinds: one overlay that covers the app, announces the covered
// moment through OnFadeOut (callers swap content then) and uncovers it. It loads nothing and
// blocks input while it covers.
class ScreenTransition : public engine::Behaviour {
public:
    // Serves both as the resource name to look up and as the first name of the built-in root;
    // Instance renames either one to ControllerName.
    static constexpr const char* BlueprintName = "ScreenTransitionCanvas";
    static constexpr const char* ControllerName = "[=ScreenTransition= Controller]";
    static constexpr const char* OverlayName = "Image";
    static constexpr int SortingOrder = 30000;

    static ScreenTransition* Instance();
    // Read at the moment the screen is covered, so a change made during the fade-in still counts
    // for that transition.
    static void SetMode(bool autoMode) { s_autoMode = autoMode; }
    static bool AutoMode() { return s_autoMode; }
    static engine::EventAccessor<> OnFadeOut() { return engine::EventAccessor<>(s_onFadeOut); }

    // The duration is that of a full cover and uncover; this call spends half of it before
    // OnFadeOut is raised.
    engine::RoutineHandle ShowBlindsCotask(float duration, std::optional<engine::Color> transitionColor = std::nullopt);
    engine::RoutineHandle HideBlindsCotask(float duration);
    engine::Routine ShowBlinds(float duration, std::optional<engine::Color> transitionColor = std::nullopt);
    engine::Routine HideBlinds(float duration);
    // Whether the overlay catches input.
    void SetEnabled(bool enabled);
    // Deactivates the whole object at once, with no fade and no event.
    void ForceToHide();

    engine::Image* ImageForTransition() const;

    // Used only with OriginColorToFade::Custom.
    engine::Color originColor = engine::Color(0, 0, 0, 0);
    OriginColorToFade originColorToFade = OriginColorToFade::Black;

    const char* TypeName() const override { return "ScreenTransition"; }
    template <class V>
    void Fields(V& v)
    {
        v("originColor", originColor)("originColorToFade", originColorToFade);
    }

protected:
    void Start() override;

private:
    static inline bool s_autoMode = true;
    // Instance creates a new object whenever this no longer yields a live one.
    static inline engine::Ref<ScreenTransition> _instance;
    static inline engine::Event<> s_onFadeOut;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
