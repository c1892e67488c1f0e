/*
 * Holds files appended one per option occurrence. Each written name is turned into the internal
 * encoding with '/' separators before its identity is built. m_argv caches an argv-style copy, and
 * each member that changes m_files clears m_argv first. valueText needs the current arguments,
 * whose expandfilenames decides between canonical and given names.
 */
#include "app/C_OptionFilenameList.h"

#include <utility>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FilenameText.h"
#include "app/C_Options.h"
#include "app/QL_TextConversion.h"
#include "app/U_FilenameConversions.h"
#include "util/U_Assert.h"
#include "util/U_Path.h"

namespace {

// The file that a name written by the user (current encoding) names.
U_Filename fileNamed(const std::string& name) {
    return fromInternalPath(U_Path::toSlashes(toInternalEncoding(name)));
}

}  // namespace

C_OptionFilenameList::C_OptionFilenameList(std::string name) : C_OptionBase(std::move(name)) {}

char** C_OptionFilenameList::argv() {
    if (m_files.empty()) {
        return nullptr;
    }
    std::vector<std::string> names;
    names.reserve(m_files.size());
    for (const U_Filename& file : m_files) {
        // argv carries the given names, not the canonical paths, back in the current encoding.
        names.push_back(fromInternalEncoding(file.givenName()));
    }
    return m_argv.array(names);
}

void C_OptionFilenameList::setValues(const char* const* names) {
    m_argv.clear();
    m_files.clear();
    if (names == nullptr) {
        return;
    }
    for (; *names != nullptr; ++names) {
        m_files.push_back(fileNamed(*names));
    }
}

void C_OptionFilenameList::setValues(const std::vector<U_Filename>& files) {
    m_argv.clear();
    m_files = files;
}

void C_OptionFilenameList::replace(const_iterator position, const std::string& name) {
    m_argv.clear();
    // The iterator is turned into an index to assign through the non-const vector. It must point
    // into this list and not at end.
    m_files[static_cast<std::size_t>(position - m_files.cbegin())] = fileNamed(name);
}

std::string C_OptionFilenameList::valueText() const {
    U_RefPtr<C_CmdArgs> args = currentArgs();
    U_CHECK("C_OptionFilenameList.cpp", __LINE__,
            args.isSet() && "The current arguments are read before they were installed.");
    return valueTextFor(*args);
}

std::string C_OptionFilenameList::valueTextFor(const C_CmdArgs& args) const {
    // Without options (no product) the file names show as expandfilenames'
    // default shows them: expanded.
    const U_RefPtr<C_Options> options = args.options();
    const bool expand = !options.isSet() || options->expandfilenames().value();
    std::string text;
    for (const U_Filename& file : m_files) {
        text += fromInternalEncoding(filenameText(expand, file));
        // Every name, the last included, is followed by ", ". Two files give "a, b, ", and an
        // empty list gives "".
        text += ", ";
    }
    return text;
}

void C_OptionFilenameList::resetToDefault() {
    m_argv.clear();
    m_files.clear();
}

bool C_OptionFilenameList::parse(std::istream& in, const bool& /*inlineValue*/) {
    // The value is read first, so a missing value throws before m_argv or the list changes.
    const std::string name = readOptionValue(in);
    m_argv.clear();
    m_files.push_back(fileNamed(name));
    return true;
}
