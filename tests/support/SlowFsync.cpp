// Preloaded into the program by the end-to-end tests to make its saves
// slow: every fsync waits a second first, signals or not, so that a test
// can close the terminal in the middle of a save.
#include <dlfcn.h>
#include <time.h>

extern "C" __attribute__((visibility("default"))) int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    timespec left{1, 0};
    while (nanosleep(&left, &left) != 0) {
    }
    return real(fd);
}
