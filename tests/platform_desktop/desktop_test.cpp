#include "platform/desktop/desktop.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// A desktop without the xdg tools (none on the search path): nothing can show a PDF.
class NoDesktopTools : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* path = getenv("PATH")) saved_ = path;
        dir_ = fs::temp_directory_path() / "orvanta_desktop_no_tools";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("PATH", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_) setenv("PATH", saved_->c_str(), 1);
        fs::remove_all(dir_);
    }
    fs::path dir_;

private:
    std::optional<std::string> saved_;
};

TEST_F(NoDesktopTools, OpenDocumentTellsAMissingFileFromAMissingViewer) {
    EXPECT_EQ(OpenDocument((dir_ / "absent.pdf").string()), OPEN_DOCUMENT_MISSING);
    const fs::path manual = dir_ / "manual.pdf";
    std::ofstream(manual) << "%PDF-1.4\n";
    EXPECT_EQ(OpenDocument(manual.string()), OPEN_DOCUMENT_NO_VIEWER);
}

}  // namespace
