// The file system as the File menu needs it: a chosen path's folder entered, a whole file read
// with a size limit, and a file replaced atomically.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovan {

// The file a dialog chose, its folder made the current folder: `name` is the file's name without
// folder; `error`, when not empty, says why the folder could not be entered.
struct EnteredFile {
  std::string name;
  std::string error;
};
EnteredFile enterFolderOf(const std::string& chosen);

// Reads the whole file into `text`; refuses one larger than `maxBytes`. Returns what went wrong,
// or nullopt.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes,
                                         std::string& text);

// Replaces the file at `path` with `text` through a temporary file in the same folder, renamed
// over it once written and flushed: a failed write never leaves the file cut short. A file the
// user may not write (no write permission, as a read-only file) is refused, not replaced. Returns
// what went wrong, or nullopt.
std::optional<std::string> replaceFileWith(const std::string& path, std::string_view text);

}  // namespace tovan
