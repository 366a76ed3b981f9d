/*
 * Splits a document between two processes joined by a socket: the parent's ProcessDocument turns
 * each drawing call into a Message, and the forked child reads the messages in serve and replays
 * them through apply on the real document. Drawing calls get no reply; finish alone is answered,
 * so a failure on either side is kept until finish throws it. Values carry no type marks on the
 * way, so what ProcessDocument puts and what apply gets must agree in order and type. finish reaps
 * the child and must be the last call.
 */
#include "platform/posix/DocumentProcess.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Failure.h"

#ifdef ZYL_COVERAGE
#include "platform/VectorModule.h"
#include "platform/posix/BinaryModule.h"
extern "C" void __gcov_dump();
#endif

namespace zyl {

// A browser tab starts no processes: there the document is drawn in place.
#ifndef __EMSCRIPTEN__
namespace {

// The first byte of a frame. A new call needs a value here, a method in ProcessDocument that sends
// it and a case in apply.
enum class Call : std::uint8_t { page, polyline, defineCharacter, characters, picture, text, fill, describe, finish };

// A call and its arguments as bytes: plain values as they lie in memory
// (both ends are the same program), a vector as its count and then its
// elements. The frame is the call, the length of the arguments, then them.
class Message {
public:
    // One byte of call and eight of length, so the arguments start at offset 9.
    static constexpr std::size_t headerSize = 1 + sizeof(std::uint64_t);
    explicit Message(Call call) : bytes_(headerSize, '\0') { bytes_[0] = static_cast<char>(call); }
    template <typename T>
    Message& put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // The closer match for a vector, so its elements are sent and not the vector object with its
    // pointers. Three std::uint8_t values with a std::size_t of eight bytes add 8 + 3 = 11 bytes.
    template <typename T>
    Message& put(const std::vector<T>& values)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        put(values.size());
        bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        return *this;
    }
    // Fills in the length, known only once all arguments are put. The view points into this
    // message: it holds only while the message lives and nothing more is put.
    std::string_view framed() const
    {
        const std::uint64_t length = bytes_.size() - headerSize;
        std::memcpy(bytes_.data() + 1, &length, sizeof length);
        return bytes_;
    }

private:
    mutable std::string bytes_;  // its header written as it is sent
};

// The arguments of a call, read in the order they were put.
class Arguments {
public:
    explicit Arguments(std::string_view bytes) : bytes_(bytes) {}
    template <typename T>
    T get()
    {
        T value;
        // Copied out rather than read in place: the arguments lie packed, at offsets that need not
        // suit the alignment of T.
        std::memcpy(&value, take(sizeof value), sizeof value);
        return value;
    }
    template <typename T>
    std::vector<T> getVector()
    {
        const auto count = get<std::size_t>();
        // Compared by division, as count * sizeof(T) could overflow, and before memory is taken
        // for the count. With 24 bytes left and elements of 8, a count of 3 passes and 4 throws.
        if (count > bytes_.size() / sizeof(T))
            throw Failure(FailureCode::Unexpected, "a call to the document's writer is cut short");
        std::vector<T> values(count);
        // An empty vector has no data to copy into (memcpy takes no null).
        if (count > 0)
            std::memcpy(values.data(), take(count * sizeof(T)), count * sizeof(T));
        return values;
    }

private:
    const char* take(std::size_t size)
    {
        if (size > bytes_.size())
            throw Failure(FailureCode::Unexpected, "a call to the document's writer is cut short");
        const char* at = bytes_.data();
        bytes_.remove_prefix(size);
        return at;
    }
    std::string_view bytes_;
};

// The child ends without what the parent's copy of the process would do at
// exit (its buffered output written twice, say); a coverage build writes
// the child's counts first, the drawing module's among them.
[[noreturn]] void endChild()
{
#ifdef ZYL_COVERAGE
    __gcov_dump();
    std::string whyNot;
    std::vector<std::string> missing;
    if (void* dump = moduleEntryPoint(vectorModuleFile, "zyl_dump_vector_coverage", whyNot, missing))
        reinterpret_cast<void (*)()>(dump)();
#endif
    ::_exit(0);
}

bool sendAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take only a part, and the loop goes on with the rest. MSG_NOSIGNAL turns a
        // closed other end into an error return; without it SIGPIPE would end the process.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// False when the other end went before all of it came.
bool receiveAll(int fd, char* into, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::recv(fd, into, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means that the other end has closed.
        if (n <= 0)
            return false;
        into += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Drops size bytes through a fixed buffer, taking no heap memory, since it is called when memory
// has run out. 10000 bytes go as 4096, 4096 and 1808.
bool skip(int fd, std::uint64_t size)
{
    char piece[4096];
    while (size > 0) {
        const std::size_t n = size < sizeof piece ? static_cast<std::size_t>(size) : sizeof piece;
        if (!receiveAll(fd, piece, n))
            return false;
        size -= n;
    }
    return true;
}

// C++ leaves open the order in which a function's arguments are evaluated, so at most one get
// stands inside a document call and the values before it are read into variables first.
void apply(VectorDocument& document, Call call, Arguments a)
{
    switch (call) {
    case Call::page: {
        const auto width = a.get<double>();
        document.page(width, a.get<double>());
        return;
    }
    case Call::polyline: {
        const auto points = a.getVector<PagePoint>();
        document.polyline(points, a.get<PagePen>());
        return;
    }
    case Call::defineCharacter: {
        const auto code = a.get<std::uint8_t>();
        // The count of runs comes first, then each run with a count of its own.
        CharacterLines lines(a.get<std::size_t>());
        for (auto& run : lines)
            run = a.getVector<PagePoint>();
        document.defineCharacter(code, lines);
        return;
    }
    case Call::characters: {
        const auto placed = a.getVector<PlacedCharacter>();
        const auto width = a.get<double>();
        const auto height = a.get<double>();
        document.characters(placed, width, height, a.get<PagePen>());
        return;
    }
    case Call::picture: {
        PaletteImage image;
        image.width = a.get<int>();
        image.height = a.get<int>();
        image.pixels = a.getVector<std::uint8_t>();
        const auto topLeft = a.get<PagePoint>();
        const auto width = a.get<double>();
        document.picture(image, topLeft, width, a.get<double>());
        return;
    }
    case Call::text: {
        const auto characters = a.getVector<char>();
        const auto at = a.get<PagePoint>();
        document.text(std::string(characters.begin(), characters.end()), at, a.get<PageFont>());
        return;
    }
    case Call::fill: {
        const auto outline = a.getVector<PagePoint>();
        document.fill(outline, a.get<std::uint8_t>());
        return;
    }
    case Call::describe: {
        const auto entry = a.get<DocumentEntry>();
        const auto characters = a.getVector<char>();
        document.describe(entry, std::string(characters.begin(), characters.end()));
        return;
    }
    // Answered by serve, which does not pass it on to here.
    case Call::finish: return;
    }
}

// The answer to finish: the failure code (0 for none), the length of what
// follows, then the document's bytes or the reason it failed.
void answer(int fd, VectorDocument& document, std::optional<Failure> failed)
{
    std::int32_t code = 0;
    std::string bytes;
    try {
        // Thrown again so that an earlier failure reaches the answer the same way as one from
        // finish itself.
        if (failed)
            throw *failed;
        bytes = document.finish();
    } catch (const Failure& f) {
        code = failureNumber(f.code());
        bytes = f.what();
    } catch (...) {
        code = failureNumber(FailureCode::OutOfMemory);
        bytes.clear();
    }
    // Four bytes of code and eight of length, copied one by one so that no padding comes between
    // them; ProcessDocument::finish takes them apart the same way.
    char header[sizeof code + sizeof(std::uint64_t)];
    const std::uint64_t length = bytes.size();
    std::memcpy(header, &code, sizeof code);
    std::memcpy(header + sizeof code, &length, sizeof length);
    if (sendAll(fd, {header, sizeof header}))
        sendAll(fd, bytes);
}

// The child: draws what comes until finish, then answers and ends. Drawing
// stops at the first failure, which finish then reports.
[[noreturn]] void serve(int fd, VectorDocument& document)
{
    std::optional<Failure> failed;
    for (;;) {
        char header[Message::headerSize];
        // The parent has closed its end or is gone, so nobody is left to answer.
        if (!receiveAll(fd, header, sizeof header))
            endChild();
        const auto call = static_cast<Call>(header[0]);
        std::uint64_t length = 0;
        std::memcpy(&length, header + 1, sizeof length);
        try {
            std::string arguments(static_cast<std::size_t>(length), '\0');
            if (!receiveAll(fd, arguments.data(), arguments.size()))
                endChild();
            if (call == Call::finish) {
                answer(fd, document, failed);
                endChild();
            }
            // After a failure the calls are still read but no longer drawn: a parent whose
            // messages nobody took would block in send once the socket's buffer was full.
            if (!failed)
                apply(document, call, Arguments(arguments));
        } catch (const Failure& f) {
            failed = f;
        } catch (...) {
            // Exhausted memory: a call too large to take in is passed over.
            failed = Failure(FailureCode::OutOfMemory);
            // The parent is waiting for an answer to finish, so it gets one here too.
            if (call == Call::finish) {
                answer(fd, document, failed);
                endChild();
            }
            skip(fd, length);
        }
    }
}

// Looks at the soft limits of the calling process. The child took over the same limits at the
// fork, so the parent can ask this after the child has gone.
bool memoryLimited()
{
    for (const int limit : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit r{};
        if (::getrlimit(limit, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
            return true;
    }
    return false;
}

// The parent's side. It owns nothing until start hands it the socket and the child; from then on
// it closes the one and reaps the other, whether or not finish is called.
class ProcessDocument final : public VectorDocument {
public:
    ProcessDocument() = default;
    ~ProcessDocument() override
    {
        if (socket_ >= 0)
            ::close(socket_);
        // After finish child_ is -1 and there is nothing to end. The test must stay: kill with -1
        // would signal every process this one is allowed to signal.
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            reap();
        }
    }
    ProcessDocument(const ProcessDocument&) = delete;
    ProcessDocument& operator=(const ProcessDocument&) = delete;

    void start(int socket, pid_t child, bool onePage)
    {
        socket_ = socket;
        child_ = child;
        onePage_ = onePage;
    }

    void page(double width, double height) override { send(Message(Call::page).put(width).put(height)); }
    // Answered from the value taken before the fork, as the child replies to nothing but finish.
    bool onePage() const override { return onePage_; }
    void polyline(const std::vector<PagePoint>& points, const PagePen& pen) override
    {
        send(Message(Call::polyline).put(points).put(pen));
    }
    void defineCharacter(std::uint8_t code, const CharacterLines& lines) override
    {
        Message message(Call::defineCharacter);
        message.put(code).put(lines.size());
        for (const auto& run : lines)
            message.put(run);
        send(message);
    }
    void characters(const std::vector<PlacedCharacter>& placed, double width, double height,
                    const PagePen& pen) override
    {
        send(Message(Call::characters).put(placed).put(width).put(height).put(pen));
    }
    void picture(const PaletteImage& image, PagePoint topLeft, double width, double height) override
    {
        send(Message(Call::picture)
                 .put(image.width)
                 .put(image.height)
                 .put(image.pixels)
                 .put(topLeft)
                 .put(width)
                 .put(height));
    }

    void text(const std::string& utf8, PagePoint at, const PageFont& font) override
    {
        // A std::string is not trivially copyable, so the text travels as a vector of char.
        send(Message(Call::text).put(std::vector<char>(utf8.begin(), utf8.end())).put(at).put(font));
    }
    void fill(const std::vector<PagePoint>& outline, std::uint8_t ink) override
    {
        send(Message(Call::fill).put(outline).put(ink));
    }
    void describe(DocumentEntry entry, const std::string& utf8) override
    {
        send(Message(Call::describe).put(entry).put(std::vector<char>(utf8.begin(), utf8.end())));
    }

    // A complete answer decides by its code: 0 returns the bytes, another is thrown as the child's
    // own failure. Without a complete answer, the way the child ended chooses the failure.
    std::string finish() override
    {
        send(Message(Call::finish));
        std::int32_t code = 0;
        std::uint64_t length = 0;
        char header[sizeof code + sizeof length];
        if (!lost_ && receiveAll(socket_, header, sizeof header)) {
            std::memcpy(&code, header, sizeof code);
            std::memcpy(&length, header + sizeof code, sizeof length);
            // Should this allocation throw, child_ is still set and the destructor ends the child.
            std::string bytes(static_cast<std::size_t>(length), '\0');
            if (receiveAll(socket_, bytes.data(), bytes.size())) {
                reap();
                if (code != 0)
                    throw Failure(static_cast<FailureCode>(code), bytes);
                return bytes;
            }
        }
        const int status = reap();
        if (WIFSIGNALED(status) && memoryLimited())
            throw Failure(FailureCode::OutOfMemory, "the document's writer was ended by signal " +
                                                        std::to_string(WTERMSIG(status)) + " under the memory limit");
        throw Failure(FailureCode::DeviceIoError, "the document's writer ended without the document");
    }

private:
    // Does not throw: after the first failed send later messages are dropped, and finish reports
    // the loss once it can see how the child ended.
    void send(const Message& message)
    {
        if (!lost_)
            lost_ = !sendAll(socket_, message.framed());
    }
    // Waits for the child and forgets its number, which the system may give to another process
    // afterwards. Call it only while child_ is set: waitpid with -1 would take the end of any
    // child of the program.
    int reap()
    {
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
        return status;
    }

    int socket_ = -1;
    pid_t child_ = -1;
    bool onePage_ = false;
    bool lost_ = false;  // the child went before it was sent everything
};

}  // namespace
#endif

// The fork copies the document as it stands. The child draws on its copy, while the parent's is
// dropped on return, or handed back undrawn where there is no fork.
std::unique_ptr<VectorDocument> drawnInOwnProcess(std::unique_ptr<VectorDocument> document)
{
#ifdef __EMSCRIPTEN__
    return document;
#else
    // Made first, so that once the child runs nothing can fail before it
    // has an owner that ends it.
    auto proxy = std::make_unique<ProcessDocument>();
    const bool onePage = document->onePage();
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        throw Failure(failureCodeForErrno(errno),
                      std::string("cannot start the document's writer: ") + std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, since close may change errno.
        const int err = errno;
        ::close(sockets[0]);
        ::close(sockets[1]);
        if (err == ENOSYS)
            return document;
        throw Failure(err == EAGAIN || err == ENOMEM ? FailureCode::OutOfMemory : failureCodeForErrno(err),
                      std::string("cannot start the document's writer: ") + std::strerror(err));
    }
    // The child must not keep the parent's end open: it would then never see the stream end when
    // the parent goes, and would wait in recv for good.
    if (child == 0) {
        ::close(sockets[0]);
        serve(sockets[1], *document);
    }
    ::close(sockets[1]);
    // With the parent's copy of the child's end closed, a child that dies shows in finish as the
    // end of the stream and not as an endless wait.
    proxy->start(sockets[0], child, onePage);
    return proxy;
#endif
}

}  // namespace zyl
