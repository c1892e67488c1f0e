/*
 * Parses "<LIT>" record lines into reference-counted P_Literal objects and keeps them in a
 * process-wide store ordered by file, line and column. It also answers the interface's accessors
 * and predicates on literal handles. P_enableLiterals registers readLiteralRecord, which parses a
 * line with parseLiteralRecord and inserts the result with addLiteralRecord. Parsing turns the
 * suffix, the type, the kind letter and the two code letters into numeric codes stored in the
 * literal, and the predicates test those codes. The quoted tokens are read into shared static
 * buffers that each parse overwrites.
 */
#include "anlsrslt/LiteralRecord.h"

#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "anlsrslt/RecordNumberField.h"
#include "util/U_Assert.h"
#include "util/U_Characters.h"
#include "util/U_InternName.h"

namespace {

// Unit name under which a null handle given to a predicate is reported.
const char* const kUnit = "LiteralRecord";

// The two quoted-token fields of a line, read into buffers that keep their
// capacity from line to line.
struct LiteralTokenBuffers {
    std::string spelling;
    std::string file;
};

// Shared between calls so the strings keep their capacity; each parse overwrites them, so
// parseLiteralRecord hands their text to internName and fileProxyForText before it returns.
LiteralTokenBuffers& tokenBuffers() {
    static LiteralTokenBuffers buffers;
    return buffers;
}

// True when c, lowered by U_lowerCaseByte, equals lower; lower itself is not lowered, so it must
// already be lower case.
bool isLetter(char c, char lower) {
    return U_lowerCaseByte(c) == lower;
}

// Whether text holds pattern, the letters of text compared lower-case
// (pattern is lower-case).
bool holdsFolded(std::string_view text, std::string_view pattern) {
    // A pattern longer than the text cannot occur in it; an empty pattern matches at start 0.
    if (pattern.size() > text.size()) {
        return false;
    }
    // Tries every start where the pattern still fits, letter by letter; for text "uLL" and pattern
    // "ll", start 0 fails at 'u' and start 1 matches.
    for (std::size_t start = 0; start + pattern.size() <= text.size(); ++start) {
        std::size_t i = 0;
        while (i < pattern.size() && isLetter(text[start + i], pattern[i])) {
            ++i;
        }
        if (i == pattern.size()) {
            return true;
        }
    }
    return false;
}

// '-' and 'N' each get their own code; every other letter gets kFirstOther.
std::uint32_t firstLetterCode(char letter) {
    if (letter == '-') {
        return P_LiteralCode::kFirstDash;
    }
    return letter == 'N' ? P_LiteralCode::kFirstN : P_LiteralCode::kFirstOther;
}

// Only 'I' is told apart, and P_isLiteralFlag2 tests for it.
std::uint32_t secondLetterCode(char letter) {
    return letter == 'I' ? P_LiteralCode::kSecondI : P_LiteralCode::kSecondOther;
}

// The literal behind a predicate's handle.
const P_Literal& checked(P_Literal* han, int line) {
    // A null handle fails the check under kUnit, carrying the number the calling predicate passed,
    // so the report shows which predicate received it.
    U_CHECK(kUnit, line, 0 != han && "Dont dereference 0.");
    return *han;
}

}  // namespace

// Orders literals by their file's first-interning order, then line, then column; file order comes
// from the proxy, so it is the same on every run.
bool P_LiteralPositionLess::operator()(const U_RefPtr<P_Literal>& a,
                                       const U_RefPtr<P_Literal>& b) const {
    const std::uint64_t fileA = a->file->fileOrder();
    const std::uint64_t fileB = b->file->fileOrder();
    if (fileA != fileB) {
        return fileA < fileB;
    }
    if (a->line != b->line) {
        return static_cast<std::int32_t>(a->line) < static_cast<std::int32_t>(b->line);
    }
    return static_cast<std::int32_t>(a->column) < static_cast<std::int32_t>(b->column);
}

// The handler is registered under "LIT", and parseLiteralRecord still requires the first word to
// be "<LIT>".
void P_enableLiterals() {
    registerRecordHandler("LIT", readLiteralRecord);
}

// The result is ignored, so a line that fails to parse or adds nothing is dropped without notice.
void readLiteralRecord(const std::string& line) {
    addLiteralRecord(line, literalStore());
}

