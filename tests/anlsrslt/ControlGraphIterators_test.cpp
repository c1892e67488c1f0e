/*
 * Tests the id-based iterators over control graphs. SetUp reads two graphs through the record
 * readers. Each test opens node or edge walks with the getFirst functions and steps them with the
 * at-end, current and next functions. Node walks and edge walks draw ids from separate families,
 * and an id becomes free again when its walk reaches the end or is released; the most recently
 * freed id is handed out first. A walk past its end stays there and reads 0 or null, and a null
 * graph or an unknown id ends the process through an assertion.
 */
#include "anlsrslt/ControlGraphIterators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/ControlGraphRecord.h"

namespace {

// Does nothing; SetUp registers it so that a graph callback exists while the lines are read.
void keepGraphs(P_ControlGraph*) {}

// The graphs of "main" (nodes 3 1 0, edges 3>1 1>0) and "empty()" (nothing).
class ControlGraphIteratorsTest : public RecordReaderTest {
protected:
    void SetUp() override {
        declare("main");
        declare("empty()");
        P_registerControlGraphCallback(keepGraphs);
        // Node lines go to the node reader and all other lines to the record reader. Each <CTLGN>
        // line finishes the graph opened by the header before it, so "main" is finished before
        // "empty()" starts.
        for (const char* line : {"<CTLG> main 1", "<CTLG> 3 1", "<CTLG> 1 0", "<CTLGN> 3 1 0",
                                 "<CTLG> empty() 2", "<CTLGN>"}) {
            const std::string text = line;
            text.starts_with("<CTLGN>") ? readControlGraphNodes(text)
                                        : readControlGraphRecord(text);
        }
        // Graphs are kept in the order they were finished, so index 0 is main and index 1 is the
        // empty graph.
        ASSERT_EQ(allControlGraphs().size(), 2u);
        graph = allControlGraphs()[0].pointer();
        emptyGraph = allControlGraphs()[1].pointer();
    }

    static std::vector<std::uint32_t> walkNodes(std::int32_t id) {
        std::vector<std::uint32_t> nodes;
        // The loop stops on the at-end test, not on a node value, because 0 is a real node of main
        // and a finished walk also reads 0.
        while (!isControlGraphNodeAtEnd(id)) {
            nodes.push_back(getCurrentControlGraphNode(id));
            getNextControlGraphNode(id);
        }
        return nodes;
    }

    static std::vector<std::string> walkEdges(std::int32_t id) {
        std::vector<std::string> edges;
        while (!isControlGraphEdgeAtEnd(id)) {
            P_ControlGraphEdge* edge = getCurrentControlGraphEdge(id);
            // Each edge is written as from>to, so main gives "3>1" and then "1>0".
            edges.push_back(std::to_string(P_getControlGraphEdgeFrom(edge)) + ">" +
                            std::to_string(P_getControlGraphEdgeTo(edge)));
            getNextControlGraphEdge(id);
        }
        return edges;
    }

