#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>

namespace GameContents::CountingKit {

// The three counting modules carry one kit with small differences: the drag-the-number module
// has it in full, the tap-to-count module and the jungle game each change a few operations.
enum class KitForm {
    DragNumber, // the full kit: the old clip, the finished state, the replay of the last task voice
    TapToCount, // no overlay flags: every show and hide is raised each time
    Jungle,     // the icon stays up on a voice; number words hide it and show the button
};

inline std::span<const engine::EnumName> EnumNames(KitForm)
{
    static constexpr engine::EnumName names[] = {
        {KitForm::DragNumber, "DragNumber"}, {KitForm::TapToCount, "TapToCount"}, {KitForm::Jungle, "Jungle"}};
    return names;
}

} // namespace GameContents::CountingKit
