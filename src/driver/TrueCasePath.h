#pragma once

#include <map>
#include <string>

// The on-disk letter case of file paths. File names reach trelimp in the
// letter case in which the analyser wrote them; the Trellan data names every
// file by its path as the disk spells it, so that two spellings of one file
// become one file there.
//
// Paths are byte strings with '/' between components (a backslash is an
// ordinary byte here). No byte is converted: a name that is not valid UTF-8
// comes back with its bytes unchanged. Letter case means A-Z only.

// The process-wide cache of answers (a function-local static, created on
// first use, destroyed at exit): key a path with A-Z folded to a-z, value its
// true-case form. Keys compare as unsigned byte strings. Entries are only
// added and a value never changes, so a pointer to a value's text stays valid
// until the process ends.
using TrueCasePathCache = std::map<std::string, std::string>;
TrueCasePathCache& trueCasePathCache();

// The path with every component in its on-disk letter case; a pointer to the
// cache's value text (the same pointer for every spelling of the path that
// differs only in A-Z case). A null path counts as the empty path.
//
// The path is split at '/' (empty components kept) and built component by
// component; every prefix built is cached under its folded text, and a
// prefix already cached is taken from the cache without asking the file
// system. For each other component the directory built so far (the working
// directory for the first component of a relative path) is listed once for
// the whole run, and its entries are matched A-Z-insensitively and literally
// (no wildcards): an entry spelled exactly like the component wins, else the
// byte-wise smallest matching entry; "." and ".." match as the listing has
// them. A component without a matching entry (or in a directory that cannot
// be listed) and everything after it keep the given spelling. An empty
// component inside an existing directory makes the result so far that
// directory's lexical absolute path, ending with '/'. The empty path and
// "../.." (the placeholder of an occurrence without file) are fixed keys that
// never reach the file system.
//
// Answers reflect the disk at the first lookup of each prefix and directory;
// later changes are not seen. A spelling asked for before is answered from a
// memory of its own by one hash lookup. Never throws except std::bad_alloc.
const char* trueCasePath(const char* path);
