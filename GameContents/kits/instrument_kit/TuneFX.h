#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace GameContents::InstrumentKit {

// The look of a module's note effect.
enum class TuneFXForm {
    // Note and outline fade in, rise, and burst into particles at the top.
    Burst,
    // The note rises and fades out as it arrives.
    Fade,
};

// The note that rises from a pressed key and vanishes. It lives on a pooled object: active
// exactly while it runs, and deactivating it hands it back to the pool.
class TuneFX : public engine::Behaviour {
public:
    static constexpr float BURST_MOVE_UP_DURATION = 0.4f;
    static constexpr float FADE_MOVE_UP_DURATION = 0.55f;
    static constexpr float FADE_IN_DURATION = 0.16f;

    engine::Ref<engine::Image> tuneImage;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::RectTransform> imageRT;
    engine::Tween uiTuneFadeTweener;
    engine::Tween uiOutlineFadeTweener;

    TuneFXForm form = TuneFXForm::Burst;

    template <class V>
    void Fields(V& v)
    {
        v("tuneImage", tuneImage)("outlineImage", outlineImage)("particles", particles)("imageRT", imageRT);
    }

    float MoveUpDuration() const { return form == TuneFXForm::Burst ? BURST_MOVE_UP_DURATION : FADE_MOVE_UP_DURATION; }

    // Burst form. The caller has placed and activated the object.
    void StartMoving(engine::Vector2 destPos, std::shared_ptr<engine::Sprite> tuneSprite,
                     std::shared_ptr<engine::Sprite> outlineSprite, engine::Color color);
    // Fade form.
    void StartMoving(engine::Vector2 destPos, std::shared_ptr<engine::Sprite> tuneSprite, engine::Color color);

    // Keeps the note picture's height and gives it the sprite's proportions.
    void UpdateImageAspectRatio(const std::shared_ptr<engine::Sprite>& originAspectRatioSource);
    static void SetUpImage(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, engine::Color color);
    // Kills the slot's tween, then fades `image` from transparent to `color` in 0.16 s.
    static void TweenImageColor(engine::Image* image, engine::Color color, engine::Tween& tween);
    static void TweenImageColor(engine::Image* image, engine::Color startColor, engine::Color endColor,
                                engine::Tween& tween, float dur, float delay);

    // A free note effect of the scene's shared pool, or none when every copy is busy (or the
    // pool's copies carry none).
    static TuneFX* FromPool();
    // Fade form: sends a free note from a random x between the two marks, at the start mark's
    // height, straight to the destination mark's height; a random picture and colour. False
    // when no note could go.
    static bool SendBetween(const engine::Transform* startMark, const engine::Transform* destMark,
                            const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                            const std::vector<engine::Color>& colors);

    ~TuneFX() override;

private:
    void Finish();
    engine::Tween _move;
    engine::Tween _wait;
};

} // namespace GameContents::InstrumentKit
