// The sound settings' boxed-value records, as the preferences hold them.
#include "fuzz/FuzzSupport.h"

#include "apptoolkit/sound/BoxedValueRecord.h"

namespace Audio = KernUtils::SoundManager::Audio;

namespace {

velmora_fuzz::Seeds BoxedSeeds()
{
    return {{"true.bin", Audio::WriteBoxed(true)}, {"half.bin", Audio::WriteBoxed(0.5f)}};
}

} // namespace

VELMORA_FUZZ_SEEDS(BoxedSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = velmora_fuzz::Text(data, size);
    (void)Audio::ReadBoxedBool(bytes);
    (void)Audio::ReadBoxedFloat(bytes);
    return 0;
}
