/*
 * Builds the generator's usage text. It appends fixed lines for the options and the output layout,
 * then lines that print the shape's own fields. Counts come from the CountRange and percent
 * members of the same CorpusShape, formatted by a local helper, so changing a default in the
 * struct changes the help text with it. Some numbers in the text are literals, though, and must be
 * kept in step by hand with the code that builds the project.
 */
#include "CorpusShape.h"

#include <string>

namespace {

// Formats an inclusive range for the usage text: a single number when both ends agree, else
// low-high. For example {2, 2} gives "2" and {8, 40} gives "8-40"; a reversed range such as {5, 3}
// is printed unchanged as "5-3".
std::string range(CountRange r) {
    return r.low == r.high ? std::to_string(r.low)
                           : std::to_string(r.low) + "-" + std::to_string(r.high);
}

}  // namespace

// Reads nothing but the shape's fields. Of the values set from the command line, only
// cModulePercent is printed; directory, seed, sources and touchFiles never appear in the text.
std::string CorpusShape::usageText() const {
    // Starts empty; every line appended below ends in a newline, so the result ends with one.
    std::string text;
    text += "usage: gen-corpus [options] DIRECTORY\n";
    text += "\n";
    text += "Writes a synthetic analysed project into DIRECTORY (created; existing files are\n";
    text += "overwritten): the record files the analyser would have written for it, the\n";
    text += "(empty) sources and headers they name, and what a trelimp run over it needs.\n";
    text += "The same options give a byte-identical corpus (own splitmix64 random numbers).\n";
    text += "\n";
    text += "options:\n";
    // The default of 2000 and the sizes given here are literals. They do not follow the sources
    // field, so a new default there needs this line edited too.
    text += "  --sources N     analysed sources (default 2000: about 180 MB of record files;\n";
    text += "                  90-110 KB a source, a little more in larger projects,\n";
    text += "                  whose sources reach more headers)\n";
    text += "  --seed S        random seed (default 1)\n";
    text += "  --c-percent P   share of modules written in C, in percent (default 25)\n";
    text += "  --no-files      do not create the empty source and header files\n";
    text += "  --help          this text\n";
    text += "\n";
    text += "written into DIRECTORY:\n";
    text += "  project/src/AREA/MODULE/NAME.cpp|.c      sources (empty files)\n";
    text += "  project/include/AREA/MODULE/NAME.h       module headers (empty files)\n";
    text += "  project/include/acme/core/NAME.h         core headers, shared by the C++ modules\n";
    text += "  sysroot/include/sysc/NAME.h              system headers, shared by all\n";
    text += "  records/NAME.cpp.met                     one record file per source\n";
    text += "  records.list    the record files, one path a line\n";
    text += "  trelimp.via     the words of a trelimp run: -outputpath records, then the sources\n";
    text += "  bin/zec.cfg, bin/zecpp.cfg   configuration files for ZECBIN / ZECPPBIN\n";
    text += "\n";
    text += "shape (each count drawn evenly from its range):\n";
    // With the defaults this prints "modules of 8-40 sources, 4-12 modules per area".
    text += "  project: modules of " + range(sourcesPerModule) + " sources, " +
            range(modulesPerArea) + " modules per area; a module has\n";
    // The sources/2 rule with a floor of one is fixed text that matches the builder's header count
    // for each module. For example, a module of 9 sources gets 4 headers and a module of 1 source
    // gets 1.
    text += "    sources/2 headers (at least 1), each implemented by one of its sources;\n";
    // cModulePercent holds the value after the command line is read, so the help shows the current
    // setting, 25 by default.
    text += "    " + std::to_string(cModulePercent) + "% of the modules are C (--c-percent)\n";
    // Prints the core-header formula from its two fields. With the defaults it reads max(8,
    // sources/100), so 2000 sources give 20 core headers and 500 give 8.
    text += "  headers: " + std::to_string(systemHeaders) + " system headers (half C, half C++), " +
            "max(" + std::to_string(minimumCoreHeaders) + ", sources/" +
            std::to_string(sourcesPerCoreHeader) + ")\n";
    text += "    core headers; a project header includes " + range(headerIncludes) +
            " headers numbered before it\n";
    text += "    (system, core, its module's, its dependencies'), a system header " +
            range(systemHeaderIncludes) + " system ones\n";
    // The window of 24 earlier modules is a literal. It is kept equal by hand to the look-back the
    // builder uses when it picks a module's dependencies.
    text += "  modules depend on " + range(dependenciesPerModule) +
            " of the 24 modules before them (same language)\n";
    // With the defaults this reads 1-2 system and 0-2 core headers, and the next line adds 0-2
    // dependency and 0-2 module headers.
    text += "  a source includes the header it implements, " + range(systemIncludes) + " system, " +
            range(coreIncludes) + " core (C: system),\n";
    text += "    " + range(dependencyIncludes) + " dependency and " + range(moduleIncludes) +
            " module headers; its record file repeats every header\n";
    text += "    reached (each once, depth first) with its \"<R>I\" lines, as the analyser\n";
    text += "    writes each translation unit\n";
    text += "  C++ header: " + range(macrosPerHeader) + " macros, " + range(enumsPerHeader) +
            " enums of " + range(enumerators) + " enumerators, " + range(classesPerHeader) +
            " classes,\n";
    text += "    a class template (" + std::to_string(classTemplatePercent) + "%, " +
            range(templateMembers) + " members), a function template (" +
            std::to_string(functionTemplatePercent) + "%),\n";
    text += "    " + range(typedefsPerHeader) + " typedefs, " + range(freeFunctionsPerHeader) +
            " functions, " + range(externVariablesPerHeader) + " extern variables, " +
            range(inlineHelpersPerHeader) + " static inline\n";
    text += "    helpers (internal linkage: a symbol per including source)\n";
    // Percent fields are plain ints printed with std::to_string, so the default 40 prints as
    // "40%".
    text += "  class: DC and DD lines, a base class (\"<R>B\", " +
            std::to_string(derivedClassPercent) + "%), " + range(constructorsPerClass) +
            " @constructor, one @destructor,\n";
    text += "    " + range(methodsPerClass) + " methods (" + std::to_string(inlineMethodPercent) +
            "% inline: DD in the header), " + range(dataMembersPerClass) + " data members,\n";
    text += "    " + range(staticMembersPerClass) + " static members\n";
    text += "  C header: " + range(cMacrosPerHeader) + " macros, " + range(enumsPerHeader) +
            " enums, " + range(structsPerHeader) + " structs and " + range(unionsPerHeader) +
            " unions of " + range(fieldsPerStruct) + " fields,\n";
    text += "    " + range(cTypedefsPerHeader) + " typedefs, " + range(cFunctionsPerHeader) +
            " functions, " + range(cExternVariablesPerHeader) + " extern variables, " +
            range(cInlineHelpersPerHeader) + " static inline helpers\n";
    text += "  system header: " + range(systemMacros) + " macros, " + range(systemTypedefs) +
            " typedefs, " + range(systemClasses) + " classes (C: structs),\n";
    text += "    " + range(systemClassTemplates) + " class templates (C++), " +
            range(systemFunctions) + " functions\n";
    text += "  source: " + range(fileScopeVariables) +
            " static variables, the definitions of its header (DD; DI for\n";
    text += "    static members; 10% with a DR line), " + range(staticFunctions) +
            " static functions, " + range(extraFunctions) + " further\n";
    text += "    external functions (DC prototypes before all bodies)\n";
    text += "  function body: " + range(parameters) + " parameters, " + range(locals) +
            " locals (named FUNCTION::name), a label\n";
    // The skew of calls is stated here only in words, as in the field's own comment; nothing in
    // this function computes it.
    text += "    (C, " + std::to_string(labelPercent) + "%), " + range(calls) +
            " calls (\"<R>C\", the low half twice as likely), " + range(variableUses) +
            " variable\n";
    text += "    uses (\"<R>V\", R/W/RW), " + range(typeUses) + " \"<R>X\", " + range(addressUses) +
            " \"<R>R\", " + range(pointerUses) + " \"<R>P\", " + range(ignoredTypeUses) +
            " \"<R>T\" and " + range(ignoredMacroUses) + " \"<R>M\"\n";
    text += "    (kinds trelimp does not read), a template instance (" +
            std::to_string(templateUsePercent) + "%: DX class or\n";
    text += "    DS function defines at the template's location, DS members), 1-2 \"<EXTV>\"\n";
    text += "    lines (" + std::to_string(externVariablePercent) + "%)\n";
    // The counts of metric codes (11 per file, 10 per function, 8 per class) are literals with no
    // field behind them.
    text += "  metrics: STFIL/STNAM of the file and 11 file codes; per function STNAM and 10\n";
    text += "    codes (STCYC, STLOC ...); per class of the implemented header STNAM and 8\n";
    text += "    codes; STHAL and STM19 are codes trelimp does not list\n";
    text += "  names: one to three words of fixed lists (3-30 characters), C++ in namespaces\n";
    text += "    acme::AREA::MODULE, acme::core and sysc, C with a module prefix; name-space\n";
    text += "    words V* for C++ and O* for C declarations; locals and parameters in their\n";
    text += "    function's scope; type texts of templates and their instances carry\n";
    text += "    @Class / @Func; paths are absolute; record lines average about 110 bytes\n";
    return text;
}
