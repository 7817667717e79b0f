// Any bytes as a contacts file: one contact per whole record, texts of at most 255 bytes, no
// texture taken from the file, and the contacts written again read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "apps/notebook/storage.h"

namespace {
bool Same(const GlVokFriend& a, const GlVokFriend& b) {
    return a.AvatarFile == b.AvatarFile && a.FirstName == b.FirstName && a.Surname == b.Surname &&
           a.Number == b.Number && a.Address == b.Address && a.Unused == b.Unused &&
           a.AvatarTexture == b.AvatarTexture;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<GlVokFriend> contacts = zoz::DecodeFriends(bytes);
    if (contacts.size() != size / GlVokFriendSize) __builtin_trap();
    for (const GlVokFriend& f : contacts) {
        if (f.AvatarTexture != 0) __builtin_trap();
        for (const std::string* s : {&f.AvatarFile, &f.FirstName, &f.Surname, &f.Number, &f.Address})
            if (s->size() > 255) __builtin_trap();
    }
    const std::string written = zoz::EncodeFriends(contacts);
    if (written.size() != contacts.size() * GlVokFriendSize) __builtin_trap();
    const std::vector<GlVokFriend> back = zoz::DecodeFriends(written);
    for (std::size_t i = 0; i < contacts.size(); ++i)
        if (!Same(back[i], contacts[i])) __builtin_trap();
    return 0;
}
