/*
 * Writes the text of one record file per source of a generated project: include relations, DEFINE
 * lines, relation lines of several kinds, "<EXTV>" lines and "<S>" metric lines, while tallying
 * each kind in a LineCounts. The constructor renders each header's DEFINE and "B" lines once into
 * a block with its counts, and every source that includes the header copies that block. recordFile
 * walks the source's includes depth-first through includeHeader, which emits each header at most
 * once per source and collects pointers to the names it makes visible; these point into the
 * Project, so the project must outlive the writer and stay unchanged. Each source draws from the
 * shape's seed forked by its index, so its text depends on shape, project and index, not on the
 * order in which sources are written.
 */
#include "RecordWriter.h"

#include <set>

#include "NameMaker.h"
#include "SplitMix64.h"

// Adds every line kind; bytes is left out because it counts characters, not lines.
std::uint64_t LineCounts::lines() const {
    std::uint64_t total = includes + defines + externVariables + metrics;
    for (std::uint64_t count : relations) {
        total += count;
    }
    return total;
}

// Sums field by field, bytes included; relations of both sides are the same array type, so indices
// match.
LineCounts& LineCounts::operator+=(const LineCounts& other) {
    includes += other.includes;
    defines += other.defines;
    for (std::size_t i = 0; i < relations.size(); ++i) {
        relations[i] += other.relations[i];
    }
    externVariables += other.externVariables;
    metrics += other.metrics;
    bytes += other.bytes;
    return *this;
}

// The names a source can refer to: those of every header it includes.
struct RecordWriter::Visible {
    // Pointers into the project's headers, valid only while the Project is unchanged; the same
    // name can appear twice if two included headers both list it.
    std::vector<const std::string*> functions;
    std::vector<const std::string*> data;
    std::vector<const std::string*> classes;
    std::vector<const std::string*> typeNames;
    std::vector<const std::string*> macros;
    // The header path travels with the template because its instances are defined at the
    // template's file and line, not in the source.
    std::vector<std::pair<const TemplateDecl*, const std::string*>> templates;  // and its file
};

namespace {

// C++ choices; the C list below has no bool or float and adds short.
constexpr const char* kCppBasicTypes[] = {"int",  "unsigned", "long",   "double",
                                          "bool", "char*",    "size_t", "float"};
constexpr const char* kCBasicTypes[] = {"int",   "unsigned", "long", "double",
                                        "char*", "size_t",   "short"};

// Draws a count from one of the shape's ranges.
int draw(SplitMix64& random, CountRange range) {
    return random.between(range.low, range.high);
}

// The low half of the range twice as likely as the high half: most functions
// call a few others, some call many.
int drawSkewed(SplitMix64& random, CountRange range) {
    // For 0..9: middle is 4; below(3) gives 0, 1 or 2, so two cases in three draw from 0..4 and
    // one from 5..9.
    const int middle = (range.low + range.high) / 2;
    return random.below(3) < 2 ? random.between(range.low, middle)
                               : random.between(middle + 1, range.high);
}

template <typename T>
const T& any(SplitMix64& random, const std::vector<T>& items) {
    // Callers must pass a non-empty vector; an empty one would index past its end.
    return items[random.below(static_cast<std::uint32_t>(items.size()))];
}

// Fields are written space-separated in the same order as DefineEntry, one line per call.
void appendDefine(std::string& out, const std::string& name, const std::string& file, int line,
                  char flag, const char* kind, const char* space, char category, char linkage,
                  const std::string& type, const std::string& attributes) {
    out += "<DEFINE> ";
    out += name;
    out += ' ';
    out += file;
    out += ' ';
    out += std::to_string(line);
    out += ' ';
    out += flag;
    out += ' ';
    out += kind;
    out += ' ';
    out += space;
    out += ' ';
    out += category;
    out += ' ';
    out += linkage;
    out += ' ';
    out += type;
    out += ' ';
    out += attributes;
    out += '\n';
}

// A relation line is "<R>", the kind letter, object, subject, line and flags; the count goes to
// the slot of that letter.
void appendRelation(std::string& out, LineCounts& counts, char kind, const std::string& object,
                    const std::string& subject, int line, const char* flags) {
    out += "<R>";
    out += kind;
    out += ' ';
    out += object;
    out += ' ';
    out += subject;
    out += ' ';
    out += std::to_string(line);
    out += ' ';
    out += flags;
    out += '\n';
    // The kind letter indexes the array from 'A': 'C' lands in slot 2, 'V' in slot 21, so kind
    // must be an uppercase letter within the array.
    ++counts.relations[static_cast<std::size_t>(kind - 'A')];
}

// Each "<S>" line counts as one metric line.
void appendMetric(std::string& out, LineCounts& counts, const char* code,
                  const std::string& value) {
    out += "<S>";
    out += code;
    out += ' ';
    out += value;
    out += '\n';
    ++counts.metrics;
}

// Integer values are written in decimal through to_string.
void appendMetric(std::string& out, LineCounts& counts, const char* code, int value) {
    appendMetric(out, counts, code, std::to_string(value));
}

// A function that the source defines, with what its metrics need.
struct Body {
    std::string name;
    std::string type;
    std::vector<std::string> parameterTypes;
    char category = 'N';
    char linkage = 'X';
    // Overwritten with the header's attributes for out-of-line functions, and with "F" or "FI" by
    // ownFunction.
    std::string attributes = "F";
    bool declare = false;    // the source declares it (no header does), before all bodies
    bool redeclare = false;  // the source repeats the header's declaration
};

}  // namespace

