#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

#include <span>

namespace GameContents::GameControllerKit {

enum class EntityType { Item, Slot };

inline std::span<const engine::EnumName> EnumNames(EntityType)
{
    static constexpr engine::EnumName names[] = {{EntityType::Item, "Item"}, {EntityType::Slot, "Slot"}};
    return names;
}

// What a draggable thing or a place is, for the drag rules that pair them.
class DragConditionBase : public engine::Behaviour {
public:
    EntityType entityType = EntityType::Item;
    template <class V>
    void Fields(V& v)
    {
        v("entityType", entityType);
    }
};

// An item and a place pair when they carry the same number.
class NumberDragCondition : public DragConditionBase {
public:
    int number = 0;
    template <class V>
    void Fields(V& v)
    {
        DragConditionBase::Fields(v);
        v("number", number);
    }
};

} // namespace GameContents::GameControllerKit
