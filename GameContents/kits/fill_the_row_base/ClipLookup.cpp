/*
 * Turns an index or a round into a clip of a list through one bounds check, At; the two public
 * lookups differ only in the warning they hand it.
 */
#include "GameContents/kits/fill_the_row_base/ClipLookup.h"

#include "engine/core/Log.h"

namespace GameContents::FillTheRowBase {

namespace {

template <class Missing>
engine::AudioClipPtr At(const std::vector<engine::AudioClipPtr>& list, int index, Missing missing)
{
    if (index >= 0 && size_t(index) < list.size()) return list[size_t(index)];
    // The message is a callable, so its string is put together only on a miss.
    engine::Log::Warning(missing());
    return nullptr;
}

} // namespace

engine::AudioClipPtr ClipAt(const std::vector<engine::AudioClipPtr>& list, int index, const char* what)
{
    return At(list, index, [&] { return std::string("[GameController] no ") + what + " clip " + std::to_string(index); });
}

engine::AudioClipPtr RoundClipAt(const std::vector<engine::AudioClipPtr>& list, int round, const char* what)
{
    return At(list, round,
              [&] { return std::string("[GameController] no ") + what + " clip for round " + std::to_string(round); });
}

} // namespace GameContents::FillTheRowBase
