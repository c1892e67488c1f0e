/*
 * Builds the in-memory Project that the rest of the generator writes out. All of it comes from one
 * SplitMix64 seeded with shape.seed: first the system headers, then the core headers, then modules
 * made area by area with their headers and sources. Headers live in one vector and are referred to
 * by index. Each header's includes are picked only from headers created before it, so include
 * chains cannot form cycles. Every random draw happens in a fixed order, so reordering any call,
 * or adding or removing a draw, changes the whole corpus for a given seed. Name sets held by the
 * builder keep generated names unique within their scope.
 */
#include "ProjectModel.h"

#include <algorithm>
#include <set>

#include "NameMaker.h"
#include "SplitMix64.h"

namespace {

// Basic C++ types for parameters, results, members and typedefs; picked by index, so order
// matters.
constexpr const char* kCppBasicTypes[] = {"int",   "unsigned", "long",   "double", "bool",
                                          "char*", "void*",    "size_t", "float"};
// The C counterpart: no bool or float, with short added.
constexpr const char* kCBasicTypes[] = {"int",   "unsigned", "long",   "double",
                                        "char*", "void*",    "size_t", "short"};

// Draws a count from an inclusive range, e.g. {8, 40} yields 8 to 40.
int draw(SplitMix64& random, CountRange range) {
    return random.between(range.low, range.high);
}

// A name not yet in used: the candidate itself, else with a number added.
std::string unique(std::set<std::string>& used, const std::string& candidate) {
    std::string name = candidate;
    for (int number = 2; !used.insert(name).second; ++number) {
        name = candidate + std::to_string(number);
    }
    return name;
}

// Joins with a bare comma and no spaces: {"int", "Cache&"} gives "int,Cache&", and an empty list
// gives an empty string, hence "()" in signatures.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += ',';
        }
        text += part;
    }
    return text;
}

// Holds the state of one build: the shape, the random stream and the project under construction,
// plus name sets and the list of core header indices that later steps look up.
class ProjectBuilder {
public:
    // Keeps a reference to the shape, so the shape must outlive the builder; the stream starts at
    // the shape's seed.
    explicit ProjectBuilder(const CorpusShape& shape) : m_shape(shape), m_random(shape.seed) {}

