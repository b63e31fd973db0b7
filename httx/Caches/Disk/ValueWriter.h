#pragma once
#include <ostream>
#include <streambuf>

namespace Httx::Caches::Disk {

// A value's temporary file written through a descriptor the file layer's checked open gave;
// closing it (or its end) closes the descriptor, and a failed write or close sets its fail bit.
class ValueWriter : public std::ostream {
public:
    explicit ValueWriter(int fd);
    ~ValueWriter() override;
    ValueWriter(const ValueWriter&) = delete;
    ValueWriter& operator=(const ValueWriter&) = delete;

    void close();

private:
    class Sink : public std::streambuf {
    public:
        explicit Sink(int fd) : _fd(fd) { setp(_chunk, _chunk + sizeof(_chunk)); }
        // Writes what is buffered and closes the descriptor; false when either failed.
        bool Close();

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        bool Drain();
        int _fd;
        char _chunk[16 * 1024];
    };
    Sink _sink;
};

} // namespace Httx::Caches::Disk
