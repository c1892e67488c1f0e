#include "driver/TrellanGathering.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/DefineGroupRepresentative.h"
#include "driver/Entity.h"
#include "driver/EntityRegistry.h"
#include "driver/FileOccurrences.h"
#include "driver/FileSet.h"
#include "driver/InterfaceWalk.h"
#include "driver/ModelAccess.h"
#include "driver/QualifiedNameTokenizer.h"
#include "driver/ScopeTag.h"
#include "driver/SymbolDefineChoice.h"
#include "util/U_NormalisedName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

constexpr char kListSeparator = '\x90';

// Template defines in the order the define walk gives them (template-define
// order), under a text.
using DefineGroups = std::map<std::string, std::vector<P_Define*>>;

// The function entities under their names (which the registry keeps).
using FunctionsByName = std::map<std::string_view, Entity*>;

bool contains(const char* text, const char* part) {
    return text != nullptr && std::strstr(text, part) != nullptr;
}

std::string withoutBlanks(const char* text) {
    std::string result;
    for (const char* byte = text; byte != nullptr && *byte != '\0'; ++byte) {
        if (*byte != ' ') {
            result.push_back(*byte);
        }
    }
    return result;
}

// The parts of text between the bytes 0x90, empty parts kept.
std::vector<std::string_view> splitAtListSeparators(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t separator = text.find(kListSeparator, start);
        if (separator == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, separator - start));
        start = separator + 1;
    }
}

void rememberFunction(FunctionsByName& functions, Entity* entity) {
    if (entity != nullptr && entity->kind() == EntityKinds::kFunction) {
        functions[entity->name()] = entity;
    }
}

// The template defines under their scope texts (the empty text for none).
DefineGroups scopeGroups() {
    DefineGroups groups;
    walkToEnd(getFirstDefine(), isDefineAtEnd, getCurrentDefine, getNextDefine,
              releaseDefineIterator, [&groups](P_Define* define) {
                  const char* scope = P_getDefineScope(define);
                  groups[scope != nullptr ? scope : ""].push_back(define);
              });
    return groups;
}

// The defines of one scope group under their printable names, each name's
// defines in the group's order; the names in text order.
DefineGroups nameGroups(const std::vector<P_Define*>& defines) {
    DefineGroups groups;
    for (P_Define* define : defines) {
        // Decoded straight into the key: the printable name is wanted once.
        groups[decodeQualifiedName(P_getDefineName(define))].push_back(define);
    }
    return groups;
}

// The representatives of the template defines become entities: those of the
// global scope first (with a file), then those of every scope, the global one
// included, in scope text order (without a file unless their type names a
// class or function, or they have attribute U).
void gatherTemplateDefines(FunctionsByName& functions) {
    const DefineGroups scopes = scopeGroups();
    auto global = scopes.find(std::string());
    if (global != scopes.end()) {
        for (const auto& [name, group] : nameGroups(global->second)) {
            if (P_Define* representative = groupRepresentative(group)) {
                rememberFunction(functions, entityForDefine(representative, false));
            }
        }
    }
    for (const auto& [scope, defines] : scopes) {
        for (const auto& [name, group] : nameGroups(defines)) {
            P_Define* representative = groupRepresentative(group);
            if (representative == nullptr) {
                continue;
            }
            const char* type = P_getDefineType(representative);
            const bool withFile =
                type != nullptr && (P_hasDefineAttributeU(representative) ||
                                    contains(type, "@Class") || contains(type, "@Func"));
            rememberFunction(functions, entityForDefine(representative, !withFile));
        }
    }
}