// Blocks are indexed like project.headers, so includeHeader can find a header's block by its
// number.
RecordWriter::RecordWriter(const Project& project, const CorpusShape& shape)
    : m_project(project), m_shape(shape) {
    m_blocks.reserve(project.headers.size());
    for (const Header& header : project.headers) {
        Block& block = m_blocks.emplace_back();
        for (const DefineEntry& define : header.defines) {
            appendDefine(block.text, define.name, header.path, define.line, define.flag,
                         define.kind, define.space, define.category, define.linkage, define.type,
                         define.attributes);
        }
        // baseRelations already hold the "<R>B ..." text; only the line end is added.
        for (const std::string& relation : header.baseRelations) {
            block.text += relation;
            block.text += '\n';
        }
        block.counts.defines = header.defines.size();
        // 'B' - 'A' is slot 1, matching the slot appendRelation would use for a "B" line.
        block.counts.relations['B' - 'A'] = header.baseRelations.size();
    }
}

// Each include relation is written before the included header's own content, and a header's block
// follows all its nested includes, so content appears deepest first.
void RecordWriter::includeHeader(int index, std::vector<char>& seen, std::string& out,
                                 LineCounts& counts, Visible& visible) const {
    // Marked on entry so that a header reached again along another include path gets its include
    // line but not a second copy of its block.
    seen[static_cast<std::size_t>(index)] = 1;
    const Header& header = m_project.headers[static_cast<std::size_t>(index)];
    int line = 2;
    // A header's include lines are numbered from 2, one per entry, as Header::includes describes.
    for (int included : header.includes) {
        out += "<R>I " + header.path + " " +
               m_project.headers[static_cast<std::size_t>(included)].path + " " +
               std::to_string(line++) + "\n";
        ++counts.includes;
        // An already seen header still gets its "<R>I" line counted; only its block and names are
        // skipped.
        if (seen[static_cast<std::size_t>(included)] == 0) {
            includeHeader(included, seen, out, counts, visible);
        }
    }
    out += m_blocks[static_cast<std::size_t>(index)].text;
    // Adding the block's precomputed counts keeps includes, defines and B relations in step with
    // the copied text.
    counts += m_blocks[static_cast<std::size_t>(index)].counts;
    // Names become visible only once per header per source, in the order headers were reached.
    for (const std::string& name : header.functions) {
        visible.functions.push_back(&name);
    }
    for (const std::string& name : header.data) {
        visible.data.push_back(&name);
    }
    for (const std::string& name : header.classes) {
        visible.classes.push_back(&name);
    }
    for (const std::string& name : header.typeNames) {
        visible.typeNames.push_back(&name);
    }
    for (const std::string& name : header.macros) {
        visible.macros.push_back(&name);
    }
    for (const TemplateDecl& decl : header.templates) {
        visible.templates.emplace_back(&decl, &header.path);
    }
}

