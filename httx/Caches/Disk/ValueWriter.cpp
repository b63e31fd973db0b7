/*
 * Collects written bytes in a fixed chunk and appends them to a file descriptor when the chunk
 * fills, on a flush and on closing.
 */
#include "httx/Caches/Disk/ValueWriter.h"

#include "engine/core/Files.h"

#include <string_view>

namespace Httx::Caches::Disk {

ValueWriter::ValueWriter(int fd) : std::ostream(nullptr), _sink(fd) { rdbuf(&_sink); }

// The result is lost here; call close() first to learn of a failure.
ValueWriter::~ValueWriter() { _sink.Close(); }

void ValueWriter::close()
{
    if (!_sink.Close()) setstate(std::ios::failbit);
}

bool ValueWriter::Sink::Drain()
{
    if (_fd < 0) return false;
    const bool ok = engine::Files::AppendAll(_fd, std::string_view(pbase(), std::size_t(pptr() - pbase())));
    setp(_chunk, _chunk + sizeof(_chunk));
    return ok;
}

bool ValueWriter::Sink::Close()
{
    // Makes a second call harmless, as when the destructor follows close().
    if (_fd < 0) return true;
    bool ok = Drain();
    // CloseFile comes first in the expression so the descriptor is closed even after a failed
    // drain.
    ok = engine::Files::CloseFile(_fd) && ok;
    _fd = -1;
    return ok;
}

ValueWriter::Sink::int_type ValueWriter::Sink::overflow(int_type c)
{
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int ValueWriter::Sink::sync() { return Drain() ? 0 : -1; }

} // namespace Httx::Caches::Disk
