#pragma once
// How a field was left: Enter or the down arrow, the up arrow, F1 (help),
// F10 (done) or Escape. The forms and dialogs go on by it.

namespace zyl {

enum class ExitKey { down, up, f1, f10, esc };

}  // namespace zyl
