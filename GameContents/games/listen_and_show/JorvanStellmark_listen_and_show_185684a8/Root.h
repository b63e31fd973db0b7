#pragma once
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_185684a8/BingoPieces.h"

#include "GameContents/kits/listen_and_show_base/ButtonController.h"
#include "GameContents/kits/listen_and_show_base/RootCore.h"

#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace GameContents::JorvanStellmark_listen_and_show_185684a8 {

using ConfigList = std::vector<std::shared_ptr<ObjectFromGameConfig>>;
using ButtonList = std::vector<engine::Ref<engine::Button>>;

// The cells' flips, marks and sounds: the kit's answer buttons with the first flip as the
// appearing sound and a silent mark, and a cell that turns over with the second flip.
class ButtonController : public ListenAndShow::ButtonController {
public:
    static constexpr float MOVE_DURATION = 0.5f;

    ButtonController(engine::AudioSource* audioSource, engine::AudioClipPtr flip_1, engine::AudioClipPtr flip_2,
                     engine::AudioClipPtr wrong);
    using ListenAndShow::ButtonController::AppearObject;
    void AppearObject(engine::SceneObject* object, float delay);

private:
    engine::AudioClipPtr _flip_2;
};

// A bingo card of 3 x 3 or 4 x 4 cells dealt from the card list; the named cells are found one
// by one until they complete a line.
class Root : public ListenAndShow::RootCore {
public:
    TableSize _tableSize = TableSize::_3x3;
    ConfigList _cardList;
    engine::Ref<engine::SceneObject> _panelTable_3x3, _panelTable_4x4;
    ButtonList _buttons_3x3_table, _buttons_4x4_table;
    engine::AudioClipPtr _intro2, _flip_1, _flip_2;
    engine::Ref<Bingo> _bingo;
    std::shared_ptr<engine::Sprite> _usedRightObject, _buttonIcon, _pressedButtonIcon;
    engine::Ref<engine::Button> _buttonRepetition;

    template <class V>
    void Fields(V& v)
    {
        RootCore::Fields(v);
        v("_tableSize", _tableSize)("_cardList", _cardList)("_panelTable_3x3", _panelTable_3x3)(
            "_buttons_3x3_table", _buttons_3x3_table)("_panelTable_4x4", _panelTable_4x4)(
            "_buttons_4x4_table", _buttons_4x4_table)("_intro2", _intro2)("_flip_1", _flip_1)("_flip_2", _flip_2)(
            "_bingo", _bingo)("_usedRightObject", _usedRightObject)("_buttonRepetition", _buttonRepetition)(
            "_buttonIcon", _buttonIcon)("_pressedButtonIcon", _pressedButtonIcon);
    }

    void PlayBtnRepetition() override;
    bool GetActualTargetPosition(engine::Vector3& position) override;
    void ChangeBtnIcon();
    void ReturnBtnIcon();
    void ShowRepetition();
    const ButtonList& Cells() const { return *_cells; }
    bool Listening() const { return _subscriptions > 0; }

protected:
    void CreateHelpers() override;
    void StartGame() override;
    void NextIteration() override;
    void TryNextIteration(ListenAndShow::BtnScript* button) override;
    void LevelComplete() override;
    void OnDestroy() override;

private:
    // Deals every cell a card of the list.
    void SetupAndActivationButtons();
    // A new named cell among those neither false nor named before; false when none is left.
    bool StartIteraton();
    void SetIcon(const std::shared_ptr<engine::Sprite>& icon);
    void Subscribe();
    void Unsubscribe();

    const ButtonList* _cells = &_buttons_3x3_table;
    std::unique_ptr<ButtonController> _buttonController;
    std::unique_ptr<BingoCheck> _bingoCheck;
    bool _isBtnRepetition = false;
    int _subscriptions = 0;
};

} // namespace GameContents::JorvanStellmark_listen_and_show_185684a8
