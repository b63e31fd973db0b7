/*
 * Starts the game or menu melody through BackgroundMusic, and random effects directly on the
 * controller copied in Start, so AudioManager must have built it by then.
 */
#include "apptoolkit/sound/TestGameAudio.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/sound/TestAudio.h"
#include "engine/core/Random.h"

namespace KernUtils::SoundManager::Audio {

void TestGameAudio::Start() { audioPlayer = AudioManager::audioController; }

void TestGameAudio::PlayGameBgMusic() { BackgroundMusic::PlayGameBackgroundMusic(std::string(TestAudio::GameMelodyPath)); }

void TestGameAudio::PlayMenuBgMusic() { BackgroundMusic::PlayMainMenuBackgroundMusic(std::string(TestAudio::MenuMelodyPath)); }

void TestGameAudio::PlayRandomSoundEffect()
{
    if (!audioPlayer || sounds.empty()) return;
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out.
    audioPlayer->PlayAudioClip2D(sounds[size_t(engine::Random::Range(0, int(sounds.size())))], 1, false);
}

} // namespace KernUtils::SoundManager::Audio
