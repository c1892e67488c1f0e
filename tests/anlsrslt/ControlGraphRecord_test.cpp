/*
 * Tests how control graph records are read from dispatched lines. A <CTLG> header names a declared
 * function and a number, later <CTLG> lines add edges, and a <CTLGN> node line or the metric file
 * marker finishes the graph. Each finished graph is passed to every registered callback and kept
 * in allControlGraphs(). describe() renders a graph as one string, so the callback log and the
 * kept list can both be compared with expected text. The cases cover unknown functions, malformed
 * lines, graphs that span record files, duplicate callbacks and the constructor's checks.
 */
#include "anlsrslt/ControlGraphRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/MetricRecord.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// A function-local static, so every callback appends to the same log in the order the callbacks
// ran.
std::vector<std::string>& calls() {
    static std::vector<std::string> received;
    return received;
}

// A graph as "name#number nodes[1,2] edges[1>2]", the name decoded.
std::string describe(P_ControlGraph* graph) {
    // Graph names are stored encoded; they are decoded back to source form here so the expected
    // text can be written plainly.
    std::string text = decodeQualifiedName(P_getControlGraphName(graph)) + "#" +
                       std::to_string(P_getControlGraphNumber(graph)) + " nodes[";
    const char* separator = "";
    for (std::uint32_t node : getControlGraphNodes(graph)) {
        text += separator + std::to_string(node);
        separator = ",";
    }
    text += "] edges[";
    separator = "";
    for (const U_CountedPtr<P_ControlGraphEdge>& edge : getControlGraphEdges(graph)) {
        text += separator + std::to_string(P_getControlGraphEdgeFrom(edge.pointer())) + ">" +
                std::to_string(P_getControlGraphEdgeTo(edge.pointer()));
        separator = ",";
    }
    return text + "]";
}

void onGraph(P_ControlGraph* graph) {
    calls().push_back(describe(graph));
}
void onGraphAgain(P_ControlGraph* graph) {
    calls().push_back("again " + decodeQualifiedName(P_getControlGraphName(graph)));
}
// Which file marker the metric reader had read when the graph was finished.
void onGraphWithFileMarker(P_ControlGraph* graph) {
    // getLastFIL() returns the file marker the metric reader last read, which shows whether the
    // graph was finished before or after that marker was handled.
    calls().push_back(describe(graph) + " at " + getLastFIL());
}

// Hands each line to the handlers registered for its tag, as the record-file
// reader does.
void dispatchLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // The tag is the text between the leading '<' and the first '>'. For example, "<S>STFIL
        // /src/a.c" is dispatched under "S" and "<CTLGN> 1" under "CTLGN".
        const std::string_view tag = std::string_view(line).substr(1, line.find('>') - 1);
        dispatchRecord(tag, line);
    }
}

std::vector<std::string> finishedGraphs() {
    std::vector<std::string> texts;
    for (const U_CountedPtr<P_ControlGraph>& graph : allControlGraphs()) {
        texts.push_back(describe(graph.pointer()));
    }
    return texts;
}

const char* const kInvert = "Matrix<double,3>::invert()";
const char* const kEquals = "geo::operator==(Point,Point)";

class ControlGraphRecordTest : public RecordReaderTest {
protected:
    void SetUp() override {
        declare(kInvert);
        declare(kEquals);
        declare("main");
    }
};

TEST_F(ControlGraphRecordTest, ReadsGraphsAroundAHeaderOfAnUnknownFunction) {
    P_registerControlGraphCallback(onGraph);
    for (const char* tag : {"CTLG", "CTLGN", "S"}) {
        EXPECT_TRUE(hasRecordHandlers(tag)) << tag;
    }
    // SetUp never declared unknown::helper(int), so its header yields no graph. Its edge and node
    // lines are dropped without disturbing the graph that follows.
    dispatchLines({
        "<CTLG> Matrix<double,3>::invert() 7",
        "<CTLG> 1 2",
        "<CTLG> 2 3",
        "<CTLGN> 1 2 3 4",
        "<CTLG> unknown::helper(int) 2",
        "<CTLG> 1 2",
        "<CTLGN> 1 2",
        "<CTLG> geo::operator==(Point,Point) 3",
        "<CTLGN> 5",
    });
    const std::vector<std::string> expected = {
        "Matrix<double,3>::invert()#7 nodes[1,2,3,4] edges[1>2,2>3]",
        "geo::operator==(Point,Point)#3 nodes[5] edges[]",
    };
    EXPECT_EQ(calls(), expected) << "each graph once, after its node line";
    EXPECT_EQ(finishedGraphs(), expected);
    P_ControlGraph* graph = allControlGraphs().front().pointer();
    // The symbol is looked up by the interned encoded name, the same key the graph stores.
    EXPECT_EQ(P_getControlGraphSymbol(graph), SymbolTable::findByName(internEncodedName(kInvert)));
    EXPECT_EQ(P_getControlGraphName(graph), internEncodedName(kInvert));
}

