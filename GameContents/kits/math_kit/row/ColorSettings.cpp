/*
 * Looks up colours for movable numbers by an index that need not fit the list. FixIndex brings the
 * index into range first, and the shared lookup then logs an empty list and falls back to white.
 */
#include "GameContents/kits/math_kit/row/ColorSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameContents::MathKit {

namespace {

engine::Color ColorAtFixedIndex(const std::vector<engine::Color>& list, int index, const char* listName)
{
    const int fixed = ColorSettings::FixIndex(index, int(list.size()));
    if (fixed < 0 || fixed >= int(list.size())) {
        // An empty list in the asset: the number stays readable rather than the lesson failing.
        engine::Log::Error(std::string("ColorSettings: ") + listName + " is empty");
        return engine::Color::White();
    }
    return list[std::size_t(fixed)];
}

} // namespace

// With length 4, -3 becomes 0, 2 stays 2 and 6 becomes 2. Length 0 returns the index unchanged,
// which avoids a division by zero and leaves the caller's range check to catch it.
int ColorSettings::FixIndex(int index, int collectionLength)
{
    if (index < 0) return 0;
    if (index < collectionLength) return index;
    if (collectionLength == 0) return index;
    return index % collectionLength;
}

engine::Color ColorSettings::GetMovableInsiedInexNoRange(int index) const
{
    return ColorAtFixedIndex(_movableInsideList, index, "_movableInsideList");
}

engine::Color ColorSettings::GetMovableOutsideIndexNoRange(int index) const
{
    return ColorAtFixedIndex(_movableOutlineList, index, "_movableOutlineList");
}

void ColorSettings::GetRandomColors(engine::Color& inside, engine::Color& outline) const
{
    // One index serves both lists to keep the pair together. It is drawn from the inside list, so
    // a shorter outline list wraps: index 4 with three outlines takes outline 1.
    const int index = engine::Random::Range(0, int(_movableInsideList.size()));
    inside = ColorAtFixedIndex(_movableInsideList, index, "_movableInsideList");
    outline = ColorAtFixedIndex(_movableOutlineList, index, "_movableOutlineList");
}

} // namespace GameContents::MathKit
