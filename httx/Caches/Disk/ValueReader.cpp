/*
 * Feeds an input stream from a file descriptor in chunks, stopping at the given length or the
 * file's end, whichever comes first.
 */
#include "httx/Caches/Disk/ValueReader.h"

#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace Httx::Caches::Disk {

ValueReader::ValueReader(int fd, std::int64_t length) : std::istream(nullptr), _buffer(fd, length)
{
    // The base is built before `_buffer`, so the buffer can only be attached here.
    rdbuf(&_buffer);
}

ValueReader::Bounded::~Bounded()
{
    if (_fd >= 0) engine::Files::CloseFile(_fd);
}

ValueReader::Bounded::int_type ValueReader::Bounded::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (_left <= 0) return traits_type::eof();
    // A length of 20000 asks for 16384 bytes, then 3616.
    const auto wanted = std::size_t(std::min<std::int64_t>(_left, std::int64_t(sizeof(_chunk))));
    ssize_t got = -1;
    do got = ::read(_fd, _chunk, wanted);
    while (got < 0 && errno == EINTR);
    if (got <= 0) return traits_type::eof();
    _left -= got;
    setg(_chunk, _chunk, _chunk + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace Httx::Caches::Disk
