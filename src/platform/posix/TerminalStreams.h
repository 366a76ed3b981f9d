#pragma once
// Whether standard output and standard error are terminals: a batch verb
// prints its rows for a person there, for a script elsewhere.
namespace zyl {

bool standardOutputIsTerminal();
bool standardErrorIsTerminal();

}  // namespace zyl
