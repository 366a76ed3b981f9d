#pragma once
// The checks of the names and files the dialogs and the batch verbs are
// given, one of each, so that a name one of them takes the other takes too.
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace zyl {

// True for a name a datafile may have: letters, digits and
// ! $ % & ' ( ) - ^ _ { } ~ @ `.
bool isDatafileName(const std::string& name);

// NAME.ZYL for a datafile name of 1 to 8 such characters; nothing for
// another name (one with an extension of its own among them).
std::optional<std::string> datafileFileNamed(const std::string& name);

// The same, the name typed with or without its ".ZYL": the target of
// Transform.
std::optional<std::string> datafileTargetFile(const std::string& typed);

// A name a file can be read from: no wildcards, and a regular file of
// that name (a folder or a pattern has nothing to read).
bool isReadableFile(FileSystem& files, const std::string& name);

}  // namespace zyl
