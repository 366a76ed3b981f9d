/*
 * Sends std::cout through a buffer that remembers the first failed write, so that lost output can
 * be reported at the end. The hold has to come before the run opens files; the check then swaps
 * the buffer in, and the close drains it, shuts the descriptor and returns the error's text. The
 * hold also leaves a flag that turns any later output into EBADF.
 */
#include "platform/posix/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace zyl {

namespace {

bool closedAtStart = false;

// Standard output's descriptor behind a buffer; the first failed write
// is kept, and what follows it is dropped.
class CheckedOutput : public std::streambuf {
public:
    CheckedOutput() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    int error() const { return error_; }
    // Writes what is buffered and closes the descriptor.
    void close()
    {
        sync();
        if (::close(STDOUT_FILENO) != 0 && error_ == 0)
            error_ = errno;
    }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        // The drain has just emptied the buffer, so c has room; an eof argument asks for the flush
        // alone.
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const char* from = pbase();
        if (closedAtStart && from < pptr())
            error_ = EBADF;  // what was written would go to /dev/null
        while (error_ == 0 && from < pptr()) {
            const ssize_t n = ::write(STDOUT_FILENO, from, static_cast<std::size_t>(pptr() - from));
            if (n > 0)
                from += n;
            else if (n < 0 && errno != EINTR)
                error_ = errno;
        }
        // Emptied after a failure too, so that unwritten text is dropped; error_ stays set and
        // later drains skip the loop.
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return error_ == 0;
    }

    std::array<char, 64 * 1024> buffer_{};
    int error_ = 0;
};

CheckedOutput& checkedOutput()
{
    static CheckedOutput output;
    return output;
}

}  // namespace

void holdStandardOutput()
{
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    closedAtStart = true;
    const int held = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // open gives the lowest free descriptor: with 0 closed as well it returns 0, which is copied
    // to 1 and closed. If it returns 1 itself, closing it would undo the hold.
    if (held != -1 && held != STDOUT_FILENO) {
        dup2(held, STDOUT_FILENO);
        close(held);
    }
}

void checkStandardOutput()
{
    std::cout.flush();
    std::cout.rdbuf(&checkedOutput());
}

std::optional<std::string> closeStandardOutput()
{
    std::cout.flush();
    checkedOutput().close();
    std::cout.rdbuf(nullptr);  // nothing more goes out
    if (checkedOutput().error() != 0)
        return std::strerror(checkedOutput().error());
    return std::nullopt;
}

}  // namespace zyl
