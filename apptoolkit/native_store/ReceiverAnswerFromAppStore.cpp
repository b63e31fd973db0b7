/*
 * Passes the native store view's answers on to subscribers: each registered name runs a method
 * that raises one event, so these strings must match the names the native side uses, letter for
 * letter.
 */
#include "apptoolkit/native_store/ReceiverAnswerFromAppStore.h"

namespace PelloMi::NativeStore {

ReceiverAnswerFromAppStore::ReceiverAnswerFromAppStore()
{
    // The native side calls these by name.
    RegisterMethod("AppStoreClosed", [this] { AppStoreClosed({}); });
    RegisterMethod("SkShowStart", [this] { SkShowStart({}); });
    RegisterMethod("SkDismissFinish", [this] { SkDismissFinish({}); });
}

void ReceiverAnswerFromAppStore::AppStoreClosed(const std::string&) { OnReceiveCallback.Raise(); }
void ReceiverAnswerFromAppStore::SkShowStart(const std::string&) { OnSkShow.Raise(); }
void ReceiverAnswerFromAppStore::SkDismissFinish(const std::string&) { OnSkHide.Raise(); }

} // namespace PelloMi::NativeStore
