#pragma once
// The one place where unexpected failures end: the error box.
#include <exception>
#include <string>

#include "platform/Failure.h"
#include "platform/Machine.h"

namespace zyl {

// The text the box shows for a failure code; "UNEXPECTED ERROR" for codes outside the table.
const char* failureText(FailureCode code);
// "ERROR # 53 : FILE NOT FOUND".
std::string failureLine(FailureCode code);

// The code of any exception that reached the top: a Failure's own, out of
// memory for exhausted memory, unexpected for anything else.
FailureCode failureCodeOf(const std::exception_ptr& failure);

enum class AfterFailure { Restart, Abort };
// Shows the box on the text screen, sounds it and waits for a key: Escape
// aborts (the screen is cleared to 7 on 0), any other key restarts.
AfterFailure reportFailure(Machine& machine, FailureCode code);

}  // namespace zyl
