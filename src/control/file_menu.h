// The File menu's Open and Save: the dialogs, the checks, and what the window says.
#pragma once

namespace tovan {

struct Program;

// File > Open: asks for a file, checks it whole, and only then resets the model and reads it. A
// refused file, or one in a folder that does not exist, leaves model, picture and topoPath as
// they were and says why.
void openTopoFile(Program& program);

// File > Open Sample: the same as Open for the shipped sample section, the default file in the
// program's folder (the one the "l" switch reads when the current folder has none).
void openSampleFile(Program& program);

// File > Save: asks for a file name and writes the model to it. A failure (the default file's
// name, a missing folder, a read-only file, a failed write) is reported and leaves topoPath as it
// was. A file written whole counts as saved: the section has no unsaved changes.
void saveTopoFile(Program& program);

}  // namespace tovan
