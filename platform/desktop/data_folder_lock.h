#pragma once
// One program per data folder: two copies over the same device.bin, config.bin and presets would
// overwrite each other's files at exit. The first start holds a lock file in the folder for as
// long as it runs; a later start finds it held, asks the holder to come forward and stays out.
#include <functional>
#include <memory>
#include <string>

// The lock file's name inside the data folder; it goes away when the holder ends, and a holder
// that crashed leaves one that the next start recognises as stale and takes over.
inline constexpr const char* DATA_FOLDER_LOCK_FILE = "orvanta.lock";

class DataFolderLock {
public:
    // Tries to take `folder` (an existing folder) for this process.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether this process holds the folder.
    bool held() const;
    // While held: `comeForward` runs from the event loop whenever a later start is refused.
    void onRefusedStart(std::function<void()> comeForward);
    // While not held: asks the holder to come forward. False when it could not be reached.
    bool askHolderForward() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