// Returns false for a line that does not parse and for a literal whose insertion leaves the
// store's size unchanged.
bool addLiteralRecord(const std::string& line, P_LiteralStore& store) {
    U_RefPtr<P_Literal> literal = parseLiteralRecord(line);
    if (!literal.isSet()) {
        return false;
    }
    // The analyser writes the literals of a file in the order of their
    // positions, so a new literal mostly belongs at the end: tried first.
    const std::size_t size = store.size();
    store.insert(store.end(), literal);
    // Comparing sizes tells an added literal apart from one the insert did not take.
    return store.size() != size;
}

// Fields after the tag are: quoted spelling, suffix word, first code letter, quoted file, signed
// line, signed column, second code letter, two-letter type, token word, category letter and kind
// letter. Any missing or malformed field gives an unset handle, and no literal is made.
U_RefPtr<P_Literal> parseLiteralRecord(std::string_view line) {
    RecordLineCursor cursor(line);
    std::string_view tag;
    cursor.readWord(tag);
    // The tag is compared with its angle brackets; any other first word rejects the line.
    if (tag != "<LIT>") {
        return U_RefPtr<P_Literal>();
    }
    LiteralTokenBuffers& buffers = tokenBuffers();
    std::string_view suffix;
    char firstLetter = 0;
    // These reads and the file read below are chained on one cursor and tested together by the
    // single failed() call.
    cursor.readLiteralToken(buffers.spelling).readWord(suffix).readChar(firstLetter);
    // The file text is kept, and becomes a file only once the whole line has
    // been read.
    cursor.readLiteralToken(buffers.file);
    if (cursor.failed()) {
        return U_RefPtr<P_Literal>();
    }
    // Line and column are parsed from what follows the file token, each from the rest the previous
    // one left; whether they were read is tested with the later fields.
    const RecordNumberField lineNumber = readSignedNumberField(cursor.rest());
    const RecordNumberField column = readSignedNumberField(lineNumber.rest);
    RecordLineCursor after(column.rest);
    char secondLetter = 0;
    std::string_view type;
    std::string_view token;
    char category = 0;
    char kind = 0;
    after.readChar(secondLetter).readWord(type).readWord(token).readChar(category).readChar(kind);
    // The type must have exactly two characters, the two letters literalTypeFlags reads.
    if (!lineNumber.read || !column.read || after.failed() || type.size() != 2) {
        return U_RefPtr<P_Literal>();
    }

    // The proxy is made only here, after every check has passed, so a rejected line adds nothing
    // to the process-wide proxy cache, which keeps each proxy until the process ends.
    U_RefPtr<FilenameProxy> file;
    fileProxyForText(buffers.file, file);
    return U_RefPtr<P_Literal>(
        new P_Literal(internName(buffers.spelling), internName(suffix), literalSuffixFlags(suffix),
                      firstLetterCode(firstLetter), file, lineNumber.value, column.value,
                      secondLetterCode(secondLetter), literalTypeFlags(type), internName(token),
                      decodeCategoryLetter(category), literalKindCode(kind)));
}

// A suffix of exactly "-" means no suffix. Otherwise a 'u' anywhere adds kSuffixU, and the first
// of "ll", "l" and "f" found adds its flag; "ll" is tried before "l", so "ULL" gives kSuffixU +
// kSuffixLL and not kSuffixL.
std::uint32_t literalSuffixFlags(std::string_view suffix) {
    if (suffix == "-") {
        return P_LiteralCode::kNoSuffix;
    }
    std::uint32_t flags = holdsFolded(suffix, "u") ? P_LiteralCode::kSuffixU : 0;
    if (holdsFolded(suffix, "ll")) {
        return flags + P_LiteralCode::kSuffixLL;
    }
    if (holdsFolded(suffix, "l")) {
        return flags + P_LiteralCode::kSuffixL;
    }
    if (holdsFolded(suffix, "f")) {
        return flags + P_LiteralCode::kSuffixF;
    }
    // Reached only when no l or f was found: "i64" counts as long long, so "ui64" gives kSuffixU +
    // kSuffixLL, and a suffix with none of these keeps only its u flag or 0.
    if (holdsFolded(suffix, "i64")) {
        flags += P_LiteralCode::kSuffixLL;
    }
    return flags;
}

