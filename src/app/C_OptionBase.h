#pragma once

#include <istream>
#include <string>

// One option of the analyser suite's command line: its canonical name,
// whether it was given, and (in the derived classes) its value and default.
// C_Options owns one object per option; the parse loop hands an object the
// text that follows its name.
//
// Copying an option copies its name and given flag together with the state of
// its class; a copied object is a separate option (nothing is shared).
class C_OptionBase {
public:
    // The option named name, not given.
    explicit C_OptionBase(std::string name);
    virtual ~C_OptionBase();

    // The value as the settings listing shows it.
    virtual std::string valueText() const = 0;
    // Restores the default value; the given flag is left alone. The base, and
    // the classes without a value, do nothing.
    virtual void resetToDefault();
    // Reads the value from in. When inlineValue is false, in is the argument
    // stream (one argument word per line) and a class that takes a value reads
    // the next word; when it is true, in holds the text that followed the
    // option's name in its word. Returns true or throws one of the
    // configuration exceptions (C_OptionErrors.h). Callers use set, which
    // marks the option given first.
    virtual bool parse(std::istream& in, const bool& inlineValue) = 0;

    // Marks the option given, then parses. The flag stays set when parse
    // throws, and the value is then unchanged.
    bool set(std::istream& in, const bool& inlineValue);
    // resetToDefault, then the option counts as not given.
    void reset();
    // Whether the option was given since construction or the last reset.
    bool isSet() const { return m_given; }
    // A copy of the canonical name, e.g. "tabstop".
    std::string name() const { return m_name; }

protected:
    // The value of this option for parse: the rest of the current line of in
    // (for the argument stream the next whole word, for a string stream over
    // an inline value the whole text), one leading '=' removed. The value may
    // come from the next source when the option was the last word of its own.
    // Throws C_ValueExpectedException with name() when in has nothing left
    // to read.
    std::string readOptionValue(std::istream& in) const;

    C_OptionBase(const C_OptionBase&) = default;
    C_OptionBase& operator=(const C_OptionBase&) = default;

private:
    std::string m_name;
    bool m_given;
};
