#pragma once
#include "engine/net/DownloadHandler.h"

#include <cstdio>
#include <filesystem>

namespace engine {

// Streams the body into a file. The bytes go to a temporary file beside the target, which is
// renamed over the target only when the whole transfer succeeded; a failed, aborted or
// interrupted transfer never leaves a partial file under the target's name.
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;

    const std::filesystem::path& Path() const { return _path; }
    // When false, a failed transfer keeps the temporary file (for inspection); default true.
    bool RemoveFileOnAbort() const { return _removeOnAbort; }
    void SetRemoveFileOnAbort(bool remove) { _removeOnAbort = remove; }

protected:
    bool OnReceiveData(const uint8_t* data, size_t size) override;
    bool OnComplete(bool succeeded) override;

private:
    void CloseAndDiscard();
    std::filesystem::path _path;
    std::filesystem::path _temp;
    std::FILE* _file = nullptr;
    bool _removeOnAbort = true;
    bool _failed = false;
};

} // namespace engine
