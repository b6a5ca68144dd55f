/*
 * Carries the store's operations over to functions of Module.page and turns their answers into app
 * types. A method calls one EM_JS bridge, passing names as C strings; all but List and Hold get a
 * status number back, which ProblemOf makes into a Problem. List and Read also receive a buffer on
 * the module's heap, which they copy from and then free. Nothing is remembered on this side
 * between calls.
 */
#include "WebStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

// The page keeps each saved game as one item of its own (page.js); the
// bytes go back and forth as they are. Results: 0 done, else a Reason
// below.
// clang-format off
EM_JS(char*, page_storage_list, (), {
    const listed = Module.page.storageList();
    const size = lengthBytesUTF8(listed) + 1;
    const copy = _malloc(size);
    stringToUTF8(listed, copy, size);
    return copy;
});
EM_JS(int, page_storage_read, (const char* name, char** bytes, int* length), {
    return Module.page.storageRead(UTF8ToString(name), bytes, length);
});
// The time goes as a double because JavaScript takes it as a number; whole values stay exact up to
// 2^53.
EM_JS(int, page_storage_write, (const char* name, const char* bytes, int length, int fresh, double at,
                                const char* previous), {
    return Module.page.storageWrite(UTF8ToString(name), bytes, length, fresh !== 0, at, UTF8ToString(previous));
});
EM_JS(int, page_storage_rename, (const char* name, const char* to), {
    return Module.page.storageRename(UTF8ToString(name), UTF8ToString(to));
});
EM_JS(int, page_storage_remove, (const char* name), { return Module.page.storageRemove(UTF8ToString(name)); });
EM_JS(int, page_storage_hold, (), { return Module.page.storageHold() ? 1 : 0; });
// clang-format on

namespace webhost {
namespace {

// What the page answers, as the store's reasons.
app::Problem ProblemOf(int status, const char* what) {
    switch (status) {
    case 0:
        return {};
    case 1:
        return {app::Reason::NotFound, {}, what};
    case 2:
        return {app::Reason::Exists, {}, what};
    case 3:
        return {app::Reason::NoSpace, {}, std::string(what) + ": the browser's storage is full"};
    default:
        return {app::Reason::Other, {}, std::string(what) + ": the browser's storage refused"};
    }
}

} // namespace

std::vector<app::Stored> WebStorage::List() {
    // One line a save: the time, a space and the name.
    char* listed = page_storage_list();
    std::vector<app::Stored> stored;
    // A line "1700 a b" gives the time 1700 and the name "a b", as only the first space divides
    // them. A line without a number is skipped; after an empty one strtoll may run on into the
    // next line, which the check against end catches.
    for (const char* line = listed; *line;) {
        const char* end = std::strchr(line, '\n');
        if (!end) end = line + std::strlen(line);
        char* after = nullptr;
        const long long at = std::strtoll(line, &after, 10);
        if (after && after < end && *after == ' ') stored.push_back({std::string(after + 1, std::size_t(end - after - 1)), at});
        line = *end ? end + 1 : end;
    }
    std::free(listed);
    return stored;
}

app::Contents WebStorage::Read(const std::string& name, std::size_t most) {
    char* bytes = nullptr;
    int length = 0;
    const int status = page_storage_read(name.c_str(), &bytes, &length);
    app::Contents contents;
    if (status != 0) {
        contents.problem = ProblemOf(status, name.c_str());
        return contents;
    }
    // The page has already put the item into memory when the limit is checked, so both branches go
    // on to the free below.
    if (std::size_t(length) > most)
        contents.problem = {app::Reason::TooLarge, {}, name};
    else
        contents.bytes.assign(bytes, std::size_t(length));
    std::free(bytes);
    return contents;
}

app::Problem WebStorage::Write(const std::string& name, std::string_view bytes, Mode mode, std::int64_t at,
                               const std::string& previous) {
    // The length goes along because a string_view need not end in a null byte.
    return ProblemOf(page_storage_write(name.c_str(), bytes.data(), int(bytes.size()),
                                        mode == Mode::New ? 1 : 0, double(at), previous.c_str()),
                     name.c_str());
}

app::Problem WebStorage::Rename(const std::string& name, const std::string& to) {
    return ProblemOf(page_storage_rename(name.c_str(), to.c_str()), name.c_str());
}

app::Problem WebStorage::Remove(const std::string& name) {
    return ProblemOf(page_storage_remove(name.c_str()), name.c_str());
}

bool WebStorage::Hold() {
    return page_storage_hold() != 0;
}

} // namespace webhost