std::uint16_t literalTypeFlags(std::string_view type) {
    std::uint16_t flags = 0;
    // The first character picks one flag, and an unknown letter or an empty type picks none; a
    // second 'E' or 'W' then ORs in its flag, so "DE" gives kTypeD | kTypeE.
    switch (type.empty() ? '\0' : type[0]) {
        case 'B':
            flags = P_LiteralCode::kTypeB;
            break;
        case 'C':
            flags = P_LiteralCode::kTypeC;
            break;
        case 'D':
            flags = P_LiteralCode::kTypeD;
            break;
        case 'F':
            flags = P_LiteralCode::kTypeF;
            break;
        case 'H':
            flags = P_LiteralCode::kTypeH;
            break;
        case 'L':
            flags = P_LiteralCode::kTypeL;
            break;
        case 'O':
            flags = P_LiteralCode::kTypeO;
            break;
        case 'S':
            flags = P_LiteralCode::kTypeS;
            break;
        default:
            break;
    }
    if (type.size() > 1) {
        if (type[1] == 'E') {
            flags |= P_LiteralCode::kTypeE;
        } else if (type[1] == 'W') {
            flags |= P_LiteralCode::kTypeW;
        }
    }
    return flags;
}

std::uint8_t literalKindCode(char letter) {
    constexpr std::string_view kKindLetters = "MFTDBEOASUPC";
    // The kind is the letter's index in kKindLetters, so 'M' gives 0 and 'C' gives 11; any other
    // letter gives kKindOther, which P_isLiteralKind12 tests.
    const std::size_t code = kKindLetters.find(letter);
    return code == std::string_view::npos ? P_LiteralCode::kKindOther
                                          : static_cast<std::uint8_t>(code);
}

// Created on first use and kept until the process ends; readLiteralRecord fills it and the literal
// iterators walk it.
P_LiteralStore& literalStore() {
    static P_LiteralStore store;
    return store;
}

// These accessors dereference the handle directly; unlike the predicates further down, they do not
// go through checked.
const char* P_getLiteralSpelling(P_Literal* han) {
    return han->spelling;
}

// Returns the file's interned canonical path, so the files of two literals compare by pointer.
const char* P_getLiteralFile(P_Literal* han) {
    return han->file->getNameId();
}

std::uint32_t P_getLiteralLine(P_Literal* han) {
    return han->line;
}

std::uint32_t P_getLiteralColumn(P_Literal* han) {
    return han->column;
}

// True only for a literal whose second code letter was 'I'.
bool P_isLiteralFlag2(P_Literal* han) {
    return (han->secondLetterCode & P_LiteralCode::kSecondI) != 0;
}

const char* P_getLiteralToken(P_Literal* han) {
    return han->token;
}

// Compares handles, not contents: two literals parsed from identical lines are separate objects
// and give false.
bool P_isSameLiteral(P_Literal* a, P_Literal* b) {
    return a == b;
}

bool PI_hasLiteralSuffix(P_Literal* han) {
    // Tests the kNoSuffix bit, which literalSuffixFlags returns only for the suffix "-".
    return (checked(han, 301).suffixFlags & P_LiteralCode::kNoSuffix) == 0;
}

bool P_hasLiteralSuffixL(P_Literal* han) {
    return (checked(han, 307).suffixFlags & P_LiteralCode::kSuffixL) != 0;
}

bool P_hasLiteralSuffixLL(P_Literal* han) {
    return (checked(han, 313).suffixFlags & P_LiteralCode::kSuffixLL) != 0;
}

bool P_hasLiteralSuffixU(P_Literal* han) {
    return (checked(han, 319).suffixFlags & P_LiteralCode::kSuffixU) != 0;
}

bool P_hasLiteralSuffixF(P_Literal* han) {
    return (checked(han, 325).suffixFlags & P_LiteralCode::kSuffixF) != 0;
}

bool P_isLiteralCodeBit0Clear(P_Literal* han) {
    // The three code-letter predicates test the codes firstLetterCode stored: '-' gives
    // kFirstDash, 'N' gives kFirstN and any other letter gives kFirstOther.
    return (checked(han, 331).firstLetterCode & P_LiteralCode::kFirstDash) == 0;
}

bool P_isLiteralCodeBit1Set(P_Literal* han) {
    return (checked(han, 337).firstLetterCode & P_LiteralCode::kFirstOther) != 0;
}