    P_ControlGraph* graph = nullptr;
    P_ControlGraph* emptyGraph = nullptr;
};

TEST_F(ControlGraphIteratorsTest, NodesAreWalkedInRecordOrderAndReadZeroAtTheEnd) {
    const std::int32_t id = getFirstControlGraphNode(graph);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(walkNodes(id), (std::vector<std::uint32_t>{3, 1, 0}));
    EXPECT_TRUE(isControlGraphNodeAtEnd(id));
    EXPECT_EQ(getCurrentControlGraphNode(id), 0u);
    EXPECT_TRUE(getNextControlGraphNode(id)) << "a walk at its end stays there";
    // Reaching the end freed id 0, so the next node walk is given 0 again.
    EXPECT_EQ(getFirstControlGraphNode(graph), id) << "the finished walk's id is reused";
}

TEST_F(ControlGraphIteratorsTest, EdgesAreWalkedInRecordOrderAndReadNullAtTheEnd) {
    const std::int32_t id = getFirstControlGraphEdge(graph);
    EXPECT_EQ(id, 0);
    // With two edges, the first step moves to the second edge and returns false; the second step
    // passes the end and returns true.
    EXPECT_FALSE(getNextControlGraphEdge(id));
    EXPECT_TRUE(getNextControlGraphEdge(id));
    EXPECT_EQ(getCurrentControlGraphEdge(id), nullptr);
    EXPECT_EQ(walkEdges(getFirstControlGraphEdge(graph)), (std::vector<std::string>{"3>1", "1>0"}));
}

TEST_F(ControlGraphIteratorsTest, FinishedIdsAreReusedMostRecentFirstAndFamiliesCountApart) {
    const std::int32_t a = getFirstControlGraphNode(graph);
    const std::int32_t b = getFirstControlGraphNode(graph);
    const std::int32_t c = getFirstControlGraphNode(graph);
    // None of these walks has finished, so each holds its id and the next id is new.
    EXPECT_EQ((std::vector<std::int32_t>{a, b, c}), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(getFirstControlGraphEdge(graph), 0) << "the edge family has ids of its own";
    walkNodes(b);
    walkNodes(c);
    // b is freed and then c by finishing their walks. The last one freed, c, comes back first and
    // b second; after that a new id 3 is given out, because a still holds 0.
    EXPECT_EQ(getFirstControlGraphNode(graph), c);
    EXPECT_EQ(getFirstControlGraphNode(graph), b);
    EXPECT_EQ(getFirstControlGraphNode(graph), 3);
    EXPECT_EQ(getCurrentControlGraphNode(a), 3u) << "a walk left alone stays where it was";
}

TEST_F(ControlGraphIteratorsTest, AnEmptyOrAbandonedWalkIsGivenBackThroughTheRelease) {
    const std::int32_t nodes = getFirstControlGraphNode(emptyGraph);
    const std::int32_t edges = getFirstControlGraphEdge(emptyGraph);
    EXPECT_TRUE(isControlGraphNodeAtEnd(nodes));
    EXPECT_TRUE(isControlGraphEdgeAtEnd(edges));
    EXPECT_EQ(getCurrentControlGraphEdge(edges), nullptr);
    // A walk over an empty graph starts at its end but still holds id 0, so the next node walk
    // gets 1.
    EXPECT_EQ(getFirstControlGraphNode(graph), 1) << "an empty walk keeps its id";
    releaseControlGraphNodeIterator(nodes);
    const std::int32_t reused = getFirstControlGraphNode(graph);
    EXPECT_EQ(reused, nodes);
    releaseControlGraphNodeIterator(reused);
    // Releasing an id that is already free fails the assertion that the key is live.
    EXPECT_DEATH(releaseControlGraphNodeIterator(reused),
                 "Assertion at IterCont:105: Assertion 'live\\[key\\]");

    const std::int32_t left = getFirstControlGraphEdge(graph);
    getNextControlGraphEdge(left);
    releaseControlGraphEdgeIterator(left);
    releaseControlGraphEdgeIterator(edges);
    // Released edge ids come back most recent first: edges was released after left, so edges is
    // handed out before left.
    EXPECT_EQ(getFirstControlGraphEdge(graph), edges);
    EXPECT_EQ(getFirstControlGraphEdge(graph), left);
    // The edge family never gave out id 7, so the assertion that the key is below the next id
    // fails.
    EXPECT_DEATH(releaseControlGraphEdgeIterator(7),
                 "Assertion at IterCont:104: Assertion 'key < nextId");
}

TEST_F(ControlGraphIteratorsTest, AWalkOverAnOpenGraphStopsWhereTheGraphStood) {
    // After main is finished, this header opens a new graph that stays open until a node line or
    // file marker arrives.
    readControlGraphRecord("<CTLG> main 3");
    readControlGraphRecord("<CTLG> 1 2");
    P_ControlGraph* open = openControlGraph();
    ASSERT_NE(open, nullptr);
    const std::int32_t id = getFirstControlGraphEdge(open);
    readControlGraphRecord("<CTLG> 2 3");
    // This walk was opened before the "2 3" line was read, so it sees only the edge that existed
    // then. A walk opened afterwards sees both edges.
    EXPECT_EQ(walkEdges(id), std::vector<std::string>{"1>2"});
    EXPECT_EQ(walkEdges(getFirstControlGraphEdge(open)), (std::vector<std::string>{"1>2", "2>3"}));
}

TEST_F(ControlGraphIteratorsTest, ANullGraphOrAnUnknownIdEndsTheProcess) {
    EXPECT_DEATH(getFirstControlGraphNode(nullptr),
                 "Assertion at ControlGraphRecord:[0-9]+: Assertion '0 != grph");
    EXPECT_DEATH(getFirstControlGraphEdge(nullptr),
                 "Assertion at ControlGraphRecord:[0-9]+: Assertion '0 != grph");
    // No walk was opened in this test, so id 0 is unknown here.
    EXPECT_DEATH(getCurrentControlGraphNode(0), "Assertion at IterCont:80: ");
    EXPECT_DEATH(isControlGraphEdgeAtEnd(-1), "Assertion at IterCont:93: ");
    EXPECT_DEATH(getNextControlGraphEdge(0), "Assertion at IterCont:67: ");
}

}  // namespace
