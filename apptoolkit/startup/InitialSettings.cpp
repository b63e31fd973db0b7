/*
 * Runs the app's opening: it sets language, touch and frame rate, creates helper objects, plays an
 * animated intro and then opens the next scene. Awake adds AudioManager because Start takes the
 * shared controller from it. Start launches SetAnimation, whose animation reports its end to
 * OnEndRigbone; that restores the stored volumes if asked and goes on either through the version
 * check in RunUpdatePath or through a scene transition. When there is no animation state,
 * SetAnimation calls OnEndRigbone itself after waiting a frame.
 */
#include "apptoolkit/startup/InitialSettings.h"

#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/notifications/NotificationController.h"
#include "apptoolkit/rate_us/RateUs.h"
#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/startup/CultureInfo.h"
#include "apptoolkit/startup/EngineAnalytics.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/update_app/UpdateAppScope.h"
#include "apptoolkit/update_app/UpdateAppService.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/CancellationToken.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace KernUtils {

using SoundManager::Audio::AudioManager;
using SoundManager::Audio::BackgroundMusic;

namespace {

// A whole number as the platform's integer parse reads it: optional blanks and sign around digits.
bool ParseWholeNumber(const std::string& text, int& out)
{
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a leading minus but not a plus, so the plus is skipped by hand; " +7 " is
    // read as 7.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // Comparing ptr with last refuses trailing text such as "12a", and ec refuses a number too
    // large for int.
    return ec == std::errc() && ptr == last;
}

// Empty pieces are kept, so "1..2" gives "1", "" and "2", and an empty text gives one empty piece.
std::vector<std::string> SplitAtDots(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// "intro_voice.wav" -> "intro_voice": only the extension of the last path segment goes.
std::string WithoutExtension(const std::string& fileName)
{
    size_t slash = fileName.find_last_of('/');
    size_t dot = fileName.find_last_of('.');
    // In "v1.2/intro" the last dot is inside the folder name, before the slash, so the text stays
    // whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName;
    return fileName.substr(0, dot);
}

// The timer keeps its present value unless the whole text parses. Only a bad number is logged; a
// wrong count of pieces, as in an empty text, is passed over in silence.
void ApplyInterval(const std::string& text, TimerStruct& timer, const char* logLine)
{
    int parts[4];
    bool badNumber = false;
    if (ParseNotificationInterval(text, parts, &badNumber)) timer = TimerStruct{parts[0], parts[1], parts[2], parts[3]};
    else if (badNumber) engine::Log::Info(logLine);
}

} // namespace

bool ParseNotificationInterval(const std::string& text, int (&parts)[4], bool* badNumber)
{
    if (badNumber) *badNumber = false;
    auto pieces = SplitAtDots(text);
    if (pieces.size() != 4) return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        if (!ParseWholeNumber(pieces[size_t(i)], values[i])) {
            if (badNumber) *badNumber = true;
            return false;
        }
    }
    // Copied only once all four are read, so a failure leaves the caller's array untouched.
    for (int i = 0; i < 4; ++i) parts[i] = values[i];
    return true;
}

InitialSettings::InitialSettings() = default;
InitialSettings::~InitialSettings() = default;

void InitialSettings::Awake()
{
    EngineAnalytics::SwitchOff();
    GetSceneObject()->AddComponent<AudioManager>();
    MapDeviceLanguage();
}

void InitialSettings::MapDeviceLanguage()
{
    auto& localization = engine::Localization::Instance();
    const std::string culture = CultureInfo::CurrentThreeLetterISOLanguageName();
    const std::string device = engine::Localization::DeviceLanguage();
    engine::Log::Info(culture);
    engine::Log::Info(device);
    // The device's own name is passed on as it is, except that "SerboCroatian" becomes "Croatian"
    // and "Unknown" keeps the present language.
    if (device == "SerboCroatian") {
        localization.SetCurrentLanguage("Croatian");
    } else if (device == "Unknown") {
        return;
    } else {
        localization.SetCurrentLanguage(device);
    }
    // Comes last so that a Filipino culture wins over the device language just set.
    if (culture == "fil") localization.SetCurrentLanguage("Tagalog");
}

void InitialSettings::Start()
{
    EnableMultiTouches(_multitouchInitialState);
    SetFPS(FramesPerSecond);
    audioController = AudioManager::audioController;
    StartRoutine(SetAnimation());
    // Looked up by name first, so starting again while the object is still there adds no second
    // one; the background music object below is treated the same way.
    if (!engine::SceneObject::Find(PelloMi::MoreApps::ShelfData::ControllerName))
        engine::SceneObject::Create(PelloMi::MoreApps::ShelfData::ControllerName)->AddComponent<PelloMi::MoreApps::ShelfData>();
    CreateLocalNotification();
    if (!engine::SceneObject::Find(BackgroundMusicControllerName))
        engine::SceneObject::Create(BackgroundMusicControllerName)->AddComponent<BackgroundMusic>();
    engine::SceneObject::Create(RateUs::ControllerName)->AddComponent<RateUs>();
    StartGame();
}

void InitialSettings::CreateLocalNotification()
{
    // An existing controller keeps the key and timers it has; the settings here apply only when it
    // is created.
    if (engine::SceneObject::Find(NotificationControllerName)) return;
    auto* controller = engine::SceneObject::Create(NotificationControllerName)->AddComponent<NotificationController>();
    controller->lingraAppTitleKey = lingraAppTitleKey;
    ApplyInterval(firstNotificationInterval, controller->firstNotificationTimer,
                  "not correct entry firstNotificationInterval");
    ApplyInterval(repeatNotificationInterval, controller->repeatNotificationTimer,
                  "not correct entry repeatNotificationInterval");
}

