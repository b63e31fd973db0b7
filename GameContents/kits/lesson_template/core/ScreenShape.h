#pragma once

namespace GameContents::LessonTemplate {

// The three screen shapes that blueprints are made for, by the main camera's aspect.
enum class ScreenShape { Narrow, Middle, Wide }; // 3by4, 16by9, 21by9

namespace ScreenShapes {

constexpr float NarrowMaxAspect = 1.3666667f;
constexpr float MiddleMaxAspect = 1.8888888f;

constexpr ScreenShape ForAspect(float aspect)
{
    if (aspect <= NarrowMaxAspect) return ScreenShape::Narrow;
    if (aspect <= MiddleMaxAspect) return ScreenShape::Middle;
    return ScreenShape::Wide;
}

// The shape of the main camera now; a scene without one counts as middle.
ScreenShape Current();

template <class T>
const T& Pick(const T& narrow, const T& middle, const T& wide)
{
    switch (Current()) {
    case ScreenShape::Narrow: return narrow;
    case ScreenShape::Wide: return wide;
    case ScreenShape::Middle: break;
    }
    return middle;
}

} // namespace ScreenShapes
} // namespace GameContents::LessonTemplate
