/*
 * Turns a press on a cell into its OnCellClicked event, unless interaction is off.
 */
#include "GameContents/kits/board_game_kit/tic_tac_toe/BoardCell.h"

namespace GameContents::BoardGameKit::TicTacToe {

void BoardCell::OnPointerDown(engine::PointerEventData&)
{
    if (isInteractionEnabled) OnCellClicked.Raise(I, J);
}

} // namespace GameContents::BoardGameKit::TicTacToe
