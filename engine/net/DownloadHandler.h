#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class WebRequest;
namespace detail {
class WebRequestDriver;
}

// Receives the body of a web request. All calls happen on the frame thread. Subclasses turn
// the bytes into something (memory, a file, a texture, a bundle); a failure to do so ends the
// request as a data-processing error with the handler's error text.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    bool IsDone() const { return _done; }
    // Why processing failed; empty when it did not.
    const std::string& Error() const { return _error; }
    // The bytes kept in memory (empty for handlers that keep none, such as the file handler).
    virtual const std::vector<uint8_t>& Data() const;
    std::string Text() const;
    uint64_t ReceivedBytes() const { return _received; }
    // The largest body this kind of handler takes when the request sets no limit of its own.
    virtual uint64_t DefaultMaxBodyBytes() const;

protected:
    // Called when the response announces its length (again after a redirect).
    virtual void OnContentLength(uint64_t length) { (void)length; }
    // A chunk of the body; false stops the transfer (set an error first).
    virtual bool OnReceiveData(const uint8_t* data, size_t size) = 0;
    // The transfer ended. `succeeded` is false after a transport or HTTP error or an abort; then
    // the handler throws away whatever it would have produced. Returns false (with an error
    // set) when the body could not be turned into the handler's result.
    virtual bool OnComplete(bool succeeded) = 0;
    // Called before the request goes out; true when the handler already has its result (a
    // bundle served from the bundle cache), so no transfer is made.
    virtual bool TryCompleteWithoutTransfer() { return false; }
    void SetError(std::string error) { _error = std::move(error); }

private:
    friend class WebRequest;
    friend class detail::WebRequestDriver;
    bool _done = false;
    uint64_t _received = 0;
    std::string _error;
};

} // namespace engine
