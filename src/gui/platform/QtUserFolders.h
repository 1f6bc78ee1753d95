// Where the user keeps documents, as the desktop says: the first home of books and file dialogs.
#pragma once

#include <filesystem>

// The user's documents folder as the desktop names it (XDG user dirs), or the
// home folder when there is none. New books and the first file dialog of a
// run start here, never in the folder the program was started from.
class QtUserFolders {
public:
    static std::filesystem::path Documents();
};
