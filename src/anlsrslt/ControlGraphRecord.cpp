/*
 * Builds control graphs from CTLG, CTLGN and S lines with a small state machine. newGraphExpected
 * decides whether a CTLG line opens a graph or adds an edge, and currentControlGraph holds the
 * graph being built. readControlGraphRecord opens or extends the graph, readControlGraphNodes
 * fills its node list and then closes it, and closeGraphOnFileMetrics closes it at a file marker.
 * closeControlGraph moves the finished graph into the run-wide list and then hands it to the
 * callbacks. The accessors read the stored graphs and edges.
 */
#include "anlsrslt/ControlGraphRecord.h"

#include <string_view>

#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "anlsrslt/RecordNumberField.h"
#include "anlsrslt/SymbolTable.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "ControlGraphRecord";

// The reader's state for the whole run.
struct ControlGraphReaderState {
    // Starts true, so the first CTLG line of the run is read as a header.
    bool newGraphExpected = true;
    // Stays unset when the header's function has no symbol; edge lines are then ignored until the
    // next close.
    U_CountedPtr<P_ControlGraph> currentControlGraph;
    P_FunctionSet<P_ControlGraphCallback> callbacks;
    std::vector<U_CountedPtr<P_ControlGraph>> allControlGraphs;
};

ControlGraphReaderState& readerState() {
    static ControlGraphReaderState state;
    return state;
}

// The text after the tag word of line.
std::string_view afterTag(const std::string& line) {
    RecordLineCursor cursor(line);
    std::string_view tag;
    cursor.readWord(tag);
    return cursor.rest();
}

}  // namespace

void P_registerControlGraphCallback(P_ControlGraphCallback callback) {
    if (callback == nullptr) {
        return;
    }
    registerRecordHandler("CTLG", readControlGraphRecord);
    registerRecordHandler("CTLGN", readControlGraphNodes);
    // Given a priority so that it runs in a set place among the S handlers; only the file marker
    // acts.
    registerRecordHandler("S", closeGraphOnFileMetrics, kControlGraphRecordHandlerPriority);
    readerState().callbacks.add(callback);
}

void readControlGraphRecord(const std::string& line) {
    ControlGraphReaderState& state = readerState();
    RecordLineCursor cursor(afterTag(line));
    // Cleared even when no symbol is found, so the following CTLG lines count as edges of the
    // graph that was not opened.
    if (state.newGraphExpected) {
        state.newGraphExpected = false;
        std::string_view nameWord;
        cursor.readWord(nameWord);
        const char* object = EncodedNameCache::instance().encodedName(nameWord);
        // Only the first number after the name is used: "f 7" gives number 7.
        const std::uint32_t number = readSignedNumberField(cursor.rest()).value;
        if (P_Symbol* symbol = SymbolTable::findByName(object)) {
            state.currentControlGraph =
                U_CountedPtr<P_ControlGraph>(new P_ControlGraph(object, number, symbol));
        }
        return;
    }
    // With no open graph, an edge line is passed over without being parsed.
    if (state.currentControlGraph.isSet()) {
        const RecordNumberField from = readSignedNumberField(cursor.rest());
        const RecordNumberField to = readSignedNumberField(from.rest);
        // "3 5" adds an edge from 3 to 5; a line with one number gives an edge to 0.
        state.currentControlGraph->addEdge(from.value, to.value);
    }
}

void readControlGraphNodes(const std::string& line) {
    ControlGraphReaderState& state = readerState();
    if (state.currentControlGraph.isSet()) {
        std::vector<std::uint32_t>& nodes = state.currentControlGraph->nodes;
        // node.read is false at the first word that is not a number or at the end of the line, so
        // "1 2 x 4" stores 1 and 2.
        for (RecordNumberField node = readSignedNumberField(afterTag(line)); node.read;
             node = readSignedNumberField(node.rest)) {
            nodes.push_back(node.value);
        }
    }
    // Called in every case, so a node line always returns the reader to awaiting a header.
    closeControlGraph();
}

void closeGraphOnFileMetrics(const std::string& line) {
    // An exact, case-sensitive prefix test; every other S line leaves the graph open.
    if (std::string_view(line).starts_with("<S>STFIL")) {
        closeControlGraph();
    }
}

void closeControlGraph() {
    ControlGraphReaderState& state = readerState();
    // Set before the early return, so a close with no open graph still resets the header
    // expectation.
    state.newGraphExpected = true;
    if (!state.currentControlGraph.isSet()) {
        return;
    }
    // Kept before the callbacks see it, so that the reader's state is whole
    // whatever a callback does.
    state.allControlGraphs.push_back(state.currentControlGraph);
    // Cleared before the callbacks, so a callback that calls openControlGraph sees null.
    state.currentControlGraph = U_CountedPtr<P_ControlGraph>();
    if (!state.callbacks.empty()) {
        // Passes the stored copy, which allControlGraphs keeps alive for the rest of the run.
        state.callbacks.forEach(state.allControlGraphs.back().pointer());
    }
}

P_ControlGraph* openControlGraph() {
    return readerState().currentControlGraph.pointer();
}

const std::vector<U_CountedPtr<P_ControlGraph>>& allControlGraphs() {
    return readerState().allControlGraphs;
}

std::uint32_t P_getControlGraphNumber(P_ControlGraph* grph) {
    U_CHECK(kUnit, 113, 0 != grph && "Dont dereference 0.");
    return grph->number;
}

P_Symbol* P_getControlGraphSymbol(P_ControlGraph* grph) {
    U_CHECK(kUnit, 118, 0 != grph && "Dont dereference 0.");
    return grph->objectSym;
}

const char* P_getControlGraphName(P_ControlGraph* grph) {
    U_CHECK(kUnit, 123, 0 != grph && "Dont dereference 0.");
    return grph->object;
}

std::uint32_t P_getControlGraphEdgeFrom(P_ControlGraphEdge* edge) {
    U_CHECK(kUnit, 128, 0 != edge && "Dont dereference 0.");
    // An edge's endpoints come through its methods, not through fields.
    return edge->from();
}

std::uint32_t P_getControlGraphEdgeTo(P_ControlGraphEdge* edge) {
    U_CHECK(kUnit, 133, 0 != edge && "Dont dereference 0.");
    return edge->to();
}

const std::vector<std::uint32_t>& getControlGraphNodes(P_ControlGraph* grph) {
    U_CHECK(kUnit, 138, 0 != grph && "Dont dereference 0.");
    return grph->nodes;
}

const std::vector<U_CountedPtr<P_ControlGraphEdge>>& getControlGraphEdges(P_ControlGraph* grph) {
    U_CHECK(kUnit, 143, 0 != grph && "Dont dereference 0.");
    return grph->edges;
}
