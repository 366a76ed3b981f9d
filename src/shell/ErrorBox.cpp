/*
 * Turns a failure that nothing else handled into a code, the code into a line of text, and the
 * line into a box that lets the user choose between restart and abort. The caller gets the code
 * from failureCodeOf and passes it to reportFailure, which acts on nothing but the screen, the
 * speaker and the keyboard and leaves the restart or abort itself to its caller.
 */
#include "shell/ErrorBox.h"

#include <new>

#include "datafile/NumberForm.h"
#include "platform/Failure.h"
#include "platform/Keys.h"
#include "ui/Window.h"

namespace zyl {

const char* failureText(int code)
{
    switch (code) {
    case 7: return "OUT OF MEMORY";
    case 11: return "DIVISION BY ZERO";
    case 14: return "OUT OF STRING SPACE";
    case 24: return "DEVICE TIMEOUT";
    case 25: return "DEVICE FAULT";
    case 27: return "OUT OF PAPER";
    case 52: return "BAD FILENAME OR NUMBER";
    case 53: return "FILE NOT FOUND";
    case 54: return "BAD FILE MODE";
    case 55: return "FILE ALREADY OPEN";
    case 57: return "DEVICE I/O ERROR";
    case 61: return "DISK FULL";
    case 62: return "INPUT PAST END OF FILE";
    case 64: return "BAD FILENAME";
    case 68: return "DEVICE UNAVAILABLE";
    case 69: return "COMM BUFFER OVERFLOW";
    case 70: return "PERMISSION DENIED";
    case 71: return "DISK NOT READY";
    case 72: return "DISK-MEDIA ERROR";
    case 75: return "PATH/FILE ACCESS ERROR";
    case 76: return "PATH NOT FOUND";
    case 81: return "INVALID NAME";
    default: return "UNEXPECTED ERROR";
    }
}

std::string failureLine(int code) { return "ERROR #" + numberFormInteger(code) + ": " + failureText(code); }

// The pointer must hold an exception, since rethrowing a null one is undefined. Throwing it again
// is how its type is found, and the catch-all has to stay last.
int failureCodeOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& f) {
        return f.code();
    } catch (const std::bad_alloc&) {
        return FailureCode::OutOfMemory;
    } catch (...) {
        return FailureCode::Unexpected;
    }
}

AfterFailure reportFailure(Machine& machine, int code)
{
    // Text mode is set before anything is drawn, as the failure may have come while a plot was on
    // the screen.
    machine.screen.setTextMode();
    TextScreen& text = machine.text();
    text.setColour(15, 4);
    drawFrame(text, 8, 20, 7, 42);
    text.printAt(8, 37, "[ OOPS! ]");
    text.printAt(10, 22, failureLine(code));
    text.printAt(12, 22, "You may abort ZYL by pressing the <ESC>");
    text.printAt(13, 22, "key, or you may attempt to restart ZYL");
    text.printAt(14, 22, "by pressing any other key.");
    machine.tones.tone(50, 20);
    if (machine.keyboard.wait() == key::Escape) {
        text.setColour(7, 0);
        text.clear();
        return AfterFailure::Abort;
    }
    // The box is left standing here; clearing it is up to whatever runs next.
    return AfterFailure::Restart;
}

}  // namespace zyl
