/*
 * Tests the process-wide entity registry: finding or creating entities by kind and name, numbering
 * them from 1 in creation order, looking them up by id, walking them in kind-then-name order while
 * new ones are added, and deriving an entity's name and defines from a define or from a symbol.
 * The expectations rely on each test starting with an empty registry and id counter, since ids are
 * checked from 1. keyText and registryNames turn entities into "letter name #id" strings so whole
 * registries can be compared at once.
 */
#include "driver/EntityRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "anlsrslt/P_DefineDerivedNames.h"
#include "support/DefineLineBuilder.h"
#include "util/U_NormalisedName.h"

namespace {

// Function defines here differ only in name, kind and line; all lie in the same file.
U_RefPtr<P_Define> function(const char* name, std::uint8_t kind, std::uint32_t line = 1) {
    return makeDefine({name, "/src/a.cpp", line, kind, P_DefineSpace::kFunction});
}

U_RefPtr<P_Define> variable(const char* name, std::uint8_t kind = P_DefineKind::kC) {
    return makeDefine({name, "/src/a.cpp", 1, kind, P_DefineSpace::kV});
}

// Renders an entity as kind letter, name and id, for example "f area() #1".
std::string keyText(const Entity& entity) {
    return entityKindLetter(entity.kind()) + " " + std::string(entity.name()) + " #" +
           std::to_string(entity.id());
}

// The registry in key order.
std::vector<std::string> registryNames() {
    std::vector<std::string> names;
    // next returns null once the walk has passed the last entity.
    EntityKeyOrderWalk walk(entityRegistry());
    while (const Entity* entity = walk.next()) {
        names.push_back(keyText(*entity));
    }
    return names;
}

TEST(EntityRegistry, NumbersEntitiesFromOneInCreationOrder) {
    Entity* zeta = findOrCreateEntity(nullptr, nullptr, "zeta", EntityKinds::kFunction);
    Entity* alpha = findOrCreateEntity(nullptr, nullptr, "alpha", EntityKinds::kData);
    Entity* beta = findOrCreateEntity(nullptr, nullptr, "beta", EntityKinds::kFunction);
    EXPECT_EQ(zeta->id(), 1);
    EXPECT_EQ(alpha->id(), 2);
    EXPECT_EQ(beta->id(), 3);
    // The registry walks by kind, then name; the ids keep creation order.
    EXPECT_EQ(registryNames(), (std::vector<std::string>{"d alpha #2", "f beta #3", "f zeta #1"}));
    // Three entities took ids 1 to 3, so the next id handed out is 4.
    EXPECT_EQ(takeNextEntityId(), 4u);
}

TEST(EntityRegistry, HoldsOneEntityPerKindAndName) {
    Entity* function = findOrCreateEntity(nullptr, nullptr, "Point", EntityKinds::kFunction);
    // Kind is part of the key: the same name as a type is a second entity with its own id.
    Entity* type = findOrCreateEntity(nullptr, nullptr, "Point", EntityKinds::kType);
    EXPECT_NE(function, type);
    EXPECT_NE(function->id(), type->id());
    EXPECT_EQ(findOrCreateEntity(nullptr, nullptr, "Point", EntityKinds::kType), type);
    EXPECT_EQ(findEntity(nullptr, nullptr, "Point", EntityKinds::kFunction), function);
    EXPECT_EQ(findEntity(nullptr, nullptr, "Point", EntityKinds::kData), nullptr);
    EXPECT_EQ(entityRegistry().size(), 2u);
    EXPECT_EQ(takeNextEntityId(), 3u);  // the repeated lookup took no id

    Entity other;
    other.setKind(EntityKinds::kType);
    other.setName("Point");
    other.setId(99);
    // Inserting a copy whose kind and name are already present returns the stored entity, which
    // keeps id 2 and ignores the copy's 99.
    EXPECT_EQ(insertEntity(other), type);
    EXPECT_EQ(type->id(), 2);
}

TEST(EntityRegistry, KeepsItsOwnNameAndFindsEntitiesById) {
    std::string name = "Shape";
    Entity* shape = findOrCreateEntity(nullptr, nullptr, name, EntityKinds::kType);
    // Reassigning the caller's string after creation must not change the stored name, so the
    // registry holds its own copy.
    name = "Other";
    EXPECT_EQ(shape->name(), "Shape");
    EXPECT_EQ(findEntity(nullptr, nullptr, "Shape", EntityKinds::kType), shape);

    Entity inserted;
    inserted.setKind(EntityKinds::kData);
    inserted.setName(name);
    inserted.setId(5);
    Entity* stored = insertEntity(inserted);
    name = "Gone";
    EXPECT_EQ(stored->name(), "Other");
    // The stored name does not point into the caller's buffer.
    EXPECT_NE(stored->name().data(), name.data());

    EntityRegistry& registry = entityRegistry();
    EXPECT_EQ(registry.withId(1), shape);
    EXPECT_EQ(registry.withId(5), stored);
    // Ids 1 and 5 are present, so idEnd is one past the highest, 6; the unused ids 2 to 4 and
    // anything outside 1..5 give null.
    EXPECT_EQ(registry.idEnd(), 6);
    for (std::int32_t id : {-1, 0, 2, 4, 6, 1000}) {
        EXPECT_EQ(registry.withId(id), nullptr) << id;
    }
    // An id that is taken already keeps its first entity.
    inserted.setName("Third");
    // The result is not the entity already holding id 5, and withId(5) keeps returning that first
    // one.
    EXPECT_NE(insertEntity(inserted), stored);
    EXPECT_EQ(registry.withId(5), stored);
}

TEST(EntityRegistry, ManyEntitiesAreFoundByKindAndName) {
    // Enough entities to grow the hash index several times.
    constexpr int kCount = 5000;
    for (int index = 0; index < kCount; ++index) {
        const std::string name = "n" + std::to_string(index);
        // Data and type of the same name are created in turn, so name n<index> gets ids 2*index+1
        // and 2*index+2.
        findOrCreateEntity(nullptr, nullptr, name, EntityKinds::kData);
        findOrCreateEntity(nullptr, nullptr, name, EntityKinds::kType);
    }
    ASSERT_EQ(entityRegistry().size(), 2u * kCount);
    for (int index = 0; index < kCount; ++index) {
        const std::string name = "n" + std::to_string(index);
        const Entity* data = findEntity(nullptr, nullptr, name, EntityKinds::kData);
        const Entity* type = findEntity(nullptr, nullptr, name, EntityKinds::kType);
        ASSERT_NE(data, nullptr) << name;
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(data->id(), 2 * index + 1) << name;
        EXPECT_EQ(type->id(), 2 * index + 2) << name;
        EXPECT_EQ(entityRegistry().withId(data->id()), data) << name;
    }
    // A prefix of stored names, and a stored name under a kind it was never created with, are not
    // found.
    EXPECT_EQ(findEntity(nullptr, nullptr, "n", EntityKinds::kData), nullptr);
    EXPECT_EQ(findEntity(nullptr, nullptr, "n1", EntityKinds::kFunction), nullptr);
}

TEST(EntityKeyOrderWalk, ReachesEntitiesStoredDuringTheWalkThatSortAfterTheCurrentOne) {
    for (const char* name : {"b", "d", "f"}) {
        // b, d and f take ids 1 to 3; during the walk e, a and c take 4 to 6, type a takes 7 and
        // ee takes 8.
        findOrCreateEntity(nullptr, nullptr, name, EntityKinds::kData);
    }
    // While at "d": "a" and "c" sort before it and are passed over; "e" and
    // a type "a" sort after it and are reached in key order. While at "e":
    // "ee" comes next, before "f".
    std::vector<std::string> reached;
    EntityKeyOrderWalk walk(entityRegistry());
    while (const Entity* entity = walk.next()) {
        reached.push_back(keyText(*entity));
        if (entity->name() == "d") {
            for (const char* name : {"e", "a", "c"}) {
                findOrCreateEntity(nullptr, nullptr, name, EntityKinds::kData);
            }
            findOrCreateEntity(nullptr, nullptr, "a", EntityKinds::kType);
        }
        if (entity->name() == "e") {
            findOrCreateEntity(nullptr, nullptr, "ee", EntityKinds::kData);
        }
    }
    // Data sorts before types (letter d before t), which is why type a is reached last although
    // its name sorts first.
    EXPECT_EQ(reached, (std::vector<std::string>{"d b #1", "d d #2", "d e #4", "d ee #8", "d f #3",
                                                 "t a #7"}));
    // A fresh walk afterwards sees every entity, including a and c, which the first walk passed
    // over.
    EXPECT_EQ(registryNames(), (std::vector<std::string>{"d a #5", "d b #1", "d c #6", "d d #2",
                                                         "d e #4", "d ee #8", "d f #3", "t a #7"}));
}

TEST(EntityRegistry, NamesEntitiesByTheirPrintableNameWithScopes) {
    struct Case {
        U_RefPtr<P_Define> define;
        const char* name;
        EntityKind kind;
    };
    const Case cases[] = {
        // A function's first parameter is blanked, then every blank removed.
        {function("ns::Outer::area(int,char)", P_DefineKind::kDefinition), "ns::Outer::area(,char)",
         EntityKinds::kFunction},
        {function("ns::f(int)", P_DefineKind::kC), "ns::f()", EntityKinds::kFunction},
        {variable("ns::List<int, long>::count"), "ns::List<int,long>::count", EntityKinds::kData},
        {makeDefine(
             {"ns::Shape", "/src/a.cpp", 3, P_DefineKind::kC, P_DefineSpace::kTag, "{c:Shape}"}),
         "ns::Shape", EntityKinds::kType},
    };
    std::int32_t id = 0;
    for (const Case& c : cases) {
        // The define alone gives name and kind: the function space gives a function, V gives data,
        // a tag with {c: gives a type; ids run 1 to 4 in case order.
        Entity* entity = findOrCreateEntityForDefine(nullptr, c.define.pointer());
        ASSERT_NE(entity, nullptr) << c.name;
        EXPECT_EQ(entity->name(), c.name);
        EXPECT_EQ(entity->kind(), c.kind) << c.name;
        EXPECT_EQ(entity->id(), ++id) << c.name;
        // The find-only lookup returns the same entity by computing the key again from the define.
        EXPECT_EQ(findEntityForDefine(nullptr, c.define.pointer()), entity) << c.name;
    }
}

TEST(EntityRegistry, NamesDifferingOnlyInBlanksAreOneEntity) {
    U_RefPtr<P_Define> spaced = variable("ns::List<int, long>::count");
    U_RefPtr<P_Define> tight = variable("ns::List<int,long>::count");
    // Both defines reduce to the same blank-free name, so the second call finds the entity the
    // first one made.
    EXPECT_EQ(findOrCreateEntityForDefine(nullptr, spaced.pointer()),
              findOrCreateEntityForDefine(nullptr, tight.pointer()));
    EXPECT_EQ(entityRegistry().size(), 1u);
}

TEST(EntityRegistry, OneDefineNameFindsTheEntityOfEachKind) {
    // The same name as a function, a variable and a type: three entities,
    // each found again (also through the remembered names) by its kind only.
    U_RefPtr<P_Define> asFunction = function("Point", P_DefineKind::kC);
    U_RefPtr<P_Define> asData = variable("Point");
    U_RefPtr<P_Define> asType =
        makeDefine({"Point", "/src/a.cpp", 3, P_DefineKind::kC, P_DefineSpace::kTag, "{c:Point}"});
    const U_RefPtr<P_Define>* defines[] = {&asFunction, &asData, &asType};
    // Before anything exists, the find-only lookup returns null instead of creating.
    EXPECT_EQ(findEntityForDefine(nullptr, asData.pointer()), nullptr);
    std::vector<Entity*> made;
    for (const U_RefPtr<P_Define>* define : defines) {
        made.push_back(findOrCreateEntityForDefine(nullptr, define->pointer()));
        ASSERT_NE(made.back(), nullptr);
        EXPECT_EQ(made.back()->id(), static_cast<std::int32_t>(made.size()));
    }
    // The second round repeats every lookup after all three entities exist, so each kind must
    // still be told apart when the same name comes again.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < made.size(); ++index) {
            EXPECT_EQ(findEntityForDefine(nullptr, defines[index]->pointer()), made[index])
                << index;
            EXPECT_EQ(findOrCreateEntityForDefine(nullptr, defines[index]->pointer()), made[index])
                << index;
        }
    }
    EXPECT_EQ(entityRegistry().size(), 3u);
    // The tag's entity name is its plain name; nothing from the {c:Point} type text is added.
    EXPECT_EQ(entityNameOfDefine(asType.pointer()), "Point");
}