TEST_F(ControlGraphRecordTest, TheMetricFileMarkerEndsAGraphAfterTheMetricReaderReadIt) {
    // Enabling metric CY makes the S lines reach the metric reader. main has no node line, so the
    // STFIL marker for /src/b.c is what finishes it, after the reader has recorded that file.
    P_enableMetric("CY");
    P_registerControlGraphCallback(onGraphWithFileMarker);
    dispatchLines({
        "<S>STFIL /src/a.c",
        "<CTLG> main 1",
        "<CTLG> 1 2",
        "<S>STNAM main",
        "<S>CY 2",
        "<S>STFIL /src/b.c",
        "<CTLG> Matrix<double,3>::invert() 2",
        "<CTLG> 4 5",
        "<CTLGN> 4 5",
    });
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "main#1 nodes[] edges[1>2] at /src/b.c",
                           "Matrix<double,3>::invert()#2 nodes[4,5] edges[4>5] at /src/b.c",
                       }));
}

TEST_F(ControlGraphRecordTest, ReadsOddLinesWithoutLosingTheNextGraph) {
    P_registerControlGraphCallback(onGraph);
    dispatchLines({
        // An edge line before any header is a header.
        "<CTLG> 1 2",
        "<CTLG> 3 4",
        "<CTLGN>",
        // Without a number the node line ends the graph all the same.
        "<CTLG> main 2",
        "<CTLG> 1 2",
        "<CTLGN>",
        // Missing and bad numbers read as 0; the node list stops at a word
        // that is not a number.
        "<CTLG> main",
        "<CTLG> 5",
        "<CTLG> x 6",
        "<CTLG> -1 7",
        "<CTLGN> 1 2 x 3",
        // A node line naming its function reads no node.
        "<CTLG> main 9",
        "<CTLGN> main 1 2",
    });
    // The leading "1 2" header names no declared function, so its graph is dropped. In the third
    // graph a lone 5 reads as 5>0, "x 6" reads as 0>0, and -1 wraps to 4294967295 as an unsigned
    // 32-bit number. The node list stops at x, giving [1,2].
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "main#2 nodes[] edges[1>2]",
                           "main#0 nodes[1,2] edges[5>0,0>0,4294967295>7]",
                           "main#9 nodes[] edges[]",
                       }));
    // Every graph was finished by its node line, so none is left open.
    EXPECT_EQ(openControlGraph(), nullptr);
}

TEST_F(ControlGraphRecordTest, OnlyTheFileMarkerOfTheMetricLinesEndsAGraph) {
    P_registerControlGraphCallback(onGraph);
    // None of these lines counts as the file marker: STNAM, the shortened STFI, and a marker after
    // a space. The graph therefore stays open until closeGraphOnFileMetrics gets "<S>STFIL".
    dispatchLines({"<CTLG> main 1", "<S>STNAM main", "<S>STFI", "<S> STFIL x", "<CTLG> 1 2"});
    ASSERT_NE(openControlGraph(), nullptr);
    EXPECT_TRUE(calls().empty());
    closeGraphOnFileMetrics("<S>STFIL");
    EXPECT_EQ(calls(), std::vector<std::string>{"main#1 nodes[] edges[1>2]"});
}

TEST_F(ControlGraphRecordTest, AGraphStaysOpenAcrossRecordFiles) {
    P_registerControlGraphCallback(onGraph);
    dispatchLines({"<CTLG> main 1", "<CTLG> 1 2"});
    // Clearing the file scope, as happens between record files, does not close main, so the later
    // edge and node lines still join it.
    SymbolTable::instance().clearFileScope();
    dispatchLines({"<CTLG> 2 3", "<CTLGN> 1"});
    EXPECT_EQ(calls(), std::vector<std::string>{"main#1 nodes[1] edges[1>2,2>3]"});
}

TEST_F(ControlGraphRecordTest, CallbacksRunOnceEachInRegistrationOrder) {
    P_registerControlGraphCallback(onGraphAgain);
    P_registerControlGraphCallback(onGraph);
    P_registerControlGraphCallback(onGraphAgain);
    // The second registration of onGraphAgain is dropped and the first keeps its place, so each
    // graph produces two log entries.
    dispatchLines({"<CTLG> main 1", "<CTLGN> 1", "<CTLG> main 1", "<CTLGN> 1"});
    EXPECT_EQ(calls(), (std::vector<std::string>{"again main", "main#1 nodes[1] edges[]",
                                                 "again main", "main#1 nodes[1] edges[]"}));
    // Two headers with the same name and number still give two separately kept graphs.
    EXPECT_EQ(allControlGraphs().size(), 2u);
}

TEST_F(ControlGraphRecordTest, AGraphNeedsANameAndASymbol) {
    P_Symbol* symbol = SymbolTable::findByName(internName("main"));
    // The constructor asserts on a null name and on a null symbol.
    EXPECT_DEATH(P_ControlGraph(nullptr, 1, symbol),
                 "Assertion at P_ControlGraph:[0-9]+: Assertion '0 != object && \"Null string "
                 "for object.\"' failed.");
    EXPECT_DEATH(P_ControlGraph(internName("main"), 1, nullptr),
                 "Assertion '0 != objectSym && \"No define record for object.\"' failed.");
}

}  // namespace
