#include "ui/Help.h"

namespace zyl {

// The help texts are not written yet: F1 returns at once to the caller.
void showHelp(Machine&, int) {}

}  // namespace zyl