// The class types named by the type text of a variable local to function:
// the type's scope tag, marked, and the scope tags inside its parts, each
// found as a type entity, become "e" relations of the function at the
// variable's line.
void gatherLocalVariableTypes(TrellanRelations& relations, const Entity* function, const char* type,
                              std::uint32_t line) {
    std::string tag = scopeTag(type);
    TokenizerStateStack states;
    tokenizeQualifiedName(states, tag);
    std::set<std::string> work;
    if (tag.find(':') != std::string::npos) {
        work.insert(tag);
    }
    // A text looked up once is not looked up again: the table is a set.
    std::set<std::string> done;
    while (!work.empty()) {
        const std::string text = *work.begin();
        for (std::string_view part : splitAtListSeparators(text)) {
            std::string inner = scopeTag(part);
            if (inner.find(':') != std::string::npos && done.count(inner) == 0) {
                work.insert(std::move(inner));
            }
        }
        if (Entity* typeEntity = findEntity(nullptr, nullptr, text, EntityKinds::kType)) {
            relations.e.add(function, typeEntity, line);
        }
        work.erase(text);
        done.insert(text);
    }
}

// The entities of the symbols; a variable local to a known function makes no
// entity of its own but "e" relations of the function.
void gatherSymbol(TrellanRelations& relations, FunctionsByName& functions,
                  SymbolEntityMemory& symbols, P_Symbol* symbol) {
    P_Define* define = findDefinitionDefine(symbol);
    if (define == nullptr) {
        define = findKindCDefine(symbol);
    }
    if (define == nullptr || !P_isDefineSpaceVOrB(define)) {
        rememberFunction(functions, symbols.entityForSymbol(symbol, false));
        return;
    }
    if (P_isDefineCategoryC(define) || P_isDefineCategoryOther(define)) {
        symbols.entityForSymbol(symbol, false);
        return;
    }
    const char* type = P_getDefineType(define);
    // The type test first: it is cheap and seldom holds for these symbols.
    if ((contains(type, "@Class") || contains(type, "@Func")) && P_isDefineTemplate(define)) {
        return;
    }
    const char* scope = P_getDefineScope(define);
    if (scope == nullptr || *scope == '\0') {
        return;
    }
    auto function = functions.find(withoutBlanks(normalisedNameOfInterned(scope)));
    if (function == functions.end() || type == nullptr) {
        return;
    }
    gatherLocalVariableTypes(relations, function->second, type, P_getDefineLine(define));
}

// The "s" targets: for the entities whose define is a template or of kind P,
// X or S (with attribute U only when of kind P), the entity of the define
// that its chain leads to, when that has another name. The walk also visits
// the entities it creates that sort after the current one.
void gatherDefineChains(TrellanRelations& relations) {
    EntityKeyOrderWalk walk(entityRegistry());
    while (Entity* next = walk.next()) {
        Entity& entity = *next;
        P_Define* define = entityDefine(entity);
        if (define == nullptr) {
            continue;
        }
        if (!P_isDefineTemplate(define) && !P_isDefineKindP(define) && !P_isDefineKindX(define) &&
            !P_isDefineKindSOrP(define)) {
            continue;
        }
        if (P_hasDefineAttributeU(define) && !P_isDefineKindP(define)) {
            continue;
        }
        P_Define* target = resolveDefineChain(define);
        if (target == nullptr || P_getDefineName(target) == P_getDefineName(define)) {
            continue;
        }
        if (Entity* targetEntity = entityForDefine(target, false)) {
            relations.chainTargets[&entity] = targetEntity;
        }
    }
}

// The class types of each function's parameters: the first parameter's "r",
// every other's "g", with line 0.
void gatherParameterTypes(TrellanRelations& relations, const FunctionsByName& functions) {
    for (const auto& [name, function] : functions) {
        const char* parameters = P_getDefineParameters(entityDefine(*function));
        if (parameters == nullptr || *parameters == '\0') {
            continue;
        }
        bool first = true;
        for (std::string_view part : splitAtListSeparators(parameters)) {
            const std::string tag = scopeTag(part);
            if (!tag.empty()) {
                if (Entity* type = findEntity(nullptr, nullptr, tag, EntityKinds::kType)) {
                    (first ? relations.r : relations.g).add(function, type, 0);
                }
            }
            first = false;
        }
    }
}

// Walks the relation records of one kind letter to the end.
template <class Visit>
void walkRelations(std::int32_t id, Visit visit) {
    walkToEnd(id, isRelationAtEnd, getCurrentRelation, getNextRelation, releaseRelationIterator,
              visit);
}

