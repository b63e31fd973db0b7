#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace GameContents::PaintBook {

// The 24 fill colours and their frame colours, by colour index.
class PaintColor : public engine::Behaviour {
public:
    static constexpr int kCount = 24;
    PaintColor();

    const std::array<engine::Color, kCount>& ColorArray() const { return colorArray; }
    const std::array<engine::Color, kCount>& ColorFrameArray() const { return colorFrameArray; }

    std::array<engine::Color, kCount> colorArray{};
    std::array<engine::Color, kCount> colorFrameArray{};
};

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

// A set of tool pictures in two forms: the round one the palette and the current choice show,
// and the flag one on the tool's button; each set names its two lists in the scene itself.
template <const char* CircleField, const char* FlagField>
class PictureForms : public engine::Behaviour {
public:
    SpriteList circle;
    SpriteList flag;

    template <class V>
    void Fields(V& v)
    {
        v(CircleField, circle)(FlagField, flag);
    }
    const SpriteList& Circle() const { return circle; }
    const SpriteList& Flag() const { return flag; }
};

inline constexpr char kPatternsCircle[] = "patternsCircle";
inline constexpr char kPatternsFlag[] = "patternsFlag";
inline constexpr char kGlitterCircle[] = "glitterCircle";
inline constexpr char kGlitterFlag[] = "glitterFlag";

// The pattern pictures.
class Patterns : public PictureForms<kPatternsCircle, kPatternsFlag> {};

// The shine pictures.
class Shines : public PictureForms<kGlitterCircle, kGlitterFlag> {};

} // namespace GameContents::PaintBook
