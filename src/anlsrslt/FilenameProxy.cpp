#include "anlsrslt/FilenameProxy.h"

#include <map>

#include "util/U_InternName.h"

namespace {

// One proxy per canonical path. U_Filename's less-than orders by the first
// interning of the canonical path, standing in for the handles' address
// order; two spellings of one file share that handle and so one entry.
std::map<U_Filename, U_RefPtr<FilenameProxy>>& proxyCache() {
    static std::map<U_Filename, U_RefPtr<FilenameProxy>> cache;
    return cache;
}

}  // namespace

FilenameProxy::FilenameProxy(const U_Filename& file)
    : m_file(file),
      m_nameId(internName(file.toString())),
      m_fileOrder(file.fullPathHandle().hashValue()) {}

FilenameProxy::~FilenameProxy() = default;

U_RefPtr<FilenameProxy> FilenameProxy::get(const U_Filename& file) {
    auto& cache = proxyCache();
    auto found = cache.lower_bound(file);
    if (found != cache.end() && found->first == file) {
        return found->second;
    }
    U_RefPtr<FilenameProxy> proxy(new FilenameProxy(file));
    cache.emplace_hint(found, file, proxy);
    return proxy;
}

std::size_t FilenameProxy::cachedCount() {
    return proxyCache().size();
}

bool FilenameProxyLess::operator()(const U_RefPtr<FilenameProxy>& a,
                                   const U_RefPtr<FilenameProxy>& b) const {
    // First interning of the names stands in for the order of their pointers.
    return U_InternedNameLess()(nameIdOf(a), nameIdOf(b));
}

const char* nameIdOf(const U_RefPtr<FilenameProxy>& proxy) {
    return proxy.isSet() ? proxy->getNameId() : nullptr;
}

U_Filename filenameOf(const U_RefPtr<FilenameProxy>& proxy) {
    return proxy.isSet() ? proxy->getFilename() : U_Filename();
}
