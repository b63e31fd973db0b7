/*
 * Declares two button actions and the names they use; TestGameAudio reads both melody paths from
 * here, so a change to the menu path reaches its button too.
 */
#pragma once
#include "engine/core/Behaviour.h"

namespace KernUtils::SoundManager::Audio {

// Buttons of the sound test scene.
class TestAudio : public engine::Behaviour {
public:
    static constexpr const char* MenuMelodyPath = "sounds/menu-melody";
    static constexpr const char* GameMelodyPath = "sounds/game-melody";
    static constexpr const char* GameSceneName = "GameTest";

    void PlayMenuBgMusic();
    void ChangeSceneToGame();

    const char* TypeName() const override { return "TestAudio"; }
    template <class V> void Fields(V&) {}
};

} // namespace KernUtils::SoundManager::Audio
