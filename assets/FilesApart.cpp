#include "assets/FilesApart.h"

#include <vector>

namespace assets {
namespace {

// The files as the rest of the program finds them: set once, when the
// bytes arrive, like the program's own data.
std::vector<EmbeddedFile>& Taken() {
    static std::vector<EmbeddedFile> files;
    return files;
}

} // namespace

bool TakeFilesApart(std::span<const std::uint8_t> bytes) {
    if (!Taken().empty() || bytes.size() != FilesApartSize()) return false;
    for (const FileApart& f : FilesApart())
        Taken().push_back({f.Name, bytes.subspan(f.Offset, f.Size), f.Head});
    return true;
}

std::span<const EmbeddedFile> EmbeddedFiles() {
    return Taken();
}

} // namespace assets
