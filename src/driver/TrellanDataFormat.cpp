#include "driver/TrellanDataFormat.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "driver/Entity.h"
#include "driver/FilePathKey.h"
#include "driver/LastNameComponent.h"
#include "driver/ModelAccess.h"
#include "driver/TokenizedNameText.h"
#include "util/U_QualifiedNameParts.h"

namespace {

constexpr char kTab = '\t';
constexpr char kCloseParameters = '\x8F';
constexpr char kOpenParameters = '\x8E';

// Appends the decimal text of an unsigned or signed number, without fill.
template <class Number>
void appendDecimal(std::string& text, Number value) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr);
}

// The decimal text of an unsigned or signed number, without fill.
template <class Number>
std::string decimal(Number value) {
    std::string text;
    appendDecimal(text, value);
    return text;
}

bool beginsWith(const char* text, char first) {
    return text != nullptr && text[0] == first;
}

// The name of a define that may have the flag "d" or "n": a function that is
// not of kind I whose name is longer than 16 bytes; else empty. The name
// stays encoded: its printable form has the same length.
std::string_view specialMemberCandidate(P_Define* define) {
    if (!P_isFunction(define) || P_isDefineKindI(define)) {
        return {};
    }
    const char* name = P_getDefineName(define);
    const std::string_view text = name != nullptr ? std::string_view(name) : std::string_view();
    return text.size() > 16 ? text : std::string_view();
}

// The flag "d" or "n": the candidate's printable name holds word and '('
// right after it (in the encoded name, '(' or its marker).
bool isSpecialMember(std::string_view candidate, std::string_view word) {
    for (std::size_t at = candidate.find(word); at != std::string_view::npos;
         at = candidate.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if (after < candidate.size() &&
            (candidate[after] == '(' || candidate[after] == kOpenParameters)) {
            return true;
        }
    }
    return false;
}

// Appends a name text as the Names rows write it: blanks removed, marker
// bytes turned back into their characters, UTF-8.
void appendNamesText(std::string& row, std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        appendTokenizedNameUtf8(row, text.substr(start, blank - start));
        start = blank + 1;
    }
}

// The parameter list of a short name whose first parameter is blanked: from
// its last 0x8E to its end when it ends with 0x8F and holds 0x8E, else empty.
std::string_view trailingParameterList(std::string_view shortName) {
    if (shortName.empty() || shortName.back() != kCloseParameters) {
        return {};
    }
    const std::size_t open = shortName.rfind(kOpenParameters);
    return open == std::string_view::npos ? std::string_view() : shortName.substr(open);
}

// P_getDefineShortName read from the name where it stands, without the
// memo and the interning: the row needs it once.
std::string_view shortNameView(P_Define* define) {
    const char* name = P_getDefineName(define);
    return P_isFunction(define) ? lastComponentView(name) : lastComponentWithTemplateArgsView(name);
}

}  // namespace

void writeTrellanLine(std::ostream& out, std::string_view bytes) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.put('\n');
}

void writeTrellanLines(std::ostream& out, TrellanLineSet& lines) {
    for (std::string_view line : lines.sortedLines()) {
        writeTrellanLine(out, line);
    }
}

void writeTrellanHeader(std::ostream& out, const QDate& date) {
    writeTrellanLine(out, "ZEC data\t1.0");
    writeTrellanLine(out, "project\twhatever");
    writeTrellanLine(out, "compiler\twhatever");
    writeTrellanLine(out, "os\twindows");
    // The pattern's fields are numbers only, so no locale takes part.
    writeTrellanLine(
        out, "generated-at\t" + date.toString(QStringLiteral("MM/dd/yy")).toUtf8().toStdString());
}

std::string numFilesLine(std::size_t fileCount) {
    return "numFiles\t" + decimal(fileCount);
}

void writeMetricsSection(std::ostream& out) {
    writeTrellanLine(out, "Metrics");
    writeTrellanLine(out, "cyclomatic complexity");
    writeTrellanLine(out, "lines of code");
    writeTrellanLine(out, "");
}

std::string fileRow(int fileId, std::string_view pathBytes) {
    std::string row = decimal(fileId);
    row += "\t0\t";
    row += pathBytes;
    return row;
}

std::string fileLine(int fileId) {
    return decimal(fileId) + ":0\ti\t0";
}

std::string includeLine(int includedFileId, std::uint32_t line) {
    std::string text;
    appendIncludeLine(text, includedFileId, line);
    return text;
}

std::string relationLine(int fileId, std::int32_t entityId, std::string_view letter,
                         std::uint32_t line) {
    std::string text;
    appendRelationLine(text, fileId, entityId, letter, line);
    return text;
}