TEST(EntityRegistry, NewEntityTakesItsDefines) {
    U_RefPtr<P_Define> declaration = function("f(int)", P_DefineKind::kC);
    U_RefPtr<P_Define> definition = function("g(int)", P_DefineKind::kDefinition);
    U_RefPtr<P_Symbol> symbol = makeSymbol({declaration});
    // Kind 3 is the function kind (letter f); the kind-C declaration becomes the entity's kind-C
    // define, the definition stays unset, and the symbol passed in becomes the owner.
    Entity* declared = findOrCreateEntity(symbol.pointer(), declaration.pointer(), "f", 3);
    EXPECT_EQ(declared->owner(), symbol.pointer());
    EXPECT_EQ(declared->kindCDefine(), declaration.pointer());
    EXPECT_EQ(declared->definition(), nullptr);
    Entity* defined = findOrCreateEntity(nullptr, definition.pointer(), "g", 3);
    EXPECT_EQ(defined->kindCDefine(), definition.pointer());
    // A definition define fills both slots.
    EXPECT_EQ(defined->definition(), definition.pointer());
}

TEST(EntityRegistry, DefinesThatMakeNoEntity) {
    U_RefPtr<P_Define> typedefDefine =
        makeDefine({"T", "/src/a.c", 1, P_DefineKind::kC, P_DefineSpace::kT});
    // A typedef define makes no entity; neither does a null define, a symbol holding only a
    // typedef, or a null symbol.
    EXPECT_EQ(findOrCreateEntityForDefine(nullptr, typedefDefine.pointer()), nullptr);
    EXPECT_EQ(findOrCreateEntityForDefine(nullptr, nullptr), nullptr);
    U_RefPtr<P_Symbol> symbol = makeSymbol({typedefDefine});
    EXPECT_EQ(findOrCreateEntityForSymbol(symbol.pointer()), nullptr);
    EXPECT_EQ(findOrCreateEntityForSymbol(nullptr), nullptr);
    EXPECT_EQ(findEntityForSymbol(nullptr), nullptr);
    // None of the calls above inserted anything.
    EXPECT_TRUE(entityRegistry().empty());
}