// Object → subject relations of the kinds C, X and R into table.
void gatherObjectRelations(std::int32_t id, RelationTable& table, SymbolEntityMemory& symbols) {
    walkRelations(id, [&table, &symbols](P_Relation* relation) {
        Entity* object = symbols.entityForSymbol(P_getRelationObjectSymbol(relation), false);
        Entity* subject = symbols.entityForSymbol(P_getRelationSubjectSymbol(relation), false);
        if (object != nullptr && subject != nullptr) {
            table.add(object, subject, P_getRelationLine(relation));
        }
    });
}

void gatherRelationRecords(TrellanRelations& relations, SymbolEntityMemory& symbols) {
    walkRelations(getFirstRelationB(), [&relations, &symbols](P_Relation* relation) {
        Entity* subject = symbols.entityForSymbol(P_getRelationSubjectSymbol(relation), false);
        Entity* object = symbols.entityForSymbol(P_getRelationObjectSymbol(relation), false);
        if (subject != nullptr && object != nullptr) {
            relations.b.add(subject, object, P_getRelationLine(relation));
        }
    });
    gatherObjectRelations(getFirstRelationC(), relations.c, symbols);
    gatherObjectRelations(getFirstRelationX(), relations.e, symbols);
    walkRelations(getFirstRelationV(), [&relations, &symbols](P_Relation* relation) {
        P_Symbol* objectSymbol = P_getRelationObjectSymbol(relation);
        P_Symbol* subjectSymbol = P_getRelationSubjectSymbol(relation);
        if (objectSymbol == nullptr || subjectSymbol == nullptr) {
            return;
        }
        Entity* object = symbols.entityForSymbol(objectSymbol, false);
        Entity* subject = symbols.entityForSymbol(subjectSymbol, false);
        if (object == nullptr || subject == nullptr) {
            return;
        }
        P_Define* objectDefine = findDefinitionDefine(objectSymbol);
        if (objectDefine == nullptr) {
            objectDefine = findKindCDefine(objectSymbol);
        }
        if (objectDefine != nullptr && P_isDefineTemplate(objectDefine) &&
            !P_hasDefineAttributeU(objectDefine)) {
            return;
        }
        relations.h.add(object, subject, P_getRelationLine(relation));
    });
    gatherObjectRelations(getFirstRelationR(), relations.h, symbols);
    walkRelations(getFirstRelationP(), [&relations](P_Relation* relation) {
        Entity* object = findOrCreateEntityForSymbol(P_getRelationObjectSymbol(relation));
        Entity* subject = findOrCreateEntityForSymbol(P_getRelationSubjectSymbol(relation));
        if (object != nullptr && subject != nullptr) {
            relations.h.add(object, subject, P_getRelationLine(relation));
        }
    });
}

}  // namespace

bool forwardIncludesOption() {
    bool on = false;
    walkToEnd(getFirstOption("trel"), isOptionAtEnd, getCurrentOption, getNextOption,
              releaseOptionIterator, [&on](const char* text) {
                  if (std::strcmp(P_getOptionName(text), "forwardincludes") == 0 &&
                      P_isBooleanOptionOn(text)) {
                      on = true;
                  }
              });
    return on;
}

TrellanRelations gatherTrellanModel() {
    TrellanRelations relations;
    relations.forwardIncludes = forwardIncludesOption();
    collectIncludedFiles();
    // The function entities, needed by the gathering steps only.
    FunctionsByName functions;
    gatherTemplateDefines(functions);
    // The model stays as it is while the writer runs: the entities found for
    // the symbols can be remembered.
    SymbolEntityMemory symbols;
    walkToEnd(getFirstSymbol(), isSymbolAtEnd, getCurrentSymbol, getNextSymbol,
              releaseSymbolIterator, [&relations, &functions, &symbols](P_Symbol* symbol) {
                  gatherSymbol(relations, functions, symbols, symbol);
              });
    gatherDefineChains(relations);
    gatherParameterTypes(relations, functions);
    gatherRelationRecords(relations, symbols);
    return relations;
}
