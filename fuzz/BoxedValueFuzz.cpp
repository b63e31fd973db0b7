// The binary remoting records: the sound settings' boxed values as the preferences hold them,
// and a library class record as small stored files hold them.
#include "fuzz/FuzzSupport.h"

#include "apptoolkit/sound/BoxedValueRecord.h"
#include "engine/storage/NrbfRecord.h"

namespace Audio = KernUtils::SoundManager::Audio;

namespace {

velmora_fuzz::Seeds BoxedSeeds()
{
    namespace nrbf = engine::nrbf;
    return {{"true.bin", Audio::WriteBoxed(true)},
            {"half.bin", Audio::WriteBoxed(0.5f)},
            {"record.bin", nrbf::Write({"Game.Record", "Game, Version=0.0.0.0", {nrbf::Member::Int32("Score", 7)}})}};
}

} // namespace

VELMORA_FUZZ_SEEDS(BoxedSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto bytes = velmora_fuzz::Text(data, size);
    (void)Audio::ReadBoxedBool(bytes);
    (void)Audio::ReadBoxedFloat(bytes);
    (void)engine::nrbf::ReadRoot(bytes);
    return 0;
}
