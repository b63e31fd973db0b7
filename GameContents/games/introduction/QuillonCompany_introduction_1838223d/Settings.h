/*
 * Holds the lesson's tuning values in five plain data classes, and a scene component that points
 * to one asset of each. The data classes show their fields to a visitor by name and offer read
 * accessors. Code asks Settings::Of for an asset and gets a usable reference even when the scene
 * has no settings.
 */
#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_1838223d {

class GameSettings {
public:
    float _mainLettersMoveApartDelay = 0, _mainLettersMoveApartTime = 0;
    engine::Ease _mainLettersMoveApartEase = engine::Ease::Unset;

    // Calls on the visitor are chained, so whatever it returns must be callable with the next name
    // and field. The strings are the names the visitor sees; a renamed member needs its string
    // looked at too.
    template <class V>
    void Fields(V& v)
    {
        v("_mainLettersMoveApartDelay", _mainLettersMoveApartDelay)("_mainLettersMoveApartTime", _mainLettersMoveApartTime)(
            "_mainLettersMoveApartEase", _mainLettersMoveApartEase);
    }
    float MainLettersMoveApartDelay() const { return _mainLettersMoveApartDelay; }
    float MainLettersMoveApartTime() const { return _mainLettersMoveApartTime; }
    engine::Ease MainLettersMoveApartEase() const { return _mainLettersMoveApartEase; }
};

class LetterBigSettings {
public:
    float _fadeInTime = 0;
    engine::Color _blackedColor = engine::Color::Black();
    float _blackoutTime = 0, _zoomHalfTime = 0;
    engine::Ease _zoomEase = engine::Ease::Unset;
    // Starts at 1 while the times start at 0, so an unfilled settings object reads as a scale of
    // one and not as zero.
    float _zoomPerc = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_fadeInTime", _fadeInTime)("_blackedColor", _blackedColor)("_blackoutTime", _blackoutTime)(
            "_zoomHalfTime", _zoomHalfTime)("_zoomEase", _zoomEase)("_zoomPerc", _zoomPerc);
    }
    float FadeInTime() const { return _fadeInTime; }
    engine::Color BlackedColor() const { return _blackedColor; }
    float BlackoutTime() const { return _blackoutTime; }
    float ZoomHalfTime() const { return _zoomHalfTime; }
    engine::Ease ZoomEase() const { return _zoomEase; }
    float ZoomPerc() const { return _zoomPerc; }
};

class LetterSmallSettings {
public:
    float _fadeInTime = 0, _fadeOutTime = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_fadeInTime", _fadeInTime)("_fadeOutTime", _fadeOutTime);
    }
    float FadeInTime() const { return _fadeInTime; }
    float FadeOutTime() const { return _fadeOutTime; }
};

class SettingsObjectForLetter {
public:
    float _appearZoomTime = 0;
    engine::Ease _appearZoomEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_appearZoomTime", _appearZoomTime)("_appearZoomEase", _appearZoomEase);
    }
    float AppearZoomTime() const { return _appearZoomTime; }
    engine::Ease AppearZoomEase() const { return _appearZoomEase; }
};

class LetterForWordSettings {
public:
    float _zoomTime = 0, _zoomPerc = 1;
    // Carries no underscore, and its key in Fields is spelled the same way.
    engine::Ease ZoomEase = engine::Ease::Unset;
    float _fadeTime = 0;
    engine::Color _defaultColor = engine::Color::White();

    template <class V>
    void Fields(V& v)
    {
        v("_zoomTime", _zoomTime)("_zoomPerc", _zoomPerc)("ZoomEase", ZoomEase)("_fadeTime", _fadeTime)(
            "_defaultColor", _defaultColor);
    }
    float ZoomTime() const { return _zoomTime; }
    float ZoomPerc() const { return _zoomPerc; }
    // The accessor needs a name of its own, since a member function cannot share the name ZoomEase
    // with the field.
    engine::Ease ZoomEase1() const { return ZoomEase; }
    float FadeTime() const { return _fadeTime; }
    engine::Color DefaultColor() const { return _defaultColor; }
};

// The lesson's settings assets, reached through Inst(); a missing one reads as zero times.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    // Several of these pointers share their names with component classes. Inside Settings,
    // LetterBig means this pointer and not the class from Letters.h.
    std::shared_ptr<GameSettings> Game;
    std::shared_ptr<LetterBigSettings> LetterBig;
    std::shared_ptr<LetterSmallSettings> LetterSmall;
    std::shared_ptr<SettingsObjectForLetter> ObjectForLetter;
    std::shared_ptr<LetterForWordSettings> LetterForWord;

    template <class V>
    void Fields(V& v)
    {
        v("Game", Game)("LetterBig", LetterBig)("LetterSmall", LetterSmall)("ObjectForLetter", ObjectForLetter)(
            "LetterForWord", LetterForWord);
    }

    // Takes a pointer to member, as in Of(&Settings::LetterBig), and works out T from it. With no
    // Settings in the scene, or an empty pointer, FadeInTime() on the result gives 0.
    template <class T>
    static const T& Of(std::shared_ptr<T> Settings::*member)
    {
        // One default object per T. It is static because a reference to it leaves the function.
        static const T none;
        auto* s = Inst();
        // The inner brackets are needed: unary * binds tighter than ->*, so without them s would
        // be dereferenced first.
        return s && s->*member ? *(s->*member) : none;
    }
};

} // namespace GameContents::QuillonCompany_introduction_1838223d
