#pragma once
// Records that live in a window's user memory: the geometry board's point references and
// dependency records, and the notebook's contact.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/koor.h"

// One point of the board scene: Owner -2 a polyhedron vertex, -1 a user point, k >= 0 a vertex
// of section k; Index 0-based into the owner's points. Resolved anew by every reader.
struct DPoint {
    int32_t Owner = 0;
    int32_t Index = 0;
};

// A dependency record; its kind is told by the three lengths (Params, Base, Refs):
// 1,3,3 a section through three points; 2,3,0 a user point on a segment; 1,4,3 a user point
// on a surface. Any other shape is carried unchanged and never updated.
struct DDPoint {
    std::vector<int32_t> Params;
    std::vector<GlVokKoor> Base; // positions remembered at the last update
    std::vector<DPoint> Refs;
};

// One contact. On disk (Conf.cfg) it is a fixed record of GlVokFriendSize bytes: the texture
// (i32), five short texts of 256 bytes each (length byte + text) in the field order below,
// then 4 unused bytes.
struct GlVokFriend {
    int32_t AvatarTexture = 0; // GL texture name, valid only in the running program
    std::string AvatarFile;    // relative to the notebook folder
    std::string FirstName;
    std::string Surname;
    std::string Number;
    std::string Address;
    uint32_t Unused = 0;
};

constexpr int GlVokFriendSize = 1288;
