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

// The pattern pictures: a circle form (palette, current choice) and a flag form (tool button).
class Patterns : public engine::Behaviour {
public:
    SpriteList patternsCircle;
    SpriteList patternsFlag;

    template <class V>
    void Fields(V& v)
    {
        v("patternsCircle", patternsCircle)("patternsFlag", patternsFlag);
    }
    const SpriteList& PatternsCircle() const { return patternsCircle; }
    const SpriteList& PatternsFlag() const { return patternsFlag; }
};

// The shine pictures, the same two forms.
class Shines : public engine::Behaviour {
public:
    SpriteList glitterCircle;
    SpriteList glitterFlag;

    template <class V>
    void Fields(V& v)
    {
        v("glitterCircle", glitterCircle)("glitterFlag", glitterFlag);
    }
    const SpriteList& GlitterCircle() const { return glitterCircle; }
    const SpriteList& GlitterFlag() const { return glitterFlag; }
};

} // namespace GameContents::PaintBook
