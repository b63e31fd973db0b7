#pragma once
#include "apptoolkit/platform/Context.h"
#include "apptoolkit/sound/CommonAudioClips.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>

namespace PelloMi::Links {

// The older opener for the legal pages and the feedback mail.
class LinkOpenerOld : public engine::Behaviour {
public:
    static constexpr float GuardSeconds = 1.0f;

    bool canOpenUrl = true;
    std::shared_ptr<KernUtils::SoundManager::Audio::CommonAudioClips> _commonAudioClips;
    Utils::Environment::Store _store = Utils::Environment::Context::TargetStore;

    void OnLinkPressed(const std::string& urlID);
    // A click on a link of the label on this object.
    void OnLinkClicked(const std::string& linkId) { OnLinkPressed(linkId); }
    engine::Routine OpenUrl(std::string urlID);
    static std::optional<std::string> FirstLetterToUpper(const std::optional<std::string>& str);

    const char* TypeName() const override { return "LinkOpenerOld"; }
    template <class V>
    void Fields(V& v)
    {
        v("_commonAudioClips", _commonAudioClips);
    }

private:
    void PlayClick();
};

} // namespace PelloMi::Links
