#pragma once

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/C_OrphanHandler.h"
#include "util/U_Filename.h"

// One input file of the run: the file's identity and the output directory
// (internal encoding, absolute) in force where it was named. Entries are
// ordered by file identity.
struct C_OrphanFileEntry {
    U_Filename file;
    std::string outputDirectory;

    friend bool operator<(const C_OrphanFileEntry& a, const C_OrphanFileEntry& b) {
        return a.file < b.file;
    }
};

// Collects the words of the command line that are not options as the input
// files of the run, with their output directories, in first-appearance order.
// A file is identified by its canonical path with the letter case of A-Z
// ignored; a second mention of a file is dropped entirely, so the first
// mention and its output directory win.
class C_OrphanFileHandler : public C_OrphanHandler {
public:
    using Files = std::set<C_OrphanFileEntry>;

    // Iterates the entries in first-appearance order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = C_OrphanFileEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const C_OrphanFileEntry*;
        using reference = const C_OrphanFileEntry&;

        const_iterator() = default;
        explicit const_iterator(std::vector<Files::const_iterator>::const_iterator position)
            : m_position(position) {}
        reference operator*() const { return **m_position; }
        pointer operator->() const { return &**m_position; }
        const_iterator& operator++() {
            ++m_position;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++m_position;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_position == b.m_position;
        }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) {
            return !(a == b);
        }

    private:
        std::vector<Files::const_iterator>::const_iterator m_position;
    };

    C_OrphanFileHandler() = default;
    // The order vector points into the set: copying would leave it pointing
    // into the source.
    C_OrphanFileHandler(const C_OrphanFileHandler&) = delete;
    C_OrphanFileHandler& operator=(const C_OrphanFileHandler&) = delete;
    ~C_OrphanFileHandler() override = default;

    // Records word (in the current encoding) as an input file: its canonical
    // long absolute path (taken against the current directory) and the output
    // directory in force now: args' outputpath option when it is not empty,
    // else the product's default output directory (the OUTPATH variable, else
    // "."), made absolute against the current directory. A file already
    // recorded keeps its first entry.
    void handle(C_CmdArgs& args, const std::string& word) override;
    // True while no file is recorded.
    bool isEmpty() const override { return m_files.empty(); }

    const_iterator begin() const { return const_iterator(m_order.begin()); }
    const_iterator end() const { return const_iterator(m_order.end()); }
    // Number of distinct files recorded.
    std::size_t size() const { return m_order.size(); }

private:
    Files m_files;
    std::vector<Files::const_iterator> m_order;
};
