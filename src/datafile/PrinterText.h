#pragma once
// A text of a datafile as it may go into a printer stream. Printers and
// plotters take the control bytes (0-31, 127) as commands: a title holding
// the label terminator would end an HP-GL label early and send what follows
// as plotter commands, an ESC in a text would reach a raw print queue as a
// PCL or PJL command. Those bytes go as blanks; every other byte is kept.
#include <string>
#include <string_view>

namespace zyl {

std::string printerText(std::string_view text);

}  // namespace zyl
