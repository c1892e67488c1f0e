/*
 * Tests the option set: the class of each option object and where it is declared, the defaults a
 * fresh set holds, and that named accessors and table accessors reach the same objects. It also
 * checks that copying gives equal values and given flags without sharing state. The helper
 * allOptions reaches every option through the product tables' parse names rather than through
 * named members, so an option absent from all tables would not be found.
 */
#include "app/C_Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/C_OptionAccessors.h"
#include "app/C_ProductTable.h"

namespace {

// Every option object of options, in declaration order (the members lie in
// that order), reached through the products' name tables.
std::vector<C_OptionBase*> allOptions(C_Options& options) {
    // A set, because several products list the same parse names and so reach the same object more
    // than once.
    std::set<C_OptionBase*> found;
    for (int row = 0; row < productCount; ++row) {
        for (int i = 0; i < productTable[row].parseNameCount; ++i) {
            // applyOptionAccessor turns a parse name into a reference to the member it names.
            found.insert(&applyOptionAccessor(options, productTable[row].parseNames[i]));
        }
    }
    std::vector<C_OptionBase*> ordered(found.begin(), found.end());
    // Ordering by address puts the options in member order; std::less gives a total order even for
    // pointers that plain comparison leaves unspecified.
    std::sort(ordered.begin(), ordered.end(), [](C_OptionBase* a, C_OptionBase* b) {
        return std::less<const C_OptionBase*>()(a, b);
    });
    return ordered;
}

// Class test used as the predicate of each row in the table below.
template <class T>
bool isA(const C_OptionBase* option) {
    return dynamic_cast<const T*>(option) != nullptr;
}

TEST(OptionsTest, HoldsTheOptionsOfEachClassAtTheirDeclarationPositions) {
    // Class, then "name (position)" as the declaration order numbers them.
    const std::pair<std::function<bool(const C_OptionBase*)>, const char*> classes[] = {
        {isA<C_OptionBool>,
         "allowconstconvdeduction (2), allowimplicitconvptrmbr (3), allowtempnonconstrefbind (4), "
         "allowtmplargnullptrconv (5), alwaysusedirectinitializer (6), arithrsh (7), bitsigned "
         "(8), completeclasses (14), c++0x (15), declundented (21), delayparsefntemplates (22), "
         "dontusec99decintlittypes (23), dfheaderfunction (24), dfmapoldmessages (25), "
         "errorinvalidcfgarg (28), errorinvalidcfgvalue (29), expandfilenames (30), "
         "foldplainchar (35), hdrsuppress (39), help (40), hiddenmessage (41), hiddenwarnings "
         "(42), hidemacrowarnings (43), html (44), introducefriendnames (48), "
         "layoutignoreheaders (53), layoutusehangingindent (55), line (57), messagesonly (64), "
         "metrics (65), nestedcomments (69), nocache (70), nogen (77), nosort (84), onelineonly "
         "(85), overwrite (88), ppfilename (91), pplist (94), ppmetrics (95), pponly (96), "
         "propagatetemplateparameters (99), preproc32bittype (100), references (102), "
         "rvaluerefbind (104), searchdependentbaseclasses (105), settings (106), showalias "
         "(107), slashwhite (110), sql (111), standard (113), stdisglobal (114), strict (115), "
         "strictrank (116), strictsignedness (117), summary (119), updateerr (125), "
         "tablesummary (129), textonly (131), total (133), unsignedchar (134), "
         "userealthrowntypes (135), version (138), xcase (143), nodataflow (145)"},
        {isA<C_OptionInt>,
         "indentlevel (46), layoutindentwidth (54), maxcount (60), maxerrors (61), maxlinelength "
         "(62), maxrecursivetemplatenestingdepth (63), namelength (67), pphversion (93), tabstop "
         "(130), xnamelength (144), heap (146)"},
        {isA<C_OptionIntList>,
         "expandmultihomedmessages (31), nomsg (81), only (86), suppresslvl (120)"},
        {isA<C_OptionString>,
         "closeprec (12), comment (13), encoding (27), k+r (50), machine (59), msgref (66), "
         "sqlvendor (112), style (118), ident (123), suppressiondifftool (124), syntaxreccmds "
         "(126)"},
        {isA<C_OptionI8NString>, "format (38)"},
        {isA<C_OptionStringList>,
         "align (1), customreport (18), d (19), debug (20), extensions (32), filenamereplace "
         "(34), intrinsictype (47), javadoctag (49), keywords (51), nocallfrom (71), nocallto "
         "(72), noctlg (73), nodecl (74), noderivedfrom (75), noderivedto (76), noinclfrom (78), "
         "noinclto (79), nometrics (80), noreffrom (82), norefto (83), prodoption (98), remark "
         "(103), size (108), skippragma (109), systemdefine (127), threshold (132), warncall "
         "(140), warnkeyword (141), warnpragma (142)"},
        {isA<C_OptionFilename>,
         "calling (9), callpack (10), classpath (11), createpph (16), crossmoduleanalysisfile "
         "(17), file (33), layoutfile (52), libraryusagefile (56), namerulefile (68), outputpath "
         "(87), pluginpath (90), projectfile (97), sourcepath (121), suppressionfile (122), "
         "usrfile (136), usrpath (137)"},
        {isA<C_OptionFilenameList>,
         "forceinclude (36), i (45), patchfile (89), pph (92), quiet (101), systeminclude (128)"},
        {isA<C_OptionEcho>, "echo (26)"},
        {isA<C_OptionVia>, "list (58), via (139)"},
        {isA<C_OptionForget>, "forgetall (37)"},
    };
    C_Options options(nullptr);
    const std::vector<C_OptionBase*> all = allOptions(options);
    // There are 146 distinct objects, and the table must name each of them once.
    ASSERT_EQ(all.size(), 146u);
    std::set<int> positions;
    // Each row pairs a class test with a list of name and position words.
    for (const auto& [isOfClass, list] : classes) {
        std::istringstream items(list);
        std::string name, position;
        while (items >> name >> position) {
            // The position word keeps its brackets and trailing comma, as in "(2),". substr(1)
            // drops the opening bracket and stoi stops at the closing one, so 2 becomes index 1.
            const int index = std::stoi(position.substr(1)) - 1;
            SCOPED_TRACE(name);
            // Fails when two names claim one position, meaning a row lists an option twice or two
            // rows overlap.
            ASSERT_TRUE(positions.insert(index).second);
            EXPECT_EQ(all[index]->name(), name);
            EXPECT_TRUE(isOfClass(all[index]));
        }
    }
    // Together with the size check above, this puts every option in exactly one listed class.
    EXPECT_EQ(positions.size(), 146u);
}

TEST(OptionsTest, ANewSetHoldsTheDefaultsAndNoOptionIsGiven) {
    // Flags that start true; every other flag must start false.
    const std::set<std::string> on = {"dontusec99decintlittypes",
                                      "dfmapoldmessages",
                                      "expandfilenames",
                                      "metrics",
                                      "nogen",
                                      "rvaluerefbind",
                                      "showalias",
                                      "strict",
                                      "strictsignedness"};
    // Non-zero integer defaults; every other integer starts at 0.
    const std::map<std::string, int> numbers = {{"maxrecursivetemplatenestingdepth", 200},
                                                {"namelength", 31},
                                                {"pphversion", 1},
                                                {"tabstop", 8},
                                                {"xnamelength", 6},
                                                {"heap", 512}};
    C_Options options(nullptr);
    // An option matching none of the casts below is checked only for not being given.
    for (C_OptionBase* option : allOptions(options)) {
        const std::string name = option->name();
        SCOPED_TRACE(name);
        EXPECT_FALSE(option->isSet());
        // A flag is true exactly when its name is in on.
        if (auto* flag = dynamic_cast<C_OptionBool*>(option)) {
            EXPECT_EQ(flag->value(), on.count(name) == 1);
        } else if (auto* number = dynamic_cast<C_OptionInt*>(option)) {
            EXPECT_EQ(number->value(), numbers.count(name) ? numbers.at(name) : 0);
        } else if (auto* text = dynamic_cast<C_OptionString*>(option)) {
            // Only style has a text default, exdented.
            EXPECT_EQ(text->value(), name == "style" ? "exdented" : "");
        } else if (auto* i8n = dynamic_cast<C_OptionI8NString*>(option)) {
            EXPECT_EQ(i8n->value(), "");
        } else if (auto* file = dynamic_cast<C_OptionFilename*>(option)) {
            EXPECT_EQ(file->value(), "");
        } else if (auto* words = dynamic_cast<C_OptionStringList*>(option)) {
            EXPECT_TRUE(words->isEmpty());
        } else if (auto* ranges = dynamic_cast<C_OptionIntList*>(option)) {
            EXPECT_TRUE(ranges->isEmpty());
        } else if (auto* files = dynamic_cast<C_OptionFilenameList*>(option)) {
            EXPECT_TRUE(files->isEmpty());
        }
    }
    // The named accessors agree with what the loop found through the tables.
    EXPECT_EQ(options.tabstop().value(), 8);
    EXPECT_EQ(options.style().valueText(), "exdented");
    EXPECT_EQ(options.referenceCount(), 0u);
}

TEST(OptionsTest, MemberAndTableAccessorsReachTheSameObject) {
    C_Options options(nullptr);
    // The static baseOf_ functions and the free optionOf_ functions must return the object that
    // the member accessor returns.
    EXPECT_EQ(&C_Options::baseOf_tabstop(options), &options.tabstop());
    EXPECT_EQ(&C_Options::baseOf_cplusplus0x(options), &options.cplusplus0x());
    // The accessor names cplusplus0x and kandr differ from the option names the user types.
    EXPECT_EQ(options.cplusplus0x().name(), "c++0x");
    EXPECT_EQ(options.kandr().name(), "k+r");
    EXPECT_EQ(&optionOf_debug(options), &options.debug());
    EXPECT_EQ(&optionOf_outputpath(options), &options.outputpath());
}

TEST(OptionsTest, ACopyShowsTheSameValuesAndGivenFlagsAndIsIndependent) {
    C_Options options(nullptr);
    auto parse = [](C_OptionBase& option, const std::string& text) {
        std::istringstream in(text);
        option.set(in, true);
    };
    // Parsing inline marks each option given, so the given flags differ from those of a fresh set.
    parse(options.tabstop(), "4");
    parse(options.metrics(), "-");
    parse(options.debug(), "log");
    parse(options.debug(), "show-format");
    // A range list and an equals-led string give the copy non-trivial text to match.
    parse(options.nomsg(), "1-3,7");
    parse(options.comment(), "=text");
    options.debug().argv();  // a cache that the copy must not share
    // Builds the integer list's terminated array, another cache that the copy must rebuild for
    // itself.
    options.nomsg().terminatedArray();

    const C_Options copy(options);
    // A copy starts with a reference count of zero.
    EXPECT_EQ(copy.referenceCount(), 0u);
    // allOptions needs a non-const set, and the copy is only read through it.
    C_Options& mutableCopy = const_cast<C_Options&>(copy);
    const std::vector<C_OptionBase*> original = allOptions(options);
    const std::vector<C_OptionBase*> copied = allOptions(mutableCopy);
    ASSERT_EQ(original.size(), copied.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        SCOPED_TRACE(original[i]->name());
        EXPECT_EQ(copied[i]->name(), original[i]->name());
        EXPECT_EQ(copied[i]->isSet(), original[i]->isSet());
        // Filename lists are left out of the text comparison; only their given flags are compared.
        if (!isA<C_OptionFilenameList>(original[i])) {
            EXPECT_EQ(copied[i]->valueText(), original[i]->valueText());
        }
    }
    EXPECT_EQ(copy.debug().valueText(), "log, show-format, ");
    EXPECT_TRUE(copy.tabstop().isSet());

    // Changing the source afterwards must leave the copy's two debug words and its tabstop of 4
    // untouched.
    parse(options.debug(), "always-first");
    parse(options.tabstop(), "2");
    EXPECT_EQ(copy.debug().values().size(), 2u);
    EXPECT_EQ(copy.tabstop().value(), 4);
    // The copy builds its own array, holding its two words and the closing null.
    char** copiedWords = mutableCopy.debug().argv();
    ASSERT_NE(copiedWords, nullptr);
    EXPECT_NE(copiedWords, options.debug().argv());
    EXPECT_STREQ(copiedWords[1], "show-format");
    EXPECT_EQ(copiedWords[2], nullptr);
}

}  // namespace
