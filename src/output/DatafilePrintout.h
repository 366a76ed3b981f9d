#pragma once
// The printed listing of a datafile on a parallel printer: read from the
// file as stored, one framed and numbered page per 200 values of every
// dataset that holds values, stopped by Escape after any row.
#include <string>

#include "platform/Machine.h"

namespace zyl {

// Lists the datafile named `name` as the user entered it (NAME.ZYL unless the
// name has an extension of its own; the page headers show the name as
// entered) on printer port LPT<portDigit>. A file that is no datafile is
// refused in a window (beep, one key) and nothing is printed; a datafile
// without values opens no port.
void printDatafile(Machine& machine, const std::string& name, int portDigit);

}  // namespace zyl
