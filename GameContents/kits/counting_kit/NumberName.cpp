/*
 * Turns a card picture's name into its number and draws random indexes, answering unusable input
 * with an empty result or 0.
 */
#include "GameContents/kits/counting_kit/NumberName.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

#include <charconv>

namespace GameContents::CountingKit {

std::optional<int> NumberNamed(const std::shared_ptr<engine::Sprite>& picture, const std::string& owner)
{
    if (!picture) {
        engine::Log::Warning("[" + owner + "] the card has no number picture; nothing spoken");
        return std::nullopt;
    }
    const std::string& name = picture->Name();
    int value = 0;
    // The end check rejects trailing characters: "12" gives 12, "7b" fails, and a number too large
    // for an int fails through `error`.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        engine::Log::Warning("[" + owner + "] the picture \"" + name + "\" names no number; nothing spoken");
        return std::nullopt;
    }
    return value;
}

// n = 3 gives 0, 1 or 2. For an empty list the 0 is no valid index.
int Draw(int n) { return n <= 0 ? 0 : engine::Random::Range(0, n); }

} // namespace GameContents::CountingKit
