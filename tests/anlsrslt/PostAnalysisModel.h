#pragma once

// A small model read through the real read driver and record readers, for
// the tests of the post-analysis interface: one source whose record file
// holds definitions (with a redeclaration and template defines), includes,
// relations of kinds C, X and B, external variables and literals, read with
// every reader that trelimp enables and the literal reader. The model is process-wide and stays
// after the run, as it does for the Trellan writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/ModelRecords.h"
#include "anlsrslt/P_ReadDriver.h"
#include "anlsrslt/postanalysis.h"

class PostAnalysisModelTest : public ReadDriverFixture {
protected:
    // The record file of a.c; "@" stands for the source directory.
    static constexpr const char* kRecords =
        "<DEFINE> counter @/a.c 1 N DC OV N X int -\n"
        "<DEFINE> helper @/a.c 2 N DC OV N I int -\n"
        "<DEFINE> A<T> @/a.c 3 N DC -V N I int -\n"
        "<DEFINE> A<char> @/a.c 4 N DP -V N I int -\n"
        "<DEFINE> counter @/a.c 5 N DD OV N X int -\n"
        "<DEFINE> helper @/a.c 9 N DR OV N I int -\n"
        "<R>I @/a.c @/x.h 3\n"
        "<R>I @/x.h @/y.h 5\n"
        "<R>I @/a.c @/z.h 7\n"
        "<R>C counter helper 10 R\n"
        "<R>C helper counter 11 -\n"
        "<R>C counter helper 10 W\n"
        "<R>X counter helper 12 -\n"
        "<R>B helper counter 4 V\n"
        "<EXTV> counter helper 4\n"
        "<EXTV> helper counter 6\n"
        "<EXTV> counter helper 8\n"
        "<LIT> 42 - - @/a.c 3 9 I D- 42 N M\n"
        "<LIT> 'x' - - @/a.c 3 4 I Cx 'x' C M\n"
        "<LIT> 1.5f f - @/a.c 7 1 I FE 1.5f N M\n"
        "<LIT> 9 - - @/a.c 3 9 I D- 9 N M\n";

    // Writes the record file of a.c and runs the read driver over a.c with
    // words before it; standard output and standard error are kept.
    void readModel(std::vector<std::string> words = {}) {
        std::string text = kRecords;
        for (std::string::size_type at = text.find('@'); at != std::string::npos;
             at = text.find('@', at + src.size())) {
            text.replace(at, 1, src);
        }
        root.writeFile("out/a.c.met", text);
        words.insert(words.begin(), {"-outputpath", out});
        words.push_back(src + "/a.c");
        C_OrphanFileHandler files;
        U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", registerEverything));
        driver->setCmdArgs(parseWords(words, files));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ASSERT_EQ(driver->run(files), 0);
        output = testing::internal::GetCapturedStdout();
        errors = testing::internal::GetCapturedStderr();
    }

public:
    // A file name of the model relative to the source directory.
    std::string shortFile(const char* path) const {
        std::string text = path;
        return text.compare(0, src.size() + 1, src + "/") == 0 ? text.substr(src.size() + 1) : text;
    }

    // An encoded name with its marker bytes shown as the punctuation they
    // stand for.
    static std::string plain(const char* encoded) {
        return encoded == nullptr ? "(null)" : P_getNormalisedName(encoded);
    }

    std::string describe(P_Define* def) const {
        return plain(P_getDefineName(def)) + "@" + std::to_string(P_getDefineLine(def));
    }
    std::string describe(P_Symbol* symbol) const { return describe(P_getSymbolDefine(symbol)); }
    std::string describe(P_IncludeRelation* include) const {
        return shortFile(P_getIncludingFile(include)) + ">" +
               shortFile(P_getIncludedFile(include)) + "@" +
               std::to_string(P_getIncludeLine(include));
    }
    std::string describe(P_Relation* relation) const {
        return plain(P_getRelationObject(relation)) + ">" + plain(P_getRelationSubject(relation)) +
               "@" + std::to_string(P_getRelationLine(relation));
    }
    std::string describe(P_ExternVar* record) const {
        return plain(P_getExternVarFirstName(record)) + "," +
               plain(P_getExternVarSecondName(record)) + "=" +
               std::to_string(P_getExternVarNumber(record));
    }
    std::string describe(P_Literal* literal) const {
        return shortFile(P_getLiteralFile(literal)) + ":" +
               std::to_string(P_getLiteralLine(literal)) + ":" +
               std::to_string(P_getLiteralColumn(literal)) + " " + P_getLiteralSpelling(literal);
    }
    std::string describe(const char* text) const { return text; }

protected:
    std::string src = root.makeDirectory("src");
    std::string out = root.makeDirectory("out");
    std::string output;
    std::string errors;

private:
    static void keepDefines(P_Symbol*, P_Define*) {}

    // What trelimp's registration enables, a define callback so that the
    // DEFINE records are kept, and the literals.
    static int registerEverything(U_RefPtr<C_CmdArgs>&, int&) {
        enableRelationIncludeAndExternVarRecords();
        P_enableLiterals();
        P_registerNewSymbolCallback(keepDefines);
        return 0;
    }
};
