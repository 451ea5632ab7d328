#pragma once
// What the program asks of the desktop around it: where it is installed, and opening a document
// with the application the desktop associates with it.
#include <string>

// The folder of the program's executable (the folder its command files, images and manuals sit in).
std::string GetProjectDir();

// Why OpenDocument could not open a file.
enum OpenDocumentStatus : int {
    OPEN_DOCUMENT_MISSING = -1,    // no such file
    OPEN_DOCUMENT_NO_VIEWER = -2,  // the desktop has no application for it, or none took it
};
// Opens a file with the desktop's viewer for it. Returns 0 when the request was handed over, an
// OpenDocumentStatus otherwise.
int OpenDocument(const std::string& path);
