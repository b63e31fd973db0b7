#include "engine/net/DownloadHandlerFile.h"

#include "engine/core/Files.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

DownloadHandlerFile::DownloadHandlerFile(fs::path path) : _path(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() { CloseAndDiscard(); }

void DownloadHandlerFile::CloseAndDiscard()
{
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
    if (!_temp.empty() && _removeOnAbort) Files::Remove(_temp, "Download");
    _temp.clear();
}

bool DownloadHandlerFile::OnReceiveData(const uint8_t* data, size_t size)
{
    if (_failed) return false;
    if (!_file) {
        std::error_code ec;
        if (_path.has_parent_path()) Files::MakeFolders(_path.parent_path(), ec);
        // A name of its own that no one can foresee, made new: nothing planted beside the file
        // can stand in its way.
        auto prefix = _path;
        prefix += ".part" + std::to_string(::getpid()) + "-";
        const Files::Opened opened = Files::CreateUnderNewName(prefix, {}, Files::RecordModeFor(_path), _temp);
        if (opened.IsOpen() && !(_file = ::fdopen(opened.fd, "wb"))) Files::CloseFile(opened.fd);
        if (!_file) {
            _failed = true;
            _temp.clear();
            SetError("Cannot create file " + _path.string() + " (" +
                     (opened.outcome == Files::Opened::Outcome::Refused ? std::string("every new name beside it is taken")
                                                                        : std::string(std::strerror(opened.error ? opened.error : EIO))) +
                     ")");
            return false;
        }
    }
    if (size && std::fwrite(data, 1, size, _file) != size) {
        _failed = true;
        SetError("Cannot write file " + _path.string() + " (" + std::strerror(errno ? errno : EIO) + ")");
        CloseAndDiscard();
        return false;
    }
    return true;
}

bool DownloadHandlerFile::OnComplete(bool succeeded)
{
    if (!succeeded || _failed) {
        CloseAndDiscard();
        return !_failed;
    }
    if (!_file && !OnReceiveData(nullptr, 0)) return false; // an empty body still makes the file
    errno = 0;
    int error = 0;
    bool ok = std::fflush(_file) == 0;
    ok = Files::SyncDescriptor(::fileno(_file)) && ok;
    ok = (std::fclose(_file) == 0) && ok;
    _file = nullptr;
    // Into the file's place: a link or a pipe standing there is set aside with its line, never
    // replaced unseen nor written through.
    if (!ok) error = errno;
    if (ok && !(ok = Files::Rename(_temp, _path, "Download"))) error = errno;
    if (!ok) {
        SetError("Cannot write file " + _path.string() + " (" + std::strerror(error ? error : EIO) + ")");
        bool keep = _removeOnAbort;
        _removeOnAbort = true;
        CloseAndDiscard();
        _removeOnAbort = keep;
        return false;
    }
    _temp.clear();
    return true;
}

} // namespace engine
