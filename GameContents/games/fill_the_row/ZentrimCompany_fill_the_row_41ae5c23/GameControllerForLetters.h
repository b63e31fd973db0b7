#pragma once
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameController.h"

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23 {

// The fill-the-row game for rows of letters: each round's gaps are drawn from candidates and two
// distractor pieces that fit no gap come out of the box with the right ones; the rows pop up in
// place, the box bobs while it waits and squashes before it opens, the row shrinks away at the
// round's end and the repeat replay is a routine of the controller.
class GameControllerForLetters : public GameController {
public:
    int _amount = 2;
    std::vector<std::string> _firstRoundHiddenItemNamesInitial;
    std::vector<std::string> _secondRoundHiddenItemNamesInitial;
    std::vector<std::string> _otherItemNames;

    template <class V>
    void Fields(V& v)
    {
        GameController::Fields(v);
        v("_amount", _amount)("_firstRoundHiddenItemNamesInitial", _firstRoundHiddenItemNamesInitial)(
            "_secondRoundHiddenItemNamesInitial", _secondRoundHiddenItemNamesInitial)("_otherItemNames", _otherItemNames);
    }

    GameControllerForLetters();

    void GetFinalRoundItemNames();
    void MoveGiftBoxDown() override;
    bool ReplayRunning() const { return _replay.IsRunning(); }

protected:
    engine::Routine NextRound() override;
    engine::Routine StaticItemsAppear() override;
    engine::Routine GiftBoxAppear() override;
    engine::Routine DynamicItemsAppear() override;
    engine::Routine EndRound() override;
    void Setup() override;
    void OnRepeat() override;
    size_t PiecesLeftAtTheEnd() const override { return size_t(std::max(0, 4 - _amount)); }

private:
    engine::Routine Replay();
    void StopReplay();

    engine::RoutineHandle _replay;
};

} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23
