#pragma once
// Whole-file saves that never leave a torn file: the bytes go to a temporary file beside the target,
// are flushed to the disk, and only then replace the target in one rename. On any failure the old
// file is left as it was and the temporary file is removed.
#include <cstddef>
#include <string>

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size);
