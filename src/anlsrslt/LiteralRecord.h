#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "anlsrslt/P_Literal.h"
#include "util/FixedSizePool.h"
#include "util/U_Ref.h"

// Literal records (unit "LiteralRecord"): one line per literal constant of
// the source,
//   <LIT> spelling suffix first-letter file line column second-letter type
//         token category kind
// The spelling is a literal token (a quoted one may hold blanks; a leading
// 'L' stays part of it); the suffix is a word ("-" for none); the two letters,
// the category and the kind are single characters; the type is a word of
// exactly two characters; line and column are signed 32-bit numbers, stored
// unsigned. The literal store keeps one literal per position (file, line,
// column): of two literals at one position the first read stays.
//
// A line whose tag word is not "<LIT>", whose type word is not exactly two
// characters long, or whose twelve fields cannot all be read (one missing, a
// line or column that is not a number) is skipped without effect and without
// a report.
//
// The store is a function-local static: created on first use, never cleared
// between record files, destroyed at process exit. Single-threaded.

// Order of the literal store: by file, then line, then column, line and
// column compared as signed 32-bit numbers. Files compare by
// FilenameProxy::fileOrder(), the order in which their canonical paths were
// first interned; it stands in for the address order of the interned paths
// (fixed within a run, neither alphabetical nor reading order).
struct P_LiteralPositionLess {
    bool operator()(const U_RefPtr<P_Literal>& a, const U_RefPtr<P_Literal>& b) const;
};

// The nodes come from a FixedSizePool, as the literals do.
using P_LiteralStore = std::set<U_RefPtr<P_Literal>, P_LiteralPositionLess,
                                FixedSizePoolAllocator<U_RefPtr<P_Literal>>>;

// Post-analysis interface: registers readLiteralRecord for the tag "LIT".
// Throws std::bad_alloc.
void P_enableLiterals();

// The handler of "LIT": addLiteralRecord(line, literalStore()).
void readLiteralRecord(const std::string& line);

// Reads line into a literal and inserts it into store unless store holds one
// at its position already. Returns whether it was inserted (false also for a
// line that is skipped). Throws std::bad_alloc.
bool addLiteralRecord(const std::string& line, P_LiteralStore& store);

// The literal of one "LIT" line, or an unset handle for a line that is
// skipped (see above). Interns the texts and makes the file known only for a
// line that is read whole. Throws std::bad_alloc.
U_RefPtr<P_Literal> parseLiteralRecord(std::string_view line);

// The suffix flags of a suffix word (P_LiteralCode), letter case ignored:
// "-" gives kNoSuffix; otherwise kSuffixU when it holds a 'u', plus kSuffixLL
// when it holds "ll", else kSuffixL when it holds an 'l', else kSuffixF when
// it holds an 'f', else kSuffixLL when it holds "i64". So "UL" gives 10,
// "ull" and "ui64" 12, "F" 16, and an empty word 0.
std::uint32_t literalSuffixFlags(std::string_view suffix);

// The type flags of a two-character type word (P_LiteralCode): the first
// character gives 'B' kTypeB, 'C' kTypeC, 'D' kTypeD, 'F' kTypeF, 'H' kTypeH,
// 'L' kTypeL, 'O' kTypeO, 'S' kTypeS, any other 0; the second adds kTypeE for
// 'E' and kTypeW for 'W'. Only the first two characters are looked at.
std::uint16_t literalTypeFlags(std::string_view type);

// The kind code of a kind letter: 'M' F T D B E O A S U P C give 0 to 11, any
// other byte P_LiteralCode::kKindOther.
std::uint8_t literalKindCode(char letter);

// The store of the run, created empty on first use; valid until the process
// ends.
P_LiteralStore& literalStore();

// Field accessors of the post-analysis interface; they do not check their
// handle, which must not be null.
const char* P_getLiteralSpelling(P_Literal* han);
// The interned canonical path of the literal's file.
const char* P_getLiteralFile(P_Literal* han);
std::uint32_t P_getLiteralLine(P_Literal* han);
std::uint32_t P_getLiteralColumn(P_Literal* han);
// Whether the second letter was 'I'.
bool P_isLiteralFlag2(P_Literal* han);
const char* P_getLiteralToken(P_Literal* han);
// Whether a and b are the same literal.
bool P_isSameLiteral(P_Literal* a, P_Literal* b);

// Predicates of the post-analysis interface. Each requires a non-null
// literal: a null one ends the process through the assertion
// "0 != han && \"Dont dereference 0.\"" of unit "LiteralRecord".
//
// Whether there is a suffix (the suffix word was not "-").
bool PI_hasLiteralSuffix(P_Literal* han);
bool P_hasLiteralSuffixL(P_Literal* han);
bool P_hasLiteralSuffixLL(P_Literal* han);
bool P_hasLiteralSuffixU(P_Literal* han);
bool P_hasLiteralSuffixF(P_Literal* han);
// The first letter was not '-'.
bool P_isLiteralCodeBit0Clear(P_Literal* han);
// The first letter was neither '-' nor 'N'.
bool P_isLiteralCodeBit1Set(P_Literal* han);
// The first letter was 'N'.
bool P_isLiteralCodeBit2Set(P_Literal* han);
// The type flags.
bool P_isLiteralTypeD(P_Literal* han);
bool P_isLiteralTypeL(P_Literal* han);
bool P_isLiteralTypeH(P_Literal* han);
bool P_isLiteralTypeO(P_Literal* han);
bool P_isLiteralTypeC(P_Literal* han);
bool P_isLiteralTypeS(P_Literal* han);
bool P_isLiteralTypeF(P_Literal* han);
bool P_isLiteralTypeB(P_Literal* han);
bool P_isLiteralTypeE(P_Literal* han);
bool P_isLiteralTypeW(P_Literal* han);
// The kind code equals 0 ('M') ... 11 ('C'), 12 (any other letter).
bool P_isLiteralKind0(P_Literal* han);
bool P_isLiteralKind1(P_Literal* han);
bool P_isLiteralKind2(P_Literal* han);
bool P_isLiteralKind3(P_Literal* han);
bool P_isLiteralKind4(P_Literal* han);
bool P_isLiteralKind5(P_Literal* han);
bool P_isLiteralKind6(P_Literal* han);
bool P_isLiteralKind7(P_Literal* han);
bool P_isLiteralKind8(P_Literal* han);
bool P_isLiteralKind9(P_Literal* han);
bool P_isLiteralKind10(P_Literal* han);
bool P_isLiteralKind11(P_Literal* han);
bool P_isLiteralKind12(P_Literal* han);
// The category letter was 'B', 'C', any other than N B P C T R S -, 'S',
// 'P', 'T', 'R'.
bool P_isLiteralCategoryB(P_Literal* han);
bool P_isLiteralCategoryC(P_Literal* han);
bool P_isLiteralCategoryOther(P_Literal* han);
bool P_isLiteralCategoryS(P_Literal* han);
bool P_isLiteralCategoryP(P_Literal* han);
bool P_isLiteralCategoryT(P_Literal* han);
bool P_isLiteralCategoryR(P_Literal* han);
