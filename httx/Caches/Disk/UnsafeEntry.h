#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Httx::Caches::Disk {

class DiskLruCache;
class Editor;

// One key of the journal cache: its value lengths, whether it is readable, the editor that
// holds it. Owned and guarded by its cache.
class UnsafeEntry {
public:
    UnsafeEntry(std::string key, std::filesystem::path directory, int valueCount);

    const std::string& Key() const { return _key; }
    Editor* UnsafeCurrentEditor() const { return _currentEditor; }
    const std::vector<std::int64_t>& UnsafeFileLengths() const { return _lengths; }
    bool UnsafeReadable() const { return _readable; }
    std::int64_t UnsafeSequenceNumber() const { return _sequenceNumber; }

    // "{key}.{i}" and "{key}.{i}.tmp" in the cache folder.
    std::filesystem::path CleanFileAt(int i) const;
    std::filesystem::path DirtyFileAt(int i) const;
    // Each length in decimal, preceded by one space.
    std::string GetLengths() const;
    // Exactly one non-negative decimal length per value, else an I/O error naming the parts.
    void SetLengths(const std::vector<std::string>& strings);

private:
    friend class DiskLruCache;
    friend class Editor;
    int _valueCount;
    std::filesystem::path _directory;
    std::string _key;
    Editor* _currentEditor = nullptr;
    // The editor of an edit the journal says was open (its DIRTY line has no end yet).
    std::unique_ptr<Editor> _journalEditor;
    std::vector<std::int64_t> _lengths;
    bool _readable = false;
    std::int64_t _sequenceNumber = 0;
};

} // namespace Httx::Caches::Disk
