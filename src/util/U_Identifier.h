#pragma once

#include <ostream>
#include <string>

// Handle of one identifier interned in the IdentifierStore: a pointer to the
// stored text, null for an unset handle. Equal texts give the same pointer,
// so two handles are equal exactly when their texts are. Copying copies the
// pointer; the text lives until the process ends. Handles have no order:
// the stored texts' addresses differ from run to run.
class U_Identifier {
public:
    // Unset handle.
    U_Identifier() = default;
    // Interns text up to its first NUL byte through the process-wide store;
    // a null text counts as the empty text, which is the store's first
    // entry. Throws std::bad_alloc.
    explicit U_Identifier(const char* text);

    // False for a default-constructed handle only.
    bool isSet() const { return m_text != nullptr; }
    // The text; "" for an unset handle.
    const char* c_str() const { return m_text != nullptr ? m_text : ""; }
    std::string str() const { return std::string(c_str()); }

    // Same text, same handle.
    friend bool operator==(const U_Identifier& a, const U_Identifier& b) {
        return a.m_text == b.m_text;
    }
    // Writes the text; nothing for an unset handle.
    friend std::ostream& operator<<(std::ostream& stream, const U_Identifier& identifier) {
        return stream << identifier.c_str();
    }

private:
    const char* m_text = nullptr;
};
