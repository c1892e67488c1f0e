/*
 * Maps an encoding name to its code by exact, case-sensitive comparison with a fixed table. A null
 * or empty name gives the default, and an unknown name gives kEncodingNone.
 */
#include "app/QL_Encoding.h"

#include <cstring>

EncodingCode encodingCodeOfName(const char* name) {
    if (name == nullptr || *name == '\0') {
        return kEncodingDefault;
    }
    struct NamedCode {
        const char* name;
        EncodingCode code;
    };
    static const NamedCode kNames[] = {
        {"ASC", kEncodingDefault},  {"EUC", kEncodingEuc},     {"SJ", kEncodingSjis},
        {"OLDJ", kEncodingOldJis},  {"NEWJ", kEncodingNewJis}, {"NECJ", kEncodingNecJis},
        {"J213", kEncodingJis0213}, {"UTF16", kEncodingUtf16},
    };
    for (const NamedCode& entry : kNames) {
        // Because strcmp is case-sensitive, "sj" matches no entry and yields kEncodingNone.
        if (std::strcmp(entry.name, name) == 0) {
            return entry.code;
        }
    }
    return kEncodingNone;
}
