#include "app/C_OptionNameTables.h"

#include <algorithm>
#include <string_view>

#include "app/C_Options.h"

namespace {

// How a product treats an option: the columns of C_OptionList.h.
enum class Listing { notAccepted, accepted, listed };
constexpr Listing listing__ = Listing::notAccepted;
constexpr Listing listing_A = Listing::accepted;
constexpr Listing listing_L = Listing::listed;

// The product columns of C_OptionList.h, in this order.
enum ProductColumn { zecppColumn, zecColumn, zeyColumn, zejColumn };

// One row of C_OptionList.h as data. No option has more than four further
// names.
struct OptionRow {
    const char* name;
    C_OptionBase& (*accessor)(C_Options&);
    Listing listing[4];
    const char* furtherNames[4];
};

#define C_OPTION_ROW(member, name, Class, defaultValue, zecpp, zec, zey, zej, ...) \
    OptionRow{name,                                                                \
              &C_Options::baseOf_##member,                                         \
              {listing_##zecpp, listing_##zec, listing_##zey, listing_##zej},      \
              {__VA_ARGS__}},

constexpr OptionRow optionRows[] = {C_OPTION_LIST(C_OPTION_ROW)};

#undef C_OPTION_ROW

constexpr bool nameBefore(const C_OptionNameEntry& a, const C_OptionNameEntry& b) {
    // Byte order, as strcmp compares.
    return std::string_view(a.name) < std::string_view(b.name);
}

// Every name the product of column accepts, sorted by bytes. Fails to
// compile when the rows give another count than Count or a name twice.
template <int Count>
constexpr std::array<C_OptionNameEntry, Count> parseNamesOf(ProductColumn column) {
    std::array<C_OptionNameEntry, Count> table{};
    int count = 0;
    for (const OptionRow& row : optionRows) {
        if (row.listing[column] == Listing::notAccepted) {
            continue;
        }
        table[count++] = C_OptionNameEntry{row.name, row.accessor};
        for (const char* furtherName : row.furtherNames) {
            if (furtherName != nullptr) {
                table[count++] = C_OptionNameEntry{furtherName, row.accessor};
            }
        }
    }
    if (count != Count) {
        throw "the option rows give another number of accepted names";
    }
    std::sort(table.begin(), table.end(), nameBefore);
    for (int i = 1; i < Count; ++i) {
        if (!nameBefore(table[i - 1], table[i])) {
            throw "a name is accepted twice";
        }
    }
    return table;
}

// The options the product of column lists, in declaration order. Fails to
// compile when the rows give another count than Count.
template <int Count>
constexpr std::array<C_OptionNameEntry, Count> listNamesOf(ProductColumn column) {
    std::array<C_OptionNameEntry, Count> table{};
    int count = 0;
    for (const OptionRow& row : optionRows) {
        if (row.listing[column] == Listing::listed) {
            table[count++] = C_OptionNameEntry{row.name, row.accessor};
        }
    }
    if (count != Count) {
        throw "the option rows give another number of listed options";
    }
    return table;
}

}  // namespace

constexpr std::array<C_OptionNameEntry, zecppParseNameCount> zecppParseNames =
    parseNamesOf<zecppParseNameCount>(zecppColumn);
constexpr std::array<C_OptionNameEntry, zecppListNameCount> zecppListNames =
    listNamesOf<zecppListNameCount>(zecppColumn);
constexpr std::array<C_OptionNameEntry, zecParseNameCount> zecParseNames =
    parseNamesOf<zecParseNameCount>(zecColumn);
constexpr std::array<C_OptionNameEntry, zecListNameCount> zecListNames =
    listNamesOf<zecListNameCount>(zecColumn);
constexpr std::array<C_OptionNameEntry, zeyParseNameCount> zeyParseNames =
    parseNamesOf<zeyParseNameCount>(zeyColumn);
constexpr std::array<C_OptionNameEntry, zeyListNameCount> zeyListNames =
    listNamesOf<zeyListNameCount>(zeyColumn);
constexpr std::array<C_OptionNameEntry, zejParseNameCount> zejParseNames =
    parseNamesOf<zejParseNameCount>(zejColumn);
constexpr std::array<C_OptionNameEntry, zejListNameCount> zejListNames =
    listNamesOf<zejListNameCount>(zejColumn);
