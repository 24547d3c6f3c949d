/*
 * Keeps a map from a texture address to the picture printed in its place, with no entry for an
 * address that prints itself.
 */
#include "engine/render/SharedTextures.h"

namespace engine {

void SharedTextures::Set(const std::string& from, Asset<Picture> to) {
    if (!to || to.Address() == from) {
        replaced.erase(from);
        return;
    }
    replaced.insert_or_assign(from, std::move(to));
}

const Asset<Picture>* SharedTextures::Find(const std::string& from) const {
    const auto found = replaced.find(from);
    return found == replaced.end() ? nullptr : &found->second;
}

// Follows one step only: with a set to b and b set to c, a shows b.
std::string SharedTextures::Shown(const std::string& from) const {
    const Asset<Picture>* to = Find(from);
    return to ? to->Address() : from;
}

}  // namespace engine
