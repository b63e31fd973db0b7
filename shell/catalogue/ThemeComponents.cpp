/*
 * Small scene behaviours that act when the engine starts or enables them: menu music from the
 * themes service's path, a translated title in a label, and a sound.
 */
#include "shell/catalogue/ThemeComponents.h"

#include "shell/catalogue/GameDataEndless.h"
#include "shell/scenes/IThemesService.h"

#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "engine/di/Container.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace Velmora {

void BackgrounMusicChristmas::Inject(engine::di::Container& container)
{
    _themesService = container.Resolve<IThemesService>();
}

void BackgrounMusicChristmas::Start()
{
    if (_themesService) KernUtils::SoundManager::Audio::BackgroundMusic::PlayMainMenuBackgroundMusic(_themesService->BgMelodyResourcesPath());
}

void TextTranslateFromRoomData::Start()
{
    // A missing list or label leaves the text as it was. The title is translated once, so a later
    // language change does not reach the label from here.
    if (roomEndlessData && text) text->SetText(engine::Localization::Instance().Translate(roomEndlessData->title));
}

void EndGameFanfars::OnEnable()
{
    KernUtils::SoundManager::Audio::SoundEffect::PlaySound(KernUtils::SoundManager::Audio::AudioManager::audioController.get(), fanfarsGameAudioClip, 1.0f, false);
}

} // namespace Velmora
