/*
 * Builds the whole text from the model before the drive is asked to replace anything.
 */
#include "datafile/DatafileIo.h"

#include "datafile/DatafileFormat.h"

namespace zyl {

void writeDatafile(FileSystem& files, const LoadedDatafile& loaded)
{
    files.replaceFile(loaded.currentDatafileName + datafileExtension, formatDatafile(loaded.datafile));
}

}  // namespace zyl
