#pragma once
#include <cstdint>
#include <istream>
#include <streambuf>

namespace Httx::Caches::Disk {

// A value file read no further than the length its journal records: a file that grows while it
// is open (a disk fault, padding) costs no more memory than the cache let the value have. It
// reads through a descriptor the file layer's checked open gave, and closes it.
class ValueReader : public std::istream {
public:
    ValueReader(int fd, std::int64_t length);
    ValueReader(const ValueReader&) = delete;
    ValueReader& operator=(const ValueReader&) = delete;

private:
    class Bounded : public std::streambuf {
    public:
        Bounded(int fd, std::int64_t length) : _fd(fd), _left(length) {}
        ~Bounded() override;
        Bounded(const Bounded&) = delete;
        Bounded& operator=(const Bounded&) = delete;

    protected:
        int_type underflow() override;

    private:
        int _fd;
        std::int64_t _left;
        char _chunk[16 * 1024];
    };
    Bounded _buffer;
};

} // namespace Httx::Caches::Disk