TEST(EntityRegistry, SymbolEntityIsNamedAfterItsKindCDefine) {
    U_RefPtr<P_Define> declaration = function("area(int)", P_DefineKind::kC, 1);
    U_RefPtr<P_Define> definition = function("area(long)", P_DefineKind::kDefinition, 9);
    U_RefPtr<P_Symbol> symbol = makeSymbol({declaration, definition});

    EXPECT_EQ(findEntityForSymbol(symbol.pointer()), nullptr);  // never creates
    Entity* entity = findOrCreateEntityForSymbol(symbol.pointer());
    ASSERT_NE(entity, nullptr);
    // The declaration's "area(int)" with its first parameter blanked gives "area()", and the
    // definition's "area(long)" blanks to the same name.
    EXPECT_EQ(entity->name(), "area()");
    EXPECT_EQ(entity->id(), 1);
    EXPECT_EQ(entity->kindCDefine(), declaration.pointer());
    EXPECT_EQ(entity->definition(), definition.pointer());
    EXPECT_EQ(entity->owner(), symbol.pointer());
    // A second call finds the same entity without adding another.
    EXPECT_EQ(findOrCreateEntityForSymbol(symbol.pointer()), entity);
    EXPECT_EQ(entityRegistry().size(), 1u);
    // The lookup goes by the definition first, whose name is the same here.
    EXPECT_EQ(findEntityForSymbol(symbol.pointer()), entity);
}

