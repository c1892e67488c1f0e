#include "app/C_CmdArgStreamBuffer.h"

#include <utility>

#include "app/C_ArgsSourceStack.h"
#include "app/C_FileSource.h"
#include "app/C_OptionErrors.h"
#include "platform/FileIdentity.h"

C_CmdArgStreamBuffer::C_CmdArgStreamBuffer(C_ArgsSourceStack* stack, EncodingCode encoding,
                                           std::string temporaryDirectory)
    : m_stack(stack), m_encoding(encoding), m_temporaryDirectory(std::move(temporaryDirectory)) {
    setg(nullptr, nullptr, nullptr);
}

void C_CmdArgStreamBuffer::pushFile(const std::string& path) {
    std::optional<platform::FileIdentity> identity = platform::fileIdentity(path);
    if (identity.has_value() && m_stack->isReading(*identity)) {
        throw C_InvalidViaException(path);
    }
    m_stack->push(U_RefPtr<C_ArgsSource>(new C_FileSource(path, m_encoding, m_temporaryDirectory)));
}

C_CmdArgStreamBuffer::int_type C_CmdArgStreamBuffer::underflow() {
    if (gptr() != nullptr && gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    // The whole word and its line feed form the get area: nothing past the
    // word is fetched, so a file pushed while the word is handled comes next.
    if (!m_stack->nextWord(m_currentLine)) {
        m_currentLine.clear();
        setg(nullptr, nullptr, nullptr);
        return traits_type::eof();
    }
    m_currentLine += '\n';
    char* begin = m_currentLine.data();
    setg(begin, begin, begin + m_currentLine.size());
    return traits_type::to_int_type(*gptr());
}
