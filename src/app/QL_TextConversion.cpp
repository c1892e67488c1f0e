/*
 * Adapts the stream converters to std::string. translateString wraps the text in a string source
 * and destination and runs translateStream over it. The internal-encoding helpers skip that work
 * for codes 2 and 4.
 */
#include "app/QL_TextConversion.h"

#include "app/C_CurrentArgs.h"
#include "app/QL_TranslateStream.h"
#include "app/StringDestination.h"
#include "app/StringSource.h"
#include "app/U_SharedString.h"

namespace {

// For codes 2 and 4 both directions pass the text through untouched.
bool isUnconverted(EncodingCode code) {
    return code == kEncodingDefault || code == kEncodingEuc;
}

}  // namespace

std::string translateString(const std::string& text, EncodingCode from, EncodingCode to) {
    // The source reads up to the first NUL byte.
    StringSource source{U_SharedString(text.c_str())};
    StringDestination destination;
    translateStream(source, destination, from, to);
    const U_SharedString& result = destination.text();
    // The result is copied by its recorded length, not up to a NUL.
    return std::string(result.c_str(), result.length());
}

std::string toInternalEncoding(const std::string& text, EncodingCode code) {
    return isUnconverted(code) ? text : translateString(text, code, kEncodingEuc);
}

std::string toInternalEncoding(const std::string& text) {
    return toInternalEncoding(text, currentEncoding().code());
}

std::string fromInternalEncoding(const std::string& text, EncodingCode code) {
    return isUnconverted(code) ? text : translateString(text, kEncodingEuc, code);
}

std::string fromInternalEncoding(const std::string& text) {
    return fromInternalEncoding(text, currentEncoding().code());
}
