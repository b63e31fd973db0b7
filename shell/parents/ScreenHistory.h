#pragma once
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {
class CanvasGroup;
}

namespace Velmora::Parents {

// The history of a tab's sub-screens: the last entry is the screen on view, and every move
// cross-fades the screens it leaves and shows.
class ScreenHistory {
public:
    engine::CanvasGroup* Current() const;
    // The entry below the current one; none with fewer than two.
    engine::CanvasGroup* Previous() const;
    std::size_t Size() const { return _entries.size(); }
    // Forgets every entry; `first` (when given) becomes the only one, without a fade.
    void Restart(engine::CanvasGroup* first);
    // Fades the current screen out and `target` in on top of it.
    void Push(engine::CanvasGroup* target);
    // Back to the entry below; nothing with one entry or none.
    void Back();
    // Fades the current screen out and `target` in as the only entry.
    void ReplaceAll(engine::CanvasGroup* target);

private:
    std::vector<engine::Ref<engine::CanvasGroup>> _entries;
};

} // namespace Velmora::Parents
