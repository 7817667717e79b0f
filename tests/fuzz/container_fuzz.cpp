// Any bytes as a container: the reader either refuses them or gives members whose names are
// single path components and whose data lie inside the file, laid out so that writing them
// again gives back exactly the bytes read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/formats/container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!f) return 0;
    std::vector<zoz::ContainerMember> members;
    const zoz::ContainerStatus status = zoz::IndexContainer(f, members);
    std::fclose(f);
    if (status == zoz::ContainerStatus::IoError) __builtin_trap();
    if (status != zoz::ContainerStatus::Ok) {
        if (!members.empty()) __builtin_trap();
        return 0;
    }
    std::string again = zoz::ContainerMagic;
    for (const zoz::ContainerMember& m : members) {
        if (!zoz::IsContainerMemberName(m.name) || m.name.size() > 255) __builtin_trap();
        if (m.offset > size || m.size > size - m.offset) __builtin_trap();
        again += static_cast<char>(m.name.size());
        again += m.name;
        zoz::AppendSizeField(again, m.size);
        if (again.size() != m.offset) __builtin_trap();
        again.append(bytes, m.offset, m.size);
    }
    if (again != bytes) __builtin_trap();
    return 0;
}
