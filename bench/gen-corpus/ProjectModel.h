#pragma once

#include <string>
#include <vector>

#include "CorpusShape.h"

enum class Language { C, Cpp };

// One DEFINE line of a header, as every record file that includes the header
// repeats it: fields in the order of the record (the file is the header's).
struct DefineEntry {
    std::string name;
    int line = 0;
    char flag = 'N';
    const char* kind = "DC";
    const char* space = "VF";
    char category = 'N';
    char linkage = 'X';
    std::string type;
    std::string attributes = "-";
};

// A function or method declared in a header.
struct FunctionDecl {
    std::string name;  // qualified, with its parameter list
    std::string type;  // result and parameter types: "void(int,char*)"
    std::vector<std::string> parameterTypes;
    std::string attributes;
    char category = 'N';
    char linkage = 'X';
    bool definedInHeader = false;  // inline: the header holds its definition
};

// A variable declared in a header and defined by the source implementing it.
struct VariableDecl {
    std::string name;
    std::string type;
    bool staticMember = false;  // defined with "DI", else with "DD"
};

// A class template or function template declared in a header; its
// instances are written by the sources that use them, at the template's
// location.
struct TemplateDecl {
    std::string base;  // qualified name without the argument list
    int line = 0;
    bool isFunction = false;
    std::vector<std::pair<std::string, int>> members;  // "size()" and its line
};

// A header: its include lines, its DEFINE and "B" lines, and the names that
// the sources including it can refer to.
struct Header {
    std::string path;
    Language language = Language::Cpp;
    int module = -1;  // -1: a system or core header
    bool system = false;
    std::vector<int> includes;  // headers it includes, each at line 2 + position
    std::vector<DefineEntry> defines;
    std::vector<std::string> baseRelations;  // "<R>B ..." lines without the line end
    std::vector<std::string> functions;      // every declared function and method
    std::vector<std::string> data;           // variables and data members
    std::vector<std::string> classes;        // classes, structs, unions
    std::vector<std::string> typeNames;      // typedefs and enums
    std::vector<std::string> macros;
    std::vector<TemplateDecl> templates;
    // What the implementing source defines.
    std::vector<FunctionDecl> outOfLine;
    std::vector<VariableDecl> definedVariables;
    std::vector<std::pair<std::string, int>> ownClasses;  // class and its method count
};

struct Module {
    Language language = Language::Cpp;
    std::string scope;  // C++: "acme::area::name"; C: the function prefix
    std::vector<int> headers;
    std::vector<int> dependencies;  // modules numbered before it
};

struct Source {
    std::string path;
    std::string baseName;  // unique over the project: names the record file
    int module = 0;
    int implements = -1;  // the header whose out-of-line parts it defines
    std::vector<int> includes;
};

// A whole analysed project: system headers, core headers, modules with their
// headers and sources. Headers come in that order and include only headers
// numbered before them.
struct Project {
    std::string root;             // the project's source tree
    std::string recordDirectory;  // where the record files go
    std::vector<Header> headers;
    std::vector<Module> modules;
    std::vector<Source> sources;
    std::vector<std::string> directories;  // every directory of the trees
};

// Builds the project that the shape describes; the same shape (seed included)
// always gives the same project.
Project buildProject(const CorpusShape& shape);
