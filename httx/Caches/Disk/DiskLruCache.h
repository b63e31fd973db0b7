#pragma once
#include "httx/Caches/Collections/LinkedDictionary.h"
#include "httx/Caches/Disk/Editor.h"
#include "httx/Caches/Disk/Snapshot.h"
#include "httx/Caches/Disk/UnsafeEntry.h"
#include "httx/Caches/Disk/ValueReader.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Httx::Caches::Disk {

// Values kept as files in one folder, with an append-only journal of every change and read.
// The least recently used entries leave when the total size passes the limit; the journal is
// compacted once its redundant lines reach the threshold.
//
// Journal: "libcore.io.DiskLruCache", "1", the application version, the value count and an
// empty line, then one record per line: "CLEAN key len...", "DIRTY key", "REMOVE key",
// "READ key". A journal that does not parse (another application version or value count
// included) empties the folder.
//
// Several worker threads use one cache: every operation, the editors' and the trimming
// included, runs under the cache's one lock.
class DiskLruCache : public std::enable_shared_from_this<DiskLruCache> {
public:
    static constexpr const char* JournalFile = "journal";
    static constexpr const char* JournalFileTemp = "journal.tmp";
    static constexpr const char* JournalFileBackup = "journal.bkp";
    static constexpr const char* Magic = "libcore.io.DiskLruCache";
    static constexpr const char* Version1 = "1";
    static constexpr std::int64_t AnySequenceNumber = -1;
    static constexpr const char* CleanFlag = "CLEAN";
    static constexpr const char* DirtyFlag = "DIRTY";
    static constexpr const char* RemoveFlag = "REMOVE";
    static constexpr const char* ReadFlag = "READ";
    static constexpr const char* LegalKeyPattern = "^[a-z0-9_-]{1,120}$";
    static constexpr std::int32_t DefaultCompactThreshold = 2000;

    // One value per entry.
    static std::shared_ptr<DiskLruCache> Open(const std::filesystem::path& path, std::int32_t appVersion, std::int64_t maxSize,
                                              std::int32_t compactThreshold = DefaultCompactThreshold);
    // Opens, repairs or (when its journal is corrupt or foreign) empties the folder.
    static std::shared_ptr<DiskLruCache> Open(const std::filesystem::path& directory, std::int32_t appVersion,
                                              std::int32_t valueCount, std::int64_t maxSize, std::int32_t compactThreshold);
    ~DiskLruCache();
    DiskLruCache(const DiskLruCache&) = delete;
    DiskLruCache& operator=(const DiskLruCache&) = delete;

    // The readable entry's values, or none (absent, not readable, or a value file missing or
    // damaged: one whose size is not its journaled length or passes the cache's limit is
    // dropped with its entry).
    std::shared_ptr<Snapshot> Get(const std::string& key);
    // An editor, or none when the entry is being edited (or, with a sequence number, was
    // committed again since or does not exist).
    std::shared_ptr<Editor> Edit(const std::string& key, std::int64_t expectedSequenceNumber = AnySequenceNumber);
    // False when absent or being edited.
    bool Remove(const std::string& key);
    void Flush();
    // Aborts open edits, trims and closes the journal.
    void Dispose();
    // Dispose, then deletes the folder with everything in it.
    void Delete();

    bool Closed() const;
    std::int32_t ValueCount() const { return _valueCount; }
    const std::filesystem::path& Directory() const { return _directory; }
    std::int64_t MaxSize() const;
    void SetMaxSize(std::int64_t maxSize);
    std::int64_t Size() const;
    std::int32_t AppVersion() const { return _appVersion; }
    // Diagnostics and tests.
    std::int32_t RedundantOpCount() const;
    std::size_t EntryCount() const;

    // The end of every edit. Raises when `editor` is not the entry's current editor, and when
    // a new entry is committed without all its values (after aborting the edit). False when
    // the edit ended without storing (a value file went missing).
    bool UnsafeCompleteEdit(Editor& editor, bool success);

private:
    friend class Editor;
    DiskLruCache(std::filesystem::path directory, std::int32_t appVersion, std::int32_t valueCount, std::int64_t maxSize,
                 std::int32_t compactThreshold);

    bool ReadJournal(); // true when it must be written again: its last line was torn (no line feed), or it is a link
    void ReadJournalLine(std::string_view line);
    void ProcessJournal();
    void RebuildJournal();
    void Collect();
    void CheckNotClosed() const;
    static void ValidateKey(const std::string& key);
    bool JournalRebuildRequired() const;
    void TrimToSize();
    void OpenJournalWriter();
    void CloseJournalWriter();
    void WriteJournalLine(const std::string& line);
    static void DeleteIfExists(const std::filesystem::path& file);
    // A value file opened for reading up to its journaled `length`, or none: what is no regular
    // file in its place (a pipe would hold the read up, a device never end it) is kept aside
    // unopened; a file of another size than `length`, or larger than the cache may grow, is
    // damaged (grown by a disk fault, cut short) and refused unread with one line.
    struct OpenedValue {
        std::unique_ptr<ValueReader> reader;
        bool damaged = false;
    };
    OpenedValue OpenValue(const std::filesystem::path& file, std::int64_t length) const;
    static void RenameTo(const std::filesystem::path& from, const std::filesystem::path& to, bool deleteDestination);

    // The one monitor: the journal, the entry table and the sizes change only under it.
    mutable std::recursive_mutex _lock;
    std::filesystem::path _directory;
    std::filesystem::path _journalFile, _journalFileTmp, _journalFileBackup;
    std::int32_t _appVersion;
    std::int32_t _valueCount;
    std::int64_t _maxSize;
    std::int64_t _size = 0;
    int _journalWriter = -1; // appending to the journal; -1 while closed
    std::int32_t _redundantOpCount = 0;
    bool _unfinishedEditsDropped = false; // at open: rebuild the journal without them
    std::int32_t _redundantOpCompactThreshold;
    Collections::LinkedDictionary<std::string, std::shared_ptr<UnsafeEntry>> _lruEntries;
    // Starts at 1: entries read from the journal carry 0, so no commit of this run can look
    // like the state an earlier snapshot saw.
    std::int64_t _nextSequenceNumber = 1;
};

} // namespace Httx::Caches::Disk
