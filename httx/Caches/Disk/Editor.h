#pragma once
#include "httx/Caches/Disk/ValueWriter.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Httx::Caches::Disk {

class DiskLruCache;
class UnsafeEntry;

// Writes the values of one entry. While it exists the entry cannot be edited again or removed.
// It ends with Commit or Abort; one dropped without either is aborted.
class Editor {
public:
    Editor(std::shared_ptr<UnsafeEntry> entry, std::shared_ptr<DiskLruCache> parent);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // The value's temporary file opened for writing: truncated by this editor's first open of
    // the value, appended to by later ones. None when it cannot be opened (or something other
    // than a file stands in its place).
    std::unique_ptr<ValueWriter> WriterInstanceAt(int index);
    // The committed value opened for reading up to its length; none when the entry is not
    // readable or the file is missing or damaged (the cache's Get drops such an entry).
    std::unique_ptr<std::istream> ReaderInstanceAt(int index);
    std::optional<std::string> StringAt(int index);
    void PutAt(int index, std::string_view text);
    void PutAt(int index, std::span<const std::uint8_t> bytes);
    void Put(std::string_view text) { PutAt(0, text); }
    void Put(std::span<const std::uint8_t> bytes) { PutAt(0, bytes); }

    // Completes the edit; a completion that fails becomes an abort followed by a removal of
    // the entry. True when the values were stored.
    bool Commit();
    // Abandons the edit (a new entry is dropped). Raises when the editor is no longer current.
    void Abort();

    bool WrittenAt(int index) const;
    bool Written() const { return WrittenAt(0); }
    bool Committed() const { return _committed; }
    const std::shared_ptr<UnsafeEntry>& Entry() const { return _entry; }

private:
    friend class DiskLruCache;
    void CheckIndex(int index) const;
    bool SyncedAt(int index) const { return _synced[size_t(index)]; }

    // One flag per value, only when the entry was not readable when the edit began.
    std::optional<std::vector<bool>> _written;
    std::vector<bool> _opened;
    // Values whose temporary file already reached the disk whole (written by PutAt alone).
    std::vector<bool> _synced;
    std::shared_ptr<DiskLruCache> _parent;
    bool _committed = false;
    std::shared_ptr<UnsafeEntry> _entry;
};

} // namespace Httx::Caches::Disk