bool P_isLiteralCodeBit2Set(P_Literal* han) {
    return (checked(han, 343).firstLetterCode & P_LiteralCode::kFirstN) != 0;
}

bool P_isLiteralTypeD(P_Literal* han) {
    // The type predicates test the flag set by literalTypeFlags for the type's first letter or,
    // for E and W, its second.
    return (checked(han, 349).typeFlags & P_LiteralCode::kTypeD) != 0;
}

bool P_isLiteralTypeL(P_Literal* han) {
    return (checked(han, 355).typeFlags & P_LiteralCode::kTypeL) != 0;
}

bool P_isLiteralTypeH(P_Literal* han) {
    return (checked(han, 361).typeFlags & P_LiteralCode::kTypeH) != 0;
}

bool P_isLiteralTypeO(P_Literal* han) {
    return (checked(han, 367).typeFlags & P_LiteralCode::kTypeO) != 0;
}

bool P_isLiteralTypeC(P_Literal* han) {
    return (checked(han, 373).typeFlags & P_LiteralCode::kTypeC) != 0;
}

bool P_isLiteralTypeS(P_Literal* han) {
    return (checked(han, 379).typeFlags & P_LiteralCode::kTypeS) != 0;
}

bool P_isLiteralTypeF(P_Literal* han) {
    return (checked(han, 385).typeFlags & P_LiteralCode::kTypeF) != 0;
}

bool P_isLiteralTypeB(P_Literal* han) {
    return (checked(han, 391).typeFlags & P_LiteralCode::kTypeB) != 0;
}

bool P_isLiteralTypeE(P_Literal* han) {
    return (checked(han, 397).typeFlags & P_LiteralCode::kTypeE) != 0;
}

bool P_isLiteralTypeW(P_Literal* han) {
    return (checked(han, 403).typeFlags & P_LiteralCode::kTypeW) != 0;
}

bool P_isLiteralKind0(P_Literal* han) {
    // Each kind predicate compares the stored kind index with one fixed value from kKindLetters'
    // order.
    return checked(han, 409).kind == 0;
}

bool P_isLiteralKind1(P_Literal* han) {
    return checked(han, 414).kind == 1;
}

bool P_isLiteralKind2(P_Literal* han) {
    return checked(han, 419).kind == 2;
}

bool P_isLiteralKind3(P_Literal* han) {
    return checked(han, 424).kind == 3;
}

bool P_isLiteralKind4(P_Literal* han) {
    return checked(han, 429).kind == 4;
}

bool P_isLiteralKind5(P_Literal* han) {
    return checked(han, 434).kind == 5;
}

bool P_isLiteralKind6(P_Literal* han) {
    return checked(han, 439).kind == 6;
}

bool P_isLiteralKind7(P_Literal* han) {
    return checked(han, 444).kind == 7;
}

bool P_isLiteralKind8(P_Literal* han) {
    return checked(han, 449).kind == 8;
}

bool P_isLiteralKind9(P_Literal* han) {
    return checked(han, 454).kind == 9;
}

bool P_isLiteralKind10(P_Literal* han) {
    return checked(han, 459).kind == 10;
}

bool P_isLiteralKind11(P_Literal* han) {
    return checked(han, 464).kind == 11;
}

bool P_isLiteralKind12(P_Literal* han) {
    return checked(han, 469).kind == P_LiteralCode::kKindOther;
}

bool P_isLiteralCategoryB(P_Literal* han) {
    // Category predicates compare with the value decodeCategoryLetter made from the record's
    // category letter.
    return checked(han, 474).category == P_Category::kB;
}

bool P_isLiteralCategoryC(P_Literal* han) {
    return checked(han, 479).category == P_Category::kC;
}

bool P_isLiteralCategoryOther(P_Literal* han) {
    return checked(han, 484).category == P_Category::kOther;
}

bool P_isLiteralCategoryS(P_Literal* han) {
    return checked(han, 489).category == P_Category::kS;
}

bool P_isLiteralCategoryP(P_Literal* han) {
    return checked(han, 494).category == P_Category::kP;
}

bool P_isLiteralCategoryT(P_Literal* han) {
    return checked(han, 499).category == P_Category::kT;
}

bool P_isLiteralCategoryR(P_Literal* han) {
    return checked(han, 504).category == P_Category::kR;
}