TEST(EntityRegistry, SymbolWithoutKindCDefineUsesItsDefinition) {
    U_RefPtr<P_Define> definition = function("run(int)", P_DefineKind::kDefinition, 4);
    U_RefPtr<P_Symbol> symbol = makeSymbol({definition});
    Entity* entity = findOrCreateEntityForSymbol(symbol.pointer());
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->definition(), definition.pointer());
    // With no kind-C define in the symbol, the definition fills both slots.
    EXPECT_EQ(entity->kindCDefine(), definition.pointer());
    EXPECT_EQ(findEntityForSymbol(symbol.pointer()), entity);
}

// The one-pass lookup of a symbol's entity gives what looking it up by its
// definition (else kind-C define) and then finding or making it by its kind-C
// define (else definition) gives. Each case runs in a process of its own, on
// an empty registry into which the entities named in `seeded` (functions) are
// put first; they take the ids from 1.
struct SymbolLookupCase {
    // Also used as the test name, so it must be a valid identifier.
    const char* title;
    const char* defines;      // keys of symbolCaseDefine in symbol order, blank-separated
    const char* seeded;       // entity names, blank-separated
    const char* entity;       // keyText of the entity given, or "" for none
    bool found;               // whether findEntityForSymbol would give it
    const char* kindCDefine;  // key of the entity's kind-C define, or ""
    const char* definition;   // key of the entity's definition, or ""
    bool foundAgain;          // what a second lookup says
    std::size_t entities;     // in the registry after both lookups
};

