/*
 * Plays the closing animation and decides when the found cells make a line. BingoCheck remembers
 * cells between calls, so a line can build up over many of them.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_185684a8/BingoPieces.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace GameContents::JorvanStellmark_listen_and_show_185684a8 {

void Bingo::AppearanceBingo()
{
    auto* rig = _bingo.Get();
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData() || !rig->GetSkeletonData()->FindAnimation(_appearance)) {
        engine::Log::Warning("[Bingo] no animation \"" + _appearance + "\"");
        return;
    }
    _trackEntry = rig->GetAnimationState()->SetAnimation(0, _appearance, false);
    engine::Ref<Bingo> self(this);
    _trackEntry->OnComplete().Add([self](engine::TrackEntry* entry) {
        // Does nothing if the object is gone or a later call has replaced the entry, so an
        // outdated completion cannot start the idle.
        if (!self || entry != self->_trackEntry.get()) return;
        if (auto* r = self->_bingo.Get(); r && r->GetAnimationState())
            self->_trackEntry = r->GetAnimationState()->SetAnimation(0, self->_idle, true);
    });
}

bool BingoCheck::Line(std::initializer_list<int> cells) const
{
    for (int c : cells)
        if (!_dataArray[size_t(c)]) return false;
    return true;
}

bool BingoCheck::CheckBingo(int number)
{
    // Past this point the array has 9 or 16 elements, which keeps the fixed diagonal indexes below
    // in range.
    if (_cellCount != 9 && _cellCount != 16) {
        engine::Log::Info("Cell must be 9 or 16 pcs");
        return false;
    }
    // Numbers count from 1; one out of range marks nothing, but the lines are still checked.
    if (number >= 1 && number <= _cellCount) _dataArray[size_t(number - 1)] = true;
    const int side = _cellCount == 9 ? 3 : 4;
    for (int r = 0; r < side; ++r) {
        bool row = true, column = true;
        for (int c = 0; c < side; ++c) {
            // One pass tests row r and column r: with side 3 and r = 1, cells 3, 4, 5 and 1, 4, 7.
            row = row && _dataArray[size_t(r * side + c)];
            column = column && _dataArray[size_t(c * side + r)];
        }
        if (row || column) return true;
    }
    if (side == 3) return Line({0, 4, 8}) || Line({2, 4, 6});
    return Line({0, 5, 10, 15}) || Line({3, 6, 9, 12});
}

} // namespace GameContents::JorvanStellmark_listen_and_show_185684a8
