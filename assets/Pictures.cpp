// The pictures built into the program. Each is decoded the first time it
// is drawn, so start-up pays only for what the first windows show.
#include "assets/Pictures.h"

#include "assets/EmbeddedFiles.h"
#include "shell/vcl/Bmp.h"

#include <map>
#include <stdexcept>

namespace assets {
namespace {

constexpr std::string_view kIconName = "icon";

using PictureMap = std::map<std::string, vcl::TPicture, std::less<>>;

const PictureMap& Catalogue() {
    static const PictureMap pictures = [] {
        PictureMap m;
        for (const EmbeddedFile& file : EmbeddedFiles()) {
            if (file.Name == kIconName) continue;
            const std::string id(file.Name);
            m.emplace(id, vcl::LazyBmp(file.Bytes, id, file.Head));
        }
        return m;
    }();
    return pictures;
}

} // namespace

vcl::TPicture Picture(std::string_view id) {
    const auto& pictures = Catalogue();
    auto it = pictures.find(id);
    if (it == pictures.end()) throw std::invalid_argument("unknown picture " + std::string(id));
    return it->second;
}

bool HasPicture(std::string_view id) {
    return Catalogue().contains(id);
}

std::vector<std::string> PictureIds() {
    std::vector<std::string> ids;
    for (const auto& entry : Catalogue())
        ids.push_back(entry.first);
    return ids;
}

std::span<const std::uint8_t> IconFile() {
    for (const EmbeddedFile& file : EmbeddedFiles())
        if (file.Name == kIconName) return file.Bytes;
    return {};
}

} // namespace assets
