#pragma once

namespace Velmora::Cli {

// An input script's lines that sign the sample parent in on the parents' account tab, from the
// tab's opening to its signed-in page.
inline constexpr const char* kSignInOnTheAccountTab = R"(until Canvas/Tabs/TabAccount/LoginRegister/EmailField 1800
wait 90
type Canvas/Tabs/TabAccount/LoginRegister/EmailField parent@velmora.test
key next
type Canvas/Tabs/TabAccount/LoginRegister/PasswordField velmora-sample
key done
wait 5
tap Canvas/Tabs/TabAccount/LoginRegister/LoginButton
until Canvas/Tabs/TabAccount/AccountMain/LogoutButton 600
wait 60
)";

} // namespace Velmora::Cli
