#pragma once
#include "httx/Caches/Disk/ValueReader.h"
#include "httx/Utils/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Httx::Caches::Disk {

class DiskLruCache;
class Editor;

// The values of one entry as they were when it was read: open read streams and lengths. No
// stream reads past its value's length, however long the file has grown since.
class Snapshot {
public:
    Snapshot(std::string key, std::int64_t sequenceNumber, std::vector<std::unique_ptr<ValueReader>> readStreams,
             std::vector<std::filesystem::path> files, std::vector<std::int64_t> lengths,
             std::weak_ptr<DiskLruCache> parentRef);
    ~Snapshot() { Dispose(); }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // An editor of the entry, only while the cache lives and the entry was not committed
    // again since this snapshot was taken (and has no open edit).
    std::shared_ptr<Editor> Edit();
    // The open stream of a value; null once disposed.
    std::istream* ReaderAt(int index);
    std::istream* Reader() { return ReaderAt(0); }
    // The stream's whole text; the stream is closed.
    std::string StringAt(int index);
    std::string StringValue() { return StringAt(0); }
    // The stream's remaining bytes; the stream stays open.
    ByteVector BytesAt(int index);
    ByteVector ByteValue() { return BytesAt(0); }
    std::int64_t LengthAt(int index) const { return _lengths.at(size_t(index)); }
    std::int64_t Length() const { return LengthAt(0); }
    // "file://" and the full path of the value's file.
    std::string UnsafeUrlAt(int index) const;
    std::string UnsafeUrl() const { return UnsafeUrlAt(0); }
    const std::string& Key() const { return _key; }
    // Closes every stream.
    void Dispose();

private:
    std::string _key;
    std::int64_t _sequenceNumber;
    std::vector<std::unique_ptr<ValueReader>> _readStreams;
    std::vector<std::filesystem::path> _files;
    std::vector<std::int64_t> _lengths;
    std::weak_ptr<DiskLruCache> _parentRef;
};

} // namespace Httx::Caches::Disk
