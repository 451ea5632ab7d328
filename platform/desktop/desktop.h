#pragma once
// What the program asks of the desktop around it: where it is installed, and opening a document
// with the application the desktop associates with it.
#include <string>

// The folder of the program's executable (the folder its command files, images and manuals sit in).
std::string GetProjectDir();
// Opens a file with the desktop's viewer for it. Returns 0 when the request was handed over, a
// negative status when the file does not exist or no viewer took it.
int OpenDocument(const std::string& path);
