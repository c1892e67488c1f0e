/*
 * Answers derived-name queries on a define. Most queries check the handle, then ask their own memo
 * table for the answer, giving it the define's name and type texts together with the
 * qualified-name part function to run on a miss. The blanked forms and the name without template
 * arguments are interned anew on every call instead. The predicates build on the memoised short
 * name, last component or template arguments, and on the define's name space and linkage codes.
 */
#include "anlsrslt/P_DefineDerivedNames.h"

#include <cstring>
#include <string>
#include <string_view>

#include "anlsrslt/DefineHandleCheck.h"
#include "anlsrslt/DerivedNameCache.h"
#include "anlsrslt/P_Define.h"
#include "util/U_InternName.h"
#include "util/U_NormalisedName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameParts.h"

namespace {

// One memo table per query (the short name's two forms share one, the
// template arguments theirs with P_isDefineTemplate).
DerivedNameCache& scopeCache() {
    // Each table is a function-local static, built on first use and kept until the process ends.
    static DerivedNameCache cache;
    return cache;
}
DerivedNameCache& parametersCache() {
    static DerivedNameCache cache;
    return cache;
}
DerivedNameCache& templateArgsCache() {
    static DerivedNameCache cache;
    return cache;
}
DerivedNameCache& shortNameCache() {
    static DerivedNameCache cache;
    return cache;
}
DerivedNameCache& lastComponentCache() {
    static DerivedNameCache cache;
    return cache;
}
DerivedNameCache& unqualifiedNameCache() {
    static DerivedNameCache cache;
    return cache;
}

// The cache receives the define's name and type texts and the computation to run when it holds no
// answer for them.
const char* memo(DerivedNameCache& cache, const P_Define& def,
                 DerivedNameCache::Computation compute) {
    return cache.lookup(def.name(), def.type(), compute);
}

bool isFunction(const P_Define& def) {
    return def.nameSpace() == P_DefineSpace::kFunction;
}

// The printable form of text is longer than prefix and begins with it.
bool startsWithLonger(const char* text, std::string_view prefix) {
    // Compares the printable form, because the interned text carries encoded marker bytes. The
    // strictly-longer test means the bare prefix fails: "@constructor" alone gives false, while
    // "@constructor(,int)" passes the with-arguments test.
    const std::string_view printable(normalisedNameOfInterned(text));
    return printable.size() > prefix.size() && printable.substr(0, prefix.size()) == prefix;
}

}  // namespace

const char* P_getDefineScope(P_Define* def) {
    return memo(scopeCache(), checkedDefine(def, __LINE__), scopeNameView);
}

const char* P_getDefineParameters(P_Define* def) {
    return memo(parametersCache(), checkedDefine(def, __LINE__), parameterListTextView);
}

const char* P_getDefineShortName(P_Define* def) {
    const P_Define& d = checkedDefine(def, __LINE__);
    // A function's short name drops the template arguments of its last component; a define in any
    // other name space keeps them.
    return memo(shortNameCache(), d,
                isFunction(d) ? lastComponentView : lastComponentWithTemplateArgsView);
}

const char* P_getDefineLastComponent(P_Define* def) {
    return memo(lastComponentCache(), checkedDefine(def, __LINE__),
                lastComponentWithTemplateArgsView);
}

const char* P_getDefineUnqualifiedName(P_Define* def) {
    return memo(unqualifiedNameCache(), checkedDefine(def, __LINE__), lastComponentNameView);
}

const char* P_getDefineTemplateArgs(P_Define* def) {
    return memo(templateArgsCache(), checkedDefine(def, __LINE__), lastComponentTemplateArgsView);
}

const char* P_getDefineNameBlanked(P_Define* def) {
    const P_Define& d = checkedDefine(def, __LINE__);
    // Only function names have a parameter list to blank, so any other name is returned as stored.
    if (!isFunction(d)) {
        return d.name();
    }
    return internName(blankFirstParameter(d.name()));
}

const char* P_getDefineShortNameBlanked(P_Define* def) {
    const P_Define& d = checkedDefine(def, __LINE__);
    const char* shortName = P_getDefineShortName(def);
    if (!isFunction(d)) {
        return shortName;
    }
    return internName(blankFirstParameter(shortName));
}

const char* P_getDefineNameWithoutTemplateArgs(P_Define* def) {
    // Not memoised: every call strips the arguments and interns the result again.
    return internWithoutTemplateArgs(checkedDefine(def, __LINE__).name());
}

bool P_isDefineTemplate(P_Define* def) {
    // Both template argument lists are marked in the name: a name without
    // the opening marker (most names) needs neither memo nor scan.
    if (std::strchr(checkedDefine(def, __LINE__).name(), U_QualifiedNameMarker::kTemplateOpen) ==
        nullptr) {
        return false;
    }
    // Template arguments on the last component settle it. Otherwise a template list may sit in an
    // enclosing scope, and hasTemplateScope checks the raw name for that.
    const char* templateArgs = P_getDefineTemplateArgs(def);
    if (*templateArgs != '\0') {
        return true;
    }
    return hasTemplateScope(def->name());
}

bool P_isDefineConstructorName(P_Define* def) {
    const char* shortName = P_getDefineShortName(def);
    // Testing the first byte avoids normalising short names that cannot match.
    return shortName[0] == '@' && startsWithLonger(shortName, "@constructor");
}

bool P_isDefineConstructorWithArguments(P_Define* def) {
    const char* shortName = P_getDefineShortName(def);
    return shortName[0] == '@' && startsWithLonger(shortName, "@constructor(,");
}

bool P_isDefineEqualsAtName(P_Define* def) {
    return startsWithLonger(P_getDefineShortName(def), "=@");
}

bool P_isMainFunction(P_Define* def) {
    const char* lastComponent = P_getDefineLastComponent(def);
    // Both conditions must hold, so a define whose last component is "main" but whose linkage code
    // is anything other than kExternal answers false.
    return std::strcmp(lastComponent, "main") == 0 && def->linkage() == P_DefineLinkage::kExternal;
}

const char* P_getNormalisedName(const char* text) {
    return normalisedName(text);
}

const char* P_internQualifiedName(const char* text) {
    // A null text is interned as an empty view instead of being read.
    return internEncodedName(text != nullptr ? std::string_view(text) : std::string_view());
}
