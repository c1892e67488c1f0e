#pragma once

// DEFINE record lines for the tests of define linking, the DEFINE reader and
// the define callbacks.

#include <string>

struct LinkingLine {
    std::string name;  // as written in the record: "A<int>", "f<T>(T)"
    std::string kind = "DD";
    std::string space = "-V";
    unsigned line = 1;
    std::string attributes = "-";
    char linkage = 'I';
    std::string type = "int";
    std::string file = "/src/t.h";
};

inline std::string recordLine(const LinkingLine& l) {
    return "<DEFINE> " + l.name + " " + l.file + " " + std::to_string(l.line) + " D " + l.kind +
           " " + l.space + " N " + l.linkage + " " + l.type + " " + l.attributes;
}
