#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class Entity;
class P_Define;
class P_Symbol;

// Where the entities of the Trellan data occur: under the path key of a file
// (filePathKey of its true-case path) or under "../.." for an occurrence
// without file, the pairs (entity, define) whose entity lines that file's
// block of the section Entities holds.

// One occurrence: the entity and the define of its declaration or
// definition (never null once registered).
using Occurrence = std::pair<Entity*, P_Define*>;

// The order of the occurrences inside one file block: by entity id, then by
// the define's line, then by the order in which the defines were created
// (their creation serial, standing in for address order). One entity's
// declaration and definition may share a line: both are kept.
struct OccurrenceLess {
    bool operator()(const Occurrence& a, const Occurrence& b) const;
};

// The occurrences of one file block, read in OccurrenceLess order, each once:
// of occurrences equivalent in that order the one added first is kept, as in
// a std::set. They are collected in one flat vector and sorted when first
// read after an insert; when the vector is full, its repeats are dropped
// before it grows (by half), so repeated inserts of the same occurrences do
// not grow it. A plain value; single-threaded.
class OccurrenceSet {
public:
    using const_iterator = std::vector<Occurrence>::const_iterator;

    OccurrenceSet() = default;
    OccurrenceSet(std::initializer_list<Occurrence> occurrences);

    // Adds occurrence unless an equivalent one is there. Throws
    // std::bad_alloc.
    void insert(const Occurrence& occurrence);

    // The occurrences in order; valid until the next insert. Throw
    // std::bad_alloc.
    const_iterator begin() const;
    const_iterator end() const;
    std::size_t size() const;
    bool empty() const { return m_occurrences.empty(); }

private:
    void sortOnce() const;

    // Sorted and without repeats unless m_unsorted; sorting changes nothing
    // that the reads answer, so they may do it.
    mutable std::vector<Occurrence> m_occurrences;
    mutable bool m_unsorted = false;
};

// The occurrences by path key (a process-wide map, created on first use,
// destroyed at exit; it only grows). Keys are ordered by QString's order,
// which for these keys is the byte order of the paths; the section Entities
// walks them in its own order (trellanPathLess).
using FileOccurrenceMap = std::map<QString, OccurrenceSet>;
FileOccurrenceMap& fileOccurrences();

// The entity of symbol, created with its occurrences when new. When an entity
// exists for the symbol already (findEntityForSymbol), it is returned as it
// is: occurrences are registered only by the call that creates the entity.
// Otherwise findOrCreateEntityForSymbol makes it (null when the symbol makes
// no entity) and, when it has a define, registers
//   - its declaration (the kind-C define), when set, and
//   - its definition, when set,
// each under the path key of its define's file, or, when noFile is true or
// the define is of kind S (S or P, but neither P nor X), under "../..": the
// entity's file path (declaration) or definition path (definition) is then
// set to "../.." and the entity joins noFileEntities. The find and the
// find-or-create are one pass (lookUpEntityForSymbol). Throws std::bad_alloc.
Entity* entityForSymbol(P_Symbol* symbol, bool noFile);

// entityForSymbol with a memory, for a walk over a model that does not change
// meanwhile (the gathering half of the writer). An entity that
// findEntityForSymbol has found for a symbol is the one it will find for it
// every time (the registry only grows and the symbol's defines stay), so it is
// remembered, and the next call for that symbol costs one hash lookup instead
// of choosing its defines and making its name again. A call that finds none
// goes on as entityForSymbol does, and its symbol is asked again next time.
// Not copyable; single-threaded.
class SymbolEntityMemory {
public:
    SymbolEntityMemory() = default;
    SymbolEntityMemory(const SymbolEntityMemory&) = delete;
    SymbolEntityMemory& operator=(const SymbolEntityMemory&) = delete;

    // What entityForSymbol(symbol, noFile) gives. Throws std::bad_alloc.
    Entity* entityForSymbol(P_Symbol* symbol, bool noFile);

private:
    std::unordered_map<const P_Symbol*, Entity*> m_found;
};

// The same for one define: findEntityForDefine and
// findOrCreateEntityForDefine without a symbol, in one lookup
// (lookUpEntityForDefine); an entity made this way has
// the define as its kind-C define (and as its definition when it is one).
// Throws std::bad_alloc.
Entity* entityForDefine(P_Define* define, bool noFile);