// Lets gtest print a case by its title instead of by its bytes.
void PrintTo(const SymbolLookupCase& c, std::ostream* out) {
    *out << c.title;
}

// The defines the cases build their symbols of. "declaration", "definition"
// and "sameName" make the entity "area()", "other" makes "walk()"; the two
// typedefs make none.
U_RefPtr<P_Define> symbolCaseDefine(const std::string& key) {
    // Each call builds a new define, so no two keys share a define object.
    if (key == "declaration") {
        return function("area(int)", P_DefineKind::kC, 1);
    }
    if (key == "definition") {
        return function("area(long)", P_DefineKind::kDefinition, 9);
    }
    if (key == "sameName") {
        return function("area(int)", P_DefineKind::kDefinition, 9);
    }
    if (key == "other") {
        return function("walk(int)", P_DefineKind::kDefinition, 9);
    }
    if (key == "typedef") {
        return makeDefine({"T", "/src/a.cpp", 1, P_DefineKind::kC, P_DefineSpace::kT});
    }
    // Any other key fails the test here and falls back to the typedef definition.
    EXPECT_EQ(key, "typedefDefinition");
    return makeDefine({"U", "/src/a.cpp", 9, P_DefineKind::kDefinition, P_DefineSpace::kT});
}

// The blank-separated words of text.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) {
        // find gives npos when no blank remains, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find(' '), text.size());
        // An empty word, from a leading or doubled blank, is skipped.
        if (end != 0) {
            result.emplace_back(text.substr(0, end));
        }
        // min keeps the step for the last word from running past the end; for "a b" this yields
        // "a", then "b" with end 1 and a step of 1.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return result;
}

class SymbolLookup : public testing::TestWithParam<SymbolLookupCase> {};

TEST_P(SymbolLookup, FindsOrMakesTheEntityInOnePass) {
    const SymbolLookupCase& c = GetParam();
    const std::vector<std::string> keys = words(c.defines);
    std::vector<U_RefPtr<P_Define>> defines;
    for (const std::string& key : keys) {
        defines.push_back(symbolCaseDefine(key));
    }
    // The first define starts the symbol and the rest are added in case order.
    U_RefPtr<P_Symbol> symbol(new P_Symbol(defines.front()));
    for (std::size_t index = 1; index < defines.size(); ++index) {
        symbol->addDefine(defines[index]);
    }
    const std::vector<std::string> seeded = words(c.seeded);
    for (const std::string& name : seeded) {
        // Seeded names are made as functions before the lookup, so they take ids from 1 and decide
        // whether the lookup finds or makes.
        findOrCreateEntity(nullptr, nullptr, name, EntityKinds::kFunction);
    }
    // The key of a define of the symbol, "" for null.
    const auto keyOf = [&](const P_Define* define) -> std::string {
        for (std::size_t index = 0; index < defines.size(); ++index) {
            if (defines[index].pointer() == define) {
                return keys[index];
            }
        }
        // "?" marks a define that is not among the symbol's own, which fails any expectation.
        return define == nullptr ? "" : "?";
    };
    const EntityLookup lookup = lookUpEntityForSymbol(symbol.pointer());
    // An empty expected entity means none, also on a second try.
    if (*c.entity == '\0') {
        EXPECT_EQ(lookup.entity, nullptr);
        EXPECT_EQ(lookUpEntityForSymbol(symbol.pointer()).entity, nullptr);
        return;
    }
    ASSERT_NE(lookup.entity, nullptr);
    EXPECT_EQ(keyText(*lookup.entity), c.entity);
    // found tells a lookup that met an existing entity from one that created it.
    EXPECT_EQ(lookup.found, c.found);
    EXPECT_EQ(keyOf(lookup.entity->kindCDefine()), c.kindCDefine);
    EXPECT_EQ(keyOf(lookup.entity->definition()), c.definition);
    // A second lookup must give the same entity; its found flag then matches whether
    // findEntityForSymbol reaches the entity.
    const EntityLookup again = lookUpEntityForSymbol(symbol.pointer());
    EXPECT_EQ(again.entity, lookup.entity);
    EXPECT_EQ(again.found, c.foundAgain);
    EXPECT_EQ(findEntityForSymbol(symbol.pointer()) != nullptr, c.foundAgain);
    // The count covers the seeded entities plus any made by the lookups.
    EXPECT_EQ(entityRegistry().size(), c.entities);
}

