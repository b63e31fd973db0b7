#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class WebRequest;

namespace detail {

// Runs the transfers of the current engine on one libcurl multi handle, stepped once per
// frame in the Async phase. Internal to engine/net.
class WebRequestDriver {
public:
    explicit WebRequestDriver(Engine& engine);
    ~WebRequestDriver();
    WebRequestDriver(const WebRequestDriver&) = delete;
    WebRequestDriver& operator=(const WebRequestDriver&) = delete;

    void Start(const std::shared_ptr<WebRequest>& request);
    void Abort(WebRequest& request);
    void Step();
    int ActiveCount() const { return int(_transfers.size()); }
    // Those of them whose current hop goes to this machine (a file, a loopback host).
    int LocalActiveCount() const;

    struct Transfer;

    // libcurl callbacks (friends of the request through the driver).
    static size_t WriteCallback(char* data, size_t size, size_t count, void* user);
    static size_t HeaderCallback(char* data, size_t size, size_t count, void* user);

private:
    // Sets up and adds a transfer's handle for its current hop; false when that failed.
    bool Begin(Transfer& transfer);
    // Moves a 3xx answer on to its next hop; false (the request finished) when the redirect is
    // refused or over the limit.
    bool FollowRedirect(Transfer& transfer, long code);
    void Complete(Transfer& transfer, int curlCode);
    void Release(Transfer& transfer);
    void Sweep();

    Engine& _engine;
    void* _multi = nullptr;
    int _phaseId = 0;
    bool _inPerform = false;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    // Requests answered without a transfer (cached bundles), finished in the next step.
    std::vector<std::shared_ptr<WebRequest>> _immediate;
};

} // namespace detail
} // namespace engine
