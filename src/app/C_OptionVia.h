#pragma once

#include <istream>
#include <string>

#include "app/C_OptionBase.h"

// An option without a value that names an option file ("via", "list"): the
// file joins the argument sources being read, right behind the current word,
// so its words come next and reading then resumes with the words that
// followed. The file always joins the argument stream of the parse, also when
// its name came inline.
class C_OptionVia : public C_OptionBase {
public:
    explicit C_OptionVia(std::string name);
    C_OptionVia(const C_OptionVia&) = default;
    C_OptionVia& operator=(const C_OptionVia&) = default;

    // "".
    std::string valueText() const override;
    // Reads the file name (the inline text, or else the next word) and calls
    // pushViaFile with it and the argument stream: in itself when inlineValue
    // is false, otherwise the stream the parse loop is reading
    // (currentArgumentStream).
    // Throws C_ValueExpectedException when in has nothing left and
    // C_InvalidViaException from pushViaFile.
    bool parse(std::istream& in, const bool& inlineValue) override;
};

// Pushes the option file fileName (in the current encoding) onto the argument
// sources behind argumentStream, whose buffer must be the parse's
// C_CmdArgStreamBuffer. The name is converted to the internal encoding with
// every '\' turned into '/'; a relative name is taken against the current
// directory. Returns true when the file was pushed. Throws
// C_InvalidViaException with the path (current encoding) when it is not a
// readable regular file; the buffer's pushFile throws it too when that file is
// already being read by a source on the stack.
bool pushViaFile(C_OptionBase& option, const std::string& fileName, std::istream& argumentStream);
