#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <string>

namespace GameContents::TapKit {

// The idle hint hand of the tap games: fades in where it is shown, plays "tap" then "release",
// fades out and hides; it is kept and shown again, never made anew.
class Hint {
public:
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 0.3f;

    // How the tracing games' copies differ: the fade out (0.2 s in the stroke games), empty
    // animations set on track 0 by Stop, and Stop killing the running sequence; the placing
    // games' glide keeps the hand's place among its siblings.
    struct Settings {
        float fadeOut = kFadeOut;
        bool emptyOnStop = false;
        bool killSequenceOnStop = false;
        bool raiseOnShow = true;
    };

    // Kept hidden.
    explicit Hint(engine::SkeletonGraphic* cursor);
    Hint(engine::SkeletonGraphic* cursor, Settings settings);
    virtual ~Hint() = default;
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    void Show(float x, float y, float z);
    // The colour game's glide: shown at `from`, and 0.8 s later it glides to `pos` in 0.7 s and
    // releases there (whichever of the glide's end and the tap's comes first).
    void Show(engine::Vector3 from, engine::Vector3 pos);
    // Attached to `view` (the hand follows it) at its position, sibling order unchanged; Stop
    // takes it back off to the grandparent, so a picture that leaves does not take it along.
    void Show(engine::SceneObject* view);
    // The tracing games' start of a showing: shown at `position` (fading in), "tap" played once;
    // `tapped` runs when it completes, unless the hand was stopped meanwhile.
    void ShowTap(engine::Vector3 position, std::function<void()> tapped);
    void Hide();
    void HideHandler();
    // Back to hidden at any point: no animation, no fade, opaque.
    void Stop();
    void Destroy();

    engine::SkeletonGraphic* Cursor() const { return _cursor.Get(); }
    bool IsShown() const;

    const Settings& GetSettings() const { return _settings; }

protected:
    // Plays `animation` once on track 0; `next` runs at its end unless the hand was stopped.
    void PlayOnce(const std::string& animation, std::function<void()> next);
    // The showing a callback was made for is still the current one.
    bool Current(int showing) const { return showing == _showing; }
    int Showing() const { return _showing; }

    Settings _settings;

    engine::Ref<engine::SkeletonGraphic> _cursor;
    // Grows with every Stop: an animation end or fade of an earlier showing does nothing.
    int _showing = 0;
    bool _attached = false;
    engine::Sequence _sequence;
};

} // namespace GameContents::TapKit
