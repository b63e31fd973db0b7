/*
 * Declares the gift-box letter game on top of the shared RootCore. The public fields are the
 * scene's data, passed to a visitor by Fields, while the private helpers are built from them in
 * CreateHelpers. Input arrives through Touch and TapOnGiftBox, and the protected methods carry a
 * round from gift to cards and on to the next gift.
 */
#pragma once
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_32b45f58/GiftHelpers.h"

#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_32b45f58 {

using ListenAndShow::Buttons;

// Five iterations around a letter: a gift box is tapped open, its letter is spoken and the
// child taps the one of three cards whose picture belongs to it.
class Root : public ListenAndShow::RootCore {
public:
    ConfigList _objectConfigList;
    engine::AudioClipPtr _intro_1, _intro_2, _intro_3, _intro_4;
    engine::AudioClipPtr _wrong, _right, _appearObject, _hideObject, _boxAppear, _boxShake, _boxTap, _tapVoicePresent;
    std::vector<engine::Ref<BtnScript>> _gameButtons;
    std::vector<engine::Ref<engine::Image>> _presentationCardsList;
    // Boxes may be empty references; the hint search skips those and the inactive ones.
    std::vector<engine::Ref<engine::SceneObject>> _giftBoxes;
    engine::Ref<engine::Button> _giftBtn;
    engine::Ref<engine::Image> _taskObject;

    // The base class's fields are visited first, then each field here under its own name; a new
    // scene field has to be added to this chain to be visited.
    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        v("_objectConfigList", _objectConfigList)("_intro_1", _intro_1)("_intro_2", _intro_2)("_intro_3", _intro_3)(
            "_intro_4", _intro_4)("_wrong", _wrong)("_right", _right)("_appearObject", _appearObject)(
            "_hideObject", _hideObject)("_boxAppear", _boxAppear)("_boxShake", _boxShake)("_boxTap", _boxTap)(
            "_tapVoicePresent", _tapVoicePresent)("_gameButtons", _gameButtons)(
            "_presentationCardsList", _presentationCardsList)("_giftBoxes", _giftBoxes)("_giftBtn", _giftBtn)(
            "_taskObject", _taskObject);
    }

    void Touch(Buttons name, ListenAndShow::BtnScript* button) override;
    void Touch(Buttons name) override;
    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;
    // Reached from the gift button and also from ShowGiftOnScreen when no box could appear; it
    // does nothing unless isGift is set.
    void TapOnGiftBox() override;
    engine::AudioClipPtr CurrentAudioClipIntro();

    bool IsGift() const { return isGift; }
    bool HintOnGift() const { return _hintOnGift; }
    // The entry of the current iteration; null before the first.
    ObjectFromGame* Current();

protected:
    void CreateHelpers() override;
    void StartGame() override;
    void TryNextIteration(ListenAndShow::BtnScript* button) override;
    void LevelComplete() override;
    void ShowGiftOnScreen();
    void StartIteration();
    using ListenAndShow::RootCore::WrongTouch;
    // Declaring this overload would hide the inherited WrongTouch, which the using-declaration
    // above keeps visible.
    void WrongTouch(BtnScript* card);
    void LastShowAllCards();

private:
    bool isGift = false;
    // Set and cleared together with isGift: this one steers the hint, while isGift admits the gift
    // tap and picks the clip to repeat.
    bool _hintOnGift = false;
    // Declared before the presentation card controller, which holds a raw pointer to it: members
    // are destroyed in reverse order, so the pointer's target goes last.
    std::unique_ptr<ButtonController> _buttonController;
    std::unique_ptr<ButtonActivator> _buttonActivator;
    std::unique_ptr<PresentationCardController> _presentationCardController;
    std::unique_ptr<GiftBoxController> _giftBoxController;
    MixList _mixList;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_32b45f58
