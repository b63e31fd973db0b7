/*
 * Keeps the one generator in a function-local static, so it is made and seeded on first use, and
 * Reseed restarts that same object.
 */
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"

#include "engine/core/Random.h"

namespace GameContents::CatchBase {

namespace {
std::mt19937& Generator()
{
    static std::mt19937 generator(std::uint32_t(engine::Random::Range(0, 0x7FFFFFFF)));
    return generator;
}
} // namespace

std::mt19937& RandomCollectionExtension::random() { return Generator(); }

void RandomCollectionExtension::Reseed() { Generator().seed(std::uint32_t(engine::Random::Range(0, 0x7FFFFFFF))); }

} // namespace GameContents::CatchBase
