/*
 * Defines the colour game's data and the components that act on it: balls that report touches, and
 * the basket that shows the round. Each Fields template hands a type's stored members to a visitor
 * under fixed keys, and what is left out of it has to be set at run time. Balls and controller
 * share the settings through shared pointers. A ball needs Init and then IsInteractable before its
 * touches count, and the basket needs SetScene before SetPart.
 */
#pragma once
#include "GameContents/kits/drag_place_kit/CommonSettings.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameContents::DunnawayCompany_tap_c37a419a {

// The names are lower case: they are the colour's part of attachment names.
enum class TapColor { blue = 0, green = 1, purple = 2, red = 3, yellow = 4 };

// The argument's value is ignored; its type alone selects this overload.
inline std::span<const engine::EnumName> EnumNames(TapColor)
{
    // Static storage keeps the returned span valid after the call. A new colour needs a row here
    // too, otherwise ColorName answers "blue" for it.
    static constexpr engine::EnumName names[] = {{TapColor::blue, "blue"},
                                                 {TapColor::green, "green"},
                                                 {TapColor::purple, "purple"},
                                                 {TapColor::red, "red"},
                                                 {TapColor::yellow, "yellow"}};
    return names;
}
std::string ColorName(TapColor color);

struct Round {
    TapColor roundColor = TapColor::blue;
    template <class V>
    void Fields(V& v)
    {
        v("roundColor", roundColor);
    }
};

// Links a colour to the picture of its ball.
struct BallSet {
    TapColor color = TapColor::blue;
    std::shared_ptr<engine::Sprite> sprite;
    template <class V>
    void Fields(V& v)
    {
        v("color", color)("sprite", sprite);
    }
};

// The studio's shared sounds and hand of the colour game.
struct CommonSettings : DragPlaceKit::StudioSettings {
    // One compliment at random; none without any.
    engine::AudioClipPtr GetRandomCompliment() const
    {
        // Without this check an empty list would still be indexed below.
        if (_compliments.empty()) return nullptr;
        // With three compliments this asks for Range(0, 3) and needs an index from 0 to 2, so it
        // relies on the upper end being exclusive.
        return _compliments[size_t(engine::Random::Range(0, int(_compliments.size())))];
    }

    template <class V>
    void Fields(V& v)
    {
        // This type adds no fields of its own; it visits the two groups of the base, lead before
        // tail.
        LeadFields(v);
        TailFields(v);
    }
};

// One colour game's rounds, balls, voices and basket animations.
struct GameSettings {
    std::shared_ptr<CommonSettings> _commonSettings;
    engine::AudioClipPtr _intro;
    engine::AudioClipPtr _outro;
    std::vector<engine::AudioClipPtr> _tasks;
    // Stays 8 unless the visitor writes another value.
    float _hintRepeatTime = 8;
    std::vector<engine::AudioClipPtr> _extraSounds;
    std::vector<Round> _roundColors;
    std::vector<BallSet> _ballSets;
    // The three animation names are looked up in the basket's skeleton data when played; one that
    // is not found there only logs a warning.
    std::string appearAnimation;
    std::string correctAnimation;
    std::string wrongAnimation;
    std::shared_ptr<engine::Prefab> _panelItemBlueprint;

    // The getters returning references hand out the members themselves, so a result must not be
    // kept longer than the settings object lives.
    const std::shared_ptr<CommonSettings>& GetCommonSettings() const { return _commonSettings; }
    const engine::AudioClipPtr& IntroSound() const { return _intro; }
    const engine::AudioClipPtr& OutroSound() const { return _outro; }
    const std::vector<engine::AudioClipPtr>& TaskSounds() const { return _tasks; }
    float HintRepeatTime() const { return _hintRepeatTime; }
    const std::vector<engine::AudioClipPtr>& ExtraSounds() const { return _extraSounds; }
    const std::vector<Round>& RoundColors() const { return _roundColors; }
    const std::vector<BallSet>& BallSets() const { return _ballSets; }
    const std::string& AppearAnimation() const { return appearAnimation; }
    const std::string& CorrectAnimation() const { return correctAnimation; }
    const std::string& WrongAnimation() const { return wrongAnimation; }
    const std::shared_ptr<engine::Prefab>& PanelItemBlueprint() const { return _panelItemBlueprint; }

    template <class V>
    void Fields(V& v)
    {
        // The quoted keys, not the member names, are what the visitor sees. Changing a key cuts
        // the link to data stored under the old one; the three animation keys have no leading
        // underscore.
        v("_commonSettings", _commonSettings)("_intro", _intro)("_outro", _outro)("_tasks", _tasks)(
            "_hintRepeatTime", _hintRepeatTime)("_extraSounds", _extraSounds)("_roundColors", _roundColors)(
            "_ballSets", _ballSets)("appearAnimation", appearAnimation)("correctAnimation", correctAnimation)(
            "wrongAnimation", wrongAnimation)("_panelItemBlueprint", _panelItemBlueprint);
    }
};

// One ball of the panel: a touch while it takes touches tells its colour.
class Clickable : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Image> _image;
    // Colour, settings and callback are not in Fields: they come from Init, once the ball exists.
    TapColor _color = TapColor::blue;
    std::shared_ptr<GameSettings> _settings;
    // Receives the colour and not the ball, so the listener has to find the touched ball by its
    // colour.
    std::function<void(TapColor)> _onTouch;
    bool IsInteractable = false;

    const char* TypeName() const override { return "Clickable"; }
    template <class V>
    void Fields(V& v)
    {
        // Just the image reference is stored with the ball.
        v("_image", _image);
    }

    TapColor Color() const { return _color; }
    void Init(std::shared_ptr<engine::Sprite> sprite, TapColor color, std::shared_ptr<GameSettings> settings,
              std::function<void(TapColor)> callback);
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// What dresses the round's scene and plays its animations.
class SceneAnimatorBase : public engine::Behaviour {
public:
    // Dresses the whole scene, ball slot included, so a SetPart made earlier is overwritten.
    virtual void SetScene(TapColor color) = 0;
    virtual void SetPart(TapColor color) = 0;
    virtual void PlayAnimation(const std::string& animationName) = 0;
};

// The basket: its hoop in the round's colour, and the ball that lands in it.
class BucketAnimator : public SceneAnimatorBase {
public:
    // The names ending in Slot are slots of the skeleton; Hoop, Front, Ball and Net are pieces
    // joined with dashes into attachment names. Both kinds must match the skeleton data exactly.
    static constexpr const char* BasketSlot = "basket";
    static constexpr const char* HoopSlot = "part-basket";
    static constexpr const char* BallSlot = "ball-1";
    static constexpr const char* GridSlot = "grid";
    static constexpr const char* Hoop = "hoop";
    static constexpr const char* Front = "front";
    static constexpr const char* Ball = "ball";
    static constexpr const char* Net = "net";

    // May be empty: attachments are then skipped quietly and animations with a warning.
    engine::Ref<engine::SkeletonGraphic> _rigVisual;

    const char* TypeName() const override { return "BucketAnimator"; }
    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual);
    }

    // Empties the slot for an empty name.
    void SetAttachment(const std::string& slotName, const std::string& attachConf);
    void SetScene(TapColor color) override;
    void SetPart(TapColor color) override;
    void PlayAnimation(const std::string& animationName) override;
};

} // namespace GameContents::DunnawayCompany_tap_c37a419a