    // The order here is required: modules draw includes from system and core headers, so those
    // must already exist in m_project.headers.
    Project build() {
        m_project.root = m_shape.directory + "/project";
        m_project.recordDirectory = m_shape.directory + "/records";
        m_project.directories.push_back(m_project.recordDirectory);
        const std::string systemDirectory = m_shape.directory + "/sysroot/include/sysc";
        m_project.directories.push_back(systemDirectory);
        // Even indices make C headers and odd ones C++, so the default 64 gives 32 of each.
        for (int i = 0; i < m_shape.systemHeaders; ++i) {
            addSystemHeader(systemDirectory, i % 2 == 0 ? Language::C : Language::Cpp);
        }
        const std::string coreDirectory = m_project.root + "/include/acme/core";
        m_project.directories.push_back(coreDirectory);
        // With 2000 sources and 100 per core header this gives 20; with 500 sources it gives
        // max(8, 5) = 8. The inner max keeps a zero sourcesPerCoreHeader from dividing by zero.
        const int coreHeaders =
            std::max(m_shape.minimumCoreHeaders,
                     m_shape.sources / std::max(1, m_shape.sourcesPerCoreHeader));
        for (int i = 0; i < coreHeaders; ++i) {
            addCoreHeader(coreDirectory);
        }
        addModules();
        // Moves the project out; buildProject makes a fresh builder for each call.
        return std::move(m_project);
    }

private:
    // Headers of the given kind numbered before the current one.
    std::vector<int> candidates(bool wantSystem, Language language, int module) const {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(m_project.headers.size()); ++i) {
            const Header& header = m_project.headers[static_cast<std::size_t>(i)];
            if (header.system == wantSystem && header.language == language &&
                header.module == module) {
                found.push_back(i);
            }
        }
        return found;
    }

    // Picks up to count distinct entries of pool into out (kept in order of picking).
    void pickDistinct(const std::vector<int>& pool, int count, std::vector<int>& out) {
        // Makes at most count * 3 tries. A pick already in out, including entries placed there
        // before the call, is skipped, so fewer than count may be added. With an empty pool or
        // count <= 0, no draw is taken at all.
        for (int attempt = 0; attempt < count * 3 && count > 0 && !pool.empty(); ++attempt) {
            const int chosen = pool[m_random.below(static_cast<std::uint32_t>(pool.size()))];
            if (std::find(out.begin(), out.end(), chosen) == out.end()) {
                out.push_back(chosen);
                --count;
            }
        }
    }

    // One draw from the language's table.
    std::string basicType(Language language) {
        if (language == Language::C) {
            return kCBasicTypes[m_random.below(std::size(kCBasicTypes))];
        }
        return kCppBasicTypes[m_random.below(std::size(kCppBasicTypes))];
    }

    // A parameter or result type: a basic type, or a reference or pointer
    // to one of the classes the header knows.
    std::string parameterType(Language language, const std::vector<std::string>& classes) {
        // A class is only possible when classes is non-empty. The 35% draw is skipped otherwise,
        // which changes how many draws the call takes.
        if (!classes.empty() && m_random.percent(35)) {
            const std::string& cls =
                classes[m_random.below(static_cast<std::uint32_t>(classes.size()))];
            // C++ gets a reference 60% of the time, else a pointer; C always gets a pointer and
            // takes no further draw.
            return cls + (language == Language::Cpp && m_random.percent(60) ? "&" : "*");
        }
        return basicType(language);
    }

    // Appends the same parameter list to name and type. For example, name "ns::readQueue" with
    // parameters {"int", "Cache&"} and result "void" gives name "ns::readQueue(int,Cache&)" and
    // type "void(int,Cache&)". Attributes start as "F" and most callers overwrite them.
    FunctionDecl function(Language language, const std::string& name,
                          const std::vector<std::string>& classes, const std::string& result) {
        FunctionDecl decl;
        for (int i = draw(m_random, m_shape.parameters); i > 0; --i) {
            decl.parameterTypes.push_back(parameterType(language, classes));
        }
        const std::string list = "(" + joined(decl.parameterTypes) + ")";
        decl.name = name + list;
        decl.type = result + list;
        decl.attributes = "F";
        return decl;
    }

    // Adds the declaration of the function to the header; an inline one is
    // defined on the same line, every other one goes to the implementing
    // source (system headers have none: their functions stay declarations).
    void declare(Header& header, FunctionDecl decl, int& line) {
        const char* space = header.language == Language::C ? "OF" : "VF";
        // Every function gets a DC entry at the current line, whatever kind it is.
        header.defines.push_back(DefineEntry{decl.name, line, 'N', "DC", space, decl.category,
                                             decl.linkage, decl.type, decl.attributes});
        // An inline definition sits on the declaration's line as a DD entry, then the line counter
        // skips 3 to 12 lines for its body.
        if (decl.definedInHeader) {
            header.defines.push_back(DefineEntry{decl.name, line, 'N', "DD", space, decl.category,
                                                 decl.linkage, decl.type, decl.attributes});
            line += m_random.between(3, 12);
        } else {
            // A plain declaration takes one line. Outside system headers it is queued in outOfLine
            // so the implementing source can define it.
            line += 1;
            if (!header.system) {
                header.outOfLine.push_back(decl);
            }
        }
        // Stores the full name with its parameter list, as used in the DC entry.
        header.functions.push_back(decl.name);
    }

    void addVariable(Header& header, const std::string& name, const std::string& type,
                     char category, const std::string& attributes, bool staticMember, int& line) {
        // Each variable takes one line and gets "OV" for C or "VV" for C++, with linkage 'X'.
        const char* space = header.language == Language::C ? "OV" : "VV";
        header.defines.push_back(
            DefineEntry{name, line++, 'N', "DC", space, category, 'X', type, attributes});
        header.data.push_back(name);
        // Only static members and category 'N' variables, i.e. extern ones at namespace scope,
        // need a definition in a source. Plain data members and fields, category 'C' and not
        // static, do not, and nothing from system headers is queued.
        if (!header.system && (staticMember || category == 'N')) {
            header.definedVariables.push_back(VariableDecl{name, type, staticMember});
        }
    }

    // The classes a header may use in its signatures: its own and those of
    // the headers it includes directly.
    std::vector<std::string> knownClasses(const Header& header) const {
        // Looks one level deep: classes of headers that the included headers include themselves
        // are not added.
        std::vector<std::string> classes = header.classes;
        for (int included : header.includes) {
            const Header& other = m_project.headers[static_cast<std::size_t>(included)];
            classes.insert(classes.end(), other.classes.begin(), other.classes.end());
        }
        return classes;
    }

    // Writes a class: DC and DD on one line, an optional base, constructors, a destructor,
    // methods, data members and static members, in that draw order. name is unique within used,
    // which the caller shares across the header's whole scope.
    void addClass(Header& header, const std::string& scope, std::set<std::string>& used, int& line,
                  CountRange methods) {
        const std::string name = unique(used, scope + "::" + NameMaker::cppClass(m_random));
        const int classLine = line++;
        header.defines.push_back(
            DefineEntry{name, classLine, 'N', "DC", "VC", 'C', 'X', "{c:" + name + "}", "-"});
        header.defines.push_back(
            DefineEntry{name, classLine, 'N', "DD", "VC", 'C', 'X', "{c:" + name + "}", "-"});
        // The bases are collected before the class joins header.classes, so a class can never be
        // its own base.
        std::vector<std::string> bases = knownClasses(header);
        if (!bases.empty() && m_random.percent(m_shape.derivedClassPercent)) {
            const std::string& base =
                bases[m_random.below(static_cast<std::uint32_t>(bases.size()))];
            header.baseRelations.push_back("<R>B " + base + " " + name + " " +
                                           std::to_string(classLine) + " -");
        }
        header.classes.push_back(name);
        // Collected again after adding the class, so its own methods may take or return the class
        // itself.
        const std::vector<std::string> classes = knownClasses(header);
        // Counts constructors, the one destructor and the methods. It is stored with the class in
        // ownClasses at the end.
        int methodCount = 0;
        for (int i = draw(m_random, m_shape.constructorsPerClass); i > 0; --i, ++methodCount) {
            // Constructors take random parameters and a "void" result; the name uses the
            // "@constructor" form shown in the usage text.
            FunctionDecl decl = function(Language::Cpp, name + "::@constructor", classes, "void");
            decl.category = 'P';
            decl.attributes = "F1";
            decl.definedInHeader = m_random.percent(m_shape.inlineMethodPercent);
            declare(header, decl, line);
        }
        FunctionDecl destructor;
        destructor.name = name + "::@destructor()";
        destructor.type = "void()";
        destructor.category = 'P';
        // 30% of destructors get "FV1", the rest "F1".
        destructor.attributes = m_random.percent(30) ? "FV1" : "F1";
        destructor.definedInHeader = m_random.percent(m_shape.inlineMethodPercent);
        declare(header, destructor, line);
        ++methodCount;
        std::set<std::string> methodNames;
        for (int i = draw(m_random, methods); i > 0; --i, ++methodCount) {
            // Method names are unique within the class only, through their own set.
            const std::string method =
                unique(methodNames, name + "::" + NameMaker::cppFunction(m_random));
            FunctionDecl decl =
                function(Language::Cpp, method, classes, parameterType(Language::Cpp, {}));
            decl.category = 'P';
            // Drawn into its own variable to fix the draw order. Values under 7 give "1", 7 gives
            // "2" and anything above gives "3".
            const int access = m_random.below(10);
            // One draw per statement (see SplitMix64.h).
            const char* const staticMark = m_random.percent(10) ? "S" : "";
            // The "V" draw is the only one left inside this expression, so the order of operand
            // evaluation cannot change which draw it gets.
            decl.attributes = std::string("F") + (m_random.percent(20) ? "V" : "") + staticMark +
                              (access < 7   ? "1"
                               : access < 8 ? "2"
                                            : "3");
            decl.definedInHeader = m_random.percent(m_shape.inlineMethodPercent);
            declare(header, decl, line);
        }
        std::set<std::string> memberNames;
        // Data members are named "m_..." with category 'C' and attribute "3"; not static, so no
        // source defines them.
        for (int i = draw(m_random, m_shape.dataMembersPerClass); i > 0; --i) {
            const std::string type = parameterType(Language::Cpp, {});
            addVariable(header, unique(memberNames, name + "::m_" + NameMaker::variable(m_random)),
                        type, 'C', "3", false, line);
        }
        // Static members are named "s_..." with attribute "S3" and only basic types; they are
        // queued for a definition in the source.
        for (int i = draw(m_random, m_shape.staticMembersPerClass); i > 0; --i) {
            const std::string type = basicType(Language::Cpp);
            addVariable(header, unique(memberNames, name + "::s_" + NameMaker::variable(m_random)),
                        type, 'C', "S3", true, line);
        }
        // Pairs the class name with its method count; a system header clears this list later.
        header.ownClasses.emplace_back(name, methodCount);
        // Leaves two lines after the class before the next declaration.
        line += 2;
    }

    // The primary template "Base<T>" gets only a DC entry. Each member gets DC and DD on one line
    // and is remembered with that line in decl.members. The line counter then advances 2 to 8
    // lines per member.
    void addClassTemplate(Header& header, const std::string& scope, std::set<std::string>& used,
                          int& line, CountRange members) {
        TemplateDecl decl;
        decl.base = unique(used, scope + "::" + NameMaker::cppClass(m_random));
        decl.line = line++;
        const std::string primary = decl.base + "<T>";
        header.defines.push_back(DefineEntry{primary, decl.line, 'N', "DC", "VC", 'T', 'X',
                                             "{c:" + primary + "}@Class", "T"});
        std::set<std::string> memberNames;
        for (int i = draw(m_random, members); i > 0; --i) {
            const std::string member = unique(memberNames, NameMaker::cppFunction(m_random)) + "()";
            header.defines.push_back(DefineEntry{primary + "::" + member, line, 'N', "DC", "VF",
                                                 'P', 'X', "T()@Func", "FT1"});
            header.defines.push_back(DefineEntry{primary + "::" + member, line, 'N', "DD", "VF",
                                                 'P', 'X', "T()@Func", "FT1"});
            decl.members.emplace_back(member, line);
            line += m_random.between(2, 8);
        }
        header.templates.push_back(std::move(decl));
    }

    // The template and its definition share one line, and decl.line records it before the counter
    // moves 3 to 10 lines on.
    void addFunctionTemplate(Header& header, const std::string& scope, std::set<std::string>& used,
                             int& line) {
        TemplateDecl decl;
        decl.base = unique(used, scope + "::" + NameMaker::cppFunction(m_random));
        decl.line = line;
        decl.isFunction = true;
        const std::string name = decl.base + "<T>(T,T)";
        header.defines.push_back(
            DefineEntry{name, line, 'N', "DC", "VF", 'N', 'X', "T(T,T)@Func", "FT"});
        header.defines.push_back(
            DefineEntry{name, line, 'N', "DD", "VF", 'N', 'X', "T(T,T)@Func", "FT"});
        line += m_random.between(3, 10);
        header.templates.push_back(std::move(decl));
    }

    // C enums are named scope_words under "OS", and their enumerators use macro-style names built
    // from the scope. C++ enums are named scope::Name under "VC", with "scope::kName" enumerators.
    // Enumerators share used with the rest of the header's scope, so they cannot clash with other
    // names.
    void addEnum(Header& header, const std::string& scope, std::set<std::string>& used, int& line) {
        const bool c = header.language == Language::C;
        const std::string name = unique(used, c ? scope + "_" + NameMaker::cWords(m_random)
                                                : scope + "::" + NameMaker::cppClass(m_random));
        header.defines.push_back(DefineEntry{name, line++, 'N', "DC", c ? "OS" : "VC", 'C', 'X',
                                             "{e:" + name + "}", "-"});
        header.typeNames.push_back(name);
        for (int i = draw(m_random, m_shape.enumerators); i > 0; --i) {
            const std::string enumerator =
                c ? unique(used, NameMaker::macro(m_random, scope))
                  : unique(used, scope + "::k" + NameMaker::cppClass(m_random));
            header.defines.push_back(
                DefineEntry{enumerator, line++, 'N', "DC", c ? "OE" : "VE", 'T', 'X', "int", "-"});
        }
    }

    // Takes one line; the name also goes to typeNames for later lookups.
    void addTypedef(Header& header, const std::string& name, const std::string& type, int& line) {
        const bool c = header.language == Language::C;
        header.defines.push_back(
            DefineEntry{name, line++, 'N', "DC", c ? "OT" : "VT", 'T', 'X', type, "-"});
        header.typeNames.push_back(name);
    }

    // Macros carry '-' for category, linkage, type and attributes.
    void addMacro(Header& header, const std::string& name, int& line) {
        const bool c = header.language == Language::C;
        header.defines.push_back(
            DefineEntry{name, line++, 'N', "DC", c ? "OM" : "VM", '-', '-', "-", "-"});
        header.macros.push_back(name);
    }

    // A static inline helper: internal linkage, so every including source
    // gets a symbol of its own.
    void addInlineHelper(Header& header, const std::string& name, int& line) {
        FunctionDecl decl =
            function(header.language, name, knownClasses(header), basicType(header.language));
        decl.linkage = 'I';
        decl.attributes = "FI";
        decl.definedInHeader = true;
        declare(header, decl, line);
    }

    // The returned reference points into m_project.headers and stays valid only until the next
    // header is added. Callers therefore pick includes before calling this.
    Header& newHeader(const std::string& path, Language language, int module, bool system) {
        Header& header = m_project.headers.emplace_back();
        header.path = path;
        header.language = language;
        header.module = module;
        header.system = system;
        return header;
    }

    // Picks includes among earlier system headers of the same language, with module -1, before the
    // header exists. Names come from m_systemNames, shared by every system header.
    void addSystemHeader(const std::string& directory, Language language) {
        std::vector<int> includes;
        pickDistinct(candidates(true, language, -1), draw(m_random, m_shape.systemHeaderIncludes),
                     includes);
        // The "sys/" prefix keeps system stems apart from "core/" stems in the shared
        // m_headerNames, and substr(4) removes it for the file name. A system and a core header
        // may therefore share a file name.
        const std::string stem = unique(m_headerNames, "sys/" + NameMaker::cWords(m_random));
        Header& header = newHeader(directory + "/" + stem.substr(4) + ".h", language, -1, true);
        header.includes = includes;
        int line = 20 + 2 * static_cast<int>(includes.size());
        for (int i = draw(m_random, m_shape.systemMacros); i > 0; --i) {
            addMacro(header, unique(m_systemNames, NameMaker::macro(m_random, "SYS")), line);
        }
        if (language == Language::C) {
            for (int i = draw(m_random, m_shape.systemClasses); i > 0; --i) {
                // A C system struct: DC and DD on one line, then its fields and a typedef name_t
                // of the struct.
                const std::string name = unique(m_systemNames, "sx_" + NameMaker::cWords(m_random));
                header.defines.push_back(
                    DefineEntry{name, line, 'N', "DC", "OS", 'C', 'X', "{s:" + name + "}", "-"});
                header.defines.push_back(
                    DefineEntry{name, line++, 'N', "DD", "OS", 'C', 'X', "{s:" + name + "}", "-"});
                header.classes.push_back(name);
                for (int field = draw(m_random, m_shape.fieldsPerStruct); field > 0; --field) {
                    const std::string type = basicType(Language::C);
                    // Field names get their countdown number appended, e.g. a struct with 3 fields
                    // has names ending in 3, 2 and 1.
                    addVariable(header,
                                name + "::" + NameMaker::cWords(m_random) + std::to_string(field),
                                type, 'C', "-", false, line);
                }
                addTypedef(header, name + "_t", "{s:" + name + "}", line);
            }
            for (int i = draw(m_random, m_shape.systemTypedefs); i > 0; --i) {
                const std::string type = basicType(Language::C);
                addTypedef(header,
                           unique(m_systemNames, "sx_" + NameMaker::cWords(m_random) + "_t"), type,
                           line);
            }
            // Functions may use the structs of this header and of its direct includes.
            const std::vector<std::string> classes = knownClasses(header);
            for (int i = draw(m_random, m_shape.systemFunctions); i > 0; --i) {
                const std::string type = basicType(Language::C);
                declare(header,
                        function(Language::C,
                                 unique(m_systemNames, NameMaker::cFunction(m_random, "sx")),
                                 classes, type),
                        line);
            }
            // C headers stop here; the C++ part below does not run for them.
            return;
        }
        // All C++ system declarations share the "sysc" scope and the one system name set.
        std::set<std::string>& used = m_systemNames;
        for (int i = draw(m_random, m_shape.systemTypedefs); i > 0; --i) {
            const std::string type = basicType(Language::Cpp);
            addTypedef(header, unique(used, "sysc::" + NameMaker::variable(m_random) + "_type"),
                       type, line);
        }
        for (int i = draw(m_random, m_shape.systemClassTemplates); i > 0; --i) {
            addClassTemplate(header, "sysc", used, line, m_shape.templateMembers);
        }
        for (int i = draw(m_random, m_shape.systemClasses); i > 0; --i) {
            addClass(header, "sysc", used, line, m_shape.methodsPerClass);
        }
        const std::vector<std::string> classes = knownClasses(header);
        for (int i = draw(m_random, m_shape.systemFunctions); i > 0; --i) {
            // Result types are basic types only, since no class list is passed.
            const std::string type = parameterType(Language::Cpp, {});
            declare(
                header,
                function(Language::Cpp, unique(used, "sysc::" + NameMaker::cppFunction(m_random)),
                         classes, type),
                line);
        }
        // No source implements a system header: no class metrics for it.
        header.ownClasses.clear();
    }

    // The declarations of a C++ header of the project (core or module).
    void fillCppHeader(Header& header, const std::string& scope, std::set<std::string>& used) {
        int line = 12 + 2 * static_cast<int>(header.includes.size());
        for (int i = draw(m_random, m_shape.macrosPerHeader); i > 0; --i) {
            // Uses the last segment of the scope as the macro prefix, e.g. scope "a::b::net" gives
            // macros "NET_...".
            addMacro(header,
                     unique(used, NameMaker::macro(m_random, scope.substr(scope.rfind(':') + 1))),
                     line);
        }
        for (int i = draw(m_random, m_shape.enumsPerHeader); i > 0; --i) {
            addEnum(header, scope, used, line);
        }
        for (int i = draw(m_random, m_shape.classesPerHeader); i > 0; --i) {
            addClass(header, scope, used, line, m_shape.methodsPerClass);
        }
        if (m_random.percent(m_shape.classTemplatePercent)) {
            addClassTemplate(header, scope, used, line, m_shape.templateMembers);
        }
        if (m_random.percent(m_shape.functionTemplatePercent)) {
            addFunctionTemplate(header, scope, used, line);
        }
        for (int i = draw(m_random, m_shape.typedefsPerHeader); i > 0; --i) {
            // A typedef is a pointer to a known class, "{c:Name}*", or a basic type when no class
            // is known.
            const std::vector<std::string> classes = knownClasses(header);
            const std::string type =
                classes.empty()
                    ? basicType(Language::Cpp)
                    : "{c:" + classes[m_random.below(static_cast<std::uint32_t>(classes.size()))] +
                          "}*";
            addTypedef(header, unique(used, scope + "::" + NameMaker::cppClass(m_random) + "Ptr"),
                       type, line);
        }
        // Free functions may use all classes known by now, including those just added.
        const std::vector<std::string> classes = knownClasses(header);
        for (int i = draw(m_random, m_shape.freeFunctionsPerHeader); i > 0; --i) {
            const std::string type = parameterType(Language::Cpp, classes);
            declare(header,
                    function(Language::Cpp,
                             unique(used, scope + "::" + NameMaker::cppFunction(m_random)), classes,
                             type),
                    line);
        }
        for (int i = draw(m_random, m_shape.externVariablesPerHeader); i > 0; --i) {
            const std::string type = parameterType(Language::Cpp, {});
            // Category 'N', so each extern variable is queued for a definition in the implementing
            // source.
            addVariable(header, unique(used, scope + "::g_" + NameMaker::variable(m_random)), type,
                        'N', "-", false, line);
        }
        for (int i = draw(m_random, m_shape.inlineHelpersPerHeader); i > 0; --i) {
            // Helpers go into a "detail" sub-scope of the header's scope.
            addInlineHelper(header,
                            unique(used, scope + "::detail::" + NameMaker::cppFunction(m_random)),
                            line);
        }
    }

    // The declarations of a C header of the project.
    void fillCHeader(Header& header, const std::string& prefix, std::set<std::string>& used) {
        // C counterpart of fillCppHeader: a name prefix stands in for the scope, and structs and
        // unions stand in for classes.
        int line = 12 + 2 * static_cast<int>(header.includes.size());
        for (int i = draw(m_random, m_shape.cMacrosPerHeader); i > 0; --i) {
            addMacro(header, unique(used, NameMaker::macro(m_random, prefix)), line);
        }
        for (int i = draw(m_random, m_shape.enumsPerHeader); i > 0; --i) {
            addEnum(header, prefix, used, line);
        }
        // Writes a struct ('s') or union ('u'): DC and DD on one line, fields unique within the
        // record, then one blank line. The record joins header.classes, so later typedefs and
        // functions can refer to it.
        auto addRecord = [&](char tag) {
            const std::string name = unique(used, prefix + "_" + NameMaker::cWords(m_random));
            const std::string type = std::string("{") + tag + ":" + name + "}";
            header.defines.push_back(DefineEntry{name, line, 'N', "DC", "OS", 'C', 'X', type, "-"});
            header.defines.push_back(
                DefineEntry{name, line++, 'N', "DD", "OS", 'C', 'X', type, "-"});
            header.classes.push_back(name);
            std::set<std::string> fields;
            for (int field = draw(m_random, m_shape.fieldsPerStruct); field > 0; --field) {
                const std::string type = basicType(Language::C);
                addVariable(header, unique(fields, name + "::" + NameMaker::cWords(m_random)), type,
                            'C', "-", false, line);
            }
            line += 1;
        };
        for (int i = draw(m_random, m_shape.structsPerHeader); i > 0; --i) {
            addRecord('s');
        }
        for (int i = draw(m_random, m_shape.unionsPerHeader); i > 0; --i) {
            addRecord('u');
        }
        for (int i = draw(m_random, m_shape.cTypedefsPerHeader); i > 0; --i) {
            // Typedefs refer to a known record as "{s:Name}" or, when none is known, to a basic
            // type.
            const std::vector<std::string> classes = knownClasses(header);
            const std::string type =
                classes.empty()
                    ? basicType(Language::C)
                    : "{s:" + classes[m_random.below(static_cast<std::uint32_t>(classes.size()))] +
                          "}";
            addTypedef(header, unique(used, prefix + "_" + NameMaker::cWords(m_random) + "_t"),
                       type, line);
        }
        const std::vector<std::string> classes = knownClasses(header);
        for (int i = draw(m_random, m_shape.cFunctionsPerHeader); i > 0; --i) {
            const std::string type = basicType(Language::C);
            // Functions take a basic result type and may use known records as pointer parameters.
            declare(header,
                    function(Language::C, unique(used, NameMaker::cFunction(m_random, prefix)),
                             classes, type),
                    line);
        }
        for (int i = draw(m_random, m_shape.cExternVariablesPerHeader); i > 0; --i) {
            const std::string type = basicType(Language::C);
            // Extern globals are named prefix_g_words and queued for a definition.
            addVariable(header, unique(used, prefix + "_g_" + NameMaker::cWords(m_random)), type,
                        'N', "-", false, line);
        }
        for (int i = draw(m_random, m_shape.cInlineHelpersPerHeader); i > 0; --i) {
            addInlineHelper(header,
                            unique(used, NameMaker::cFunction(m_random, prefix) + "_inline"), line);
        }
    }

    // Includes 0 to 2 earlier C++ system headers, then earlier core headers, found as non-system
    // C++ headers of module -1. All are picked before the header exists, so only lower indices
    // appear. Every core header shares the one scope and the m_coreNames set.
    void addCoreHeader(const std::string& directory) {
        std::vector<int> includes;
        pickDistinct(candidates(true, Language::Cpp, -1), m_random.between(0, 2), includes);
        pickDistinct(candidates(false, Language::Cpp, -1), draw(m_random, m_shape.headerIncludes),
                     includes);
        const std::string stem = unique(m_headerNames, "core/" + NameMaker::cWords(m_random));
        const std::size_t index = m_project.headers.size();
        Header& header =
            newHeader(directory + "/" + stem.substr(5) + ".h", Language::Cpp, -1, false);
        header.includes = includes;
        fillCppHeader(header, "acme::core", m_coreNames);
        // The index is taken before newHeader, so it is the new header's slot in the vector.
        m_coreHeaders.push_back(static_cast<int>(index));
    }

    // Cuts the source count into modules. A new area starts, with a unique noun name, whenever the
    // previous area's drawn module count runs out.
    void addModules() {
        std::set<std::string> areaNames;
        std::set<std::string> moduleNames;
        std::string area;
        int modulesLeftInArea = 0;
        int sourcesLeft = m_shape.sources;
        while (sourcesLeft > 0) {
            if (modulesLeftInArea == 0) {
                area = unique(areaNames, NameMaker::noun(m_random));
                modulesLeftInArea = draw(m_random, m_shape.modulesPerArea);
            }
            --modulesLeftInArea;
            // The last module may be smaller than the range allows: with 10 sources left and a
            // draw of 25, it gets 10. With 0 sources, no module is made.
            const int sources = std::min(sourcesLeft, draw(m_random, m_shape.sourcesPerModule));
            sourcesLeft -= sources;
            addModule(area, unique(moduleNames, NameMaker::noun(m_random)), sources);
        }
    }

    // Makes one module: language, scope, dependencies, headers, then sources. The order matters,
    // because headers may include only earlier headers and sources include the module's finished
    // headers.
    void addModule(const std::string& area, const std::string& name, int sources) {
        const int moduleIndex = static_cast<int>(m_project.modules.size());
        Module& module = m_project.modules.emplace_back();
        module.language = m_random.percent(m_shape.cModulePercent) ? Language::C : Language::Cpp;
        const bool c = module.language == Language::C;
        module.scope =
            c ? name.substr(0, 3) + std::to_string(moduleIndex) : "acme::" + area + "::" + name;
        // Dependencies: mostly recent modules of the same language.
        std::vector<int> recent;
        // Looks at most 24 modules back and keeps those of the same language, so the earliest
        // modules may get no dependencies.
        for (int m = std::max(0, moduleIndex - 24); m < moduleIndex; ++m) {
            if (m_project.modules[static_cast<std::size_t>(m)].language == module.language) {
                recent.push_back(m);
            }
        }
        pickDistinct(recent, draw(m_random, m_shape.dependenciesPerModule), module.dependencies);
        const std::string includeDirectory = m_project.root + "/include/" + area + "/" + name;
        const std::string sourceDirectory = m_project.root + "/src/" + area + "/" + name;
        m_project.directories.push_back(includeDirectory);
        m_project.directories.push_back(sourceDirectory);

        // Every header of every dependency is a candidate for includes, in dependency order.
        std::vector<int> dependencyHeaders;
        for (int dependency : module.dependencies) {
            const Module& other = m_project.modules[static_cast<std::size_t>(dependency)];
            dependencyHeaders.insert(dependencyHeaders.end(), other.headers.begin(),
                                     other.headers.end());
        }
        const std::vector<int> systemHeaders = candidates(true, module.language, -1);
        std::set<std::string> used;
        std::set<std::string> fileNames;
        // Half the sources, rounded down, with at least one: 9 sources give 4 headers.
        const int headerCount = std::max(1, sources / 2);
        for (int i = 0; i < headerCount; ++i) {
            std::vector<int> includes;
            // The pool holds system headers of the module's language, core headers for C++
            // modules, dependency headers and this module's earlier headers, all lower indices
            // than the new one.
            std::vector<int> pool = systemHeaders;
            if (!c) {
                pool.insert(pool.end(), m_coreHeaders.begin(), m_coreHeaders.end());
            }
            pool.insert(pool.end(), dependencyHeaders.begin(), dependencyHeaders.end());
            pool.insert(pool.end(), module.headers.begin(), module.headers.end());
            pickDistinct(pool, draw(m_random, m_shape.headerIncludes), includes);
            // fileNames is shared with this module's sources, so a header stem and a source base
            // name never collide within the module.
            const std::string stem = unique(fileNames, NameMaker::cWords(m_random));
            const std::size_t index = m_project.headers.size();
            Header& header = newHeader(includeDirectory + "/" + stem + ".h", module.language,
                                       moduleIndex, false);
            header.includes = includes;
            if (c) {
                fillCHeader(header, module.scope, used);
            } else {
                fillCppHeader(header, module.scope, used);
            }
            module.headers.push_back(static_cast<int>(index));
        }
        // The first headerCount sources each implement the header with the same position, and the
        // rest implement none.
        for (int i = 0; i < sources; ++i) {
            Source& source = m_project.sources.emplace_back();
            source.module = moduleIndex;
            if (i < headerCount) {
                source.implements = module.headers[static_cast<std::size_t>(i)];
                const std::string& header =
                    m_project.headers[static_cast<std::size_t>(source.implements)].path;
                const std::size_t slash = header.rfind('/');
                // Takes the file name without the directory and the ".h" ending, e.g.
                // ".../queue_page.h" gives "queue_page".
                source.baseName = header.substr(slash + 1, header.size() - slash - 3);
                fileNames.insert(source.baseName);
            } else {
                source.baseName = unique(fileNames, NameMaker::cWords(m_random));
            }
            // Base names are unique over the project: the record files share one directory.
            source.baseName = unique(m_sourceNames, source.baseName) + (c ? ".c" : ".cpp");
            source.path = sourceDirectory + "/" + source.baseName;
            // The implemented header always comes first in the source's include list.
            if (source.implements >= 0) {
                source.includes.push_back(source.implements);
            }
            // Includes already in the list, such as the implemented header, are skipped by
            // pickDistinct rather than added twice.
            pickDistinct(systemHeaders, draw(m_random, m_shape.systemIncludes), source.includes);
            if (!c) {
                pickDistinct(m_coreHeaders, draw(m_random, m_shape.coreIncludes), source.includes);
            } else {
                // A C source has no core headers, so it draws the core count again from system
                // headers.
                pickDistinct(systemHeaders, draw(m_random, m_shape.coreIncludes), source.includes);
            }
            pickDistinct(dependencyHeaders, draw(m_random, m_shape.dependencyIncludes),
                         source.includes);
            // Own-module picks may hit headers already listed; those are skipped, so fewer may be
            // added.
            pickDistinct(module.headers, draw(m_random, m_shape.moduleIncludes), source.includes);
        }
    }

    // A reference to the caller's shape; it must outlive the builder.
    const CorpusShape& m_shape;
    // The single random stream for the whole build; every draw above comes from it, in call order.
    SplitMix64 m_random;
    Project m_project;
    // Indices of the core headers in m_project.headers, in creation order.
    std::vector<int> m_coreHeaders;
    // Stems of system and core headers, kept apart by their "sys/" and "core/" prefixes.
    std::set<std::string> m_headerNames;
    // Names of all system-header declarations, shared by C and C++ system headers.
    std::set<std::string> m_systemNames;
    std::set<std::string> m_coreNames;
    // Source base names across the whole project, because all record files share one directory.
    std::set<std::string> m_sourceNames;
};

}  // namespace

// Builds the project with a temporary builder, so the shape must stay alive only for this call.
Project buildProject(const CorpusShape& shape) {
    return ProjectBuilder(shape).build();
}
