/*
 * Asks isatty about each descriptor; a closed one counts as no terminal.
 */
#include "platform/posix/TerminalStreams.h"

#include <unistd.h>

namespace zyl {

bool standardOutputIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

}  // namespace zyl
