/*
 * Loads a model through ModelReader and looks its parts up by name, with a linear search that
 * gives the part's index in Parts().
 */
#include "engine/render/mesh/Model.h"

#include "engine/render/mesh/ModelReader.h"

namespace engine {

std::shared_ptr<Model> Model::FromFile(const std::filesystem::path& file) {
    return std::make_shared<Model>(ModelReader::Read(file));
}

int Model::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