void appendIncludeLine(std::string& text, int includedFileId, std::uint32_t line) {
    text.push_back(kTab);
    appendDecimal(text, includedFileId);
    text.append(":0\ti\t");
    appendDecimal(text, line);
}

void appendRelationLine(std::string& text, int fileId, std::int32_t entityId,
                        std::string_view letter, std::uint32_t line) {
    text.push_back(kTab);
    appendDecimal(text, fileId);
    text.push_back(':');
    appendDecimal(text, entityId);
    text.push_back(kTab);
    text.append(letter);
    text.push_back(kTab);
    appendDecimal(text, line);
}

std::string entityFlagLetters(const Entity& entity, P_Define* define) {
    const char* type = P_getDefineType(define);
    const bool definition = P_isDefinition(define);
    std::string letters;
    auto flag = [&letters](bool condition, char letter) {
        if (condition) {
            letters.push_back(letter);
        }
    };
    flag(definition, 'h');
    flag(P_hasDefineAttributeP(define), 'a');
    flag(beginsWith(type, '='), 'c');
    flag(beginsWith(type, '^'), 'z');
    flag(P_hasDefineAttributeS(define), 'i');
    flag(P_hasExternalLinkage(define), 'k');
    flag(P_isClassOrStruct(define), 'l');
    flag(P_isStruct(define), 's');
    flag(P_isDefineTemplate(define), 't');
    flag(P_isUnion(define), 'u');
    flag(P_hasDefineAttributeV(define), 'v');
    flag(P_isDefineSpaceT(define), 'y');
    flag(P_hasDefineAttribute7(define) || P_hasDefineAttribute3(define), 'r');
    flag(P_hasDefineAttribute2(define), 'p');
    flag((definition ? entity.hasDefinitionPath() : entity.hasFilePath()) ||
             (P_isDefineKindSOrP(define) && !P_isDefineKindP(define)),
         'j');
    const std::string_view candidate = specialMemberCandidate(define);
    flag(isSpecialMember(candidate, "@destructor"), 'd');
    flag(isSpecialMember(candidate, "@constructor"), 'n');
    return letters;
}

std::string entityOccurrenceLine(int fileId, const Entity& entity, P_Define* define) {
    std::string line;
    appendDecimal(line, fileId);
    line.push_back(':');
    appendDecimal(line, entity.id());
    line.push_back(kTab);
    line += entityKindLetter(entity.kind());
    line += entityFlagLetters(entity, define);
    line.push_back(kTab);
    appendDecimal(line, P_getDefineLine(define));
    const char* name = P_getDefineName(define);
    const char* complexity = getMetricStringByInternedName(name, "STCYC");
    const char* linesOfCode = getMetricStringByInternedName(name, "STLOC");
    if (complexity != nullptr && linesOfCode != nullptr) {
        line += "\t+\t";
        line += complexity;
        line += kTab;
        line += linesOfCode;
    }
    return line;
}

std::string namesRow(const Entity& entity, P_Define* define) {
    // Scratch for the blanked names, kept from row to row; a name without a
    // parameter list is read where it stands.
    thread_local std::string scopeBuffer;
    thread_local std::string nameBuffer;
    thread_local std::string shortNameBuffer;
    const char* scope = P_getDefineScope(define);
    const std::string_view scopeText =
        scope != nullptr ? blankFirstParameter(scope, scopeBuffer) : std::string_view();
    const std::string_view nameText =
        blankFirstParameter(lastNameComponentView(P_getDefineName(define)), nameBuffer);
    const std::string_view parameterText =
        trailingParameterList(blankFirstParameter(shortNameView(define), shortNameBuffer));
    const bool isClass = P_isClassOrStruct(define) || P_isStruct(define) || P_isUnion(define);
    std::string row;
    // Room for the texts and the separators: the row is built without
    // growing, unless Latin-1 characters widen it.
    row.reserve(16 + scopeText.size() + nameText.size() + parameterText.size());
    appendDecimal(row, entity.id());
    row.push_back(kTab);
    appendNamesText(row, scopeText);
    row.push_back(' ');
    appendNamesText(row, nameText);
    row.push_back(' ');
    appendNamesText(row, parameterText);
    row.push_back(' ');
    row.push_back(isClass ? 'c' : 'n');
    return row;
}

bool trellanPathLess(const QString& a, const QString& b) {
    const int order = QString::compare(trellanPathText(a), trellanPathText(b), Qt::CaseSensitive);
    if (order != 0) {
        return order < 0;
    }
    return a < b;
}

QString trellanPathText(const QString& key) {
    return QString::fromUtf8(filePathBytes(key));
}
