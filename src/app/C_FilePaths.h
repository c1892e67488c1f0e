#pragma once

#include "util/U_String.h"

// The encoding-aware path operations. Each takes and returns text in the
// internal encoding; the file tests convert a name to the current encoding
// (fromInternalEncoding) before they ask the system, and names that come from
// the system are converted to the internal encoding. None throws except
// where the conversion of the current encoding does. No length limit.

// Something exists at name.
bool fileExists(const U_String& name);
// name is a directory (symbolic links followed).
bool isDirectory(const U_String& name);
// name is a regular file (symbolic links followed).
bool isRegularFile(const U_String& name);
// The process may read name and it is not a directory.
bool isReadableFile(const U_String& name);

// The text operations of U_Path, applied to the text unchanged.
bool isAbsolutePath(const U_String& name);
bool hasDirectory(const U_String& name);
U_String dirName(const U_String& name);
U_String baseName(const U_String& name);
U_String stem(const U_String& name);
U_String stripExtension(const U_String& name);
U_String extension(const U_String& name);
U_String addExtension(const U_String& name, const U_String& ext);
U_String joinPath(const U_String& directory, const U_String& name);
U_String toBackslashes(const U_String& name);
U_String toSlashes(const U_String& name);
// a comes before b in the file-name order (length first, then the bytes with
// A-Z folded).
bool isPathBefore(const U_String& a, const U_String& b);
// U_Path::sameName.
bool isSameName(const U_String& a, const U_String& b);
// U_Path::isPrefixNoCase (a is a prefix of b).
bool isPrefixNoCase(const U_String& a, const U_String& b);

// The working directory with '/' separators, in the internal encoding; "."
// when the system cannot give it.
U_String currentDirectory();

// The prefix of every temporary file name: "kel" and the process id in
// decimal.
std::string tempFilePrefix();

// A name for a new temporary file in directory (internal encoding): the
// directory, the prefix of tempFilePrefix() and a unique suffix, converted to
// the internal encoding. Empty when directory is not a directory the process
// may create files in. Creates nothing: a file is created under a name of
// its own by QL_TranslatedFile.
U_String tempFileName(const U_String& directory);
// tempFileName(currentTempDirectory()); throws what currentTempDirectory
// throws.
U_String newTempFileName();

// The absolute form of a path. A name without '/' that is not a directory is
// joined to the working directory. Otherwise a directory is made absolute
// itself, any other name through its directory part: when that directory
// exists, its absolute form (lexical: ".", ".." and doubled '/' resolved, no
// symbolic link followed) joined with the name's last component; when it does
// not, the name itself. '/' separators; no length limit. The absolute form
// of an absolute directory, once found, is remembered for the rest of the
// run; a missing directory is looked for again every time.
U_String longAbsolutePath(const U_String& name);
