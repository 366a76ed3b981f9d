/*
 * Sets the process's file mask in the browser build only.
 */
#include "platform/posix/NewFileMask.h"

#include <sys/stat.h>

namespace zyl {

void useTheUsualFileMaskInTheBrowser()
{
#ifdef __EMSCRIPTEN__
    ::umask(022);
#endif
}

}  // namespace zyl
