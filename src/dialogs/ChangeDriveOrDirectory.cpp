#include "dialogs/ChangeDriveOrDirectory.h"

#include <string_view>

#include "datafile/DatafileList.h"
#include "dialogs/FileChoice.h"
#include "platform/Failure.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {
constexpr WindowLayout window{.row = 8, .column = 15, .height = 6, .width = 50};
constexpr int labelColumn = 20;
constexpr std::string_view currentLabel = "Current Directory =>";
// Room for the text after "Current Directory =>" up to the window's right edge.
constexpr std::size_t shownDirectoryWidth =
    static_cast<std::size_t>(window.column + window.width - labelColumn + 1) - currentLabel.size();

// A directory too long for the window keeps its drive and its last folders.
std::string fitted(const std::string& directory)
{
    if (directory.size() <= shownDirectoryWidth)
        return directory;
    return directory.substr(0, 3) + "..." + directory.substr(directory.size() - (shownDirectoryWidth - 6));
}

void drawDialog(TextScreen& text, const std::string& current)
{
    text.setBackground(3);
    for (int row = 6; row <= 16; ++row)
        text.printAt(row, 1, std::string(79, ' '));
    drawWindow(text, window);
    text.printAt(8, 29, "[ CHANGE DRIVE/DIRECTORY ]");
    text.setForeground(11);
    text.printAt(10, labelColumn, currentLabel);
    text.setForeground(15);
    text.print(fitted(current));
    text.setForeground(11);
    text.printAt(11, labelColumn, "New Directory =>");
}

// "A:" alone is the root of drive A; "A:DATA" is DATA in the directory drive
// A has; anything else is a directory of the current drive.
void change(FileSystem& files, const std::string& wanted)
{
    if (wanted.size() >= 2 && wanted[1] == ':') {
        files.changeDrive(wanted[0]);
        files.changeDirectory(wanted.size() == 2 ? wanted + "\\" : wanted.substr(2));
    } else {
        files.changeDirectory(wanted);
    }
}
// False when the change failed: then the drive and directory are again
// exactly what they were, their names as on disk.
bool changed(FileSystem& files, const std::string& wanted, char drive, const std::string& directory)
{
    try {
        change(files, wanted);
        return true;
    } catch (const Failure&) {
        files.changeDrive(drive);
        files.changeDirectory(directory);
        return false;
    }
}
}  // namespace

std::string driveAndDirectoryText(FileSystem& files)
{
    return upperCase(std::string(1, files.currentDrive()) + ":" + files.currentDirectory());
}

void changeDriveOrDirectory(Machine& machine, std::vector<std::string>& datafileList)
{
    TextScreen& text = machine.text();
    for (;;) {
        const char drive = machine.files.currentDrive();
        const std::string directory = machine.files.currentDirectory();
        drawDialog(text, driveAndDirectoryText(machine.files));
        const Answer answer = askField(machine, "", 25, 11, 36);
        const std::string wanted = upperCase(answer.text);
        if (answer.exitKey == ExitKey::esc || wanted.empty())
            return;
        showWorking(text, 13, 31, "Reading Directory...");
        if (changed(machine.files, wanted, drive, directory)) {
            rebuildDatafileList(machine.files, datafileList);
            return;
        }
        text.setColour(31, 1);
        text.printAt(13, 23, "ERROR: ");
        text.setColour(15, 1);
        text.print("INVALID DRIVE OR DIRECTORY!");
        text.printAt(14, 30, "Press any key to continue.");
        waitForKeyAfterBeep(machine);
    }
}

}  // namespace zyl
