/*
 * Maps each JIS code to its three designation texts and writes JIS output through
 * JisDesignationWriter. The writer copies the texts once at construction and then emits ESC and a
 * text only when the mode changes. Converters create one writer per conversion, call putSingle or
 * putDouble for each character, and call finish at the end.
 */
#include "app/QL_JisEscapes.h"

#include "app/QL_ConverterSupport.h"
#include "util/U_Assert.h"

namespace {

// Each row is indexed by mode. An empty third text means the code cannot designate plane 2.
const char* const kOldJisEscapes[3] = {"(J", "$@", ""};
const char* const kNewJisEscapes[3] = {"(J", "$B", ""};
const char* const kNecJisEscapes[3] = {"H", "K", ""};
const char* const kJis0213Escapes[3] = {"(J", "$B", "$(P"};

}  // namespace

const char* const* jisEscapeTable(EncodingCode code) {
    switch (code) {
        case kEncodingOldJis:
            return kOldJisEscapes;
        case kEncodingNewJis:
            return kNewJisEscapes;
        case kEncodingNecJis:
            return kNecJisEscapes;
        case kEncodingJis0213:
            return kJis0213Escapes;
        default:
            return nullptr;
    }
}

JisDesignationWriter::JisDesignationWriter(Destination& destination, EncodingCode target)
    : m_destination(destination) {
    const char* const* texts = jisEscapeTable(target);
    // The check comes before texts is read, because a non-JIS code gives a null table.
    U_CHECK("QL_JisEscapes.cpp", __LINE__, texts != nullptr && "JIS writer needs a JIS code.");
    for (int i = 0; i < 3; ++i) {
        m_texts[i] = texts[i];
    }
    // Only the code 128 row has a non-empty third text.
    m_hasPlane2 = texts[2][0] != '\0';
}

void JisDesignationWriter::designate(int mode) {
    // m_mode starts at 0, so text that begins with single bytes gets no leading escape.
    if (mode != m_mode) {
        m_mode = mode;
        m_destination.put(converter_support::kEscape);
        m_destination.PutString(m_texts[mode]);
    }
}

void JisDesignationWriter::putSingle(int c) {
    designate(0);
    m_destination.put(static_cast<unsigned char>(c));
}

void JisDesignationWriter::putDouble(int plane, int j1, int j2) {
    // Under code 32, for example, a plane-2 pair becomes 0x22 0x2E and is written under the
    // plane-1 designation.
    if (plane == 2 && !m_hasPlane2) {
        plane = 1;
        j1 = 0x22;
        j2 = 0x2E;
    }
    designate(plane);
    m_destination.put(static_cast<unsigned char>(j1));
    m_destination.put(static_cast<unsigned char>(j2));
}
