#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/LetterType.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Settings.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>

namespace GameContents::QuillonCompany_introduction_1838223d {

using Callback = std::function<void()>;

// What every piece of the lesson shares: its image, the letter it stands for and its rectangle.
class LetterPiece : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage;
    LetterType _myLetterType = LetterType::A;

    LetterType MyLetterType() const { return _myLetterType; }
    engine::RectTransform* Rt();

private:
    engine::Ref<engine::RectTransform> _rt;
};

// The capital letter.
class LetterBig : public LetterPiece {
public:
    std::shared_ptr<LetterBigSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_myLetterType", _myLetterType);
    }

    void Appear(Callback finished);
    void Blackout(Callback finished);
    // A zoom pulse while the colours come back; called back when the colours are back.
    void ApperWithBlackoutCancelling(Callback finished);
    void ZoomHighlight(Callback finished);

private:
    const LetterBigSettings& S() const;
    void ZoomPulse(Callback back);
};

// The small letter; `fakePivot` marks its baseline.
class LetterSmall : public LetterPiece {
public:
    engine::Ref<engine::RectTransform> fakePivot;
    std::shared_ptr<LetterSmallSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_myLetterType", _myLetterType)("fakePivot", fakePivot);
    }

    void Appear(Callback finished);
    void Fade(Callback finished);
};

// The picture of the object whose word starts with the letter.
class ObjectForLetter : public LetterPiece {
public:
    std::string _myWord;
    std::shared_ptr<SettingsObjectForLetter> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_myLetterType", _myLetterType)("_myWord", _myWord);
    }

    const std::string& MyWord() const { return _myWord; }
    void Appear(Callback finished);
};

// One letter of the object's word.
class LetterForWord : public LetterPiece {
public:
    engine::Ref<engine::RectTransform> fakePivot;
    bool _isColoredInFinalColor = false;
    engine::Color _finalColor = engine::Color::White();

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_myLetterType", _myLetterType)("fakePivot", fakePivot)(
            "_isColoredInFinalColor", _isColoredInFinalColor)("_finalColor", _finalColor);
    }

    void Zoom(Callback finished);
    void Fade(Callback finished);
    void SetFinalColor(engine::Color c) { _finalColor = c; }

protected:
    void Start() override;
};

} // namespace GameContents::QuillonCompany_introduction_1838223d
