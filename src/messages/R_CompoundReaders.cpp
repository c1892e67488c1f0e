/*
 * Reads the back-referenced compound values of a layout-3 error file on top of R_BinaryFile's
 * primitive reads and its id tables. Locations and macro histories call each other recursively,
 * and each reports through an out parameter the nesting depth of what it built. readLocation
 * stores that depth with the location, so that a later back-reference is charged its full depth
 * against kMaxErrorFileNesting. Identifiers and file names are leaves: an id plus bytes, cached by
 * appending.
 */
#include "messages/R_CompoundReaders.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "messages/ObjectDisplayName.h"
#include "messages/R_ReadingException.h"

namespace {

// Identifiers up to this length are read without allocating.
constexpr std::size_t kShortIdentifier = 63;

std::int32_t readId(R_BinaryFile& file) {
    const std::int32_t id = file.readInt32();
    if (id < 0) {
        throw R_ReadingException();
    }
    return id;
}

U_Location readLocation(R_BinaryFile& file, std::uint32_t& depth);

// The chain's steps are collected first and linked from the last one back;
// depth is the chain's nesting depth (a step counts one, its location its
// own depth).
U_RefPtr<U_MacroHistory> readMacroHistory(R_BinaryFile& file, std::uint32_t& depth) {
    struct Step {
        U_Location location;
        U_Identifier macro;
        std::uint32_t depth;
    };
    std::vector<Step> steps;
    // One level for the history, deepened once per further step, so a chain of k steps holds k
    // levels while each step's location adds its own on top.
    R_NestingLevel level(file);
    for (;;) {
        Step step;
        step.location = readLocation(file, step.depth);
        step.macro = readIdentifier(file);
        steps.push_back(step);
        if (file.readByte() == 0) {
            break;
        }
        level.deepen();
    }
    U_RefPtr<U_MacroHistory> next;
    depth = 0;
    // Linked from the last step back, each U_MacroHistory points at its successor. Example: two
    // steps whose locations have depths 1 and 3: the last gives 1 + max(1, 0) = 2, the first 1 +
    // max(3, 2) = 4.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        next = new U_MacroHistory(step->location, step->macro, next);
        depth = 1 + std::max(step->depth, depth);
    }
    return next;
}

U_Location readLocation(R_BinaryFile& file, std::uint32_t& depth) {
    R_NestingLevel level(file);
    const std::int32_t id = readId(file);
    R_ReaderLocData& table = file.tables().locations;
    if (table.contains(id)) {
        depth = table.depth(id);
        // nesting() includes this location's own level, which the stored depth counts too, hence
        // the -1. Example: 10 levels open plus this one make 11; a stored depth of 4086 gives 4096
        // and passes, 4087 throws.
        if (file.nesting() - 1 + depth > kMaxErrorFileNesting) {
            throw R_ReadingException();
        }
        return table.get(id);
    }
    const U_Filename filename = readFilename(file);
    const std::int32_t line = file.readInt32();
    const std::int32_t column = file.readInt32();
    const std::uint8_t parts = file.readByte();

    std::uint32_t inner = 0;
    std::uint32_t partDepth = 0;
    U_Location include;
    // The bits are tested in file order, not bit order: include (1), history (4), HL (8),
    // instantiated-from (2); other bits of parts have no effect.
    if ((parts & 1) != 0) {
        include = readLocation(file, partDepth);
        inner = std::max(inner, partDepth);
    }
    U_RefPtr<U_MacroHistory> history;
    if ((parts & 4) != 0) {
        history = readMacroHistory(file, partDepth);
        inner = std::max(inner, partDepth);
    }
    U_Location location = U_Location::create(include, filename, line, column, history);
    if ((parts & 8) != 0) {
        const U_Filename hlFile = readFilename(file);
        const std::int32_t hlLine = file.readInt32();
        location = location.withHLLoc(hlFile, hlLine);
    }
    if ((parts & 2) != 0) {
        const U_Location from = readLocation(file, partDepth);
        inner = std::max(inner, partDepth);
        const std::string text = file.readString();
        if (!from.isSet()) {
            throw R_ReadingException();
        }
        location = location.withInstFromLoc(from, createObjectDisplayName(text));
    }
    // A new location is one deeper than its deepest nested part, and 1 with no parts; it is stored
    // only after its nested locations.
    depth = inner + 1;
    table.set(id, location, depth);
    return location;
}

}  // namespace

U_Identifier readIdentifier(R_BinaryFile& file) {
    const std::int32_t id = readId(file);
    R_ReaderSimpleData<U_Identifier>& table = file.tables().identifiers;
    if (table.contains(id)) {
        return table.get(id);
    }
    const std::int32_t length = file.readInt32();
    if (length < 0) {
        throw R_ReadingException();
    }
    const auto n = static_cast<std::size_t>(length);
    U_Identifier identifier;
    if (n <= kShortIdentifier) {
        char text[kShortIdentifier + 1];
        file.read(reinterpret_cast<std::uint8_t*>(text), n);
        text[n] = '\0';
        identifier = U_Identifier(text);
    } else {
        // require(n) fails before the n-byte string is allocated when the file holds fewer than n
        // bytes.
        file.require(n);
        std::string text(n, '\0');
        file.read(reinterpret_cast<std::uint8_t*>(text.data()), n);
        identifier = U_Identifier(text.c_str());
    }
    table.append(identifier);
    return identifier;
}

U_Filename readFilename(R_BinaryFile& file) {
    const std::int32_t id = readId(file);
    R_ReaderSimpleData<U_Filename>& table = file.tables().filenames;
    if (table.contains(id)) {
        return table.get(id);
    }
    const std::string fullPath = file.readString();
    const std::string givenName = file.readString();
    const U_Filename filename(fullPath, givenName);
    table.append(filename);
    return filename;
}

U_Location readLocation(R_BinaryFile& file) {
    std::uint32_t depth = 0;
    return readLocation(file, depth);
}

U_RefPtr<U_MacroHistory> readMacroHistory(R_BinaryFile& file) {
    std::uint32_t depth = 0;
    return readMacroHistory(file, depth);
}
