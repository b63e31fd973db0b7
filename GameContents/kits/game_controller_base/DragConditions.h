#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

#include <span>

namespace GameContents::GameControllerKit {

enum class EntityType { Item, Slot };

inline std::span<const engine::EnumName> EnumNames(EntityType)
{
    static constexpr engine::EnumName names[] = {{EntityType::Item, "Item"}, {EntityType::Slot, "Slot"}};
    return names;
}

// The turn an arrow piece of the coding road stands for; the coloured checkpoints use the same
// values.
enum class CheckpointType { None = -1, RightYellow = 0, LeftGreen = 1, UpRed = 2, DownBlue = 3 };

inline std::span<const engine::EnumName> EnumNames(CheckpointType)
{
    static constexpr engine::EnumName names[] = {{CheckpointType::None, "None"},
                                                 {CheckpointType::RightYellow, "RightYellow"},
                                                 {CheckpointType::LeftGreen, "LeftGreen"},
                                                 {CheckpointType::UpRed, "UpRed"},
                                                 {CheckpointType::DownBlue, "DownBlue"}};
    return names;
}

// What a draggable thing or a place is, for the drag rules that pair them.
class DragConditionBase : public engine::Behaviour {
public:
    EntityType entityType = EntityType::Item;
    // On a place: the piece last dropped into it.
    engine::Ref<DragConditionBase> itemInSlot;

    template <class V>
    void Fields(V& v)
    {
        v("entityType", entityType);
    }

    virtual bool IsDifferentEntityTypes(const DragConditionBase* other) const
    {
        return other && other->entityType != entityType;
    }
    virtual bool CheckCondition(const DragConditionBase* other) const = 0;
};

// An item and a place pair when they carry the same number.
class NumberDragCondition : public DragConditionBase {
public:
    int number = 0;
    CheckpointType directionCheckpointType = CheckpointType::None;

    template <class V>
    void Fields(V& v)
    {
        DragConditionBase::Fields(v);
        v("number", number)("directionCheckpointType", directionCheckpointType);
    }

    bool CheckCondition(const DragConditionBase* other) const override
    {
        auto* numbered = dynamic_cast<const NumberDragCondition*>(other);
        return numbered && numbered->number == number;
    }
};

} // namespace GameContents::GameControllerKit
