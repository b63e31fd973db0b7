#include "httx/Caches/Disk/DiskLruCache.h"

#include "httx/Utils/Errors.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Httx::Caches::Disk {

namespace {

// Journal lines are compacted every few thousand operations; this is far past that.
constexpr std::size_t JournalCap = std::size_t(64) << 20;


bool IsLegalKey(const std::string& key)
{
    if (key.empty() || key.size() > 120) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

// Writes the whole text to a new file and forces it to the disk before it is renamed into place.
void WriteFileDurably(const fs::path& path, const std::string& content)
{
    if (!engine::Files::WriteDurably(path, content, "[Httx] disk cache")) throw IOException("failed to write " + path.string());
}

} // namespace

DiskLruCache::DiskLruCache(fs::path directory, std::int32_t appVersion, std::int32_t valueCount, std::int64_t maxSize,
                           std::int32_t compactThreshold)
    : _directory(std::move(directory)), _journalFile(_directory / JournalFile), _journalFileTmp(_directory / JournalFileTemp),
      _journalFileBackup(_directory / JournalFileBackup), _appVersion(appVersion), _valueCount(valueCount), _maxSize(maxSize),
      _redundantOpCompactThreshold(compactThreshold)
{
}

DiskLruCache::~DiskLruCache()
{
    CloseJournalWriter();
    // Editors of unfinished journal edits point back at their entries.
    for (auto& [key, entry] : _lruEntries) entry->_journalEditor.reset();
}

std::shared_ptr<DiskLruCache> DiskLruCache::Open(const fs::path& path, std::int32_t appVersion, std::int64_t maxSize,
                                                 std::int32_t compactThreshold)
{
    return Open(path, appVersion, 1, maxSize, compactThreshold);
}

std::shared_ptr<DiskLruCache> DiskLruCache::Open(const fs::path& directory, std::int32_t appVersion, std::int32_t valueCount,
                                                 std::int64_t maxSize, std::int32_t compactThreshold)
{
    if (maxSize < 1) throw ArgumentException("maxSize <= 0");
    if (valueCount <= 0) throw ArgumentException("valueCount <= 0");

    std::error_code ec;
    fs::path backup = directory / JournalFileBackup;
    // Only a file is a journal's backup: a link, a pipe or a folder in its place is set aside
    // with its line, never moved into the journal's place.
    if (!engine::Files::IsFile(backup)) DeleteIfExists(backup);
    if (engine::Files::Exists(backup)) {
        fs::path journal = directory / JournalFile;
        if (engine::Files::Exists(journal)) DeleteIfExists(backup);
        else RenameTo(backup, journal, false);
    }

    std::shared_ptr<DiskLruCache> cache(new DiskLruCache(directory, appVersion, valueCount, maxSize, compactThreshold));
    if (engine::Files::Exists(cache->_journalFile)) {
        try {
            std::lock_guard lock(cache->_lock);
            bool torn = cache->ReadJournal();
            cache->ProcessJournal();
            // Appending after a torn line would glue the next record onto it; an edit left
            // open would read as still open at the next start.
            if (torn || cache->_unfinishedEditsDropped) cache->RebuildJournal();
            return cache;
        } catch (const std::exception& e) {
            engine::Log::Warning("[Httx] disk cache " + directory.string() + " has an unusable journal (" + e.what() +
                                 "); it is emptied");
            cache->Delete();
        }
    }

    engine::Files::MakeFolders(directory, ec);
    if (ec) throw IOException("cannot create " + directory.string() + ": " + ec.message());
    cache.reset(new DiskLruCache(directory, appVersion, valueCount, maxSize, compactThreshold));
    std::lock_guard lock(cache->_lock);
    cache->RebuildJournal();
    return cache;
}

bool DiskLruCache::ReadJournal()
{
    // A record line per operation, compacted well before this.
    // Something else in the journal's place goes with the rest of the cache when it is emptied:
    // the line that says so is the one it is refused with.
    auto stored = engine::Files::ReadStored(_journalFile, JournalCap, "[Httx] disk cache", engine::Files::Refusal::Report);
    if (stored.outcome == engine::Files::StoredText::Outcome::Refused)
        throw IOException(_journalFile.filename().string() + " is " + stored.reason);
    if (!stored.IsRead()) throw IOException("cannot read " + _journalFile.string());
    const std::string content = std::move(stored.text);

    std::string_view rest(content);
    auto nextLine = [&](std::string_view& line) {
        auto end = rest.find('\n');
        if (end == std::string_view::npos) return false;
        line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    };
    std::string_view header[5];
    for (auto& line : header)
        if (!nextLine(line)) throw IOException("unexpected end of journal header");
    if (header[0] != Magic || header[1] != Version1 || header[2] != std::to_string(_appVersion) ||
        header[3] != std::to_string(_valueCount) || !header[4].empty())
        throw IOException("unexpected journal header: [" + std::string(header[0]) + ", " + std::string(header[1]) + ", " +
                          std::string(header[3]) + ", " + std::string(header[4]));

    int lineCount = 0;
    std::string_view line;
    while (nextLine(line)) {
        ReadJournalLine(line);
        ++lineCount;
    }
    _redundantOpCount = lineCount - int(_lruEntries.Count());
    bool torn = !rest.empty();
    // A journal read through a link is written again in the folder itself, as after a torn
    // line: nothing is appended where a link leads.
    if (!engine::Files::IsFile(_journalFile)) {
        engine::Log::Warning("[Httx] disk cache: " + _journalFile.string() +
                             " is a link, which is not written through; the journal is written again in its place and "
                             "the link removed");
        return true;
    }
    if (!torn) OpenJournalWriter();
    return torn;
}

void DiskLruCache::ReadJournalLine(std::string_view line)
{
    auto unexpected = [&] { return IOException("unexpected journal line: " + std::string(line)); };
    size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos) throw unexpected();
    size_t keyBegin = firstSpace + 1;
    size_t secondSpace = line.find(' ', keyBegin);
    std::string key(secondSpace == std::string_view::npos ? line.substr(keyBegin) : line.substr(keyBegin, secondSpace - keyBegin));
    // Keys name files: one that is not a plain key could reach outside the folder.
    if (!IsLegalKey(key)) throw unexpected();