// out is cleared and reused for each source, while counts is added to, so the caller gets running
// totals over all sources.
void RecordWriter::recordFile(int index, std::string& out, LineCounts& counts) {
    out.clear();
    const Source& source = m_project.sources[static_cast<std::size_t>(index)];
    const Module& module = m_project.modules[static_cast<std::size_t>(source.module)];
    const bool c = module.language == Language::C;
    const std::string& file = source.path;
    // Forking by the source index gives each source its own stream, independent of which sources
    // were written before.
    SplitMix64 random = SplitMix64(m_shape.seed).fork(static_cast<std::uint64_t>(index));
    LineCounts local;
    Visible visible;
    // A fresh seen vector per source: a header shared by two sources is copied into both.
    std::vector<char> seen(m_project.headers.size(), 0);

    // A source's own include lines start at 1, one per entry of source.includes.
    int line = 1;
    for (int header : source.includes) {
        out += "<R>I " + file + " " + m_project.headers[static_cast<std::size_t>(header)].path +
               " " + std::to_string(line++) + "\n";
        ++local.includes;
        if (seen[static_cast<std::size_t>(header)] == 0) {
            includeHeader(header, seen, out, local, visible);
        }
    }
    // Leaves a gap of blank or other lines between the includes and the first definition.
    line += random.between(4, 20);
    auto basicType = [&]() -> std::string {
        return c ? kCBasicTypes[random.below(std::size(kCBasicTypes))]
                 : kCppBasicTypes[random.below(std::size(kCppBasicTypes))];
    };
    // A variable's type: a basic one, or a class the source sees.
    auto variableType = [&]() -> std::string {
        if (!visible.classes.empty() && random.percent(30)) {
            return std::string(c ? "{s:" : "{c:") + *any(random, visible.classes) + "}";
        }
        return basicType();
    };
    // A parameter type as a signature spells it.
    auto parameterType = [&]() -> std::string {
        if (!visible.classes.empty() && random.percent(30)) {
            // One draw per statement (see SplitMix64.h).
            const char* const mark = !c && random.percent(60) ? "&" : "*";
            return *any(random, visible.classes) + mark;
        }
        return basicType();
    };
    // Variables and functions are placed in the "OV"/"OF" spaces for C and "VV"/"VF" for C++.
    const char* variableSpace = c ? "OV" : "VV";
    const char* functionSpace = c ? "OF" : "VF";

    // File-scope variables with internal linkage.
    std::vector<std::string> statics;
    // Shared by statics and the source's own functions; insert(...).first yields the stored name
    // whether or not the insert was new.
    std::set<std::string> used;
    // Each static gets a declaration (DC) and a definition (DD) on the same line, category 'S' and
    // internal linkage 'I'; the line moves on only after the second.
    for (int i = draw(random, m_shape.fileScopeVariables); i > 0; --i) {
        statics.push_back(
            *used.insert("s_" + (c ? NameMaker::cWords(random) : NameMaker::variable(random)))
                 .first);
        const std::string type = basicType();
        appendDefine(out, statics.back(), file, line, 'N', "DC", variableSpace, 'S', 'I', type,
                     "-");
        appendDefine(out, statics.back(), file, line++, 'N', "DD", variableSpace, 'S', 'I', type,
                     "-");
        local.defines += 2;
    }
    // The definitions of the header the source implements.
    const Header* implemented =
        source.implements >= 0 ? &m_project.headers[static_cast<std::size_t>(source.implements)]
                               : nullptr;
    std::vector<Body> bodies;
    if (implemented != nullptr) {
        for (const VariableDecl& variable : implemented->definedVariables) {
            // Static members are written as "DI" with category 'C' and attributes "S3"; other
            // variables as plain "DD" definitions.
            if (variable.staticMember) {
                appendDefine(out, variable.name, file, line++, 'N', "DI", variableSpace, 'C', 'X',
                             variable.type, "S3");
            } else {
                appendDefine(out, variable.name, file, line++, 'N', "DD", variableSpace, 'N', 'X',
                             variable.type, "-");
            }
            ++local.defines;
        }
        // The header's out-of-line functions become bodies here; about one in ten also gets a "DR"
        // redeclaration line.
        for (const FunctionDecl& decl : implemented->outOfLine) {
            Body& body = bodies.emplace_back();
            body.name = decl.name;
            body.type = decl.type;
            body.parameterTypes = decl.parameterTypes;
            body.category = decl.category;
            body.linkage = decl.linkage;
            body.attributes = decl.attributes;
            body.redeclare = random.percent(10);
        }
    }
    // Builds the signature from drawn parameter types: types int and Foo& give the name
    // "f(int,Foo&)" and a type such as "long(int,Foo&)".
    auto ownFunction = [&](const std::string& name, char linkage) {
        Body& body = bodies.emplace_back();
        for (int i = draw(random, m_shape.parameters); i > 0; --i) {
            body.parameterTypes.push_back(parameterType());
        }
        std::string list = "(";
        for (const std::string& type : body.parameterTypes) {
            // A comma goes before every type except the first, since only then does the list hold
            // more than "(".
            list += (list.size() > 1 ? "," : "") + type;
        }
        list += ")";
        body.name = name + list;
        body.type = basicType() + list;
        body.linkage = linkage;
        // Internal-linkage functions carry "FI", external ones "F".
        body.attributes = linkage == 'I' ? "FI" : "F";
        body.declare = true;
    };
    // Static functions: in C prefixed with "s", in C++ left unqualified, all with linkage 'I'.
    for (int i = draw(random, m_shape.staticFunctions); i > 0; --i) {
        ownFunction(
            *used.insert(c ? NameMaker::cFunction(random, "s") : NameMaker::cppFunction(random))
                 .first,
            'I');
    }
    // Extra external functions: in C++ qualified with the module scope, in C built with the scope
    // as prefix.
    for (int i = draw(random, m_shape.extraFunctions); i > 0; --i) {
        ownFunction(*used.insert(c ? NameMaker::cFunction(random, module.scope)
                                   : module.scope + "::" + NameMaker::cppFunction(random))
                         .first,
                    'X');
    }

    // Prototypes of the functions no header declares, before all bodies.
    line += 1;
    // Only functions that no header declares get a prototype; header functions are already
    // declared in the included blocks.
    for (const Body& body : bodies) {
        if (body.declare) {
            appendDefine(out, body.name, file, line++, 'N', "DC", functionSpace, body.category,
                         body.linkage, body.type, body.attributes);
            ++local.defines;
        }
    }
    line += random.between(2, 6);

    // name points into bodies, which stays valid because bodies gains no elements after the
    // prototypes are written.
    struct FunctionMetrics {
        const std::string* name;
        int parameters;
        int cyclomatic;
        int lines;
        int calls;
    };
    std::vector<FunctionMetrics> metrics;
    // Each body is written at its start line: an optional "DR" line, then the "DD" definition and
    // its parameters on that same line.
    for (const Body& body : bodies) {
        const int start = line;
        if (body.redeclare) {
            appendDefine(out, body.name, file, start, 'N', "DR", functionSpace, body.category,
                         body.linkage, body.type, body.attributes);
            ++local.defines;
        }
        appendDefine(out, body.name, file, start, 'N', "DD", functionSpace, body.category,
                     body.linkage, body.type, body.attributes);
        ++local.defines;
        // Parameters and local variables, named in the function's scope.
        std::vector<std::string> variables;
        std::set<std::string> names;
        // A parameter whose drawn name repeats one already used is skipped, so fewer parameter
        // lines than parameterTypes can be written, while STPAR still reports
        // parameterTypes.size().
        for (const std::string& type : body.parameterTypes) {
            const std::string name = NameMaker::variable(random);
            if (!names.insert(name).second) {
                continue;
            }
            // Scoped by the function's full signature, for example "f(int)::x".
            variables.push_back(body.name + "::" + name);
            appendDefine(out, variables.back(), file, start, 'N', "DC", variableSpace, 'P', 'N',
                         type, "-");
            ++local.defines;
        }
        // Locals take one line each, starting on the line after the signature.
        int statement = start + 1;
        for (int i = draw(random, m_shape.locals); i > 0; --i) {
            const std::string name = NameMaker::variable(random);
            if (!names.insert(name).second) {
                continue;
            }
            variables.push_back(body.name + "::" + name);
            appendDefine(out, variables.back(), file, statement++, 'N', "DC", variableSpace, 'B',
                         'N', variableType(), "-");
            ++local.defines;
        }
        // Only C functions may get the "retry" label, placed three lines past the statement
        // counter, in space "LB".
        if (c && random.percent(m_shape.labelPercent)) {
            appendDefine(out, body.name + "::retry", file, statement + 3, 'N', "DC", "LB", 'N', 'N',
                         "-", "-");
            ++local.defines;
        }
        // The statements: calls, variable uses and the other relations.
        auto next = [&]() { return statement += random.between(1, 3); };
        // Each later relation advances the statement line by a step of 1 to 3 through next, so
        // relation lines increase within a function.
        const int calls = drawSkewed(random, m_shape.calls);
        for (int i = 0; i < calls; ++i) {
            // Own calls pick among this source's bodies, which always include the current one;
            // they are forced when no header function is visible.
            const bool own = visible.functions.empty() || random.percent(30);
            const std::string& callee =
                own ? any(random, bodies).name : *any(random, visible.functions);
            // About one call in five carries the "R" flag.
            const char* const flags = random.percent(20) ? "R" : "-";
            appendRelation(out, local, 'C', body.name, callee, next(), flags);
        }
        for (int i = draw(random, m_shape.variableUses); i > 0; --i) {
            // choice 0–4 picks a parameter or local when there is one, 5–6 (or any remaining value
            // when no header data is visible) a static, 7–9 header data; a 3 with no locals falls
            // to the statics branch because 3 < 7.
            const int choice = random.below(10);
            const std::string* target = nullptr;
            if (choice < 5 && !variables.empty()) {
                target = &any(random, variables);
            } else if (choice < 7 || visible.data.empty()) {
                target = &any(random, statics);
            } else {
                target = any(random, visible.data);
            }
            // access 0 or 1 gives "R", 2 gives "W", 3 gives "RW": half the uses are reads.
            const int access = random.below(4);
            appendRelation(out, local, 'V', body.name, *target, next(),
                           access < 2   ? "R"
                           : access < 3 ? "W"
                                        : "RW");
        }
        // Type, typedef and macro uses are written only when the included headers provide such
        // names.
        if (!visible.classes.empty()) {
            for (int i = draw(random, m_shape.typeUses); i > 0; --i) {
                const int at = next();
                appendRelation(out, local, 'X', body.name, *any(random, visible.classes), at, "-");
            }
        }
        for (int i = draw(random, m_shape.addressUses); i > 0; --i) {
            // Address-taken functions come from this source's bodies or from header functions,
            // half and half when both exist.
            const std::string& target = visible.functions.empty() || random.percent(50)
                                            ? any(random, bodies).name
                                            : *any(random, visible.functions);
            appendRelation(out, local, 'R', body.name, target, next(), "-");
        }
        for (int i = draw(random, m_shape.pointerUses); i > 0; --i) {
            const std::string& target =
                visible.data.empty() ? any(random, statics) : *any(random, visible.data);
            appendRelation(out, local, 'P', body.name, target, next(), "-");
        }
        if (!visible.typeNames.empty()) {
            for (int i = draw(random, m_shape.ignoredTypeUses); i > 0; --i) {
                const int at = next();
                appendRelation(out, local, 'T', body.name, *any(random, visible.typeNames), at,
                               "-");
            }
        }
        if (!visible.macros.empty()) {
            for (int i = draw(random, m_shape.ignoredMacroUses); i > 0; --i) {
                const int at = next();
                appendRelation(out, local, 'M', body.name, *any(random, visible.macros), at, "-");
            }
        }
        // A template instance that the function uses: its defines stand at
        // the template's location, as the analyser writes instances.
        if (!visible.templates.empty() && random.percent(m_shape.templateUsePercent)) {
            // The instance's DEFINE lines name the template's header and line with flag 'I', not
            // the source being written.
            const auto& [decl, header] = any(random, visible.templates);
            const std::string argument = !visible.classes.empty() && random.percent(40)
                                             ? *any(random, visible.classes)
                                             : basicType();
            if (decl->isFunction) {
                // For base "max" and argument "int" this gives "max<int>(int,int)" with type
                // "int(int,int)@Func", which the function then calls.
                const std::string instance =
                    decl->base + "<" + argument + ">(" + argument + "," + argument + ")";
                appendDefine(out, instance, *header, decl->line, 'I', "DS", "VF", 'N', 'X',
                             argument + "(" + argument + "," + argument + ")@Func", "F");
                ++local.defines;
                appendRelation(out, local, 'C', body.name, instance, next(), "-");
            } else {
                // A class template instance such as "vec<int>" of kind "DX"; one or two of its
                // members are defined and called.
                const std::string instance = decl->base + "<" + argument + ">";
                appendDefine(out, instance, *header, decl->line, 'I', "DX", "VC", 'T', 'X',
                             "{c:" + instance + "}@Class", "-");
                ++local.defines;
                // Stops at once if the template lists no members; the same member can be drawn
                // twice.
                for (int i = random.between(1, 2); i > 0 && !decl->members.empty(); --i) {
                    const auto& [member, memberLine] = any(random, decl->members);
                    appendDefine(out, instance + "::" + member, *header, memberLine, 'I', "DS",
                                 "VF", 'P', 'X', argument + "()@Func", "F1");
                    ++local.defines;
                    appendRelation(out, local, 'C', body.name, instance + "::" + member, next(),
                                   "-");
                }
            }
        }
        // Each "<EXTV>" line names a variable, the function, and a number from 1 to 40.
        if (random.percent(m_shape.externVariablePercent)) {
            for (int i = random.between(1, 2); i > 0; --i) {
                const std::string& variable =
                    visible.data.empty() ? any(random, statics) : *any(random, visible.data);
                out += "<EXTV> " + variable + " " + body.name + " " +
                       std::to_string(random.between(1, 40)) + "\n";
                ++local.externVariables;
            }
        }
        // For start 50 and a last statement on 57, end is 58 and the function spans 9 lines.
        const int end = next() + 1;
        metrics.push_back(FunctionMetrics{&body.name, static_cast<int>(body.parameterTypes.size()),
                                          1 + calls / 3 + random.between(0, 4), end - start + 1,
                                          calls});
        // The next function starts a gap of 2 to 6 lines after this one ends.
        line = end + random.between(2, 6);
    }

    // Metrics: the file, then its functions, then the classes it implements.
    appendMetric(out, local, "STFIL", file);
    appendMetric(out, local, "STNAM", file);
    // One draw per statement (see SplitMix64.h).
    const int decimals = random.between(0, 99);
    // Decimals are not zero-padded: 12 and 5 give "12.5".
    appendMetric(out, local, "STCDN",
                 std::to_string(random.between(5, 60)) + "." + std::to_string(decimals));
    appendMetric(out, local, "STCCA", random.between(0, 400));
    appendMetric(out, local, "STCCB", random.between(0, 40));
    appendMetric(out, local, "STCCC", random.between(0, 40));
    appendMetric(out, local, "STOPN", random.between(50, 3000));
    appendMetric(out, local, "STOPT", random.between(100, 6000));
    // STTOT is the line counter after the last function's trailing gap.
    appendMetric(out, local, "STTOT", line);
    appendMetric(out, local, "STVAR", static_cast<int>(statics.size()));
    appendMetric(out, local, "STTLN", line + random.between(0, 40));
    appendMetric(out, local, "STTPP", random.between(0, 30));
    appendMetric(out, local, "STHAL", random.between(0, 9));  // a code trelimp does not list
    // Each function's block starts with its STNAM; STXLN is two less than STLIN, STLOC repeats
    // STLIN and STGTO is always 0.
    for (const FunctionMetrics& function : metrics) {
        appendMetric(out, local, "STNAM", *function.name);
        appendMetric(out, local, "STPAR", function.parameters);
        appendMetric(out, local, "STCYC", function.cyclomatic);
        appendMetric(out, local, "STMIF", random.between(0, 4));
        // STPTH is a multiple of the cyclomatic value, from one to four times it.
        appendMetric(out, local, "STPTH", function.cyclomatic * random.between(1, 4));
        appendMetric(out, local, "STLIN", function.lines);
        appendMetric(out, local, "STXLN", function.lines - 2);
        appendMetric(out, local, "STSUB", function.calls);
        appendMetric(out, local, "STGTO", 0);
        appendMetric(out, local, "STLOC", function.lines);
        appendMetric(out, local, "STM19", random.between(0, 3));  // not listed either
    }
    if (implemented != nullptr) {
        // Class metrics appear only for the classes of the implemented header; STRFC and STWMC are
        // never below the method count.
        for (const auto& [name, methods] : implemented->ownClasses) {
            appendMetric(out, local, "STNAM", name);
            appendMetric(out, local, "STDIT", random.between(0, 4));
            appendMetric(out, local, "STNOP", random.between(0, 3));
            appendMetric(out, local, "STMTH", methods);
            appendMetric(out, local, "STNOC", random.between(0, 5));
            appendMetric(out, local, "STRFC", methods + random.between(0, 30));
            appendMetric(out, local, "STWMC", methods + random.between(0, 40));
            appendMetric(out, local, "STLCM", random.between(0, 50));
            appendMetric(out, local, "STCBO", random.between(0, 12));
        }
    }
    // bytes covers the whole record text, copied header blocks included.
    local.bytes = out.size();
    counts += local;
}
