/*
 * Declares a component that is set up through its public fields before Start and then reacts to
 * clicks by itself. Start reads replaceText and _hyperlink once, while urlID, showParentalGate and
 * _store are read at each use. The analytics services arrive through Inject and may be null, in
 * which case the events are skipped.
 */
#pragma once
#include "apptoolkit/platform/Context.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace Velmora {
class GlyphHyperlink;
}

namespace Velmora::Analytics {
class IEventsButton;
class IEventsCustom;
} // namespace Velmora::Analytics

namespace Velmora::Parents {

// A new id needs a name in IdName, a case in OnUrlButtonPressed and a branch in OpenUrl, which
// matches the name as text.
enum class Url_ID { privacy = 0, terms = 1, contact_us = 2, about_us = 3, videos = 4 };

// A button or label of the parents' area that opens the privacy, terms or about-us page, or
// the promotional video, behind the parental gate when so set, at most once a second.
class OpenURLPlatform : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float GuardSeconds = 1.0f;
    static constexpr const char* ClickResource = "sfx/click";

    Url_ID urlID = Url_ID::privacy;
    bool replaceText = false;
    bool showParentalGate = false;
    engine::Ref<GlyphHyperlink> _hyperlink;
    PelloMi::Utils::Environment::Store _store = PelloMi::Utils::Environment::Context::TargetStore;

    std::shared_ptr<Analytics::IEventsButton> _analytcsButton;
    std::shared_ptr<Analytics::IEventsCustom> _analytcsCustom;

    // Belongs to one component, so two openers do not hold each other back.
    bool canOpenUrl = true;

    void Inject(engine::di::Container& container) override;
    void OnUrlButtonPressed();
    void OnLinkPressed(const std::string& urlID);
    engine::Routine OpenUrl(std::string urlID);
    static std::optional<std::string> FirstLetterToUpper(const std::optional<std::string>& str);
    static const char* IdName(Url_ID id);

    const char* TypeName() const override { return "OpenURLPlatform"; }
    template <class V>
    void Fields(V& v)
    {
        v("urlID", urlID)("replaceText", replaceText)("showParentalGate", showParentalGate)("_hyperlink", _hyperlink);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::AudioClipPtr clickSound;
    // Filled only when replaceText is set, and empty if the object carries no Text.
    engine::Ref<engine::Text> mP_Text;
};

} // namespace Velmora::Parents
