/*
 * Ties the test buttons to the menu melody, loaded by its path, and to the change into the game
 * test scene.
 */
#include "apptoolkit/sound/TestAudio.h"

#include "apptoolkit/sound/BackgroundMusic.h"
#include "engine/core/SceneManager.h"

namespace KernUtils::SoundManager::Audio {

void TestAudio::PlayMenuBgMusic() { BackgroundMusic::PlayMainMenuBackgroundMusic(std::string(MenuMelodyPath)); }

void TestAudio::ChangeSceneToGame() { engine::SceneManager::LoadScene(GameSceneName); }

} // namespace KernUtils::SoundManager::Audio
