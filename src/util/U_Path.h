#pragma once

#include <string>

// Operations on file paths held as byte strings. Inside the system '/'
// separates the components of a path; a path whose second byte is ':' begins
// with a drive ("C:"). A backslash is an ordinary byte except for toSlashes,
// which callers apply to paths that come from outside. Letter case, where an
// operation ignores it, means A-Z only. No operation converts an encoding or
// limits a path's length, and none throws: the file-system questions answer
// false (or give their input back) when the system cannot answer.
namespace U_Path {

// True when p has a drive (its second byte is ':') or begins with '/'.
// "C:" and "C:x" count as absolute.
bool isAbsolute(const std::string& p);

// True when p is absolute and is either one byte long ("/") or three bytes
// long with ':' as its second byte ("C:/", and by the same rule "C:x").
bool isRoot(const std::string& p);

// True when p contains '/'.
bool hasDirectory(const std::string& p);

// True when p ends with '/', is exactly ".", or ends with "/." or "..".
bool endsAsDirectory(const std::string& p);

// Position of the last '.' when it stands after the last '/' (or p has no
// '/'); std::string::npos otherwise.
std::string::size_type extensionPosition(const std::string& p);

// The directory part: "." when p has no directory ("", "a", "a/", "C:a"),
// "/" for "/" and "/a", the drive root for "C:", "C:/" and "C:/a", otherwise
// the text before the last '/' once one trailing '/' is dropped ("/a/b/"
// gives "/a").
std::string dirName(const std::string& p);

// The last component: the text after the last '/' once one trailing '/' is
// dropped from a path longer than one byte ("/a/b/" gives "b"; "/" and "a//"
// give ""; "C:/" gives "C:").
std::string baseName(const std::string& p);

// The text after the extension dot (see extensionPosition), without the dot;
// "" when there is none.
std::string extension(const std::string& p);

// p without its extension and the dot before it; p when it has none.
std::string stripExtension(const std::string& p);

// stripExtension(baseName(p)): "/x/y.tar.gz" gives "y.tar".
std::string stem(const std::string& p);

// name, then a '.' unless ext is empty, ext begins with '.' or name ends with
// '.', then ext. An empty name gets the dot: ("", "c") gives ".c".
std::string addExtension(const std::string& name, const std::string& ext);

// dir when name is empty; name when dir is "", "." or "./"; otherwise dir, a
// '/' unless dir ends with one, and name. An absolute name is joined like any
// other: ("d", "/n") gives "d//n".
std::string join(const std::string& dir, const std::string& name);

// p when it is absolute, else join(dir, p).
std::string absolute(const std::string& dir, const std::string& p);

// p with every backslash turned into '/'.
std::string toSlashes(const std::string& p);

// p with every '/' turned into a backslash.
std::string toBackslashes(const std::string& p);

// True when a and b have the same length and are equal with A-Z folded.
bool equalNoCase(const std::string& a, const std::string& b);

// The test for one file name used across the system: equalNoCase.
bool sameName(const std::string& a, const std::string& b);

// True when prefix is not longer than text and equals text's first bytes
// with A-Z folded.
bool isPrefixNoCase(const std::string& prefix, const std::string& text);

// True when something exists at p.
bool exists(const std::string& p);

// True when p exists and the process may read it.
bool isReadable(const std::string& p);

// True when p names a directory (symbolic links followed).
bool isDirectory(const std::string& p);

// True when p names a regular file (symbolic links followed).
bool isRegularFile(const std::string& p);

// The working directory of the process with '/' separators, of any length.
// When the system cannot give it (the directory was removed, or a component
// can no longer be searched) the result is ".", which every path operation
// still reads as the working directory: join(".", name) is name.
std::string currentDirectory();

// The canonical form of p, which decides a file's identity: an absolute
// path with '/' separators in which ".", ".." and doubled '/' are resolved
// by the text alone (symbolic links are not followed). An existing directory
// is made absolute itself; anything else is made absolute through its
// directory, which must exist, so a file not yet created in an existing
// directory gets its absolute path too. When that directory does not exist
// (or no working directory can be had for a relative path) p comes back
// unchanged. No length limit.
std::string canonicalPath(const std::string& p);

// The first candidate join(d, name), for the directories d of the
// ';'-separated list in order, that is readable and a regular file; "" when
// none is, or the list is empty. An empty directory before a ';' tries name
// itself; the empty text after a final ';' is not tried.
std::string findInDirectoryList(const std::string& list, const std::string& name);

}  // namespace U_Path
