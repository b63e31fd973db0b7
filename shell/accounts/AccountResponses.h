#pragma once

namespace Velmora {

// Answers whose payload the app does not read.
struct ChangeEmailResponse {};
struct DeleteUserResponse {};

} // namespace Velmora
