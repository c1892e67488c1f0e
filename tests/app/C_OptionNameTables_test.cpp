/*
 * Checks the per-product name tables against one C_Options object. Each productTable row holds
 * parse names, each reaching a member through applyOptionAccessor, and list names for the options
 * a listing shows. Options are identified by member address, so namesByOption groups the aliases
 * that reach the same member. The tests fix the counts per row, the sorting of parse names, and
 * that an option has the same aliases in every row that accepts it. They also fix which names a
 * row accepts and that listings follow the member order of C_Options.
 */
#include "app/C_OptionNameTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/C_OptionAccessors.h"
#include "app/C_Options.h"
#include "app/C_ProductTable.h"

namespace {

// Row labels in productTable order, used in trace messages.
const char* const productNames[productCount] = {"ZECPP", "ZEC", "ZEY", "ZEJ"};

// The option objects of one set, with the names each product accepts for
// them.
class OptionNameTablesTest : public ::testing::Test {
protected:
    // The option that name (exactly) reaches in the product of row, or null.
    const C_OptionBase* optionNamed(int row, const std::string& name) {
        // Compares exactly, case included, and returns the first match.
        const C_ProductEntry& product = productTable[row];
        for (int i = 0; i < product.parseNameCount; ++i) {
            if (name == product.parseNames[i].name) {
                return &applyOptionAccessor(options, product.parseNames[i]);
            }
        }
        return nullptr;
    }

    // For each option the product of row accepts, the names it accepts.
    std::map<const C_OptionBase*, std::set<std::string>> namesByOption(int row) {
        std::map<const C_OptionBase*, std::set<std::string>> names;
        const C_ProductEntry& product = productTable[row];
        for (int i = 0; i < product.parseNameCount; ++i) {
            // Keyed by member address, so every alias of one option lands in the same set.
            names[&applyOptionAccessor(options, product.parseNames[i])].insert(
                product.parseNames[i].name);
        }
        return names;
    }

    // Built with nullptr since nothing is parsed here. Only member addresses and names are used.
    C_Options options{nullptr};
};

TEST_F(OptionNameTablesTest, HoldTheStatedCountsOfNamesOptionsAndListedOptions) {
    struct Counts {
        int names;
        int options;
        int listed;
    };
    // Per row: parse names, distinct options they reach, and listed names. For ZECPP, 223 names
    // for 119 options means 104 are aliases.
    const Counts expected[productCount] = {
        {223, 119, 81}, {169, 91, 77}, {107, 57, 43}, {111, 60, 46}};
    for (int row = 0; row < productCount; ++row) {
        SCOPED_TRACE(productNames[row]);
        EXPECT_EQ(productTable[row].parseNameCount, expected[row].names);
        EXPECT_EQ(static_cast<int>(namesByOption(row).size()), expected[row].options);
        EXPECT_EQ(productTable[row].listNameCount, expected[row].listed);
    }
}

TEST_F(OptionNameTablesTest, EveryOptionIsAcceptedBySomeProduct) {
    std::set<const C_OptionBase*> accepted;
    for (int row = 0; row < productCount; ++row) {
        for (const auto& [option, names] : namesByOption(row)) {
            accepted.insert(option);
        }
    }
    // 146 distinct members are reached, fewer than 119+91+57+60 = 327 because options recur across
    // rows.
    EXPECT_EQ(accepted.size(), 146u);
}

TEST_F(OptionNameTablesTest, ParseNamesAreLowerCaseAndStrictlyAscendingByBytes) {
    for (int row = 0; row < productCount; ++row) {
        SCOPED_TRACE(productNames[row]);
        const C_ProductEntry& product = productTable[row];
        for (int i = 0; i < product.parseNameCount; ++i) {
            const std::string name = product.parseNames[i].name;
            EXPECT_FALSE(name.empty());
            for (char c : name) {
                // Upper-case letters are rejected, while characters such as '+' are allowed.
                EXPECT_FALSE(c >= 'A' && c <= 'Z') << name;
            }
            if (i > 0) {
                // strcmp compares bytes, so '+' sorts before letters. A strict less-than also
                // rules out a name appearing twice in a row.
                EXPECT_LT(std::strcmp(product.parseNames[i - 1].name, name.c_str()), 0)
                    << product.parseNames[i - 1].name << " before " << name;
            }
        }
    }
}

TEST_F(OptionNameTablesTest, AnOptionHasTheSameNamesInEveryProductThatAcceptsIt) {
    std::map<const C_OptionBase*, std::set<std::string>> first;
    for (int row = 0; row < productCount; ++row) {
        for (const auto& [option, names] : namesByOption(row)) {
            SCOPED_TRACE(option->name() + " in " + productNames[row]);
            EXPECT_EQ(names.count(option->name()), 1u) << "its full name is accepted";
            // The first row accepting an option records its alias set, and every later row must
            // match it exactly.
            const auto [known, inserted] = first.emplace(option, names);
            if (!inserted) {
                EXPECT_EQ(known->second, names);
            }
        }
    }
}

TEST_F(OptionNameTablesTest, ShortNamesReachTheOptionOfTheirFullName) {
    struct Case {
        const char* option;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"prodoption", {"prodoption", "paloption", "po", "zecppoption", "zo"}},
        {"forgetall", {"forgetall", "f", "forget"}},
        {"nomsg", {"nomsg", "n", "nm"}},
        {"tabstop", {"tabstop", "t", "tab"}},
        {"version", {"version", "ver"}},
        {"maxerrors", {"maxerrors", "maxerr"}},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < productCount; ++row) {
            SCOPED_TRACE(std::string(c.option) + " in " + productNames[row]);
            const C_OptionBase* option = optionNamed(row, c.option);
            ASSERT_NE(option, nullptr);
            // The full name must reach the member carrying that name, not another option.
            EXPECT_EQ(option->name(), c.option);
            // The whole alias set must match, so adding or removing an alias in any row fails
            // here.
            EXPECT_EQ(namesByOption(row)[option],
                      std::set<std::string>(c.names.begin(), c.names.end()));
        }
    }
}

