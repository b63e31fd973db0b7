#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>

namespace GameContents::CountingKit {

// The counting modules and the studio's puzzle modules carry one kit with small differences:
// the drag-the-number module has it in full, the others each change a few operations.
enum class KitForm {
    DragNumber, // the full kit: the old clip, the finished state, the replay of the last task voice
    TapToCount, // no overlay flags: every show and hide is raised each time
    Jungle,     // the icon stays up on a voice; number words hide it and show the button
    Doctor,     // the handler is `Megaphone`; hiding the button leaves the icon's mark alone
    Picture,    // the drag hand is `Hint`/`HintController`; a voice is not stopped before the next
    Ocean,      // the tap hand is `Hint`/`HintController`; every task voice shows the icon at once
    Farm,       // the ocean's names; its first task voice waits for the replay state
    SizeSort,   // tap-to-count's protocol; a compliment becomes the voice's clip; the drag hand
                // is `Hint`/`HintController`
    SizeShapes, // the shapes game's: the repeat press is taken only when allowed, on the holder's
                // one sound source; the drag hand is `Hint`/`HintController`
    SizeToys,   // the size-sorting protocol; a compliment leaves the task voice the voice's clip;
                // the drag hand only sets its countdown back on a reset
    Letters,    // the jungle's switches; the first task's end shows the button only while the icon
                // is up; a voice that still plays hides both; the drag hand is `Hint`/`HintController`
};

inline std::span<const engine::EnumName> EnumNames(KitForm)
{
    static constexpr engine::EnumName names[] = {
        {KitForm::DragNumber, "DragNumber"}, {KitForm::TapToCount, "TapToCount"}, {KitForm::Jungle, "Jungle"},
        {KitForm::Doctor, "Doctor"},         {KitForm::Picture, "Picture"},       {KitForm::Ocean, "Ocean"},
        {KitForm::Farm, "Farm"}, {KitForm::SizeSort, "SizeSort"}, {KitForm::SizeShapes, "SizeShapes"},
        {KitForm::SizeToys, "SizeToys"}, {KitForm::Letters, "Letters"}};
    return names;
}

} // namespace GameContents::CountingKit
