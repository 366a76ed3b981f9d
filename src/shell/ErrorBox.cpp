/*
 * Turns an exception that reached the top into a code, the code into a line of text, and the line
 * into a box that asks how to go on. failureCodeOf sorts the exception, failureLine words it with
 * the help of failureText, and reportFailure draws the box and reads one key. None of them touches
 * the program state, which may be gone by the time the box is shown.
 */
#include "shell/ErrorBox.h"

#include <new>

#include "datafile/NumberForm.h"
#include "platform/Failure.h"
#include "platform/Keys.h"
#include "ui/Window.h"

namespace zyl {

const char* failureText(FailureCode code)
{
    using enum FailureCode;
    switch (code) {
    case OutOfMemory: return "OUT OF MEMORY";
    case DivisionByZero: return "DIVISION BY ZERO";
    case OutOfStringSpace: return "OUT OF STRING SPACE";
    case DeviceTimeout: return "DEVICE TIMEOUT";
    case DeviceFault: return "DEVICE FAULT";
    case OutOfPaper: return "OUT OF PAPER";
    case BadFilenameOrNumber: return "BAD FILENAME OR NUMBER";
    case FileNotFound: return "FILE NOT FOUND";
    case BadFileMode: return "BAD FILE MODE";
    case FileAlreadyOpen: return "FILE ALREADY OPEN";
    case DeviceIoError: return "DEVICE I/O ERROR";
    case DiskFull: return "DISK FULL";
    case InputPastEndOfFile: return "INPUT PAST END OF FILE";
    case BadFilename: return "BAD FILENAME";
    case DeviceUnavailable: return "DEVICE UNAVAILABLE";
    case CommBufferOverflow: return "COMM BUFFER OVERFLOW";
    case PermissionDenied: return "PERMISSION DENIED";
    case DiskNotReady: return "DISK NOT READY";
    case DiskMediaError: return "DISK-MEDIA ERROR";
    case PathFileAccessError: return "PATH/FILE ACCESS ERROR";
    case PathNotFound: return "PATH NOT FOUND";
    case InvalidName: return "INVALID NAME";
    // FailureCode::Unexpected has no case of its own and ends here too.
    default: return "UNEXPECTED ERROR";
    }
}

std::string failureLine(FailureCode code)
{
    return "ERROR #" + numberFormInteger(failureNumber(code)) + ": " + failureText(code);
}

FailureCode failureCodeOf(const std::exception_ptr& failure)
{
    // The type behind an exception_ptr can only be told by throwing it again and catching it. The
    // pointer must not be null.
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

AfterFailure reportFailure(Machine& machine, FailureCode code)
{
    // The failure may have struck while a plot was on the screen, so text mode comes before any
    // drawing.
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
    // The box is left standing; startUp clears the screen when the program begins again.
    return AfterFailure::Restart;
}

}  // namespace zyl