TEST_F(OptionNameTablesTest, NamesOfOneProductAreNotFoundForAnother) {
    struct Case {
        const char* name;
        bool accepted[productCount];  // ZECPP, ZEC, ZEY, ZEJ
    };
    // Each flag says whether that row accepts the exact name. The one-letter names a, d and i are
    // accepted by ZECPP and ZEC only.
    const Case cases[] = {
        {"pluginpath", {false, false, true, false}},
        {"javadoctag", {false, false, false, true}},
        {"c++0x", {true, false, false, false}},
        {"k+r", {false, true, false, false}},
        {"arithrsh", {false, true, false, false}},
        {"a", {true, true, false, false}},
        {"d", {true, true, false, false}},
        {"i", {true, true, false, false}},
        {"heap", {false, true, false, false}},
        {"crossmoduleanalysisfile", {true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < productCount; ++row) {
            SCOPED_TRACE(std::string(c.name) + " in " + productNames[row]);
            EXPECT_EQ(optionNamed(row, c.name) != nullptr, c.accepted[row]);
        }
    }
    // ZECPP has no arithrsh; its short name "a" belongs to align.
    EXPECT_EQ(optionNamed(0, "a")->name(), "align");
}

TEST_F(OptionNameTablesTest, ListingsShowAcceptedOptionsOnceByFullNameInDeclarationOrder) {
    for (int row = 0; row < productCount; ++row) {
        SCOPED_TRACE(productNames[row]);
        const C_ProductEntry& product = productTable[row];
        const auto accepted = namesByOption(row);
        const C_OptionBase* previous = nullptr;
        for (int i = 0; i < product.listNameCount; ++i) {
            // List names go through the same accessor, so each listed entry must reach an option
            // its row also accepts.
            const C_OptionBase* option = &applyOptionAccessor(options, product.listNames[i]);
            EXPECT_EQ(option->name(), product.listNames[i].name);
            EXPECT_EQ(accepted.count(option), 1u) << option->name();
            // The members of C_Options lie in declaration order.
            if (previous != nullptr) {
                // This relies on non-static data members with the same access lying at increasing
                // addresses. Strictly increasing addresses also rule out listing an option twice.
                EXPECT_LT(reinterpret_cast<const char*>(previous),
                          reinterpret_cast<const char*>(option))
                    << previous->name() << " before " << option->name();
            }
            previous = option;
        }
    }
}

TEST_F(OptionNameTablesTest, ListingsKeepTheDeclarationOrderOfNeighbours) {
    auto listing = [](int row) {
        std::vector<std::string> names;
        for (int i = 0; i < productTable[row].listNameCount; ++i) {
            names.push_back(productTable[row].listNames[i].name);
        }
        return names;
    };
    const std::vector<std::string> zec = listing(1);
    ASSERT_GE(zec.size(), 4u);
    // ZEC's listing ends with these four, in this order.
    EXPECT_EQ(std::vector<std::string>(zec.end() - 4, zec.end()),
              (std::vector<std::string>{"xcase", "xnamelength", "nodataflow", "heap"}));
    const std::vector<std::string> zecpp = listing(0);
    auto position = [&](const char* name) {
        return std::find(zecpp.begin(), zecpp.end(), name) - zecpp.begin();
    };
    // These pairs must sit next to each other in ZECPP's listing.
    EXPECT_EQ(position("dontusec99decintlittypes") + 1, position("dfheaderfunction"));
    EXPECT_EQ(position("propagatetemplateparameters") + 1, position("preproc32bittype"));
    EXPECT_EQ(zecpp.front(), "align");
    // Accepted but not listed.
    EXPECT_EQ(position("debug"), static_cast<long>(zecpp.size()));
    EXPECT_NE(optionNamed(0, "debug"), nullptr);
}

}  // namespace
