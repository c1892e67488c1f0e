#include "anlsrslt/CrossModuleAnalysisNames.h"

#include <map>
#include <string>

#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FilePaths.h"
#include "app/QL_Encoding.h"
#include "app/QL_TextConversion.h"
#include "util/U_Assert.h"
#include "util/U_Filename.h"
#include "util/U_InternName.h"

namespace {

// The encoding code that selector asks for; an illegal selector ends the
// process with the report of the getter's line.
EncodingCode selectedCode(std::int32_t selector, int line) {
    switch (selector) {
        case 0:
            return kEncodingEuc;
        case 1:
            return currentEncoding().code();
        default:
            U_assertAbort("postanalysis", line, "! \"Illegal encoding specified\"");
    }
}

// The interned texts one getter gave out, per encoding code, for the file
// they were computed from; a newly recorded file empties them.
class NameCache {
public:
    template <class Compute>
    const char* lookup(EncodingCode code, Compute compute) {
        const U_Filename& file = crossModuleAnalysisFile();
        if (!file.fullPathHandle().isSet()) {
            return internName("");
        }
        if (!(m_file == file)) {
            m_file = file;
            m_names.clear();
        }
        auto found = m_names.find(code);
        if (found == m_names.end()) {
            found =
                m_names.emplace(code, internName(fromInternalEncoding(compute(file), code))).first;
        }
        return found->second;
    }

private:
    U_Filename m_file;
    std::map<EncodingCode, const char*> m_names;
};

}  // namespace

const char* P_getCrossModuleAnalysisFileName(std::int32_t encoding) {
    static NameCache cache;
    return cache.lookup(selectedCode(encoding, 159),
                        [](const U_Filename& file) { return file.toString(); });
}

const char* P_getCrossModuleAnalysisDirectory(std::int32_t encoding) {
    static NameCache cache;
    return cache.lookup(selectedCode(encoding, 178), [](const U_Filename& file) {
        return static_cast<std::string>(dirName(U_String(file.toString())));
    });
}
