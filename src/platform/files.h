// The file system as the File menu needs it: a chosen path's folder entered, a whole file read
// with a size limit, and a file replaced atomically. What goes wrong comes back in words for a
// message box, as a text to be shown in the chosen language (the system's own words, where it
// gives them, as they are).
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/texts.h"

namespace tovan {

// The file a dialog chose, its folder made the current folder: `name` is the file's name without
// folder; `error`, when not empty, says why the folder could not be entered.
struct EnteredFile {
  std::string name;
  Text error;
};
EnteredFile enterFolderOf(const std::string& chosen);

// What the name `path` stands for when it is no file to read or write, in words for a message
// ("that name belongs to a folder, not a file"): a folder, a named pipe (FIFO), a device, a
// socket, a link that leads round in a circle, a link to a name where nothing is; nullopt for a
// file, a link to one, or a name where nothing is.
std::optional<Text> notAFile(const std::string& path);

// Reads the whole file into `text`; refuses one larger than `maxBytes`. Returns what went wrong,
// or nullopt.
std::optional<Text> readWholeFile(const std::string& path, std::size_t maxBytes, std::string& text);

// Called with the temporary file's path once it is written and on the disk, just before it is
// renamed over the target: the one moment a save can be stopped to see what a kill leaves.
using BeforeRename = std::function<void(const std::string& temporary)>;
// Opens, in place of the temporary file just made at `temporary`, where the save's bytes go: a
// test hands back another file (such as /dev/full, a disk that is always full). Null keeps the
// temporary. What it returns is closed by the save.
using OpenTemporary = std::function<std::FILE*(const std::string& temporary)>;

// Replaces the file at `path` with `text` through a temporary file in the same folder, renamed
// over it once written and flushed: a failed or killed write never leaves the file cut short. A
// file the user may not write (no write permission, as a read-only file) is refused, not
// replaced; so is a name that belongs to anything but a file (a folder, a named pipe, a device,
// a link that leads round in a circle). A link is written through: the file it names is
// replaced, or made when it is not there yet, and the link stays. Returns what went wrong, or
// nullopt.
//
// The temporary is "NAME.tmp-PID-XXXX" (PID the writer's process id, XXXX four hex digits), a
// name no "*.TOP" filter shows. A save first removes what earlier saves of the same file left
// behind when they were killed: "NAME.tmp-PID-XXXX" whose process is no longer running, and any
// "NAME.tmp-PID-XXXX" or "NAME.tmp-XXXX" (the form without a process id) more than a day old.
// Nothing else is touched.
std::optional<Text> replaceFileWith(const std::string& path, std::string_view text,
                                    const BeforeRename& beforeRename = {},
                                    const OpenTemporary& openTemporary = {});

// A folder of this user's own for what a run keeps while it runs, made in `parent` under a name
// no one can foresee ("PREFIX-XXXXXX", the X's random), open to no one else. `path` is empty when
// it cannot be made or is not what was asked for; `error` then says why.
struct PrivateFolder {
  std::string path;
  std::string error;
};
PrivateFolder makePrivateFolder(const std::string& parent, const std::string& prefix);

// Why `path` is not a folder that this user alone owns and may enter (nothing there, not a
// folder, a link, another user's, open to others), or nullopt when it is one. A link is never
// followed.
std::optional<std::string> notPrivate(const std::string& path);

}  // namespace tovan
