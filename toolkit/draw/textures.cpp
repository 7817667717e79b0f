#include "toolkit/draw/textures.h"

#include <GL/gl.h>

#include "toolkit/geometry/draw_batch.h"

std::vector<GlVokTexture> TextureList;

namespace {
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
void ResetTextures() { TextureList.clear(); }
} // namespace zoz
