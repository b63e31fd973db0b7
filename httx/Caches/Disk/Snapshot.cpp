/*
 * Holds one read of an entry: StringAt and BytesAt consume its streams, and the sequence number
 * kept beside them lets Edit refuse once the entry has been committed again.
 */
#include "httx/Caches/Disk/Snapshot.h"

#include "httx/Caches/Disk/DiskLruCache.h"

#include <iterator>

namespace Httx::Caches::Disk {

Snapshot::Snapshot(std::string key, std::int64_t sequenceNumber, std::vector<std::unique_ptr<ValueReader>> readStreams,
                   std::vector<std::filesystem::path> files, std::vector<std::int64_t> lengths,
                   std::weak_ptr<DiskLruCache> parentRef)
    : _key(std::move(key)), _sequenceNumber(sequenceNumber), _readStreams(std::move(readStreams)), _files(std::move(files)),
      _lengths(std::move(lengths)), _parentRef(std::move(parentRef))
{
}

std::shared_ptr<Editor> Snapshot::Edit()
{
    auto parent = _parentRef.lock();
    if (!parent) return nullptr;
    // A snapshot holding number 0 gets null once a commit of this run has renumbered the entry,
    // since those numbers start at 1.
    return parent->Edit(_key, _sequenceNumber);
}

std::istream* Snapshot::ReaderAt(int index) { return _readStreams.at(size_t(index)).get(); }

std::string Snapshot::StringAt(int index)
{
    auto& stream = _readStreams.at(size_t(index));
    if (!stream) return {};
    std::string text{std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()};
    // A later call finds null and returns an empty string, the same as for an empty value.
    stream.reset();
    return text;
}

ByteVector Snapshot::BytesAt(int index)
{
    auto& stream = _readStreams.at(size_t(index));
    if (!stream) return {};
    // Shares its position with ReaderAt, so bytes already read are not returned again.
    return ByteVector(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

std::string Snapshot::UnsafeUrlAt(int index) const
{
    return "file://" + std::filesystem::absolute(_files.at(size_t(index))).string();
}

void Snapshot::Dispose()
{
    // The slots stay as null, so ReaderAt then returns null instead of raising.
    for (auto& stream : _readStreams) stream.reset();
}

} // namespace Httx::Caches::Disk
