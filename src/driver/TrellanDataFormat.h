#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "driver/TrellanLineSet.h"

class Entity;
class P_Define;

// The text forms of the Trellan data, the one product of a trelimp run: a
// header, then the sections "Metrics", "Files", "Names" and "Entities". The
// writer (TrellanDataWriter.h) decides which lines there are; the functions
// here fix what each line looks like.
//
// Every line is written with its line end (LF) by writeTrellanLine; fields
// are separated by one tab and a line never ends with one. Numbers are
// decimal without sign or fill. Paths are written byte for byte as the disk
// spells them, names as UTF-8 (tokenizedNameToQString), metric values byte for
// byte as the model holds them. A file id is positive for a listed file, 0
// for none ("../.."); a reference is "fileId:entityId", a file itself
// "fileId:0".

// The path placeholder of an occurrence without file; its file id is 0.
inline constexpr const char* kNoFilePath = "../..";

// Writes bytes and a line end to out. The stream is not flushed here: the
// writer flushes it once, at its end (TrellanOutputBuffer.h). A failed write
// shows as out's state.
void writeTrellanLine(std::ostream& out, std::string_view bytes);
// Writes the distinct lines of lines in their order, each through
// writeTrellanLine.
void writeTrellanLines(std::ostream& out, TrellanLineSet& lines);

// The first five lines of the header, up to and including "generated-at" with
// date as month/day/year, two digits each ("03/07/14"). The "numFiles" line
// follows once the files are numbered (numFilesLine).
void writeTrellanHeader(std::ostream& out, const QDate& date);
// "numFiles", a tab and the number of rows of the section Files.
std::string numFilesLine(std::size_t fileCount);
// The section Metrics: its title, the names of the two metric columns of the
// entity lines in column order, then the empty line that ends the section.
void writeMetricsSection(std::ostream& out);

// A row of the section Files: id, tab, "0", tab, the path bytes.
std::string fileRow(int fileId, std::string_view pathBytes);
// The file line that opens a file's block in Entities: "fileId:0", tab, "i",
// tab, "0".
std::string fileLine(int fileId);
// An include line: tab, "includedFileId:0", tab, "i", tab, line.
std::string includeLine(int includedFileId, std::uint32_t line);
// A relation line: tab, "fileId:entityId", tab, letter, tab, line. Also the
// form of the "e" lines of the primary input file (file 0, line 0).
std::string relationLine(int fileId, std::int32_t entityId, std::string_view letter,
                         std::uint32_t line);
// The same lines appended to text, for callers that build many lines in one
// reused string. Throw std::bad_alloc.
void appendIncludeLine(std::string& text, int includedFileId, std::uint32_t line);
void appendRelationLine(std::string& text, int fileId, std::int32_t entityId,
                        std::string_view letter, std::uint32_t line);

// The flag letters of an entity line for the occurrence of entity with
// define (set), in the format's order: h a c z i k l s t u v y r p j d n.
std::string entityFlagLetters(const Entity& entity, P_Define* define);

// The entity line of the occurrence (entity, define) in the file fileId:
// "fileId:entityId", tab, kind letter and flag letters, tab, the define's
// line; then, when the metrics "STCYC" and "STLOC" of the define's name both
// exist, tab, "+", tab, the first, tab, the second. The metrics are looked
// up by the encoded define name itself (getMetricStringByInternedName), so
// names that encoding would change again (template arguments, "@...@"
// operator components) keep them. define must be set.
std::string entityOccurrenceLine(int fileId, const Entity& entity, P_Define* define);

// The Names row of an entity whose define (entityDefine) is set: id, tab,
// scope, blank, name, blank, parameters, blank, class mark. Scope is the
// define's scope, name the last name component, parameters the parameter list
// of the short name; in each the first parameter of a trailing parameter list
// is left out (blankFirstParameter), every blank is removed, and the text is
// written in UTF-8. The class mark is "c" for a class, struct or union, else
// "n".
std::string namesRow(const Entity& entity, P_Define* define);

// Whether path key a sorts before b in the section Entities: the paths, read
// as UTF-8 (the local 8-bit encoding, trellanPathText), compared as UTF-16
// text code unit by code unit; paths equal that way (bytes that are not UTF-8
// read alike) by their bytes. Keys are filePathKey texts.
bool trellanPathLess(const QString& a, const QString& b);
// The text of a path key as trellanPathLess compares it: its path bytes read
// as UTF-8, each byte that is no UTF-8 read as U+FFFD.
QString trellanPathText(const QString& key);
