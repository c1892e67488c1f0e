#pragma once

#include <istream>
#include <string>

// Extraction of one qualified name, encoded: `stream >> U_QualifiedNameToken(name)`
// reads one blank-delimited word as the standard string extraction does,
// stores it in name and encodes it there in place (encodeQualifiedName).
// The record readers read every name field this way.
//
// Every extraction scans with a fresh state stack of its own, so a name never
// sees what an earlier one left behind. When no word can be read, name is
// left empty and the stream reports the failure. The token only binds the
// target; the target must outlive the extraction.
class U_QualifiedNameToken {
public:
    explicit U_QualifiedNameToken(std::string& target) : m_target(&target) {}

    // Returns the stream. Reading a word into a target whose capacity holds it
    // allocates nothing.
    friend std::istream& operator>>(std::istream& stream, U_QualifiedNameToken token);

private:
    std::string* m_target;
};
