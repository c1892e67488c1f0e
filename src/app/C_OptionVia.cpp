/*
 * Parses an option whose value names an option file and hands that file to the argument stream
 * buffer, so the file's words are read next. parse reads the file name and picks the stream the
 * parse loop is reading. It then calls pushViaFile, which checks the file and pushes it onto that
 * stream's C_CmdArgStreamBuffer.
 */
#include "app/C_OptionVia.h"

#include <utility>

#include "app/C_ArgumentParser.h"
#include "app/C_CmdArgStreamBuffer.h"
#include "app/C_FilePaths.h"
#include "app/C_OptionErrors.h"
#include "app/QL_TextConversion.h"
#include "util/U_Assert.h"
#include "util/U_Path.h"

C_OptionVia::C_OptionVia(std::string name) : C_OptionBase(std::move(name)) {}

std::string C_OptionVia::valueText() const {
    return std::string();
}

bool C_OptionVia::parse(std::istream& in, const bool& inlineValue) {
    const std::string fileName = readOptionValue(in);
    // An inline name arrives in a string stream of its own; the file must
    // still join the argument sources that the parse loop is reading.
    std::istream* argumentStream = inlineValue ? currentArgumentStream() : &in;
    U_CHECK("C_OptionVia.cpp", __LINE__,
            argumentStream != nullptr && "An option file is named outside the parse loop.");
    return pushViaFile(*this, fileName, *argumentStream);
}

bool pushViaFile(C_OptionBase& /*option*/, const std::string& fileName,
                 std::istream& argumentStream) {
    const U_String path = U_Path::toSlashes(toInternalEncoding(fileName));
    // Both checks run on the converted internal path. The exception gets that same path back in
    // the current encoding, not the name as it was typed.
    if (!isRegularFile(path) || !isReadableFile(path)) {
        throw C_InvalidViaException(fromInternalEncoding(path));
    }
    // The cast gives null for any stream whose buffer is not a C_CmdArgStreamBuffer, such as a
    // plain string stream. The check below catches that before pushFile is reached.
    auto* buffer = dynamic_cast<C_CmdArgStreamBuffer*>(argumentStream.rdbuf());
    U_CHECK(
        "C_OptionVia.cpp", __LINE__,
        buffer != nullptr && "An option file is pushed onto a stream that is no argument stream.");
    buffer->pushFile(fromInternalEncoding(path));
    return true;
}
