#pragma once
#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <streambuf>

namespace Httx::Caches::Disk {

// A value file read no further than the length its journal records: a file that grows while it
// is open (a disk fault, padding) costs no more memory than the cache let the value have.
class ValueReader : public std::istream {
public:
    ValueReader(std::unique_ptr<std::filebuf> file, std::int64_t length);
    ValueReader(const ValueReader&) = delete;
    ValueReader& operator=(const ValueReader&) = delete;

private:
    class Bounded : public std::streambuf {
    public:
        Bounded(std::unique_ptr<std::filebuf> file, std::int64_t length) : _file(std::move(file)), _left(length) {}

    protected:
        int_type underflow() override;

    private:
        std::unique_ptr<std::filebuf> _file;
        std::int64_t _left;
        char _chunk[16 * 1024];
    };
    Bounded _buffer;
};

} // namespace Httx::Caches::Disk
