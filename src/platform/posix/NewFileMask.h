#pragma once
// New files get the mode a user's files get, 0666 less the umask. The
// browser's file system starts with a umask of 0777, under which every new
// file would have no permission at all and could not be read back: there
// the mask is set to the usual 022 at start. Elsewhere the call does
// nothing, the mask being the user's own.
namespace zyl {

void useTheUsualFileMaskInTheBrowser();

}  // namespace zyl
