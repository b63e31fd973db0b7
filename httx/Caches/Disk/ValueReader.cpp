#include "httx/Caches/Disk/ValueReader.h"

#include <algorithm>

namespace Httx::Caches::Disk {

ValueReader::ValueReader(std::unique_ptr<std::filebuf> file, std::int64_t length)
    : std::istream(nullptr), _buffer(std::move(file), length)
{
    rdbuf(&_buffer);
}

ValueReader::Bounded::int_type ValueReader::Bounded::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (_left <= 0) return traits_type::eof();
    const auto wanted = std::streamsize(std::min<std::int64_t>(_left, std::int64_t(sizeof(_chunk))));
    const std::streamsize got = _file->sgetn(_chunk, wanted);
    if (got <= 0) return traits_type::eof();
    _left -= got;
    setg(_chunk, _chunk, _chunk + got);
    return traits_type::to_int_type(*gptr());
}

} // namespace Httx::Caches::Disk
