/*
 * Carries one edit of a cache entry from its first write to its end. Values go into the entry's
 * dirty files, whole through PutAt or as a stream from WriterInstanceAt, while reads still come
 * from the clean files. Commit, Abort and the destructor all end the edit through the cache's
 * UnsafeCompleteEdit. The cache's recursive lock guards these steps, and the entry's
 * _currentEditor decides whether this editor may still act.
 */
#include "httx/Caches/Disk/Editor.h"

#include "httx/Caches/Disk/DiskLruCache.h"
#include "httx/Utils/Errors.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <iterator>
#include <sstream>

namespace Httx::Caches::Disk {

Editor::Editor(std::shared_ptr<UnsafeEntry> entry, std::shared_ptr<DiskLruCache> parent)
    : _parent(std::move(parent)), _entry(std::move(entry))
{
    int count = _entry->_valueCount;
    // With two values the flags start as {false, false}. For an entry that is already readable
    // _written stays empty, so WrittenAt answers false even after a put.
    if (!_entry->_readable) _written.emplace(size_t(count), false);
    _opened.assign(size_t(count), false);
    _synced.assign(size_t(count), false);
}

Editor::~Editor()
{
    // An edit nobody ended would hold its entry until the cache closes.
    if (!_parent) return;
    try {
        std::lock_guard lock(_parent->_lock);
        if (_entry->_currentEditor == this && !_parent->Closed()) _parent->UnsafeCompleteEdit(*this, false);
        // Reached with the pointer still set when the cache is closed; left alone, the entry would
        // point at a destroyed editor.
        if (_entry->_currentEditor == this) _entry->_currentEditor = nullptr;
    } catch (...) {
    }
}

void Editor::CheckIndex(int index) const
{
    int count = _entry->_valueCount;
    // With a count of 2, indexes 0 and 1 pass while -1 and 2 raise. The flag vectors are indexed
    // unchecked after this.
    if (index < 0 || index >= count)
        throw ArgumentException("Expected index " + std::to_string(index) + " to " +
                                "be greater than 0 and less than the maximum value count " + "of " +
                                std::to_string(count));
}

std::unique_ptr<ValueWriter> Editor::WriterInstanceAt(int index)
{
    CheckIndex(index);
    if (!_parent) throw InvalidOperationException("editor is not current");
    std::lock_guard lock(_parent->_lock);
    if (_entry->_currentEditor != this) throw InvalidOperationException("editor is not current");
    if (_written) (*_written)[size_t(index)] = true;
    // Bytes sent through the returned stream are not covered by an earlier durable write, so the
    // value counts as unsynced again.
    _synced[size_t(index)] = false;
    // A value file left over from an edit that never ended must not become part of this value:
    // the first write makes the file anew (never through a link), the next ones add to it.
    const bool again = _opened[size_t(index)];
    _opened[size_t(index)] = true;
    auto dirty = _entry->DirtyFileAt(index);
    auto open = [&] {
        return again ? engine::Files::OpenChecked(dirty, O_WRONLY | O_CREAT | O_APPEND, engine::Files::RecordMode, "[Httx] disk cache")
                     : engine::Files::CreateFresh(dirty, engine::Files::RecordMode, "[Httx] disk cache");
    };
    auto opened = open();
    if (opened.outcome == engine::Files::Opened::Outcome::Missing) {
        // The cache's folder went: made again once.
        std::error_code ec;
        engine::Files::MakeFolders(_parent->Directory(), ec);
        opened = open();
    }
    if (!opened.IsOpen()) return nullptr;
    return std::make_unique<ValueWriter>(opened.fd);
}

std::unique_ptr<std::istream> Editor::ReaderInstanceAt(int index)
{
    CheckIndex(index);
    if (!_parent) throw InvalidOperationException("editor is not current");
    std::lock_guard lock(_parent->_lock);
    if (_entry->_currentEditor != this) throw InvalidOperationException("editor is not current");
    if (!_entry->_readable) return nullptr;
    // Reads the clean file, so what this edit has put so far does not show up here.
    return _parent->OpenValue(_entry->CleanFileAt(index), _entry->_lengths[size_t(index)]).reader;
}

std::optional<std::string> Editor::StringAt(int index)
{
    auto in = ReaderInstanceAt(index);
    // No readable value gives nullopt, while a stored value of length 0 gives an empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
}

void Editor::PutAt(int index, std::string_view text)
{
    PutAt(index, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Editor::PutAt(int index, std::span<const std::uint8_t> bytes)
{
    CheckIndex(index);
    // Only the first put of a value comes this way. After PutAt(0, "ab"), PutAt(0, "cd") goes
    // through WriterInstanceAt, which appends: the file holds "abcd" and is no longer marked
    // synced.
    if (_parent && !_opened[size_t(index)]) {
        // The whole value at once: written and forced to the disk through the file calls.
        std::lock_guard lock(_parent->_lock);
        if (_entry->_currentEditor != this) throw InvalidOperationException("editor is not current");
        auto dirty = _entry->DirtyFileAt(index);
        std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!engine::Files::WriteDurably(dirty, content, "[Httx] disk cache")) {
            // Again only when the cache's folder went (a pipe in the file's place is said once).
            std::error_code ec;
            if (!engine::Files::MakeFolders(_parent->Directory(), ec) ||
                !engine::Files::WriteDurably(dirty, content, "[Httx] disk cache"))
                throw IOException("failed to write " + dirty.string());
        }
        // The flags change only once the write has succeeded, so after an exception the next put
        // starts the value over instead of appending.
        if (_written) (*_written)[size_t(index)] = true;
        _opened[size_t(index)] = true;
        _synced[size_t(index)] = true;
        return;
    }
    auto out = WriterInstanceAt(index);
    if (!out) throw IOException("cannot open " + _entry->DirtyFileAt(index).string() + " for writing");
    out->write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out->close();
    // Tested after the close, so that a failure in either the write or the close raises.
    if (out->fail()) throw IOException("failed to write " + _entry->DirtyFileAt(index).string());
}

bool Editor::Commit()
{
    bool stored = false;
    if (_parent) {
        try {
            stored = _parent->UnsafeCompleteEdit(*this, true);
        } catch (...) {
            try {
                // Held across both calls, so no other thread can start an edit between them. The
                // abort comes first because Remove refuses an entry that is being edited.
                std::lock_guard lock(_parent->_lock);
                if (_entry->_currentEditor == this) _parent->UnsafeCompleteEdit(*this, false);
                _parent->Remove(_entry->Key());
            } catch (...) {
                // Closed meanwhile: nothing is left to undo.
            }
            stored = false;
        }
    }
    // Set whatever the outcome: Committed tells that Commit ran, the return value whether the
    // values were stored.
    _committed = true;
    return stored;
}

void Editor::Abort()
{
    if (!_parent) throw InvalidOperationException("editor is not current");
    _parent->UnsafeCompleteEdit(*this, false);
}

bool Editor::WrittenAt(int index) const
{
    CheckIndex(index);
    return _written && (*_written)[size_t(index)];
}

} // namespace Httx::Caches::Disk
