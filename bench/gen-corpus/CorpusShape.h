#pragma once

#include <cstdint>
#include <string>

// An inclusive range of counts; every count of the corpus is drawn evenly
// from its range unless the usage text says otherwise.
struct CountRange {
    int low;
    int high;
};

// The size and shape of a generated corpus. The ranges below are the
// corpus's documented shape: usageText() prints them, so the text and the
// generator cannot drift apart.
struct CorpusShape {
    // Set from the command line.
    std::string directory;    // where the corpus is written (created)
    int sources = 2000;       // analysed sources
    std::uint64_t seed = 1;   // same seed and size: byte-identical corpus
    int cModulePercent = 25;  // share of modules written in C
    bool touchFiles = true;   // create the (empty) source and header files

    // Project layout.
    CountRange sourcesPerModule{8, 40};
    CountRange modulesPerArea{4, 12};
    int systemHeaders = 64;          // a fixed pool, whatever the project's size
    int sourcesPerCoreHeader = 100;  // core headers scale with the project
    int minimumCoreHeaders = 8;

    // Direct includes of a source: system, core, own module (besides the
    // header the source implements), modules it depends on.
    CountRange systemIncludes{1, 2};
    CountRange coreIncludes{0, 2};
    CountRange moduleIncludes{0, 2};
    CountRange dependencyIncludes{0, 2};
    CountRange dependenciesPerModule{1, 4};
    // Includes of a header (of headers numbered before it: no cycles).
    CountRange headerIncludes{0, 1};
    CountRange systemHeaderIncludes{0, 1};

    // A C++ module or core header.
    CountRange classesPerHeader{1, 2};
    CountRange methodsPerClass{3, 8};
    CountRange dataMembersPerClass{1, 4};
    CountRange constructorsPerClass{1, 2};
    CountRange staticMembersPerClass{0, 2};
    int classTemplatePercent = 35;
    CountRange templateMembers{2, 5};
    int functionTemplatePercent = 30;
    CountRange enumsPerHeader{0, 1};
    CountRange enumerators{3, 8};
    CountRange freeFunctionsPerHeader{1, 4};
    CountRange typedefsPerHeader{0, 2};
    CountRange macrosPerHeader{0, 3};
    CountRange externVariablesPerHeader{0, 2};
    CountRange inlineHelpersPerHeader{0, 1};
    int inlineMethodPercent = 30;
    int derivedClassPercent = 40;

    // A C module header.
    CountRange structsPerHeader{1, 3};
    CountRange fieldsPerStruct{2, 8};
    CountRange unionsPerHeader{0, 1};
    CountRange cFunctionsPerHeader{3, 8};
    CountRange cTypedefsPerHeader{1, 3};
    CountRange cMacrosPerHeader{1, 5};
    CountRange cExternVariablesPerHeader{0, 3};
    CountRange cInlineHelpersPerHeader{0, 2};

    // A system header.
    CountRange systemFunctions{4, 12};
    CountRange systemClasses{0, 2};
    CountRange systemClassTemplates{0, 1};
    CountRange systemMacros{1, 4};
    CountRange systemTypedefs{1, 3};

    // What a source defines besides the header it implements.
    CountRange staticFunctions{2, 8};
    CountRange fileScopeVariables{1, 4};
    CountRange extraFunctions{1, 4};

    // A function body.
    CountRange parameters{0, 4};
    CountRange locals{0, 6};
    CountRange calls{1, 12};  // skewed: the low half of the range is twice as likely
    CountRange variableUses{1, 6};
    CountRange typeUses{0, 2};          // "X"
    CountRange addressUses{0, 1};       // "R"
    CountRange pointerUses{0, 1};       // "P"
    CountRange ignoredTypeUses{0, 2};   // "T", not read by trelimp
    CountRange ignoredMacroUses{0, 1};  // "M", not read by trelimp
    int externVariablePercent = 30;
    int labelPercent = 15;  // C functions only
    int templateUsePercent = 25;

    // The usage text: options, layout and the shape above.
    std::string usageText() const;
};
