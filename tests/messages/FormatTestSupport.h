#pragma once

// Renders output formats in the tests: a catalogue in the BIN folder that
// defines a few messages, and a render helper that gives either the text or
// the error's what() text.

#include <cstdint>
#include <string>

#include "MessageFilesTest.h"
#include "messages/FM_CompileFormat.h"
#include "messages/FM_Context.h"
#include "messages/FM_EvaluateFormat.h"
#include "messages/FM_ParseException.h"

class FormatTest : public MessageFilesTest {
protected:
    FormatTest() { writeCatalogue(); }

    // Message 12 "Missing %1s" with a second text, 13 without one, 14 whose
    // second text gives nothing, 200 at an undefined level.
    void writeCatalogue() {
        writeBinFile("zec.msg",
                     "#define fatal 1\n#define warn 3\n"
                     "12 warn Missing %1s@@in %2s\n"
                     "13 warn Plain text\n"
                     "14 warn Empty second@@%\n"
                     "200 other Other level\n"
                     "12345 fatal Big\n");
    }

public:
    // The format compiled and evaluated whole for the context; "error: " and
    // what() of an FM_ParseException.
    static std::string render(const std::string& format, FM_Context& context) {
        try {
            FM_TokenList tokens;
            compileFormat(format.data(), format.data() + format.size(), tokens);
            FM_TokenList::const_iterator it = tokens.begin();
            return evaluateFormat(it, tokens.end(), context);
        } catch (const FM_ParseException& error) {
            return std::string("error: ") + error.what();
        }
    }

    static std::string render(const std::string& format, const U_RefPtr<M_Diagnostic>& diagnostic,
                              std::uint32_t counter = 0,
                              const U_Location& previous = U_Location()) {
        FM_Context context(counter, diagnostic, previous);
        return render(format, context);
    }
};