engine::Routine InitialSettings::SetAnimation()
{
    auto* obj = engine::SceneObject::Create();
    obj->GetTransform()->SetPosition({0, 0, 0});
    auto* animation = obj->AddComponent<engine::SkeletonAnimation>();
    rigbone = animation;
    animation->SetSkeletonDataAsset(rigboneDataAsset);
    animation->SetAtlas(rigboneAtlas);
    animation->Initialize(true);
    auto* state = animation->GetAnimationState();
    // The event handler is attached before the animation is set, so an event at its very beginning
    // isn't missed.
    if (state) {
        state->OnEvent().Add(this, &InitialSettings::OnUserDefinedEvent);
        state->SetAnimation(1, animationName, false);
    }
    PlayRigbone();
    co_await engine::NextFrame{};
    // Without skeleton data no completion would ever come: the intro ends at once instead of
    // holding the app on its first scene.
    if (!state) {
        engine::Log::Error("InitialSettings: the intro has no skeleton data; leaving the intro");
        OnEndRigbone(nullptr);
    }
}

// Needs rigbone to be set already, as SetAnimation does. A missing animation state, background
// clip or main audio skips just its own part.
void InitialSettings::PlayRigbone()
{
    if (rigbone) {
        if (auto* state = rigbone->GetAnimationState()) state->OnComplete().Add(this, &InitialSettings::OnEndRigbone);
    }
    if (auto bg = PlayFromList(BackgroundClipName, audioFiles)) engine::SoundManager::PlaySound(bg);
    if (_introMainAudio) engine::SoundManager::PlayMusic(_introMainAudio, 1.0f, false, false, 1.0f, 1.0f);
}

void InitialSettings::OnUserDefinedEvent(engine::TrackEntry*, const engine::SkeletonEvent& e)
{
    // The event's text names a file while clips are found by bare name, so "intro_voice.wav" looks
    // for the clip "intro_voice"; no match plays nothing.
    if (e.Name() != "sound") return;
    if (auto clip = PlayFromList(WithoutExtension(e.stringValue), audioFiles)) engine::SoundManager::PlayMusic(clip);
}

engine::AudioClipPtr InitialSettings::PlayFromList(const std::string& fileName,
                                                    const std::vector<engine::AudioClipPtr>& clips)
{
    for (const auto& clip : clips)
        if (clip && clip->Name() == fileName) return clip;
    return nullptr;
}

void InitialSettings::OnEndRigbone(engine::TrackEntry* trackEntry)
{
    // A null trackEntry is the direct call from SetAnimation, where no completion handler was
    // attached. Otherwise the handler is removed, so a further completion can't leave the intro
    // twice.
    if (trackEntry && rigbone) {
        if (auto* state = rigbone->GetAnimationState()) state->OnComplete().Remove(this, &InitialSettings::OnEndRigbone);
    }
    if (_restoreSoundVolume) RestoreSoundsVolume();
    if (_forceUpdateEnabled) {
        _updatePath = RunUpdatePath();
        _updatePath.Forget();
        return;
    }
    if (auto* transition = PelloMi::SceneTransition::_instance())
        StartRoutine(transition->LoadSceneAsyncWithTransition(sceneToLoad, TransitionSeconds, std::nullopt));
}

engine::Task<> InitialSettings::RunUpdatePath()
{
    // Copied before the first wait: the component may be gone when the wait ends.
    const std::string scene = sceneToLoad;
    // The token is tied to this object, so destroying it during the check leads to the cancelled
    // branch below.
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(GetSceneObject());
    try {
        auto* scope = PelloMi::UpdateApp::UpdateAppScope::Instance();
        auto* service = scope ? scope->UpdateAppService() : nullptr;
        // Lands in the general handler below, which logs it and lets the next scene open.
        if (!service) throw std::runtime_error("InitialSettings: UpdateAppScope has no update service");
        co_await service->ValidateAppVersionAsync(token);
    } catch (const engine::OperationCanceledException&) {
        // The intro went (the app is closing) while the check ran: nothing failed, and there is
        // no scene to open any more.
        engine::Log::Info("InitialSettings: the version check ended with the intro");
        co_return;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
    // Reached after a passed check and a failed one alike; it uses the local copy, not the
    // component.
    engine::SceneManager::LoadSceneAsync(scene);
}

void InitialSettings::RestoreSoundsVolume()
{
    using PelloMi::AppPlayerPrefs;
    using PelloMi::AppSection;
    using PelloMi::AppStorageKey;
    const float music = AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1.0f);
    engine::SoundManager::SetGlobalMusicVolume(music);
    // Only a stored volume of exactly 0 mutes the melodies; 0.3, for example, switches them on.
    BackgroundMusic::MuteBackgroundMusic(music == 0);
    const float effects = AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1.0f);
    engine::SoundManager::SetGlobalSoundsVolume(effects);
    engine::SoundManager::SetGlobalUISoundsVolume(effects);
}

void InitialSettings::EnableMultiTouches(bool state) { engine::Input::SetMultiTouchEnabled(state); }

void InitialSettings::SetFPS(int fps) { engine::Application::SetTargetFrameRate(fps); }

void InitialSettings::CreateSceneTransition()
{
    // A transition object already in place is kept, so calling this again builds no second one.
    if (engine::SceneObject::Find(PelloMi::SceneTransition::ControllerName)) return;
    PelloMi::SceneTransition::CreateFromBlueprint();
}

} // namespace KernUtils
