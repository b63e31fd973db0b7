#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace Velmora::Parents {

// The help-centre tab: a mail to the support mailbox that names the app version.
class TabHelpCenter : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _buttonContactUs;
    std::string _email = "support@pellomi.net";

    void SendEmail();
    // The link for this app version: "mailto:" + the mailbox + "?subject=" + the escaped subject.
    std::string MailLink() const;
    // Engine URL escaping (a space becomes "+"), then every "+" as "%20".
    static std::string MyEscapeURL(const std::string& text);

    const char* TypeName() const override { return "TabHelpCenter"; }
    template <class V>
    void Fields(V& v)
    {
        v("_buttonContactUs", _buttonContactUs)("_email", _email);
    }

protected:
    void Start() override;
};

} // namespace Velmora::Parents
