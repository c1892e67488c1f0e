#pragma once

#include <string>

#include "app/QL_Encoding.h"
#include "util/U_Location.h"
#include "util/U_String.h"

class C_CmdArgs;

// Where the product named by a command-line state finds its places and
// files: the BIN directory, the output and temporary directories, the help
// directories, the rc file and the message files. Every operation on args
// reads the row of args' product, which must be valid (an invariant the
// runner checks first); the current* twins work on the current arguments,
// which must be installed (setCurrentArgs).
//
// Nothing here keeps state: every call reads the environment and asks the
// file system again. Environment values are taken by the variables' exact
// names.

// The value of the product's BIN variable (ZECBIN ...) with '\' turned into
// '/', as the system gives it. Throws C_ConfigurationException with "\n",
// "ERROR: ", the variable's name, " environment variable not found", "\n"
// when the variable is not set.
std::string binDirectory(const C_CmdArgs& args);
// binDirectory(args).
std::string binDirectoryOf(const C_CmdArgs& args);
std::string currentBinDirectory();

// The value of the outputpath option when it is not empty; else the product's
// OUTPATH variable converted to the internal encoding, '\' turned into '/';
// else ".". Not made absolute.
U_String outputDirectory(const C_CmdArgs& args);
U_String currentOutputDirectory();

// The directory for temporary files, in the internal encoding, separators as
// found. When the product's TEMPFILES variable is set, its value, which must
// be usable (isUsableTempDirectory): otherwise U_UserException at once,
// without trying TMP or /tmp. Else TMP's value when it is set and usable;
// else "/tmp" (the place of the drive root), when usable. The exception's
// text is "Error finding temporary directory:\n" followed by one line per
// directory tried: "\tTried directory from environment variable <name>:
// <value>\n" or "\tTried directory: /tmp\n" (values in the current
// encoding).
U_String tempDirectory(const C_CmdArgs& args);
U_String currentTempDirectory();

// directory exists, is a directory and tempFileName gives a name in it.
bool isUsableTempDirectory(const U_String& directory);

// localisedHelpDirectory of the product's HELPFILES variable (internal
// encoding) and the current encoding; empty when the variable is not set.
U_String helpFilesDirectory(const C_CmdArgs& args);
U_String currentHelpFilesDirectory();
// localisedHelpDirectory of the usrpath option's value and the current
// encoding when that option was given; else empty.
U_String userHelpDirectory(const C_CmdArgs& args);
U_String currentUserHelpDirectory();
// base with '/' separators, joined with the encoding's help directory name
// (helpFileName) when that name is not empty and the subdirectory exists.
U_String localisedHelpDirectory(const U_String& base, EncodingCode encoding);

// The path of the rc file ("." + rcStem + "rc", .zecrc for ZEC), as the
// system gives it: the first readable regular file among the directories of
// the product's RCPATH variable (a ';'-separated list, in order), the working
// directory and HOME (with '/' separators). Empty when there is none.
std::string findRcFile(const C_CmdArgs& args);

// The file-name suffix of an encoding: 4 ".jp.euc", 8 ".jp.sj", 16
// ".jp.oldj", 32 ".jp.newj", 64 ".jp.necj"; "" for every other code.
U_String encodingSuffix(EncodingCode encoding);

// The system message file: base = the BIN directory joined with the file
// stem, in the internal encoding; base + suffix of the current encoding +
// ".msg" when the suffix exists and that file is readable, else base + ".msg".
// Throws the BIN error of binDirectory.
U_String messageFileName(const C_CmdArgs& args);
U_String currentSystemMessageFile();

// The user message file in one directory: base = directory joined with
// stem + ".usr"; base + suffix + "." + lastPart when the current encoding has
// a suffix and that file is readable, else base + "." + lastPart.
U_String userMessageFileInDirectory(const C_CmdArgs& args, const U_String& directory,
                                    const U_String& lastPart);
// userMessageFileInDirectory in directory when that file is readable; else
// the same rule in the BIN directory. Throws the BIN error.
U_String findUserMessageFile(const C_CmdArgs& args, const U_String& lastPart,
                             const U_String& directory);
U_String currentUserMessageFileIn(const U_String& lastPart, const U_String& directory);
// findUserMessageFile with the usrfile option's value as the last part, in
// the usrpath option's directory when that option was given, else in the BIN
// directory. Throws the BIN error.
U_String userMessageFile(const C_CmdArgs& args);
U_String currentUserMessageFile();

// A location in the product's implicit header (the BIN directory joined with
// "implicit.h", as U_Filename::fromPath names it) for index 0 to 6: lines 1,
// 11, 21, 35, 45, 54 and 65, column 0. Each index's location is built once
// and then returned for the rest of the process (the same data object), even
// when the BIN directory or the debug words change; while the debug word
// "always-first" is given in args' options, a new location is built at every
// call and not kept. Throws the BIN error of binDirectory (nothing is kept
// then). An index outside 0 to 6 is an internal fault (assertion).
U_Location implicitHeaderLocation(const C_CmdArgs& args, int index);
U_Location currentImplicitHeaderLocation(int index);