// An entity that is found keeps its defines unset, hence the empty keys; foundAgain is false where
// the definition's name differs from the entity's or makes no entity, since the find-only lookup
// goes by the definition first.
const SymbolLookupCase kSymbolLookupCases[] = {
    {"DeclarationAndDefinitionOfOneNameMakeTheEntity", "declaration definition", "", "f area() #1",
     false, "declaration", "definition", true, 1},
    {"DeclarationAndDefinitionOfOneEncodedNameMakeTheEntity", "declaration sameName", "",
     "f area() #1", false, "declaration", "sameName", true, 1},
    {"ExistingEntityIsFoundAndLeftAsItIs", "declaration definition", "walk() area()", "f area() #2",
     true, "", "", true, 2},
    {"DefinitionOfAnotherNameJoinsTheDeclarationsNewEntity", "declaration other", "", "f area() #1",
     false, "declaration", "other", false, 1},
    {"DefinitionOfAnotherNameJoinsTheDeclarationsExistingEntity", "declaration other", "area()",
     "f area() #1", false, "", "other", false, 1},
    {"EntityOfTheDefinitionsNameIsFoundFirst", "declaration other", "walk()", "f walk() #1", true,
     "", "", true, 1},
    {"DefinitionAloneMakesTheEntity", "definition", "", "f area() #1", false, "definition",
     "definition", true, 1},
    {"DeclarationAloneMakesTheEntity", "declaration", "", "f area() #1", false, "declaration", "",
     true, 1},
    {"DeclarationThatMakesNoEntityLeavesItToTheDefinition", "typedef other", "", "f walk() #1",
     false, "other", "other", true, 1},
    {"DefinitionThatMakesNoEntityStillJoinsTheDeclarationsEntity", "declaration typedefDefinition",
     "", "f area() #1", false, "declaration", "typedefDefinition", false, 1},
    {"DefinesThatMakeNoEntityGiveNone", "typedef", "", "", false, "", "", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, SymbolLookup, testing::ValuesIn(kSymbolLookupCases),
                         [](const testing::TestParamInfo<SymbolLookupCase>& info) {
                             // Each title becomes the name of its test.
                             return info.param.title;
                         });

// An entity's name is the define's name in printable form, a function's first
// parameter blanked, without any blank; it agrees with the model's own
// printable form of the blanked name.
TEST(EntityRegistry, EntityNameIsThePrintableBlankedNameWithoutBlanks) {
    struct Case {
        const char* name;
        bool isFunction;
        const char* entityName;
    };
    // Blanking removes the whole first parameter, template commas included; for operator() only
    // the parameter list is blanked, and blanks between words are dropped as well.
    const Case cases[] = {
        {"N::value", false, "N::value"},
        {"A<int, long>::x", false, "A<int,long>::x"},
        {"unsigned int counter", false, "unsignedintcounter"},
        {"N::f(int, char)", true, "N::f(,char)"},
        {"N::f(std::pair<int, int>, long)", true, "N::f(,long)"},
        {"N::C<T>::operator()(const T&)", true, "N::C<T>::operator()()"},
        {"g()", true, "g()"},
        {"h", true, "h"},
    };
    for (const Case& c : cases) {
        U_RefPtr<P_Define> define =
            c.isFunction ? function(c.name, P_DefineKind::kC) : variable(c.name);
        // The reference applies normalisedName to the model's blanked name and then drops every
        // blank.
        std::string reference = normalisedName(P_getDefineNameBlanked(define.pointer()));
        std::erase(reference, ' ');
        EXPECT_EQ(entityNameOfDefine(define.pointer()), c.entityName) << c.name;
        EXPECT_EQ(entityNameOfDefine(define.pointer()), reference) << c.name;
    }
}

}  // namespace
