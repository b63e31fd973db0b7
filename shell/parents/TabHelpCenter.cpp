/*
 * Opens a mail link when the contact button is clicked, with the app version in its escaped
 * subject.
 */
#include "shell/parents/TabHelpCenter.h"

#include "apptoolkit/native/MyNativeBindings.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"

#include <cctype>
#include <cstdio>

namespace Velmora::Parents {

void TabHelpCenter::Start()
{
    if (auto* button = _buttonContactUs.Get()) button->OnClick().AddListener(this, &TabHelpCenter::SendEmail);
}

std::string TabHelpCenter::MyEscapeURL(const std::string& text)
{
    std::string escaped;
    // Read as unsigned: isalnum needs a non-negative value, and %02X would print a negative char
    // with more than two digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            escaped += char(c);
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            escaped += code;
        }
    }
    return escaped;
}

std::string TabHelpCenter::MailLink() const
{
    // With version "1.2" the escaped subject is "Velmora%201.2%20Feedback%3B".
    const std::string subject = "Velmora " + engine::Application::Version() + " Feedback;";
    return "mailto:" + _email + "?subject=" + MyEscapeURL(subject);
}

void TabHelpCenter::SendEmail() { PelloMi::MyNativeBindings::OpenURL(MailLink()); }

} // namespace Velmora::Parents
