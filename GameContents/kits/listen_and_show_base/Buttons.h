#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>

namespace GameContents::ListenAndShow {

// What a tap reaching the root came from.
enum class Buttons { BtnOnSceneObject = 0, BtnRepetition = 1 };

inline std::span<const engine::EnumName> EnumNames(Buttons)
{
    static constexpr engine::EnumName names[] = {{Buttons::BtnOnSceneObject, "BtnOnSceneObject"},
                                                 {Buttons::BtnRepetition, "BtnRepetition"}};
    return names;
}

} // namespace GameContents::ListenAndShow
