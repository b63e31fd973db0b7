/*
 * Opens the process's sound device on the first request and gives later callers the same object,
 * or the same null. With SDL built in, it looks for a sound card or server, starts SDL's audio
 * subsystem and opens a device that SdlOutput then owns. Without SDL it logs once and stays null.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#ifdef VELMORA_HAVE_SDL2
#include <SDL.h>
#endif

namespace engine::detail {

#ifdef VELMORA_HAVE_SDL2
namespace {
class SdlOutput final : public AudioOutput {
public:
    SdlOutput(SDL_AudioDeviceID device, int rate, int channels) : _device(device), _rate(rate), _channels(channels)
    {
        // SDL opens devices paused; without this call queued samples would never be heard.
        SDL_PauseAudioDevice(_device, 0);
    }
    ~SdlOutput() override
    {
        // The device closes before the subsystem it belongs to; the quit pairs with the
        // SDL_InitSubSystem in OpenSdl.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    int Rate() const override { return _rate; }
    int Channels() const override { return _channels; }
    double QueuedSeconds() const override
    {
        // Queued bytes over bytes per second: 48000 Hz stereo floats take 384000 bytes a second,
        // so 96000 bytes are 0.25 s.
        return double(SDL_GetQueuedAudioSize(_device)) / (double(_rate) * _channels * sizeof(float));
    }
    void Queue(const float* samples, int frames) override
    {
        SDL_QueueAudio(_device, samples, Uint32(frames) * Uint32(_channels) * Uint32(sizeof(float)));
    }

private:
    SDL_AudioDeviceID _device;
    int _rate;
    int _channels;
};

// A sound card or a sound server to play through. Without either, opening the sound system
// only makes the sound library print its failures to the console.
bool HasSoundOutput()
{
    std::error_code ec;
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    if (std::filesystem::exists("/dev/snd", ec) || std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec);
}

std::unique_ptr<AudioOutput> OpenSdl()
{
    if (!HasSoundOutput()) {
        Log::Info("Audio: no sound card or sound server; playing silently");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // No callback is set in the request, which puts SDL in queue mode as Queue needs. The final 0
    // allows no format changes, so SDL converts when the hardware differs.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Info(std::string("Audio: no output device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlOutput>(device, have.freq, have.channels);
}
} // namespace
#endif

AudioOutput* AudioOutput::Open()
{
    // A failed opening also uses up the flag, so it is not retried.
    static std::once_flag once;
    static std::unique_ptr<AudioOutput> output;
#ifdef VELMORA_HAVE_SDL2
    std::call_once(once, [] { output = OpenSdl(); });
#else
    std::call_once(once, [] { Log::Info("Audio: built without a sound device; playing silently"); });
#endif
    return output.get();
}

} // namespace engine::detail