    if (secondSpace == std::string_view::npos && firstSpace == 6 && line.starts_with(RemoveFlag)) {
        if (const auto* removed = _lruEntries.Find(key)) (*removed)->_journalEditor.reset();
        _lruEntries.Remove(key);
        return;
    }

    std::shared_ptr<UnsafeEntry> entry;
    if (!_lruEntries.TryGetValue(key, entry)) {
        entry = std::make_shared<UnsafeEntry>(key, _directory, _valueCount);
        _lruEntries.Add(key, entry);
    }

    if (secondSpace != std::string_view::npos && firstSpace == 5 && line.starts_with(CleanFlag)) {
        std::vector<std::string> parts;
        std::string_view lengths = line.substr(secondSpace + 1);
        size_t start = 0;
        while (true) {
            size_t space = lengths.find(' ', start);
            parts.emplace_back(lengths.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        entry->SetLengths(parts);
        entry->_readable = true;
        entry->_journalEditor.reset();
        entry->_currentEditor = nullptr;
    } else if (secondSpace == std::string_view::npos && firstSpace == 5 && line.starts_with(DirtyFlag)) {
        entry->_journalEditor = std::make_unique<Editor>(entry, nullptr);
        entry->_currentEditor = entry->_journalEditor.get();
    } else if (secondSpace == std::string_view::npos && firstSpace == 4 && line.starts_with(ReadFlag)) {
        // The lookup above already moved it.
    } else {
        throw unexpected();
    }
}

void DiskLruCache::ProcessJournal()
{
    DeleteIfExists(_journalFileTmp);
    for (auto& entry : _lruEntries.Values()) {
        if (!entry->_currentEditor) {
            for (auto length : entry->_lengths) _size += length;
        } else {
            // An edit that never ended: its half-written values go, and the value committed
            // before it (if any) stays, as the journal's last CLEAN record describes it.
            entry->_currentEditor = nullptr;
            entry->_journalEditor.reset();
            _unfinishedEditsDropped = true;
            for (int i = 0; i < _valueCount; ++i) DeleteIfExists(entry->DirtyFileAt(i));
            bool complete = entry->_readable;
            for (int i = 0; complete && i < _valueCount; ++i) {
                // A kill between renaming a value into place and journaling it leaves the new
                // value there: it is whole, only its length is not journaled yet.
                const auto clean = engine::Files::Look(entry->CleanFileAt(i));
                if (!clean.IsFile()) complete = false;
                else entry->_lengths[size_t(i)] = std::int64_t(clean.size);
            }
            if (complete) {
                for (auto length : entry->_lengths) _size += length;
                continue;
            }
            for (int i = 0; i < _valueCount; ++i) DeleteIfExists(entry->CleanFileAt(i));
            _lruEntries.Remove(entry->Key());
        }
    }
}

void DiskLruCache::RebuildJournal()
{
    CloseJournalWriter();
    std::string text;
    text += std::string(Magic) + "\n" + Version1 + "\n" + std::to_string(_appVersion) + "\n" + std::to_string(_valueCount) +
            "\n\n";
    for (auto& [key, entry] : _lruEntries) {
        if (entry->_currentEditor) text += std::string(DirtyFlag) + " " + key + "\n";
        // An entry that only a READ record brought in has nothing to describe.
        else if (entry->_readable) text += std::string(CleanFlag) + " " + key + entry->GetLengths() + "\n";
    }
    WriteFileDurably(_journalFileTmp, text);
    if (engine::Files::Exists(_journalFile)) RenameTo(_journalFile, _journalFileBackup, true);
    RenameTo(_journalFileTmp, _journalFile, false);
    DeleteIfExists(_journalFileBackup);
    OpenJournalWriter();
}

void DiskLruCache::OpenJournalWriter()
{
    _journalWriter = engine::Files::OpenForAppend(_journalFile, "[Httx] disk cache").fd;
    if (_journalWriter < 0) throw IOException("cannot open " + _journalFile.string() + " for appending");
}

void DiskLruCache::CloseJournalWriter()
{
    if (_journalWriter < 0) return;
    engine::Files::CloseFile(_journalWriter);
    _journalWriter = -1;
}

void DiskLruCache::WriteJournalLine(const std::string& line)
{
    CheckNotClosed();
    // One write per record: a process killed at any point leaves whole lines (at most the last
    // one torn, which the next open drops).
    if (!engine::Files::AppendAll(_journalWriter, line + "\n")) throw IOException("failed to write " + _journalFile.string());
}

DiskLruCache::OpenedValue DiskLruCache::OpenValue(const fs::path& file, std::int64_t length) const
{
    const auto opened = engine::Files::OpenChecked(file, O_RDONLY, 0, {});
    if (opened.outcome == engine::Files::Opened::Outcome::Refused) {
        engine::Files::KeepAside(file, "[Httx] disk cache", opened.reason);
        return {};
    }
    if (!opened.IsOpen()) return {};
    // The size of the file opened, whatever stands under its name by now.
    struct stat st {};
    if (::fstat(opened.fd, &st) != 0) {
        engine::Files::CloseFile(opened.fd);
        return {};
    }
    const auto size = std::int64_t(st.st_size);
    std::string damage;
    if (size != length) damage = std::to_string(size) + " bytes where the journal records " + std::to_string(length);
    else if (size > _maxSize) damage = std::to_string(size) + " bytes, more than the cache's " + std::to_string(_maxSize);
    if (!damage.empty()) {
        engine::Files::CloseFile(opened.fd);
        engine::Log::Error("[Httx] disk cache: damaged file " + file.string() + " (" + damage + "); read as a miss");
        return {nullptr, true};
    }
    return {std::make_unique<ValueReader>(opened.fd, length), false};
}

std::shared_ptr<Snapshot> DiskLruCache::Get(const std::string& key)
{
    std::lock_guard lock(_lock);
    CheckNotClosed();
    ValidateKey(key);
    std::shared_ptr<UnsafeEntry> entry;
    if (!_lruEntries.TryGetValue(key, entry) || !entry->_readable) return nullptr;

    std::vector<std::unique_ptr<ValueReader>> readers;
    std::vector<fs::path> files;
    for (int i = 0; i < _valueCount; ++i) {
        auto file = entry->CleanFileAt(i);
        auto value = OpenValue(file, entry->_lengths[size_t(i)]);
        if (value.damaged) {
            // The entry goes, its files and journaled size with it; an entry being edited stays
            // for its edit to replace.
            readers.clear();
            Remove(key);
            return nullptr;
        }
        if (!value.reader) return nullptr; // the readers opened so far close with the vector
        readers.push_back(std::move(value.reader));
        files.push_back(file);
    }
    ++_redundantOpCount;
    WriteJournalLine(std::string(ReadFlag) + " " + key);
    if (JournalRebuildRequired()) Collect();
    return std::make_shared<Snapshot>(key, entry->_sequenceNumber, std::move(readers), std::move(files), entry->_lengths,
                                      weak_from_this());
}

std::shared_ptr<Editor> DiskLruCache::Edit(const std::string& key, std::int64_t expectedSequenceNumber)
{
    std::lock_guard lock(_lock);
    CheckNotClosed();
    ValidateKey(key);
    std::shared_ptr<UnsafeEntry> entry;
    bool present = _lruEntries.TryGetValue(key, entry);
    bool created = false;
    if (expectedSequenceNumber == AnySequenceNumber) {
        if (!present) {
            entry = std::make_shared<UnsafeEntry>(key, _directory, _valueCount);
            _lruEntries.Add(key, entry);
            created = true;
        } else if (entry->_currentEditor) {
            return nullptr;
        }
    } else if (!present || entry->_sequenceNumber != expectedSequenceNumber || entry->_currentEditor) {
        return nullptr;
    }
    try {
        WriteJournalLine(std::string(DirtyFlag) + " " + key);
    } catch (...) {
        if (created) _lruEntries.Remove(key);
        throw;
    }
    auto editor = std::make_shared<Editor>(entry, shared_from_this());
    entry->_currentEditor = editor.get();
    return editor;
}

bool DiskLruCache::UnsafeCompleteEdit(Editor& editor, bool success)
{
    std::lock_guard lock(_lock);
    auto entry = editor._entry;
    if (entry->_currentEditor != &editor) throw InvalidOperationException("editor is not current");

    if (success && !entry->_readable) {
        for (int i = 0; i < _valueCount; ++i) {
            if (!editor.WrittenAt(i)) {
                UnsafeCompleteEdit(editor, false);
                throw InvalidOperationException("newly created entry didn't create value for index " + std::to_string(i));
            }
            if (!engine::Files::Exists(entry->DirtyFileAt(i))) {
                UnsafeCompleteEdit(editor, false);
                return false;
            }
        }
    }

    for (int i = 0; i < _valueCount; ++i) {
        auto dirty = entry->DirtyFileAt(i);
        if (success) {
            if (engine::Files::Exists(dirty)) {
                auto clean = entry->CleanFileAt(i);
                RenameTo(dirty, clean, true);
                std::int64_t oldLength = entry->_lengths[size_t(i)];
                const auto looked = engine::Files::Look(clean);
                auto newLength = looked.IsFile() ? std::int64_t(looked.size) : 0;
                entry->_lengths[size_t(i)] = newLength;
                _size = _size - oldLength + newLength;
            }
        } else {
            DeleteIfExists(dirty);
        }
    }

    ++_redundantOpCount;
    entry->_currentEditor = nullptr;
    if (entry->_readable || success) {
        entry->_readable = true;
        if (success) entry->_sequenceNumber = _nextSequenceNumber++;
        WriteJournalLine(std::string(CleanFlag) + " " + entry->Key() + entry->GetLengths());
    } else {
        _lruEntries.Remove(entry->Key());
        WriteJournalLine(std::string(RemoveFlag) + " " + entry->Key());
    }

    if (_size > _maxSize || JournalRebuildRequired()) Collect();
    return success;
}

bool DiskLruCache::Remove(const std::string& key)
{
    std::lock_guard lock(_lock);
    CheckNotClosed();
    ValidateKey(key);
    const auto* found = _lruEntries.Find(key);
    if (!found || (*found)->_currentEditor) return false;
    auto entry = *found;
    for (int i = 0; i < _valueCount; ++i) {
        DeleteIfExists(entry->CleanFileAt(i));
        _size -= entry->_lengths[size_t(i)];
        entry->_lengths[size_t(i)] = 0;
    }
    ++_redundantOpCount;
    WriteJournalLine(std::string(RemoveFlag) + " " + key);
    _lruEntries.Remove(key);
    if (JournalRebuildRequired()) Collect();
    return true;
}

void DiskLruCache::Flush()
{
    std::lock_guard lock(_lock);
    CheckNotClosed();
    TrimToSize();
}

void DiskLruCache::Dispose()
{
    std::lock_guard lock(_lock);
    if (_journalWriter < 0) return;
    for (auto& entry : _lruEntries.Values()) {
        if (!entry->_currentEditor) continue;
        try {
            UnsafeCompleteEdit(*entry->_currentEditor, false);
        } catch (...) {
            entry->_currentEditor = nullptr;
        }
    }
    try {
        TrimToSize();
    } catch (...) {
        // Closing goes on: the journal still describes the files that are left.
    }
    CloseJournalWriter();
}

void DiskLruCache::Delete()
{
    Dispose();
    // Never through a link at any depth: what one leads to is not the cache's.
    if (!engine::Files::RemoveAll(_directory, "[Httx] disk cache"))
        throw IOException("failed to delete " + _directory.string() + ": " + std::strerror(errno));
}

bool DiskLruCache::Closed() const
{
    std::lock_guard lock(_lock);
    return _journalWriter < 0;
}

std::int64_t DiskLruCache::MaxSize() const
{
    std::lock_guard lock(_lock);
    return _maxSize;
}

void DiskLruCache::SetMaxSize(std::int64_t maxSize)
{
    std::lock_guard lock(_lock);
    _maxSize = maxSize;
    Collect();
}

std::int64_t DiskLruCache::Size() const
{
    std::lock_guard lock(_lock);
    return _size;
}

std::int32_t DiskLruCache::RedundantOpCount() const
{
    std::lock_guard lock(_lock);
    return _redundantOpCount;
}

std::size_t DiskLruCache::EntryCount() const
{
    std::lock_guard lock(_lock);
    return _lruEntries.Count();
}

void DiskLruCache::Collect()
{
    std::lock_guard lock(_lock);
    if (_journalWriter < 0) return;
    TrimToSize();
    if (JournalRebuildRequired()) {
        RebuildJournal();
        _redundantOpCount = 0;
    }
}

void DiskLruCache::CheckNotClosed() const
{
    if (_journalWriter < 0) throw InvalidOperationException("cache is closed");
}

void DiskLruCache::ValidateKey(const std::string& key)
{
    if (!IsLegalKey(key))
        throw ArgumentException("invalid key: " + std::string("keys must match regex ") + LegalKeyPattern + ": " + key);
}

bool DiskLruCache::JournalRebuildRequired() const
{
    return _redundantOpCount >= _redundantOpCompactThreshold && _redundantOpCount >= int(_lruEntries.Count());
}

void DiskLruCache::TrimToSize()
{
    // Least recently used first; an entry being edited cannot leave, so it is passed over, and
    // trimming ends once nothing that can leave is left.
    while (_size > _maxSize) {
        bool removed = false;
        for (auto& key : _lruEntries.Keys()) {
            if (_size <= _maxSize) break;
            const auto* entry = _lruEntries.Find(key);
            if (!entry || (*entry)->_currentEditor) continue;
            if (Remove(key)) removed = true;
        }
        if (!removed) break;
    }
}

void DiskLruCache::DeleteIfExists(const fs::path& file)
{
    // A file goes; anything else there (a link, a pipe, a folder) is set aside with its line.
    if (!engine::Files::Discard(file, "[Httx] disk cache", "nothing is read from it"))
        throw IOException("failed to delete " + file.string() + ": " + std::strerror(errno));
}

void DiskLruCache::RenameTo(const fs::path& from, const fs::path& to, bool deleteDestination)
{
    // The move replaces the destination in one step: deleting it first would leave a moment
    // (a process killed there) in which neither the old nor the new file exists.
    (void)deleteDestination;
    if (!engine::Files::Rename(from, to, "[Httx] disk cache"))
        throw IOException("failed to rename " + from.string() + " to " + to.string() + ": " + std::strerror(errno));
}

} // namespace Httx::Caches::Disk
