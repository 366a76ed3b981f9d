#pragma once
// The end of the program decided below the shell: the machine is switched
// off (the window closed) or, in a scripted run, the keys ran out while the
// program waited for one, or a snapshot could not be written. A keyboard throws it from wait() or poll(); it
// unwinds every operation, so each closes what it opened, up to runProgram,
// which returns its status to main. It is no failure: it derives from no
// standard exception, and the error box never sees it.
namespace zyl {

// Exit statuses of the program.
inline constexpr int exitQuit = 0;             // the user quit, or switched the machine off
inline constexpr int exitAborted = 1;          // aborted in the error box, or could not start
inline constexpr int exitScriptExhausted = 3;  // the key script ran out while the program waited
inline constexpr int exitSnapshotFailed = 4;   // a snapshot could not be written: the run proves nothing

struct ProgramEnd {
    int status = exitQuit;
};

}  // namespace zyl
