#include "toolkit/draw/textures.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "toolkit/geometry/draw_batch.h"

std::vector<GlVokTexture> TextureList;

namespace {

// A texture's first level as counts of texels that are not opaque: sums[(w + 1) * j + i] counts
// those in columns below i and rows below j.
struct OpacityTable {
    int width = 0, height = 0;
    std::vector<uint32_t> sums;

    uint32_t Sum(int i, int j) const {
        return sums[std::size_t(width + 1) * std::size_t(j) + std::size_t(i)];
    }
    // Columns i0..i1 and rows j0..j1, all within the level.
    bool Opaque(int i0, int i1, int j0, int j1) const {
        return Sum(i1 + 1, j1 + 1) - Sum(i0, j1 + 1) - Sum(i1 + 1, j0) + Sum(i0, j0) == 0;
    }
};

std::map<uint32_t, OpacityTable> OpacityTables;

OpacityTable ReadOpacity(uint32_t texture) {
    OpacityTable t;
    if (texture == 0 || glIsTexture(texture) != GL_TRUE) return t;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    if (w > 0 && h > 0) {
        std::vector<uint8_t> texels(std::size_t(w) * std::size_t(h) * 4);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glPopClientAttrib();
        t.width = w, t.height = h;
        t.sums.assign(std::size_t(w + 1) * std::size_t(h + 1), 0);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const bool clear = texels[(std::size_t(j) * std::size_t(w) + std::size_t(i)) * 4 + 3] != 255;
                t.sums[std::size_t(w + 1) * std::size_t(j + 1) + std::size_t(i + 1)] =
                    t.Sum(i, j + 1) + t.Sum(i + 1, j) - t.Sum(i, j) + (clear ? 1 : 0);
            }
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return t;
}

// The texel spans, within 0..n-1, that linear filtering may read for coordinates from c0 to c1
// (with a texel more either side), whether the texture repeats or is clamped there. Returns how
// many of the three spans are used.
int TexelSpans(double c0, double c1, int n, int (&lo)[3], int (&hi)[3]) {
    const double a = std::floor(std::min(c0, c1) * n - 0.5) - 1,
                 b = std::floor(std::max(c0, c1) * n - 0.5) + 2;
    // The whole level also for coordinates far off it or not numbers.
    if (!(b - a + 1 < n && std::abs(a) < 1e9 && std::abs(b) < 1e9)) {
        lo[0] = 0, hi[0] = n - 1;
        return 1;
    }
    const int first = int(a), last = int(b);
    int count = 0;
    lo[count] = std::max(first, 0), hi[count] = std::min(last, n - 1);
    if (lo[count] <= hi[count]) ++count;
    if (first < 0) lo[count] = std::max(n + first, 0), hi[count] = n - 1, ++count; // repeated
    if (last >= n) lo[count] = 0, hi[count] = std::min(last - n, n - 1), ++count;  // repeated
    // A clamped texture reads its edge texel for coordinates beyond the edge, and the first span
    // reaches the edge whenever the reads go beyond it.
    return count;
}
const GlVokTexture* FindTexture(std::string_view name) {
    for (const GlVokTexture& t : TextureList)
        if (t.Name == name) return &t;
    return nullptr;
}
} // namespace

uint32_t TextureIdByName(std::string_view name) {
    const GlVokTexture* t = FindTexture(name);
    return t ? t->TextureId : 0;
}

bool TextureExists(std::string_view name) { return !name.empty() && FindTexture(name); }

bool BindTextureByName(std::string_view name) {
    const GlVokTexture* t = FindTexture(name);
    if (!t) return false;
    zoz::GlTexturing(true);
    zoz::GlBindTexture(t->TextureId);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    return true;
}

void BindTexture(uint32_t& name) {
    zoz::GlTexturing(true);
    zoz::GlBindTexture(name);
}

void DeleteTexture(uint32_t& name) {
    // A count of 0 on purpose: avatars are shared by texture name between windows, and
    // releasing one here would blank the others.
    glDeleteTextures(0, &name);
}

void FreeTextureRecord(GlVokFriend& contact) {
    contact.AvatarFile.clear();
    contact.FirstName.clear();
    contact.Surname.clear();
    contact.Number.clear();
    contact.Address.clear();
    if (contact.AvatarTexture != 0) {
        auto name = static_cast<uint32_t>(contact.AvatarTexture);
        DeleteTexture(name);
        contact.AvatarTexture = 0;
    }
}

namespace zoz {

bool TextureRegionOpaque(uint32_t texture, double s0, double t0, double s1, double t1, int& width,
                         int& height) {
    auto found = OpacityTables.find(texture);
    if (found == OpacityTables.end()) found = OpacityTables.emplace(texture, ReadOpacity(texture)).first;
    const OpacityTable& t = found->second;
    width = t.width, height = t.height;
    if (t.width == 0 || t.height == 0) return false;
    int ilo[3], ihi[3], jlo[3], jhi[3];
    const int columns = TexelSpans(s0, s1, t.width, ilo, ihi), rows = TexelSpans(t0, t1, t.height, jlo, jhi);
    for (int a = 0; a < columns; ++a)
        for (int b = 0; b < rows; ++b)
            if (!t.Opaque(ilo[a], ihi[a], jlo[b], jhi[b])) return false;
    return true;
}

void ResetTextures() {
    TextureList.clear();
    OpacityTables.clear();
}

} // namespace zoz
