#pragma once

#include <string>

#include "app/QL_Encoding.h"
#include "util/U_String.h"

class C_CmdArgs;

// The language setting, from which the current encoding (2, 4 or 8) is
// derived.

// The language name: the key "KEL_LANG" of the section "Japanese" of the
// product's ini file (the BIN directory joined with the product name and
// ".ini", the file found with A-Z case ignored; at most 99 bytes; an empty
// value counts as none), else the value of the environment variable LANG,
// else "default". Empty only when LANG is set to the empty text.
//
// Computed at the first call and kept for the process; computed again at a
// later call only when NO_LANG_CACHE (any value) was set at the previous
// computation. args must name a product; throws the configuration error of
// binDirectory when the product's BIN variable is not set.
std::string languageName(const C_CmdArgs& args);

// The encoding code of the language name: 4 when it is one of "ja", "ja_JP",
// "ja_JP.EUC", "ja_JP.sdeckanji", "japanese.euc", "ja_JP.eucJP"; 8 when it
// is one of "Ja_JP", "ja_JP.SJIS", "japanese"; 2 otherwise (whole texts,
// letter case significant). Kept for the process like languageName, with a
// cache and a NO_LANG_CACHE test of its own. Throws what languageName throws.
EncodingCode languageCode(const C_CmdArgs& args);

// The help-file stem of an encoding, in the internal encoding: 4
// "help_jp_euc", 8 "help_jp_sj", 16 "help_jp_oldj", 32 "help_jp_newj", 64
// "help_jp_necj"; the empty text for every other code.
U_String helpFileName(EncodingCode code);
