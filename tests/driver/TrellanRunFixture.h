#pragma once

// A fixture for tests of the Trellan export over small models read from
// record files: a ZEC (or ZECPP) command-line environment inside the test
// process, record files written into an output directory, and one run of
// trelimp's member run (TRELIMPDriver::process) with its registration (or
// another configure callback), whose standard output and standard error are
// kept. The model is process-wide: one run per test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anlsrslt/ReadDriverFixture.h"
#include "driver/ReaderRegistration.h"
#include "driver/TRELIMPDriver.h"
#include "driver/TrellanHeaderText.h"

class TrellanRunFixture : public ReadDriverFixture {
protected:
    // Writes the record file of source (a name under src) into out; every '$'
    // of text stands for the directory src.
    void writeRecords(const std::string& source, const std::string& text) {
        root.writeFile("out/" + source + ".met", withSourceDirectory(text));
    }

    // Every '$' of text replaced by the directory src.
    std::string withSourceDirectory(std::string text) const {
        for (std::string::size_type at = text.find('$'); at != std::string::npos;
             at = text.find('$', at + src.size())) {
            text.replace(at, 1, src);
        }
        return text;
    }

    // The member run over the sources (names under src) with words before
    // them (after "-outputpath out"), as the application runner would call it;
    // keeps standard output (its date masked) and standard error.
    int run(const std::vector<std::string>& sources, std::vector<std::string> words = {}) {
        words.insert(words.begin(), {"-outputpath", out});
        for (const std::string& source : sources) {
            words.push_back(src + "/" + source);
        }
        C_OrphanFileHandler files;
        U_RefPtr<C_CmdArgs> args = parseProductWords(words, files);
        TRELIMPDriver driver(configure);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int result = driver.process(args, &files);
        output = maskDate(testing::internal::GetCapturedStdout());
        errors = testing::internal::GetCapturedStderr();
        return result;
    }

    // The words parsed for product (ZEC, or ZECPP with its own BIN folder,
    // the same folder, and an empty zecpp.cfg), as the application runner
    // parses them; every non-option word goes to files.
    U_RefPtr<C_CmdArgs> parseProductWords(const std::vector<std::string>& words,
                                          C_OrphanFileHandler& files) {
        if (product == "ZEC") {
            return parseWords(words, files);
        }
        setVariable(product + "BIN", bin);
        root.writeFile("bin/zecpp.cfg", "#options\n");
        std::vector<std::string> storage(words);
        std::vector<char*> pointers;
        for (std::string& word : storage) {
            pointers.push_back(word.data());
        }
        U_RefPtr<C_CmdArgs> args(
            new C_CmdArgs(product.c_str(), static_cast<int>(pointers.size()), pointers.data()));
        args->processOptions(&files);
        return args;
    }

    // The output with the date of its "generated-at" line (two digits each of
    // month, day and year) replaced by "MM/dd/yy"; a date of another form is
    // left as it is, so that the comparison shows it.
    static std::string maskDate(std::string text) {
        const std::string label = "\ngenerated-at\t";
        const std::string::size_type at = text.find(label);
        if (at == std::string::npos) {
            return text;
        }
        const std::string::size_type date = at + label.size();
        const std::string form = "99/99/99\n";
        if (text.size() < date + form.size()) {
            return text;
        }
        for (std::string::size_type i = 0; i < form.size(); ++i) {
            const char c = text[date + i];
            const bool fits = form[i] == '9' ? c >= '0' && c <= '9' : c == form[i];
            if (!fits) {
                return text;
            }
        }
        return text.replace(date, form.size() - 1, "MM/dd/yy");
    }

    // The header and the section Metrics up to the title "Files", for a run
    // that lists fileCount files.
    static std::string frame(int fileCount) { return trellanHeaderText(fileCount) + "Files\n"; }

    // The product whose results are read: "ZEC" or "ZECPP".
    std::string product = "ZEC";
    // The read driver's configure callback.
    P_ConfigureCallback configure = &registerCallbacks;
    std::string src = root.makeDirectory("src");
    std::string out = root.makeDirectory("out");
    std::string output;
    std::string errors;
};
