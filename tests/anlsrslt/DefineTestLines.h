#pragma once

#include <gtest/gtest.h>

#include <string>

#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Define.h"
#include "util/U_Ref.h"

// A define parsed from a DEFINE record line; the test fails when the line
// does not parse.
inline U_RefPtr<P_Define> defineFrom(const std::string& line) {
    U_RefPtr<P_Define> def = parseDefineRecord(line);
    EXPECT_TRUE(def.isSet()) << "line: " << line;
    return def;
}

// A DEFINE line with the given name, name-space word, type and attributes;
// the other fields fixed ("/src/a.c" line 1, flag 'D', kind "DC", category
// 'C', linkage 'X').
inline std::string defineLine(const std::string& name, const std::string& space = "VF",
                              const std::string& type = "i", const std::string& attributes = "-",
                              const std::string& kind = "DC", char linkage = 'X') {
    return "<DEFINE> " + name + " /src/a.c 1 D " + kind + " " + space + " C " + linkage + " " +
           type + " " + attributes;
}
